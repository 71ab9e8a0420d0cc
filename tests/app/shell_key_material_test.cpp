// Kestrel32 key material: where it is found, and a real board without it, which is listed and
// identified but gets nothing enciphered.
#include "app/key_material_file.h"
#include "protocol_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace orvex::test {
namespace {

// Loading this text must give the same derivation key as the emulated boards (see goodKey), so a
// file holding it counts as working material.
constexpr char kGoodMaterial[] = "constant 31 7D 5A 4F A2 58 3E 9C 77 2E 6C 1B E5 86 0F D4\n"
                                 "alter 1 xor 5A5AA5A5\n"
                                 "alter 3 rotl 11\n";
// The parser refuses this text because its constant has two bytes rather than sixteen.
constexpr char kBadMaterial[] = "constant 31 7D\n";

/// A user's and a system-wide configuration folder, each with a key-material file or not.
class KeyMaterialFolders : public ::testing::Test {
protected:
    QString user() const { return m_dir.filePath("home/.config"); }
    QString system() const { return m_dir.filePath("etc/xdg"); }
    // The user's folder comes first, and loadKeyMaterial searches the folders in the order given.
    QStringList folders() const { return {user(), system()}; }

    // Writes the text to kestrel32.key under the folder's orvex-device-config subfolder, creating
    // any missing folders, and returns the full path so that tests can build the expected messages
    // from it.
    QString put(const QString& folder, const char* text)
    {
        const QString path = folder + "/orvex-device-config/kestrel32.key";
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    static DerivationKey goodKey() { return hid::emulatedKeyMaterial().derivationKey(); }

private:
    // Holds both folders; QTemporaryDir removes it when the fixture is destroyed, so no test sees
    // files another test wrote.
    QTemporaryDir m_dir;
};

TEST_F(KeyMaterialFolders, MissingFileSaysWhereItGoes)
{
    // With no named file and no file in either folder there is no key, yet namedFileError stays
    // empty, so the tool still starts; the reason names both places the file can go.
    const app::KeyMaterialLoad load = app::loadKeyMaterial({}, folders());
    EXPECT_FALSE(load.source.derivationKey.has_value());
    EXPECT_TRUE(load.namedFileError.isEmpty());
    EXPECT_EQ(QString::fromStdString(load.source.unavailableReason),
              "Kestrel32 boards need the key material file kestrel32.key, which is not installed. Put it into " +
                  user() + "/orvex-device-config/ (for you alone), into " + system() +
                  "/orvex-device-config/ (for every user), or name it with --key-material FILE, then start the "
                  "tool again.");
}

TEST_F(KeyMaterialFolders, TheUsersFileComesFirstAndABadOneIsNotPassedOver)
{
    put(system(), kGoodMaterial);
    EXPECT_EQ(app::loadKeyMaterial({}, folders()).source.derivationKey, goodKey()) << "system-wide";

    // A bad file in the user's folder hides the good system-wide one: the search stops at the
    // first file it finds rather than passing over one that fails to parse. The reason then names
    // that file and its parse error.
    const QString bad = put(user(), kBadMaterial);
    const app::KeyMaterialLoad load = app::loadKeyMaterial({}, folders());
    EXPECT_FALSE(load.source.derivationKey.has_value());
    EXPECT_EQ(QString::fromStdString(load.source.unavailableReason),
              "The Kestrel32 key material file " + bad +
                  " cannot be used: line 1: the constant must be 16 bytes. Mend or replace it, then start the tool "
                  "again.");
    EXPECT_TRUE(load.namedFileError.isEmpty()) << "the tool still starts";
}

TEST_F(KeyMaterialFolders, ANamedFileIsTakenOrStopsTheTool)
{
    put(user(), kBadMaterial);
    const QString named = put(system(), kGoodMaterial);
    // The named file is used even though the user's folder holds a bad file that the search would
    // otherwise find first.
    EXPECT_EQ(app::loadKeyMaterial(named, folders()).source.derivationKey, goodKey());

    // A named file that cannot be read fills namedFileError, which stops the tool; only the prefix
    // that names the file is checked.
    const app::KeyMaterialLoad missing = app::loadKeyMaterial(named + ".none", folders());
    EXPECT_FALSE(missing.source.derivationKey.has_value());
    const QString expected = "The Kestrel32 key material file " + named + ".none cannot be used: ";
    EXPECT_TRUE(missing.namedFileError.startsWith(expected)) << missing.namedFileError.toStdString();
}

using KeyMaterialMissing = ProtocolFixture;

// A real Kestrel32 board without key material: a key made up for it would pass every CRC (which
// covers the enciphered bytes), show garbage after a Get and write garbage into its flash on Set.
TEST_F(KeyMaterialMissing, ARealKestrel32IsIdentifiedButNothingEncipheredReachesIt)
{
    const std::string reason = "Kestrel32 boards need the key material file kestrel32.key, which is not installed.";
    hid::HidIdentity real = tappedIdentity(0x0115, 128, "/devices/usb1/1-2/1-2:1.0");
    // The key source has no derivation key, only the reason it is missing, as when no material is
    // installed.
    real.keySource = {std::nullopt, reason};
    auto firmware = std::make_unique<hid::Kestrel32Firmware>(clock, hid::kDemoKestrel32Seed);
    hid::fillKestrel32DemoSettings(*firmware);
    auto kestrel = tapBoard(std::move(firmware), clock, real);

    addBoard(kestrel.board);
    selectBoard(real.pnp.DevicePath);
    // The list line shows the product name and the version attribute 0x0100 written as 01.00.
    EXPECT_EQ(lineTexts(), QStringList{"Tapped 277 v 01.00"});
    EXPECT_EQ(form->deviceKind(), app::kKindKestrel32);
    EXPECT_EQ(form->Label3->text(), "Orvex Kestrel32 device");
    EXPECT_EQ(historyLines().front(), "Product Name: Tapped 277");
    // No identifier is read without a key, so CpuIdValid stays false.
    EXPECT_FALSE(form->CpuIdValid);
    EXPECT_TRUE(kestrel.tap->reports.empty()) << "not even the identifier is asked for";
    EXPECT_TRUE(prompts.messages.empty());
    const auto image = form->Kestrel32Image;

    const QString refusal =
        "!!! Transfer Error !!!: " + QString::fromStdString(reason) + " Nothing was sent to the board.";
    // Each handler that would talk to the board must show the same single refusal: the timer,
    // read, write, reset, the three calibration buttons and the boot loader. The prompts are
    // cleared before each handler, so the check counts the messages of that handler alone.
    for (auto handler : {&app::TMainForm::Timer2Timer, &app::TMainForm::btnReadParamClick,
                         &app::TMainForm::btnWriteParamClick, &app::TMainForm::btnResetClick,
                         &app::TMainForm::btnSTARTClbClick, &app::TMainForm::btnENDClbClick,
                         &app::TMainForm::btnCANCELClbClick, &app::TMainForm::btnBootloaderClick}) {
        prompts.clear();
        run(handler);
        EXPECT_EQ(shownMessages(), QStringList{refusal});
    }
    // After all eight handlers the tap still holds no report, and the image keeps the bytes it had
    // before.
    EXPECT_TRUE(kestrel.tap->reports.empty());
    EXPECT_EQ(form->Kestrel32Image, image);
}

} // namespace
} // namespace orvex::test
