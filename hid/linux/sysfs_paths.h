#pragma once
// Where sysfs keeps what hidraw cannot give: the report descriptor of a hidraw node, the USB
// device it belongs to, and where that device is plugged in. Reading sysfs needs no permission
// on the device node. The sysfs root is a parameter so that tests can point it at a folder of
// their own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvex::hid::linux_sysfs {

/// The USB device behind a hidraw node: bus number and device address, as libusb numbers them.
struct UsbLocation {
    std::uint8_t bus = 0;
    std::uint8_t address = 0;
};

/// Where the device of a hidraw node is plugged in. Paths are sysfs paths below the sysfs root,
/// as udev writes them ("/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0").
struct NodeLocation {
    /// The USB interface: its port chain and interface number stay the same when the board is
    /// plugged into the same port again. For a device not on USB (Bluetooth, uhid), which has
    /// no such place, the instance below.
    std::string port;
    /// The HID device (".../0003:7A5C:0109.000A"): the kernel numbers every plug-in afresh, so
    /// this tells a device that came back from one that never left.
    std::string instance;
};

/// "hidraw3" for "/dev/hidraw3"; empty when `devicePath` is no hidraw node.
std::string hidrawName(const std::string& devicePath);

/// The report descriptor of the node at `devicePath` from
/// <sysRoot>/class/hidraw/<name>/device/report_descriptor; empty when it cannot be read.
std::vector<std::uint8_t> reportDescriptor(const std::filesystem::path& sysRoot, const std::string& devicePath);

/// The USB device the node belongs to, from the sysfs folders of its USB interface and USB
/// device. None for a node that is not on USB (Bluetooth, I2C, uhid).
std::optional<UsbLocation> usbLocation(const std::filesystem::path& sysRoot, const std::string& devicePath);

/// Where the node's device is plugged in; none when sysfs does not know the node.
std::optional<NodeLocation> nodeLocation(const std::filesystem::path& sysRoot, const std::string& devicePath);

} // namespace orvex::hid::linux_sysfs
