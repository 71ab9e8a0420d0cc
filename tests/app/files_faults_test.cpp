// Parameter files that cannot be used: a load refused for a wrong size, a checksum that does not
// match, a file that cannot be read or is too long changes nothing at all (image, blocks, edits
// not yet written, Save and Set) and says why; a save that cannot be completed says why and
// leaves the files that were there as they were.
#include "files_fixture.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QLineEdit>

#include <functional>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace orvex::test {
namespace {

using FilesFaults = FilesFixture;

const QString kFileError = QStringLiteral("!!! File Error !!!");

/// Whether this process can still create a file in `folder` (root can whatever its mode).
bool canCreateIn(const QString& folder)
{
    QFile probe(QDir(folder).filePath("probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created) probe.remove();
    return created;
}

/// Everything a refused load must leave as it was.
struct State {
    QByteArray image;
    QByteArray physical;
    QByteArray logical;
    QString unwrittenEdit;
    bool saveOffered;
    bool setOffered;
    bool operator==(const State&) const = default;
};

class FilesLoadRefused : public FilesFixture {
protected:
    QLineEdit* edited() const { return form->PhysAxisEdits[4 * 16 + 3]; }
    State state() const
    {
        return {image(), bytes(form->PhysButtons), bytes(form->LogButtons), edited()->text(),
                form->btnSaveParam->isEnabled(), form->btnWriteParam->isEnabled()};
    }
};

TEST_F(FilesLoadRefused, NothingChangesAndTheUserIsTold)
{
    using Make = std::function<void(const QString& path)>;
    const auto sized = [](qsizetype size) -> Make {
        return [size](const QString& path) { writeFile(path, QByteArray(size, '\x5A')); };
    };
    const Make flipByte100 = [](const QString& path) {
        QByteArray file = contentOf(inFolder("valid.cfg"));
        file[100] = static_cast<char>(file[100] ^ 0x01);
        writeFile(path, file);
    };
    const Make missing = [](const QString&) {};
    const Make folder = [](const QString& path) { QDir().mkdir(path); };
    struct Case {
        int kind;
        int tab;
        const char* name;
        Make make;
        QString title;
        QStringList parts; ///< in the message besides the file's name
    };
    const Case cases[] = {
        {kKestrel32, 0, "flipped.cfg", flipByte100, "!!! CRC Error !!!",
         {"Ошибка чтения данных, вероятно файл поврежден"}},
        {kKestrel32, 0, "falconet.cfg", sized(144), kFileError, {"144 bytes", "1024 bytes", "Orvex Kestrel32"}},
        {kKestrel32, 0, "long.cfg", sized(1025), kFileError, {"1025 bytes", "1024 bytes"}},
        {kFalconet, 0, "kestrel.cfg", sized(1024), kFileError, {"1024 bytes", "144 bytes"}},
        {kFalconet, 0, "empty.bak", sized(0), kFileError, {"0 bytes", "144 bytes"}},
        {kFalconet, 0, "missing.cfg", missing, kFileError, {"Could not read", "No such file"}},
        {kKestrel32, 0, "folder.cfg", folder, kFileError, {"Could not read"}},
        {kKestrel32, 1, "long.btn", sized(257), kFileError, {"257 bytes", "256 bytes"}},
        {kFalconet, 2, "long.map", sized(300), kFileError, {"300 bytes", "256 bytes"}},
    };
    for (const int kind : {kKestrel32, kFalconet}) {
        select(kind);
        getAll();
        save(inFolder("valid.cfg"), {Answer::Yes});
        for (const Case& c : cases) {
            if (c.kind != kind) continue;
            SCOPED_TRACE(c.name);
            const QString path = inFolder(c.name);
            c.make(path);
            showPage(c.tab);
            type(edited(), "123");
            const State before = state();
            prompts.clear();
            load(path);
            EXPECT_TRUE(state() == before);
            ASSERT_EQ(prompts.messages.size(), 1u);
            const auto& message = prompts.messages[0];
            EXPECT_EQ(message.title, c.title);
            EXPECT_EQ(message.icon, app::Prompts::Icon::Error);
            if (c.title == kFileError) {
                EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(path))) << message.text.toStdString();
            }
            for (const QString& part : c.parts)
                EXPECT_TRUE(message.text.contains(part)) << message.text.toStdString();
        }
    }
}

TEST_F(FilesLoadRefused, FileWithoutReadPermission)
{
    selectFalconet();
    getAll();
    const QString path = inFolder("locked.cfg");
    writeFile(path, QByteArray(144, '\x01'));
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this process reads files whatever their permissions (root)";
    const QByteArray before = image();
    load(path);
    EXPECT_EQ(image(), before);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("Permission denied")) << prompts.messages[0].text.toStdString();
}

// The old file and its backup of one save over another, and what a failed save must keep.
class FilesSaveFails : public FilesFixture {
protected:
    void SetUp() override
    {
        selectKestrel32();
        get();
    }
    void expectReported(const QString& path)
    {
        ASSERT_EQ(prompts.messages.size(), 1u);
        const auto& message = prompts.messages[0];
        EXPECT_EQ(message.title, kFileError);
        EXPECT_TRUE(message.text.startsWith("Could not save " + QDir::toNativeSeparators(path)))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains("Nothing on disk was changed")) << message.text.toStdString();
    }
};

// The button pages are read into the blocks only after the overwrite question; a text there that
// is no number stops the save before any file is touched.
TEST_F(FilesSaveFails, TextThatIsNoNumberStopsTheSaveBeforeAnyFileIsTouched)
{
    writeFile(inFolder("x.cfg"), "old cfg");
    writeFile(inFolder("x.bak"), "old bak");
    type(form->PhysButtonEdits1[0], "abc");
    save(inFolder("x.cfg"), {Answer::Yes});
    EXPECT_EQ(prompts.exceptions, QStringList{"'abc' is not a valid integer value"});
    EXPECT_EQ(contentOf(inFolder("x.cfg")), "old cfg");
    EXPECT_EQ(contentOf(inFolder("x.bak")), "old bak");
    EXPECT_EQ(folderEntries(), "x.bak, x.cfg");
}

TEST_F(FilesSaveFails, NowhereToWrite)
{
    writeFile(inFolder("plain"), "a file, not a folder");
    QDir().mkdir("folder.cfg");
    writeFile(inFolder("folder.bak"), "old bak");
    // A missing folder, a file where the folder should be, a folder where the file should be.
    for (const char* name : {"missing/x.cfg", "plain/x.cfg", "folder.cfg"}) {
        SCOPED_TRACE(name);
        prompts.clear();
        save(inFolder(name), {Answer::Yes});
        expectReported(inFolder(name));
        EXPECT_EQ(folderEntries(), "folder.bak, folder.cfg, plain");
        EXPECT_EQ(contentOf(inFolder("plain")), "a file, not a folder");
        EXPECT_EQ(contentOf(inFolder("folder.bak")), "old bak");
    }
}

#ifdef __linux__
/// Sets or clears an attribute of `path`: FS_IMMUTABLE_FL (no rename, no write) or FS_APPEND_FL
/// (no rename, appends only), which bind root as well. False where the file system or the
/// process's capabilities do not allow it.
bool setAttribute(const QString& path, int attribute, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | attribute : flags & ~attribute;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The user agreed to replace x.cfg, and a step of the replacement fails: the old file and the
// old backup are back where they were, and no temporary file is left.
TEST_F(FilesSaveFails, ReplacedFileAndBackupKeptWhenAStepFails)
{
    const QString cfg = inFolder("x.cfg");
    const QString bak = inFolder("x.bak");
    struct Case {
        const char* what;
        QString path;
        int attribute;
    };
    const Case cases[] = {
        {"the old file cannot be written", cfg, FS_IMMUTABLE_FL},
        {"the old backup cannot be replaced", bak, FS_IMMUTABLE_FL},
        {"the new file cannot take the old one's place", cfg, FS_APPEND_FL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(cfg, "old cfg");
        writeFile(bak, "old bak");
        if (!setAttribute(c.path, c.attribute, true))
            GTEST_SKIP() << "the file system or this process cannot set file attributes";
        prompts.clear();
        save(cfg, {Answer::Yes});
        setAttribute(c.path, c.attribute, false);
        expectReported(cfg);
        EXPECT_EQ(contentOf(cfg), "old cfg");
        EXPECT_EQ(contentOf(bak), "old bak");
        EXPECT_EQ(folderEntries(), "x.bak, x.cfg");
    }
}

// A file reached through a link: the link stays, the file it points to takes the new content and
// the backup holds the old one.
TEST_F(FilesSaveFails, LinkedFileKeepsItsLink)
{
    writeFile(inFolder("real.cfg"), "old cfg");
    ASSERT_TRUE(QFile::link("real.cfg", inFolder("x.cfg")));
    save(inFolder("x.cfg"), {Answer::Yes});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(QFileInfo(inFolder("x.cfg")).isSymLink());
    EXPECT_EQ(contentOf(inFolder("real.cfg")).size(), 1024);
    EXPECT_EQ(contentOf(inFolder("x.bak")), "old cfg");
}
#endif

TEST_F(FilesSaveFails, FolderWithoutWritePermission)
{
    QDir().mkdir("locked");
    const QString cfg = inFolder("locked/x.cfg");
    const QString bak = inFolder("locked/x.bak");
    writeFile(cfg, "old cfg");
    writeFile(bak, "old bak");
    QFile::setPermissions(inFolder("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool locked = !canCreateIn(inFolder("locked"));
    if (locked) save(cfg, {Answer::Yes});
    QFile::setPermissions(inFolder("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!locked) GTEST_SKIP() << "this process writes into folders whatever their permissions (root)";
    expectReported(cfg);
    EXPECT_TRUE(prompts.messages[0].text.contains("Permission denied")) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(contentOf(cfg), "old cfg");
    EXPECT_EQ(contentOf(bak), "old bak");
    EXPECT_EQ(folderEntries(inFolder("locked")), "x.bak, x.cfg");
}

} // namespace
} // namespace orvex::test
