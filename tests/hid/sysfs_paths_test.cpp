// The sysfs lookups of the Linux backend, against a folder laid out like /sys.
#ifdef ORVEX_HID_PLATFORM_LINUX
#include "hid/linux/sysfs_paths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace orvex::hid::linux_sysfs {
namespace {

namespace fs = std::filesystem;

/// A sysfs tree with the hidraw nodes of a USB board (hidraw3, bus 1 address 7) and of a
/// Bluetooth game pad on a USB radio (hidraw4), linked in as the kernel links them.
class FakeSysfs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const fs::path hid = addUsbBoard("hidraw3", "1-2", 7, "0109.0001");
        write(hid / "report_descriptor", std::string("\x05\x01\x09\x05", 4));

        const fs::path radio = root / "devices/pci0000:00/0000:00:14.0/usb1/1-5";
        write(radio / "busnum", "1\n");
        write(radio / "devnum", "3\n");
        write(radio / "1-5:1.0" / "bInterfaceNumber", "00\n");
        addHidraw("hidraw4", radio / "1-5:1.0/bluetooth/hci0/hci0:256/0005:054C:09CC.0002");
    }

    /// A board on USB port `port` (interface 0), bus 1, address `address`, with HID instance
    /// "0003:7A5C:<instance>".
    fs::path addUsbBoard(const std::string& name, const std::string& port, int address, const std::string& instance,
                         const std::string& interface = "1.0")
    {
        const fs::path usbDevice = root / kUsbBus / port;
        write(usbDevice / "busnum", "1\n");
        write(usbDevice / "devnum", std::to_string(address) + "\n");
        write(usbDevice / (port + ":" + interface) / "bInterfaceNumber", "0" + interface.substr(2) + "\n");
        return addHidraw(name, usbDevice / (port + ":" + interface) / ("0003:7A5C:" + instance));
    }

    /// Pulls out the device of hidraw node `name`: the node and the HID device go.
    void removeHidraw(const std::string& name)
    {
        const fs::path hidDevice = fs::canonical(root / "class/hidraw" / name / "device");
        fs::remove(root / "class/hidraw" / name);
        fs::remove_all(hidDevice);
    }

    fs::path addHidraw(const std::string& name, const fs::path& hidDevice)
    {
        const fs::path node = hidDevice / "hidraw" / name;
        fs::create_directories(node);
        fs::create_directories(root / "class/hidraw");
        fs::create_directory_symlink(node, root / "class/hidraw" / name);
        fs::create_directory_symlink(fs::path("../../..") / hidDevice.filename(), node / "device");
        return hidDevice;
    }

    static void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static constexpr char kUsbBus[] = "devices/pci0000:00/0000:00:14.0/usb1";
    QTemporaryDir dir;
    fs::path root = fs::path(dir.path().toStdString()) / "sys";
};

TEST(SysfsPaths, OnlyHidrawNodesHaveAName)
{
    EXPECT_EQ(hidrawName("/dev/hidraw3"), "hidraw3");
    EXPECT_EQ(hidrawName("/dev/hidraw12"), "hidraw12");
    EXPECT_EQ(hidrawName("/dev/hidraw"), "");
    EXPECT_EQ(hidrawName("/dev/hidraw3x"), "");
    EXPECT_EQ(hidrawName("/dev/usb/hiddev0"), "");
    EXPECT_EQ(hidrawName("emulated:falconet-1"), "");
}

TEST_F(FakeSysfs, ReportDescriptorComesFromTheNodesDeviceFolder)
{
    EXPECT_EQ(reportDescriptor(root, "/dev/hidraw3"), (std::vector<std::uint8_t>{0x05, 0x01, 0x09, 0x05}));
    EXPECT_TRUE(reportDescriptor(root, "/dev/hidraw9").empty());
    EXPECT_TRUE(reportDescriptor(root, "/dev/hidraw4").empty());
}

TEST_F(FakeSysfs, UsbDeviceIsFoundThroughItsInterface)
{
    const auto board = usbLocation(root, "/dev/hidraw3");
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->bus, 1);
    EXPECT_EQ(board->address, 7);
    EXPECT_FALSE(usbLocation(root, "/dev/hidraw4").has_value())
        << "a Bluetooth device is not its USB radio";
    EXPECT_FALSE(usbLocation(root, "/dev/hidraw9").has_value());
}

TEST_F(FakeSysfs, ABoardIsKnownByItsPortAndInterfaceNotByItsNode)
{
    const auto before = nodeLocation(root, "/dev/hidraw3");
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->port, "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0");
    EXPECT_EQ(before->instance, before->port + "/0003:7A5C:0109.0001");

    // The board is pulled out; another board takes its node; the board comes back into its
    // port under another node, with a new HID instance number.
    removeHidraw("hidraw3");
    addUsbBoard("hidraw3", "1-3", 8, "0115.0002");
    addUsbBoard("hidraw5", "1-2", 9, "0109.0003");
    const auto newcomer = nodeLocation(root, "/dev/hidraw3");
    const auto back = nodeLocation(root, "/dev/hidraw5");
    ASSERT_TRUE(newcomer && back);
    EXPECT_NE(newcomer->port, before->port);
    EXPECT_EQ(back->port, before->port);
    EXPECT_NE(back->instance, before->instance) << "a new plug-in";

    // A board with a second HID interface has a second node in another place.
    addUsbBoard("hidraw6", "1-2", 9, "0109.0004", "1.1");
    EXPECT_EQ(nodeLocation(root, "/dev/hidraw6")->port, "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1");
}

TEST_F(FakeSysfs, ADeviceOffUsbHasNoPlaceBeyondItsInstance)
{
    const auto pad = nodeLocation(root, "/dev/hidraw4");
    ASSERT_TRUE(pad.has_value());
    EXPECT_EQ(pad->port, pad->instance);
    EXPECT_TRUE(pad->instance.ends_with("/0005:054C:09CC.0002")) << pad->instance;
    EXPECT_FALSE(nodeLocation(root, "/dev/hidraw9").has_value());
    EXPECT_FALSE(nodeLocation(root, "emulated:falconet-1").has_value());
}

} // namespace
} // namespace orvex::hid::linux_sysfs
#endif
