// Save and Load of each tab with the demo boards: the dialogs each tab opens, the files each tab
// writes and reads back, a Kestrel32 file that puts the board's settings back through Set, the
// overwrite question with its backup, and the tabs and states on which nothing happens.
#include "core/crc32_words.h"
#include "files_fixture.h"
#include "hid/emulated/kestrel32_firmware.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvex::test {
namespace {

using FilesSaveLoad = FilesFixture;
using Kind = ScriptedPrompts::DialogKind;

TEST_F(FilesSaveLoad, EachTabOpensItsDialogs)
{
    struct Case {
        int tab;
        const char* nameSuffix;
        const char* extension;
        const char* saveFilter;
        const char* loadFilter;
    };
    const Case cases[] = {
        {0, " profile 1", "cfg", "Config files|*.cfg", "Parameters config files|*.cfg|Backup config files|*.bak"},
        {1, " btn config 1", "btn", "Button config files|*.btn", "Buttons config files|*.btn"},
        {2, " mapper 1", "map", "Mapper files|*.map", "MAPPER files|*.map"},
    };
    for (const int kind : {kKestrel32, kFalconet}) {
        select(kind);
        getAll();
        const QString kindText = kind == kKestrel32 ? "Orvex Kestrel32" : "Orvex Falconet controller";
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " tab " << c.tab);
            showPage(c.tab);
            prompts.clear();
            save(QString()); // both dialogs cancelled
            load(QString());
            ASSERT_EQ(prompts.dialogs.size(), 2u);
            const app::FileDialog& saved = prompts.dialogs[0].shown;
            EXPECT_EQ(prompts.dialogs[0].kind, Kind::Save);
            EXPECT_EQ(saved.title, "Save Parameters");
            EXPECT_EQ(saved.initialDir, ".");
            EXPECT_EQ(saved.fileName, kindText + c.nameSuffix);
            EXPECT_EQ(saved.defaultExt, c.extension);
            EXPECT_EQ(saved.filter, c.saveFilter);
            const app::FileDialog& loaded = prompts.dialogs[1].shown;
            EXPECT_EQ(prompts.dialogs[1].kind, Kind::Open);
            EXPECT_EQ(loaded.initialDir, ".");
            EXPECT_EQ(loaded.fileName, "");
            EXPECT_EQ(loaded.filter, c.loadFilter);
            if (c.tab != 0) {
                EXPECT_EQ(loaded.defaultExt, c.extension);
            }
        }
    }
    EXPECT_EQ(folderEntries(), "") << "cancelled dialogs write nothing";
    EXPECT_TRUE(prompts.messages.empty());
}

// Each tab's file holds its data set; loaded into pages that hold nothing yet, it brings the
// data back and offers Save, and Set where the data set Set writes is the loaded one.
TEST_F(FilesSaveLoad, EachTabSavesAndLoadsItsData)
{
    for (const int kind : {kKestrel32, kFalconet}) {
        SCOPED_TRACE(kind);
        select(kind);
        getAll();
        const QString stem = kind == kKestrel32 ? "k" : "f";
        for (const char* name : {"0.cfg", "1.btn", "2.map"}) {
            showPage(name[0] - '0');
            save(inFolder(stem + name));
        }
        // A save writes the pages into the image and blocks first, as Set does.
        const QByteArray image = this->image();
        const QByteArray physical = bytes(form->PhysButtons);
        const QByteArray logical = bytes(form->LogButtons);
        ASSERT_TRUE(prompts.messages.empty()) << shownMessages().join('\n').toStdString();

        QByteArray expectedImage = image;
        if (kind == kKestrel32) {
            const QByteArray file = contentOf(inFolder("k0.cfg"));
            ASSERT_EQ(file.size(), 1024);
            expectedImage.replace(0, 4, file.left(4)); // the checksum comes back in bytes 0..3
            EXPECT_NE(file.mid(4), image.mid(4)) << "enciphered";
        } else {
            EXPECT_EQ(contentOf(inFolder("f0.cfg")), image) << "the image as it is";
        }
        EXPECT_EQ(contentOf(inFolder(stem + "1.btn")), physical);
        EXPECT_EQ(contentOf(inFolder(stem + "2.map")), logical);

        // Another kind and back: fresh pages with nothing real, then the memories wiped.
        select(kind == kKestrel32 ? kFalconet : kKestrel32);
        select(kind);
        std::fill_n(form->ImagePtr, form->ImageSize, 0);
        form->PhysButtons.fill(0);
        form->LogButtons.fill(0);
        showParam();
        EXPECT_FALSE(form->btnSaveParam->isEnabled());

        // The Kestrel32 board writes its whole image from every tab: button files alone do not
        // make it real. Each Falconet data set is written from its own tab.
        const struct {
            int tab;
            const char* name;
            bool setOffered;
        } steps[] = {
            {2, "2.map", kind == kFalconet},
            {1, "1.btn", kind == kFalconet},
            {0, "0.cfg", true},
        };
        for (const auto& step : steps) {
            showPage(step.tab);
            load(inFolder(stem + step.name));
            EXPECT_TRUE(form->btnSaveParam->isEnabled()) << step.name;
            EXPECT_EQ(form->btnWriteParam->isEnabled(), step.setOffered) << step.name;
        }
        EXPECT_TRUE(prompts.messages.empty()) << shownMessages().join('\n').toStdString();
        EXPECT_EQ(this->image(), expectedImage);
        EXPECT_EQ(bytes(form->PhysButtons), physical);
        EXPECT_EQ(bytes(form->LogButtons), logical);
    }
}

TEST_F(FilesSaveLoad, Kestrel32FileWrittenWithSetGivesTheBoardItsImageBack)
{
    selectKestrel32();
    get();
    auto* board = m_kestrel->firmwareAs<hid::Kestrel32Firmware>();
    const std::vector<std::uint8_t> before = board->nonVolatile();
    save(inFolder("a.cfg"));
    save(inFolder("b.cfg"));
    EXPECT_EQ(contentOf(inFolder("a.cfg")), contentOf(inFolder("b.cfg"))) << "two saves, one file";

    type(form->PhysAxisEdits[4 * 16 + 3], "123");
    set();
    ASSERT_NE(board->nonVolatile(), before) << "the edit reached the board";

    load(inFolder("a.cfg"));
    set();
    const std::vector<std::uint8_t>& after = board->nonVolatile();
    EXPECT_TRUE(std::equal(after.begin() + 4, after.end(), before.begin() + 4));
    const QByteArray file = contentOf(inFolder("a.cfg"));
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 4, file.begin(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
        << "bytes 0..3 carry the file's checksum";
    EXPECT_TRUE(prompts.messages.empty()) << shownMessages().join('\n').toStdString();
}

// What is typed on the pages goes into the file, the parameters and (on the Kestrel32 board,
// whose image carries them) the buttons; a load shows the file's values again.
TEST_F(FilesSaveLoad, SavedFilesHoldTheUnwrittenEdits)
{
    for (const int kind : {kKestrel32, kFalconet}) {
        SCOPED_TRACE(kind);
        select(kind);
        getAll();
        QLineEdit* axisEdit = form->PhysAxisEdits[4 * 16 + 3];
        type(axisEdit, "123");
        save(inFolder("edited.cfg"), {Answer::Yes});
        type(axisEdit, "45");
        load(inFolder("edited.cfg"));
        EXPECT_EQ(axisEdit->text(), "123");
    }
    // Kestrel32: a button cell of the first type that shows a number.
    selectKestrel32();
    getAll();
    QLineEdit* cell = form->PhysButtonEdits1[0];
    const QString shown = cell->text();
    ASSERT_FALSE(shown.isEmpty());
    const QString other = QString::number(shown.toInt() == 1 ? 2 : 1);
    type(cell, other);
    save(inFolder("buttons.cfg"));
    type(cell, shown);
    load(inFolder("buttons.cfg"));
    EXPECT_EQ(cell->text(), other);
}

TEST_F(FilesSaveLoad, OverwriteQuestionKeepsOneBackup)
{
    selectFalconet();
    getAll();
    const QByteArray image = this->image();
    const QString cfg = inFolder("x.cfg");
    const QString bak = inFolder("x.bak");
    struct Case {
        const char* what;
        bool bakThere;
        std::vector<Answer> answers;
        const char* entries;
        QByteArray cfgAfter;
        QByteArray bakAfter;
    };
    const Case cases[] = {
        {"Yes, with a backup", true, {Answer::Yes}, "x.bak, x.cfg", image, "old cfg"},
        {"Yes, first backup", false, {Answer::Yes}, "x.bak, x.cfg", image, "old cfg"},
        {"Cancel", true, {Answer::Cancel}, "x.bak, x.cfg", "old cfg", "old bak"},
        {"No, then another name", true, {Answer::No}, "x.bak, x.cfg, y.cfg", "old cfg", "old bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir::current().entryList(QDir::Files)) QFile::remove(inFolder(name));
        writeFile(cfg, "old cfg");
        if (c.bakThere) writeFile(bak, "old bak");
        prompts.clear();
        prompts.answers.assign(c.answers.begin(), c.answers.end());
        save({cfg, inFolder("y.cfg")});

        EXPECT_EQ(folderEntries(), c.entries);
        EXPECT_EQ(contentOf(cfg), c.cfgAfter);
        EXPECT_EQ(contentOf(bak), c.bakAfter);
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_EQ(prompts.questions[0].text, "Файл существует, перезаписать?");
        EXPECT_EQ(prompts.questions[0].title, "!!! Warning !!!");
        EXPECT_EQ(prompts.questions[0].icon, app::Prompts::Icon::Warning);
        const bool again = c.answers.front() == Answer::No;
        ASSERT_EQ(prompts.dialogs.size(), again ? 2u : 1u);
        if (again) {
            EXPECT_EQ(prompts.dialogs[1].shown.fileName, cfg) << "the dialog shows the name just chosen";
            EXPECT_EQ(contentOf(inFolder("y.cfg")), image);
        }
        EXPECT_TRUE(prompts.messages.empty()) << shownMessages().join('\n').toStdString();
    }
}

TEST_F(FilesSaveLoad, ButtonFilesAreReplacedWithoutQuestion)
{
    selectFalconet();
    getAll();
    showPage(1);
    writeFile(inFolder("x.btn"), "old");
    save(inFolder("x.btn"));
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(folderEntries(), "x.btn");
    EXPECT_EQ(contentOf(inFolder("x.btn")), bytes(form->PhysButtons));
}

TEST_F(FilesSaveLoad, ShortButtonFileReplacesTheLeadingBytes)
{
    selectFalconet();
    getAll();
    showPage(2);
    QByteArray expected = bytes(form->LogButtons);
    const QByteArray head(10, '\x00');
    expected.replace(0, head.size(), head);
    writeFile(inFolder("short.map"), head);
    load(inFolder("short.map"));
    EXPECT_EQ(bytes(form->LogButtons), expected);
    EXPECT_TRUE(prompts.messages.empty());
}

// The Falconet's .cfg carries no buttons: loading it leaves the button pages as they are,
// edits not yet written into the blocks included.
TEST_F(FilesSaveLoad, FalconetConfigLoadLeavesTheButtonPagesAlone)
{
    selectFalconet();
    getAll();
    save(inFolder("f.cfg"));
    type(form->PhysButtonEdits1[0], "99");
    type(form->LogButtonEdits1[0], "98");
    load(inFolder("f.cfg"));
    EXPECT_EQ(form->PhysButtonEdits1[0]->text(), "99");
    EXPECT_EQ(form->LogButtonEdits1[0]->text(), "98");
}

TEST_F(FilesSaveLoad, NothingOnOtherTabsOrWithoutAnImage)
{
    // No board selected yet: no image.
    save(inFolder("none.cfg"));
    load(inFolder("none.cfg"));
    EXPECT_TRUE(prompts.dialogs.empty());

    selectKestrel32();
    get();
    for (int tab = 3; tab < form->PageControl1->count(); ++tab) {
        showPage(tab);
        save(inFolder("none.cfg"));
        load(inFolder("none.cfg"));
    }
    EXPECT_TRUE(prompts.dialogs.empty());

    // A board of no known kind leaves the earlier board's image in place, but has no file format.
    addBootLoader();
    selectBoard(hid::kDemoBootLoaderPath);
    showPage(0);
    save(inFolder("none.cfg"));
    load(inFolder("none.cfg"));
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(folderEntries(), "");
}

} // namespace
} // namespace orvex::test
