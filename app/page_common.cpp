// The common settings page: device-wide settings of the Falconet controller and the Kestrel32
// board, laid over GroupBoxCommon (and, for the Kestrel32 board, GroupBox6). Building it also
// selects the configuration image of the kind and has the axes pages built; ShowParam and
// RefreshParam copy the whole image to every page and back.
#include "app/TMainForm.h"
#include "app/field_controls.h"
#include "app/field_layout.h"
#include "app/field_widgets.h"
#include "core/axis_fields.h"
#include "core/common_fields.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <span>

namespace orvex::app {

namespace {

using fields::Control;

// placeCommonControls passes true as the factory's enabled flag for Enabled and DisabledAfter, and
// false for Disabled and Hidden. It then applies the later disable or the hide itself.
enum class State : std::uint8_t {
    Enabled,
    Disabled,      ///< created disabled, so the factory greys it
    DisabledAfter, ///< created enabled and disabled at once: keeps the normal colours
    Hidden,        ///< created disabled and hidden: carries a value only
};
// Only the last five entries of kKestrelPage use Strip. The anchor picks both the left origin and
// the row offset: 30 for Common, 28 for Strip.
enum class Anchor : std::uint8_t { Common, Strip }; // GroupBoxCommon or GroupBox6

/// One control of the page. `left` is relative to the anchor's left edge, `top` to the row the
/// anchor's controls stand on (30 px below GroupBoxCommon's top, 28 px below GroupBox6's).
struct CommonControl {
    // The factory is given the widget kind, and placeCommonControls picks the row height of the
    // label from it.
    Control control;
    // An index into CommonEdits, CommonChecks and CommonCombos. One number can serve a check, an
    // edit and a list at once (Check 2, Edit 2 and List 2 on the Falconet page), because each kind
    // has its own array.
    std::uint8_t slot;
    std::uint16_t left;
    std::uint8_t top;
    std::uint16_t width;
    State state;
    const char* caption; ///< UTF-8; empty: no label
    const char* hint;    ///< UTF-8
    // Left empty for edits and checks; a list fills its items from here.
    fields::ValueList items{};
    Anchor anchor = Anchor::Common;
};

// The label height for edits and checks; lists get the shorter kListLabelHeight.
constexpr std::uint8_t kLabelHeight = 13;
constexpr std::uint8_t kListLabelHeight = 11;
// Also the row where SheetOption0Activate starts the standard strip, so that strip and this page
// share one row origin.
constexpr int kRowAOffset = 30;
constexpr int kStripRowOffset = 28;
// The left offset of the standard strip inside GroupBoxCommon. The Kestrel carriers and the first
// Strip entry also sit 15 px in.
constexpr std::uint16_t kStandardLeft = 15;

// The four LED columns are pairs at one left edge: the colour list at top 0 with a caption, and
// the mode list 23 px lower with an empty caption, so the mode list gets no label.
const CommonControl kFalconetPage[] = {
    {Control::Check, 2, 120, 3, 18, State::Enabled, "AA", " Автоопределение осей"},
    {Control::Check, 3, 149, 3, 18, State::Enabled, "DR", "Динамическое ранжирование"},
    {Control::Check, 4, 178, 3, 18, State::Enabled, "TB", "Тест физических кнопок"},
    {Control::Check, 5, 207, 3, 18, State::Enabled, "Map", "Включение ремаппинга лог.кнопок Option2"},
    {Control::Check, 6, 236, 3, 18, State::Enabled, "Hide", "Vendor-device"},
    {Control::Edit, 1, 262, 0, 25, State::Enabled, "T_Tgl", "Длительность импульса тумблера, *8mS"},
    {Control::Edit, 2, 305, 0, 25, State::Enabled, "T_Enc", "Длительность импульса энкодера, *8mS"},
    {Control::Edit, 6, 348, 0, 25, State::Enabled, "T_Gen", "Длительность импульса генератора, *8mS"},
    {Control::Edit, 3, 391, 0, 18, State::Disabled, "PAx", "Физические оси"},
    {Control::Edit, 4, 427, 0, 18, State::Disabled, "LAx", "Логические оси"},
    {Control::Edit, 5, 463, 0, 25, State::Enabled, "N_But",
     "Максимальное число логических кнопок (не более 128)"},
    {Control::List, 0, 506, 0, 75, State::Enabled, " SysLedMode0", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 1, 506, 23, 75, State::Enabled, "", "Режим светодиода", fields::kLedModes},
    {Control::List, 2, 586, 0, 75, State::Enabled, " SysLedMode1", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 3, 586, 23, 75, State::Enabled, "", "Режим светодиода", fields::kLedModes},
    {Control::List, 4, 666, 0, 75, State::Enabled, " SysLedMode2", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 5, 666, 23, 75, State::Enabled, "", "Режим светодиода", fields::kLedModes},
    {Control::List, 6, 746, 0, 75, State::Enabled, " SysLedMode3", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 7, 746, 23, 75, State::Enabled, "", "Режим светодиода", fields::kLedModes},
};

// Three value carriers on a hidden row below the strip, made before the standard strip.
const CommonControl kKestrelCarriers[] = {
    {Control::Edit, 6, 15, 40, 58, State::Hidden, "", "CPU ID"},
    {Control::Edit, 3, 84, 40, 18, State::Hidden, "", "Физические оси"},
    {Control::Edit, 4, 107, 40, 18, State::Hidden, "", "Логические оси"},
};

// Mouse, Screen W/H and the Strip controls are DisabledAfter: they keep their normal colours but
// cannot be used. The FPS list and the #Hat and #But edits stand 40 px down, on the same row as
// the hidden carriers but to the right of them.
const CommonControl kKestrelPage[] = {
    {Control::Check, 2, 120, 3, 18, State::Enabled, "TB", "Тест физических кнопок"},
    {Control::List, 11, 143, 40, 55, State::Enabled, " FPS", "Частота опроса данных, Гц", fields::kPollingRates},
    {Control::Edit, 11, 203, 40, 20, State::Enabled, "#Hat", "Число хаток 0...4"},
    {Control::Edit, 12, 228, 40, 25, State::Enabled, "#But", "Число логических кнопок 0...128"},
    {Control::Check, 6, 143, 3, 18, State::Enabled, "TA", "Тест осей"},
    {Control::Check, 3, 166, 3, 18, State::Enabled, "Map", "Включение ремаппинга лог.кнопок Option2"},
    {Control::Check, 4, 189, 3, 18, State::Enabled, "Kbd", "Использование клавиатуры"},
    {Control::Check, 5, 212, 3, 18, State::Enabled, "Hide", "Vendor-device"},
    {Control::Edit, 1, 235, 0, 25, State::Enabled, "T_Tgl", "Длительность импульса тумблера, mS"},
    {Control::Edit, 2, 268, 0, 25, State::Enabled, "T_Enc", "Длительность импульса энкодера, mS"},
    {Control::Edit, 5, 301, 0, 25, State::Enabled, "T_Gen", "Длительность импульса генератора, mS"},
    {Control::List, 10, 341, 0, 65, State::DisabledAfter, " Mouse", "Использование мыши ", fields::kMouseModes},
    {Control::Edit, 9, 341, 23, 31, State::DisabledAfter, "", " Screen W"},
    {Control::Edit, 10, 375, 23, 31, State::DisabledAfter, "", " Screen H"},
    {Control::List, 0, 416, 0, 72, State::Enabled, " SysLedMode0", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 1, 416, 23, 72, State::Enabled, "", "Режим светодиода", fields::kLedModes},
    {Control::List, 2, 493, 0, 72, State::Enabled, " SysLedMode1", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 3, 493, 23, 72, State::Enabled, "", "Режим светодиода", fields::kLedModes},
    {Control::List, 4, 570, 0, 72, State::Enabled, " SysLedMode2", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 5, 570, 23, 72, State::Enabled, "", "Режим светодиода", fields::kLedModes},
    {Control::List, 6, 647, 0, 72, State::Enabled, " SysLedMode3", "COLOR MODE SYSLED  ", fields::kColourModes},
    {Control::List, 7, 647, 23, 72, State::Enabled, "", "Режим светодиода", fields::kLedModes},
    {Control::List, 8, 734, 0, 72, State::Enabled, " SPI MODE", "SPI1 port mode  ", fields::kSpiModes},
    {Control::Edit, 7, 811, 0, 20, State::Enabled, "#Reg", "Количество регистров на порт"},
    {Control::List, 9, 734, 23, 72, State::Enabled, "", " SPI2 port mode", fields::kSpiModes},
    {Control::Edit, 8, 811, 23, 20, State::Enabled, "", "Количество регистров на порт"},
    {Control::List, 12, 15, 0, 72, State::DisabledAfter, "External", " Внешний РУД", fields::kThrottles, Anchor::Strip},
    {Control::Edit, 13, 92, 0, 25, State::DisabledAfter, "#Rg",
     "Привязка кнопок внешнего РУД к номеру регистра", {}, Anchor::Strip},
    {Control::Edit, 14, 122, 0, 25, State::DisabledAfter, "#Ax", " Привязка осей внешнего РУД", {}, Anchor::Strip},
    {Control::List, 13, 158, 0, 58, State::DisabledAfter, "P1-P4 LED", " Подсветка кнопок P1-P4",
     fields::kBacklights, Anchor::Strip},
    {Control::List, 14, 221, 0, 58, State::DisabledAfter, "P5-P8 LED", " Подсветка кнопок P5-P8",
     fields::kBacklights, Anchor::Strip},
};

// Placement is absolute on the form and comes from the anchor's geometry at call time. For
// example, with GroupBoxCommon at x 8, y 100, the Falconet T_Tgl edit lands at left 8+262=270, top
// 100+30+0=130. With GroupBox6 at x 8, y 300, the External list lands at 23, 328.
void placeCommonControls(TMainForm& form, std::span<const CommonControl> controls)
{
    for (const CommonControl& c : controls) {
        const QGroupBox* anchor = c.anchor == Anchor::Common ? form.GroupBoxCommon : form.GroupBox6;
        const auto left = static_cast<std::uint16_t>(anchor->x() + c.left);
        const int row = anchor->y() + (c.anchor == Anchor::Common ? kRowAOffset : kStripRowOffset);
        const auto top = static_cast<std::uint16_t>(row + c.top);
        // DisabledAfter is built enabled so the factory does not grey it; it is disabled two lines
        // below.
        const bool enabled = c.state == State::Enabled || c.state == State::DisabledAfter;
        const std::uint8_t captionHeight = c.control == Control::List ? kListLabelHeight : kLabelHeight;
        // The factory receives the entries at c.slot in all three control arrays, along with the
        // size, position, UTF-8 captions and the list items.
        QWidget* control = createFieldControl(
            form, c.control,
            FieldSlots{form.CommonEdits[c.slot], form.CommonChecks[c.slot], form.CommonCombos[c.slot]},
            FieldPlacement{c.width, left, top, QString::fromUtf8(c.caption), captionHeight,
                           QString::fromUtf8(c.hint), enabled, 0, 0},
            c.items);
        if (c.state == State::DisabledAfter) control->setEnabled(false);
        if (c.state == State::Hidden) control->hide();
    }
}

// ShowParam and RefreshParam both use this view, so they reach the same CommonEdits, CommonChecks
// and CommonCombos that placeCommonControls filled.
GridControls commonControls(TMainForm& form)
{
    return GridControls(form.CommonEdits, form.CommonChecks, form.CommonCombos, 0, 1);
}

} // namespace

// This builds the parameters page for the selected kind. The image pointer, the image size, the
// common controls, the standard strip and the axes tabs are all set here, before ShowParam or
// RefreshParam can copy anything.
void TMainForm::SheetOption0Activate()
{
    // Reset first, so a kind without an image layout leaves 0 in Edit_SIZE.
    ImageSize = 0;
    const int kind = deviceKind();
    const fields::ImageLayout* layout = fields::imageLayout(kind);
    // Shown only for a kind with an image (hiding it first would only repaint the page twice).
    GroupBoxCommon->setVisible(layout != nullptr);
    if (layout != nullptr) {
        // Fresh pages show no values until a read or a file fills them; "Set" waits for that,
        // or it would write the empty fields over the board's settings.
        dropRealValues(DataSet::Image);
        // The axes pages are built out of sight; the tab control shows them all at the end.
        PageControl2->hide();
        // From here on, ShowParam, RefreshParam and the file code read and write the form's own
        // image array for this kind through ImagePtr.
        ImagePtr = kind == kKindFalconet ? FalconetImage.data() : Kestrel32Image.data();
        // ShowParam, RefreshParam and the file code accept the image only while this matches the
        // layout's size.
        ImageSize = layout->imageSize;
        FEATURE_REPORT_ID->setText(QStringLiteral("89"));

        if (kind == kKindKestrel32) placeCommonControls(*this, kKestrelCarriers);
        std::uint16_t x = static_cast<std::uint16_t>(GroupBoxCommon->x() + kStandardLeft);
        std::uint16_t y = static_cast<std::uint16_t>(GroupBoxCommon->y() + kRowAOffset);
        // The standard strip is laid at kStandardLeft, kRowAOffset inside GroupBoxCommon. For
        // Kestrel32 it comes after the hidden carriers and before the page's own controls.
        TabSheetStandardActivate(x, y);
        placeCommonControls(*this, kind == kKindFalconet ? std::span<const CommonControl>(kFalconetPage)
                                                         : std::span<const CommonControl>(kKestrelPage));
        // ShowParam and RefreshParam likewise walk layout->axes records in both the logical and
        // the physical block.
        TabSheetAxesActivate(layout->axes, layout->axes);
        if (kind == kKindFalconet) {
            TrueDevicePageControl2Init(true, true, false);
            PageControl2->setCurrentWidget(PA_TAB);
        } else {
            PageControl2->setCurrentWidget(PA_TAB);
            TrueDevicePageControl2Init(true, true, true);
            std::uint16_t eqX = 18;
            std::uint16_t eqY = 25;
            TabSheetEqualizerActivate(eqX, eqY, layout->axes);
        }
        PageControl2->show();
    }
    // Reports the image size (0 when the kind has no image) and a start address of 0.
    Edit_SIZE->setText(QString::number(ImageSize));
    Edit_ADR->setText(QStringLiteral("0"));
}

// Copies the image into the controls. The common fields come first, then each logical, physical
// and (if present) equalizer record. A record's offset is block start plus axis times record size,
// so axis 2's logical record begins at logicalAxes + 2*kAxisRecordSize.
void TMainForm::ShowParam()
{
    const fields::ImageLayout* layout = fields::imageLayout(deviceKind());
    // The image must be the one the pages were built for.
    if (layout == nullptr || ImagePtr == nullptr || ImageSize != layout->imageSize) return;
    GridControls page = commonControls(*this);
    fields::showFields(layout->common, {ImagePtr, ImageSize}, page);
    for (std::uint8_t axis = 0; axis < layout->axes; ++axis)
        ShowLogicalAxis(ImagePtr + layout->logicalAxes + axis * fields::kAxisRecordSize, axis);
    for (std::uint8_t axis = 0; axis < layout->axes; ++axis)
        ShowPhysicalAxis(ImagePtr + layout->physicalAxes + axis * fields::kAxisRecordSize, axis);
    if (layout->hasEqualizer)
        for (std::uint8_t axis = 0; axis < layout->axes; ++axis)
            ShowEqualizerAxis(ImagePtr + layout->equalizer + axis * fields::kEqualizerRecordSize, axis);
}

// The reverse of ShowParam: the same fields and records, in the same order, are written from the
// controls back into the image. saveConfigFile calls it before encoding the file.
void TMainForm::RefreshParam()
{
    const fields::ImageLayout* layout = fields::imageLayout(deviceKind());
    // SheetOption0Activate sets ImageSize from the layout. A mismatch means the pages were built
    // for another kind's image, so nothing is written into it.
    if (layout == nullptr || ImagePtr == nullptr || ImageSize != layout->imageSize) return;
    const GridControls page = commonControls(*this);
    fields::refreshFields(layout->common, {ImagePtr, ImageSize}, page);
    // Each logical axis record is refreshed at the same offset ShowParam read it from, so one
    // round trip leaves untouched bytes unchanged.
    for (std::uint8_t axis = 0; axis < layout->axes; ++axis)
        RefreshLogicalAxis(ImagePtr + layout->logicalAxes + axis * fields::kAxisRecordSize, axis);
    for (std::uint8_t axis = 0; axis < layout->axes; ++axis)
        RefreshPhysicalAxis(ImagePtr + layout->physicalAxes + axis * fields::kAxisRecordSize, axis);
    if (layout->hasEqualizer)
        for (std::uint8_t axis = 0; axis < layout->axes; ++axis)
            RefreshEqualizerAxis(ImagePtr + layout->equalizer + axis * fields::kEqualizerRecordSize,
                                 axis);
}

} // namespace orvex::app
