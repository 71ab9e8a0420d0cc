// "Save" and "Load": the data of the active tab in a parameter file. The parameters tab keeps the
// configuration image in a .cfg file (one older generation kept as .bak), the button tabs keep
// their blocks in .btn and .map files; the formats are in core/parameter_file.h. A load takes a
// file over only when it fits the selected board and passes its checksum: otherwise nothing
// changes, not even the unwritten edits on the pages.
#include "app/TMainForm.h"
#include "app/file_store.h"
#include "core/parameter_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace orvex::app {

namespace {

constexpr int kParametersTab = 0;

const QString kFileErrorTitle = QStringLiteral("!!! File Error !!!");

/// What a button tab keeps in its file.
struct ButtonFileKind {
    int tab;
    const char* nameSuffix; ///< after the device-kind text in the proposed file name
    const char* extension;
    const char* saveFilter;
    const char* loadFilter;
    std::array<std::uint8_t, files::kButtonFileSize> TMainForm::*block;
    void (TMainForm::*refresh)();
    void (TMainForm::*show)();
    DataSet set;
};

const ButtonFileKind kButtonFiles[] = {
    {1, " btn config 1", "btn", "Button config files|*.btn", "Buttons config files|*.btn", &TMainForm::PhysButtons,
     &TMainForm::RefreshButtonsConfig, &TMainForm::ShowSheetOption1, DataSet::PhysButtons},
    {2, " mapper 1", "map", "Mapper files|*.map", "MAPPER files|*.map", &TMainForm::LogButtons,
     &TMainForm::RefreshMapperConfig, &TMainForm::ShowSheetOption2, DataSet::LogButtons},
};

const ButtonFileKind* buttonFileOf(int tab)
{
    const auto* found = std::find_if(std::begin(kButtonFiles), std::end(kButtonFiles),
                                     [tab](const ButtonFileKind& kind) { return kind.tab == tab; });
    return found == std::end(kButtonFiles) ? nullptr : found;
}

/// The selected board's .cfg format, when its image is the one selected; nullptr otherwise.
const files::ConfigFileFormat* imageFormat(const TMainForm& form)
{
    const files::ConfigFileFormat* format = files::configFileFormat(form.deviceKind());
    if (format == nullptr || form.ImagePtr == nullptr || form.ImageSize != format->size)
        return nullptr;
    return format;
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

void fileError(TMainForm& form, const QString& text)
{
    form.services().prompts.messageBox(text, kFileErrorTitle, Prompts::Icon::Error);
}

/// Writes `content` as `path`; tells the user when that failed. True when saved.
bool writeFile(TMainForm& form, const QString& path, const QByteArray& content, const QString& backupPath = {})
{
    const SaveOutcome outcome = saveReplacing(path, content, backupPath);
    if (outcome.saved)
        return true;
    fileError(form, QStringLiteral("Could not save %1:\n%2\n\nNothing on disk was changed. Choose another folder or name.")
                        .arg(shown(path), outcome.reason));
    return false;
}

/// The first `limit` bytes of `path`, or nothing after telling the user why it could not be read.
std::optional<FileHead> readFile(TMainForm& form, const QString& path, qint64 limit)
{
    FileHead head = readFileHead(path, limit);
    if (head.read)
        return head;
    fileError(form, QStringLiteral("Could not read %1:\n%2\n\nNothing was loaded.").arg(shown(path), head.reason));
    return std::nullopt;
}

QByteArray toByteArray(std::span<const std::uint8_t> data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

std::span<const std::uint8_t> byteSpan(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

void saveConfigFile(TMainForm& form, const files::ConfigFileFormat& format)
{
    form.RefreshParam();
    FileDialog& dialog = form.SaveDialogParam;
    dialog.fileName = form.ComboBox1->currentText() + QStringLiteral(" profile 1");
    dialog.defaultExt = QStringLiteral("cfg");
    dialog.filter = QStringLiteral("Config files|*.cfg");
    for (;;) {
        if (!form.services().prompts.executeSave(dialog))
            return;
        const QString path = dialog.fileName;
        QString backupPath;
        if (QFileInfo::exists(path)) {
            const Prompts::Answer answer = form.services().prompts.askYesNoCancel(
                QStringLiteral("Файл существует, перезаписать?"), QStringLiteral("!!! Warning !!!"),
                Prompts::Icon::Warning);
            if (answer == Prompts::Answer::No)
                continue; // the dialog again, showing the name just chosen
            if (answer == Prompts::Answer::Cancel)
                return;
            backupPath = withExtension(path, QStringLiteral("bak"));
        }

        form.RefreshButtonsConfig();
        form.RefreshMapperConfig();
        std::uint8_t* image = form.ImagePtr;
        if (format.buttons) {
            std::copy(form.PhysButtons.begin(), form.PhysButtons.end(), image + format.buttons->physical);
            std::copy(form.LogButtons.begin(), form.LogButtons.end(), image + format.buttons->logical);
        }
        const auto content = files::encodeConfigFile(format, {image, format.size}, form.cbEncode->isChecked());
        writeFile(form, path, toByteArray(content), backupPath);
        return;
    }
}

void loadConfigFile(TMainForm& form, const files::ConfigFileFormat& format)
{
    FileDialog& dialog = form.OpenDialogParam;
    dialog.filter = QStringLiteral("Parameters config files|*.cfg|Backup config files|*.bak");
    if (!form.services().prompts.executeOpen(dialog))
        return;
    const QString path = dialog.fileName;
    const std::optional<FileHead> file = readFile(form, path, qint64{format.size} + 1);
    if (!file)
        return;

    const files::DecodedConfigFile decoded =
        files::decodeConfigFile(format, byteSpan(file->bytes), form.cbEncode->isChecked());
    switch (decoded.status) {
    case files::ConfigFileStatus::Ok:
        break;
    case files::ConfigFileStatus::WrongSize:
        fileError(form, QStringLiteral("%1 is %2 bytes long, but the parameters of the selected %3 are %4 bytes.\n\n"
                                       "The file was not loaded: it was probably saved for another kind of board.")
                            .arg(shown(path))
                            .arg(file->size)
                            .arg(form.ComboBox1->currentText())
                            .arg(format.size));
        return;
    case files::ConfigFileStatus::BadChecksum:
        form.services().prompts.messageBox(QStringLiteral("Ошибка чтения данных, вероятно файл поврежден"),
                                           QStringLiteral("!!! CRC Error !!!"), Prompts::Icon::Error);
        return;
    }

    std::copy(decoded.image.begin(), decoded.image.end(), form.ImagePtr);
    // Only a file that carries the button blocks redraws the button pages: the Falconet's .cfg
    // does not, and redrawing would throw away edits not yet written into the blocks.
    if (format.buttons) {
        std::copy_n(form.ImagePtr + format.buttons->physical, form.PhysButtons.size(), form.PhysButtons.begin());
        std::copy_n(form.ImagePtr + format.buttons->logical, form.LogButtons.size(), form.LogButtons.begin());
        if (form.Option1->isEnabled())
            form.ShowSheetOption1();
        if (form.Option2->isEnabled())
            form.ShowSheetOption2();
    }
    form.ShowParam();
    form.btnSaveParam->setEnabled(true);
    form.holdRealValues(DataSet::Image);
}

void saveButtonFile(TMainForm& form, const ButtonFileKind& kind)
{
    (form.*kind.refresh)();
    FileDialog& dialog = form.SaveDialogParam;
    dialog.fileName = form.ComboBox1->currentText() + QString::fromLatin1(kind.nameSuffix);
    dialog.defaultExt = QString::fromLatin1(kind.extension);
    dialog.filter = QString::fromLatin1(kind.saveFilter);
    if (form.services().prompts.executeSave(dialog))
        writeFile(form, dialog.fileName, toByteArray(form.*kind.block));
}

void loadButtonFile(TMainForm& form, const ButtonFileKind& kind)
{
    FileDialog& dialog = form.OpenDialogParam;
    dialog.defaultExt = QString::fromLatin1(kind.extension);
    dialog.filter = QString::fromLatin1(kind.loadFilter);
    if (!form.services().prompts.executeOpen(dialog))
        return;
    const QString path = dialog.fileName;
    const std::optional<FileHead> file = readFile(form, path, qint64{files::kButtonFileSize} + 1);
    if (!file)
        return;
    if (!files::loadButtonFile(byteSpan(file->bytes), form.*kind.block)) {
        fileError(form, QStringLiteral("%1 is %2 bytes long; a button file holds at most %3 bytes.\n\n"
                                       "The file was not loaded.")
                            .arg(shown(path))
                            .arg(file->size)
                            .arg(files::kButtonFileSize));
        return;
    }
    (form.*kind.show)();
    form.btnSaveParam->setEnabled(true);
    form.holdRealValues(kind.set);
}

} // namespace

void TMainForm::btnSaveParamClick()
{
    // Files belong to a board kind with a configuration image; the History tab (and any tab
    // other than the three data tabs) has nothing to save.
    const files::ConfigFileFormat* format = imageFormat(*this);
    if (format == nullptr)
        return;
    const int tab = PageControl1->currentIndex();
    if (tab == kParametersTab)
        saveConfigFile(*this, *format);
    else if (const ButtonFileKind* kind = buttonFileOf(tab))
        saveButtonFile(*this, *kind);
}

void TMainForm::btnLoadParamClick()
{
    const files::ConfigFileFormat* format = imageFormat(*this);
    if (format == nullptr)
        return;
    const int tab = PageControl1->currentIndex();
    if (tab != kParametersTab && buttonFileOf(tab) == nullptr)
        return;
    OpenDialogParam.fileName.clear();
    if (tab == kParametersTab)
        loadConfigFile(*this, *format);
    else
        loadButtonFile(*this, *buttonFileOf(tab));
}

} // namespace orvex::app
