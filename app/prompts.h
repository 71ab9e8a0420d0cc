#pragma once
// Every message box and file dialog of the tool goes through this interface, so tests can
// answer them and see what the user would have seen.
#include <QString>

namespace orvex::app {

/// A file dialog of the main window. It keeps its settings between uses, as the window's
/// dialog components do, and after a confirmed use holds the chosen file in `fileName`.
struct FileDialog {
    QString title;      ///< empty: the platform's own title
    QString initialDir; ///< the folder the dialog opens in
    QString fileName;   ///< shown in the dialog when it opens; the chosen file once confirmed
    QString defaultExt; ///< added to a typed name without extension; no dot ("cfg")
    QString filter;     ///< "Description|*.ext|Description|*.ext" pairs
};

class Prompts {
public:
    enum class Icon { Error, Warning, Information };
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;
    /// A modal message box without owner window, with one OK button.
    virtual void messageBox(const QString& text, const QString& title, Icon icon) = 0;
    /// A modal message box without owner window, with the buttons Yes, No and Cancel; closing it
    /// otherwise answers Cancel.
    virtual Answer askYesNoCancel(const QString& text, const QString& title, Icon icon) = 0;
    /// The application's standard exception display: an error box with the message.
    virtual void showException(const QString& message) = 0;
    /// File dialogs: true when the user confirmed a file, whose path is then in
    /// `dialog.fileName`; false when cancelled, `dialog` unchanged. The save dialog asks nothing
    /// about an existing file: the caller decides what an existing file means.
    virtual bool executeOpen(FileDialog& dialog) = 0;
    virtual bool executeSave(FileDialog& dialog) = 0;
};

} // namespace orvex::app
