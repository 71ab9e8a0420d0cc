/*
 * Implements the prompts with modal Qt message boxes and file dialogs. Prompt icons map to message
 * box icons, with Information as the fallback, and the exception display titles its error box with
 * the title given at construction. Open and save dialogs share one helper that differs only in
 * accept and file mode. It converts a "Description|patterns" filter to Qt's form and writes the
 * chosen name back into the FileDialog.
 */
#include "app/dialog_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace orvex::app {

namespace {

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Error:
        return QMessageBox::Critical;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

bool executeFileDialog(FileDialog& dialog, QFileDialog::AcceptMode mode)
{
    QFileDialog box(nullptr, dialog.title, dialog.initialDir, DialogPrompts::qtFilter(dialog.filter));
    box.setAcceptMode(mode);
    // Opening accepts only an existing file; saving accepts any name.
    box.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    box.setDefaultSuffix(dialog.defaultExt);
    // The window asks its own question about an existing file.
    box.setOption(QFileDialog::DontConfirmOverwrite);
    if (!dialog.fileName.isEmpty())
        box.selectFile(dialog.fileName);
    // On cancel or an empty selection, dialog.fileName keeps its earlier value.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    dialog.fileName = box.selectedFiles().front();
    return true;
}

} // namespace

DialogPrompts::DialogPrompts(QString applicationTitle) : m_applicationTitle(std::move(applicationTitle)) {}

void DialogPrompts::messageBox(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok);
    // Some messages name files and commands the user has to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

void DialogPrompts::showException(const QString& message)
{
    QString text = message;
    // Characters up to '.' in code order (blank, '!', '?' ...) already close a sentence well
    // enough; everything after them gets a full stop.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    messageBox(text, m_applicationTitle, Icon::Error);
}

Prompts::Answer DialogPrompts::askYesNoCancel(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result, such as closing the box without a button, counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

bool DialogPrompts::executeOpen(FileDialog& dialog) { return executeFileDialog(dialog, QFileDialog::AcceptOpen); }

bool DialogPrompts::executeSave(FileDialog& dialog) { return executeFileDialog(dialog, QFileDialog::AcceptSave); }

QString DialogPrompts::qtFilter(const QString& filter)
{
    // Text without '|' is taken to be in Qt's form already.
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Items are taken in pairs, and a trailing description without patterns is dropped. For
    // example, "Params|*.prm;*.bin|All|*.*" becomes "Params (*.prm *.bin);;All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace orvex::app
