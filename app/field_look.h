#pragma once
// How the run-time controls look. Their captions and columns stand at fixed pixel positions
// that leave little room, so they use a narrow sans serif, check box marks that fit the 12 px
// wide boxes, and thin edit frames that leave room for four digits in the narrowest edits.
// Vertical track bars fill their grooves from the bottom up to the handle.
#include <QFont>

class QStyle;
class QWidget;

namespace orvex::app {

/// Font height of every run-time list (combo box), whatever its caption height.
inline constexpr int kListFontPixels = 10;

/// The font of run-time controls and captions, `pixels` high.
QFont runtimeFont(int pixels);

/// The style of run-time controls, made once per `owner` (the main window) and freed with it.
QStyle* runtimeStyle(QWidget* owner);

} // namespace orvex::app
