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

/// Copies the file `from` into the uncommitted `into`; the system's reason when it fails.
std::optional<QString> copyInto(const QString& from, QSaveFile& into)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    constexpr qint64 kChunk = 64 * 1024;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (source.error() != QFileDevice::NoError)
            return source.errorString();
        if (into.write(chunk) != chunk.size())
            return into.errorString();
    }
    return std::nullopt;
}

/// Commits `file` (the new content of `path`) after a copy of the old `path` has become
/// `backupPath`. The old file is never moved: the new content replaces it in one step at the end,
/// so the chosen name always holds a whole file, also when it is a link. An old backup steps aside
/// until the end, so that every failure can put everything back.
SaveOutcome commitKeepingBackup(QSaveFile& file, const QString& path, const QString& backupPath)
{
    const auto failed = [&file](const QString& reason) {
        file.cancelWriting();
        return SaveOutcome{false, reason};
    };
    QSaveFile backup(backupPath);
    if (!backup.open(QIODevice::WriteOnly))
        return failed(backup.errorString());
    if (const auto reason = copyInto(path, backup)) {
        backup.cancelWriting();
        return failed(*reason);
    }

    QString oldBackupAside;
    if (QFileInfo::exists(backupPath)) {
        oldBackupAside = unusedNameBeside(backupPath);
        if (const auto reason = renameFailure(backupPath, oldBackupAside)) {
            backup.cancelWriting();
            return failed(*reason);
        }
    }
    const auto putOldBackupBack = [&] {
        if (!oldBackupAside.isEmpty())
            renameFailure(oldBackupAside, backupPath);
    };
    if (!backup.commit()) {
        const QString reason = backup.errorString();
        putOldBackupBack();
        return failed(reason);
    }
    if (!file.commit()) {
        const QString reason = file.errorString();
        QFile::remove(backupPath);
        putOldBackupBack();
        return {false, reason};
    }
    if (!oldBackupAside.isEmpty())
        QFile::remove(oldBackupAside);
    return {true, {}};
}

} // namespace

SaveOutcome saveReplacing(const QString& path, const QByteArray& content, const QString& backupPath)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!backupPath.isEmpty() && QFileInfo::exists(path) && !sameFile(path, backupPath))
        return commitKeepingBackup(file, path, backupPath);
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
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
