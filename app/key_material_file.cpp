/*
 * Finds the Kestrel32 key-material file and turns it into a derivation key, or into a reason why
 * there is none. A file named on the command line is used as given; otherwise the configuration
 * folders are searched in order for orvex-device-config/kestrel32.key. readKeyFile opens,
 * size-checks and parses the file, and its error texts become part of the message shown to the
 * user.
 */
#include "app/key_material_file.h"

#include "core/key_material.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <variant>

namespace orvex::app {

namespace {

/// A key-material file is a few lines; anything much larger is not one.
constexpr qint64 kMaxFileSize = 64 * 1024;

/// The derivation key from the file at `path`, or why it cannot be used.
std::variant<DerivationKey, QString> readKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
    // The size is checked before readAll, so an oversized file is rejected without being read into
    // memory.
    if (file.size() > kMaxFileSize)
        return QStringLiteral("it is too large to be key material");
    const QByteArray text = file.readAll();
    const KeyMaterialParse parsed =
        parseKeyMaterial(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!parsed.material)
        return QString::fromStdString(parsed.error);
    return parsed.material->derivationKey();
}

/// The folder of the key-material file in a configuration folder, as the user types it.
QString folderOf(const QString& configFolder)
{
    const QString folder = QDir(configFolder).filePath(QString::fromLatin1(kKeyMaterialFolder));
    // The trailing separator makes the message show a folder rather than a file name.
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

QString missingReason(const QStringList& configFolders)
{
    const QString file = QString::fromLatin1(kKeyMaterialFileName);
    QString text =
        QStringLiteral("Kestrel32 boards need the key material file %1, which is not installed. Put it ").arg(file);
    if (!configFolders.isEmpty())
        text += QStringLiteral("into %1 (for you alone), ").arg(folderOf(configFolders.front()));
    // Only the first two folders are named in the message, even when more are searched.
    if (configFolders.size() > 1)
        text += QStringLiteral("into %1 (for every user), ").arg(folderOf(configFolders[1]));
    return text + QStringLiteral("or name it with --key-material FILE, then start the tool again.");
}

} // namespace

KeyMaterialLoad loadKeyMaterial(const QString& namedFile, const QStringList& configFolders)
{
    KeyMaterialLoad load;
    QString path = namedFile;
    // A named file stops the search before it starts, even if it does not exist; it then fails in
    // readKeyFile when opened.
    for (qsizetype i = 0; path.isEmpty() && i < configFolders.size(); ++i) {
        const QString candidate =
            QDir(folderOf(configFolders[i])).filePath(QString::fromLatin1(kKeyMaterialFileName));
        if (QFileInfo::exists(candidate))
            path = candidate;
    }
    // With no file found, namedFileError stays empty, so the tool still starts.
    if (path.isEmpty()) {
        load.source.unavailableReason = missingReason(configFolders).toStdString();
        return load;
    }
    const auto key = readKeyFile(path);
    if (const auto* derivation = std::get_if<DerivationKey>(&key)) {
        load.source.derivationKey = *derivation;
        return load;
    }
    const QString problem = QStringLiteral("The Kestrel32 key material file %1 cannot be used: %2.")
                                .arg(QDir::toNativeSeparators(path), std::get<QString>(key));
    load.source.unavailableReason =
        (problem + QStringLiteral(" Mend or replace it, then start the tool again.")).toStdString();
    // A folder file that cannot be used only leaves the key unavailable; only a named file stops
    // the start.
    if (!namedFile.isEmpty())
        load.namedFileError = problem;
    return load;
}

} // namespace orvex::app
