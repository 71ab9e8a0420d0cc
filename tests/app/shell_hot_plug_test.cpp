// Boards and other devices coming and going while a board is selected: the selected board keeps
// everything unless it is the one that left, and is found again by the place it is plugged into.
#include "protocol_fixture.h"

#include <QLabel>

namespace orvex::test {
namespace {

constexpr char kKestrelPort[] = "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0";
constexpr char kFalconetPort[] = "/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0";
constexpr char kMousePort[] = "/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0";

const hid::Kestrel32Firmware::Seed kOtherSeed{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
                                              0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};

using ShellHotPlug = ProtocolFixture;

// Any device arriving or leaving anywhere on the machine raised a device change; re-identifying
// the selected board then cleared its history, asked it for its key again and re-armed the
// automatic read, which overwrote the user's unsaved edits five seconds later.
TEST_F(ShellHotPlug, OtherDevicesComingAndGoingLeaveTheSelectedBoardAsItWas)
{
    addFalconet(kFalconetPort);
    auto kestrel = select(tappedKestrel32(clock, 512, kKestrelPort));
    get();
    ASSERT_TRUE(form->btnWriteParam->isEnabled());
    ASSERT_FALSE(form->Timer2->isActive());
    form->CommonEdits[1]->setText("77"); // an edit not written yet
    form->addHistoryLine("marker");
    const QStringList history = historyLines();
    const auto key = form->TransferKey;
    kestrel.tap->clear();
    prompts.clear();

    hid::HidIdentity mouse = identity(0xC52B, "Mouse", 0x1201, 8, kMousePort);
    mouse.attributes.VendorID = 0x046D;
    struct Step {
        const char* what;
        std::function<void()> act;
        int lines;
    };
    const Step steps[] = {
        {"a mouse arrives", [&] { addInertBoard(mouse); }, 2},
        {"a product of the maker the tool does not list arrives",
         [&] { addInertBoard(identity(0x0110, "Edge", 0x0100, 64, "/devices/usb1/1-3/1-3:1.0")); }, 2},
        {"the mouse leaves", [&] { unplug(kMousePort); }, 2},
        {"the Falconet above the board leaves", [&] { unplug(kFalconetPort); }, 1},
        {"a Falconet arrives", [&] { addFalconet("/devices/usb1/1-5/1-5:1.0"); }, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(form->DevListBox->count(), step.lines);
        EXPECT_EQ(form->SelectedDevice, kestrel.board);
        EXPECT_EQ(form->DevListBox->currentRow(), lineOf(kKestrelPort));
        EXPECT_EQ(form->deviceKind(), app::kKindKestrel32);
        EXPECT_EQ(form->Label3->text(), "Orvex Kestrel32 device");
        EXPECT_EQ(form->CommonEdits[1]->text(), "77");
        EXPECT_EQ(historyLines(), history);
        EXPECT_FALSE(form->Timer2->isActive()) << "the automatic read is not armed again";
        EXPECT_TRUE(form->CpuIdValid);
        EXPECT_EQ(form->TransferKey, key);
        EXPECT_TRUE(form->btnWriteParam->isEnabled());
        EXPECT_TRUE(kestrel.tap->reports.empty()) << "nothing is asked of the board";
        EXPECT_TRUE(prompts.messages.empty());
    }
}

// hidraw numbers are handed out afresh on every plug and reused: the board is the place it is
// plugged into. A board that comes back there is selected and identified again; another board
// elsewhere (on the number the first one had) is not; and a board swapped into the place before
// the tool heard of either is identified as the new board it is, with its own key.
TEST_F(ShellHotPlug, TheSelectedBoardIsFoundAgainByItsPortOnly)
{
    auto gone = addBoard(hid::makeKestrel32Board(clock, kKestrelPort));
    selectBoard(kKestrelPort);
    ASSERT_EQ(form->deviceKind(), app::kKindKestrel32);
    unplug(kKestrelPort);
    ASSERT_EQ(form->SelectedDevice, nullptr);

    addFalconet(kFalconetPort);
    EXPECT_EQ(form->SelectedDevice, nullptr);
    EXPECT_EQ(form->DevListBox->currentRow(), -1);
    EXPECT_EQ(form->deviceKind(), app::kKindUnknown);
    EXPECT_TRUE(form->Label3->text().isEmpty());

    auto back = addBoard(hid::makeKestrel32Board(clock, kKestrelPort));
    EXPECT_EQ(form->SelectedDevice, back);
    EXPECT_EQ(form->DevListBox->currentRow(), lineOf(kKestrelPort));
    EXPECT_EQ(form->Label3->text(), "Orvex Kestrel32 device(PRO)");
    EXPECT_EQ(historyLines().front(), "Product Name: Orvex Kestrel32");
    EXPECT_TRUE(form->CpuIdValid);
    EXPECT_TRUE(form->Timer2->isActive());

    backend->setPlugged(kKestrelPort, false);
    auto swapped = hid::makeKestrel32Board(clock, kKestrelPort, kOtherSeed);
    backend->addBoard(swapped);
    settle();
    EXPECT_EQ(form->SelectedDevice, swapped);
    EXPECT_TRUE(form->CpuIdValid);
    EXPECT_EQ(form->TransferKey, swapped->firmwareAs<hid::Kestrel32Firmware>()->transferKey());
    EXPECT_NE(form->TransferKey, back->firmwareAs<hid::Kestrel32Firmware>()->transferKey());
}

} // namespace
} // namespace orvex::test
