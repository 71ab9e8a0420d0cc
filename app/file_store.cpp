#include "app/file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace orvex::app {

namespace {

/// Renames `from` to `to` (which must not exist); the system's reason when it fails.
std::optional<QString> renameFailure(const QString& from, const QString& to)
{
    QFile file(from);
    if (file.rename(to))
        return std::nullopt;
    return file.errorString();
}

/// A name in the folder of `path` that no file has yet; short, so that it fits wherever `path`
/// does.
QString unusedNameBeside(const QString& path)
{
    const QDir folder = QFileInfo(path).dir();
    for (int n = 1;; ++n) {
        const QString candidate = folder.filePath(QStringLiteral("old-backup-%1.bak").arg(n));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool sameFile(const QString& a, const QString& b)
{
    return QFileInfo(a) == QFileInfo(b);
}

} // namespace

SaveOutcome saveReplacing(const QString& path, const QByteArray& content, const QString& backupPath)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString(), {}};
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason, {}};
    }

    // The old backup steps aside (it is deleted only at the end), the old file becomes the
    // backup, and the new content takes the name; each failure undoes the steps before it.
    const bool rotate = !backupPath.isEmpty() && QFileInfo::exists(path) && !sameFile(path, backupPath);
    QString oldBackupAside;
    if (rotate && QFileInfo::exists(backupPath)) {
        oldBackupAside = unusedNameBeside(backupPath);
        if (const auto reason = renameFailure(backupPath, oldBackupAside)) {
            file.cancelWriting();
            return {false, *reason, {}};
        }
    }
    const auto putOldBackupBack = [&] {
        if (!oldBackupAside.isEmpty())
            renameFailure(oldBackupAside, backupPath);
    };
    if (rotate) {
        if (const auto reason = renameFailure(path, backupPath)) {
            file.cancelWriting();
            putOldBackupBack();
            return {false, *reason, {}};
        }
    }
    if (!file.commit()) {
        SaveOutcome outcome{false, file.errorString(), {}};
        if (rotate) {
            if (renameFailure(backupPath, path))
                outcome.previousNowAt = backupPath;
            else
                putOldBackupBack();
        }
        return outcome;
    }
    if (!oldBackupAside.isEmpty())
        QFile::remove(oldBackupAside);
    return {true, {}, {}};
}

FileHead readFileHead(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, file.errorString(), 0, {}};
    FileHead head{true, {}, file.size(), file.read(limit)};
    if (file.error() != QFileDevice::NoError)
        return {false, file.errorString(), head.size, {}};
    return head;
}

QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    const QString name = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return QDir(info.path()).filePath(name + QLatin1Char('.') + extension);
}

} // namespace orvex::app
