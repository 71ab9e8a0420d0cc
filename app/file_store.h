#pragma once
// Parameter files on disk. A save never destroys what was there: the new content goes to a
// temporary file in the same folder and is flushed to disk before anything else is touched, the
// old file is replaced by it in one step at the end, and if any step fails, the old file and its
// backup are as they were.
#include <QByteArray>
#include <QString>

namespace orvex::app {

struct SaveOutcome {
    bool saved = false;
    QString reason; ///< the system's reason when not saved
};

/// Writes `content` as the file `path`. With a `backupPath`, the content of an existing file at
/// `path` becomes that backup, replacing an older one; without, the file is simply replaced.
SaveOutcome saveReplacing(const QString& path, const QByteArray& content, const QString& backupPath = {});

struct FileHead {
    bool read = false;
    QString reason;   ///< the system's reason when not read
    qint64 size = 0;  ///< the whole file's size in bytes
    QByteArray bytes; ///< at most the first `limit` bytes
};

/// Reads the file `path`, at most its first `limit` bytes.
FileHead readFileHead(const QString& path, qint64 limit);

/// `path` with its extension (the part after the last dot of the name) changed to `extension`
/// ("bak", no dot), or added when it has none.
QString withExtension(const QString& path, const QString& extension);

} // namespace orvex::app
