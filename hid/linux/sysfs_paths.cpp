/*
 * Finds, from sysfs alone, what belongs to a /dev/hidrawN node: its report descriptor, its USB bus
 * and address, and its port and plug-in instance. Each lookup starts from hidrawName, which
 * accepts only "hidraw" followed by digits. It then follows <root>/class/hidraw/<name>/device,
 * resolved to the HID device folder. That folder's parent is the USB interface when it has
 * bInterfaceNumber, and the interface's parent is the USB device. Every failure gives an empty or
 * absent result rather than an error.
 */
#include "hid/linux/sysfs_paths.h"

#include <fstream>
#include <iterator>

namespace orvex::hid::linux_sysfs {

namespace fs = std::filesystem;

namespace {

constexpr char kHidrawPrefix[] = "hidraw";
/// The kernel caps report descriptors at 4096 bytes (HID_MAX_DESCRIPTOR_SIZE).
constexpr std::size_t kMaxDescriptorSize = 4096;

std::optional<unsigned> readNumber(const fs::path& file)
{
    std::ifstream in(file);
    unsigned value = 0;
    // A missing file and non-numeric text both give no value.
    if (!(in >> value))
        return std::nullopt;
    return value;
}

fs::path hidDeviceFolder(const fs::path& sysRoot, const std::string& name)
{
    return sysRoot / "class" / "hidraw" / name / "device";
}

/// The real folder of the HID device behind the node at `devicePath`.
std::optional<fs::path> hidDevice(const fs::path& sysRoot, const std::string& devicePath)
{
    const std::string name = hidrawName(devicePath);
    if (name.empty())
        return std::nullopt;
    std::error_code error;
    // canonical resolves the device link, so parent_path later climbs the real device tree rather
    // than the hidraw class folder.
    fs::path folder = fs::canonical(hidDeviceFolder(sysRoot, name), error);
    if (error)
        return std::nullopt;
    return folder;
}

/// A USB HID device's folder lies in the folder of its USB interface, which has
/// bInterfaceNumber. Checking for it keeps a Bluetooth board from being taken for its USB radio.
std::optional<fs::path> usbInterfaceOf(const fs::path& hidDevice)
{
    const fs::path interface = hidDevice.parent_path();
    std::error_code error;
    if (!fs::exists(interface / "bInterfaceNumber", error))
        return std::nullopt;
    return interface;
}

} // namespace

std::string hidrawName(const std::string& devicePath)
{
    const std::string name = fs::path(devicePath).filename().string();
    // "hidraw" alone is too short and fails here; "hidraw3" passes, while "hidraws" passes here
    // but fails the digit loop.
    if (name.size() <= sizeof(kHidrawPrefix) - 1 || name.rfind(kHidrawPrefix, 0) != 0)
        return {};
    for (std::size_t i = sizeof(kHidrawPrefix) - 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return {};
    }
    return name;
}

std::vector<std::uint8_t> reportDescriptor(const fs::path& sysRoot, const std::string& devicePath)
{
    const std::string name = hidrawName(devicePath);
    if (name.empty())
        return {};
    std::ifstream in(hidDeviceFolder(sysRoot, name) / "report_descriptor", std::ios::binary);
    if (!in)
        return {};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kMaxDescriptorSize);
    std::istreambuf_iterator<char> it(in), end;
    // Reading stops at 4096 bytes even if the file holds more.
    for (; it != end && bytes.size() < kMaxDescriptorSize; ++it)
        bytes.push_back(static_cast<std::uint8_t>(*it));
    return bytes;
}

std::optional<UsbLocation> usbLocation(const fs::path& sysRoot, const std::string& devicePath)
{
    const auto device = hidDevice(sysRoot, devicePath);
    const auto interface = device ? usbInterfaceOf(*device) : std::nullopt;
    if (!interface)
        return std::nullopt;
    // The interface folder lies in the folder of the USB device (busnum, devnum).
    const fs::path usbDevice = interface->parent_path();
    const auto bus = readNumber(usbDevice / "busnum");
    const auto address = readNumber(usbDevice / "devnum");
    if (bus && address)
        return UsbLocation{static_cast<std::uint8_t>(*bus), static_cast<std::uint8_t>(*address)};
    return std::nullopt;
}

std::optional<NodeLocation> nodeLocation(const fs::path& sysRoot, const std::string& devicePath)
{
    const auto device = hidDevice(sysRoot, devicePath);
    std::error_code error;
    // The root is resolved too, so that lexically_relative compares two canonical paths even when
    // the given root is a link or relative.
    const fs::path root = fs::canonical(sysRoot, error);
    if (!device || error)
        return std::nullopt;
    const auto belowRoot = [&root](const fs::path& path) {
        return "/" + path.lexically_relative(root).generic_string();
    };
    const auto interface = usbInterfaceOf(*device);
    NodeLocation location;
    location.instance = belowRoot(*device);
    // A device with no USB interface gets its instance as its port, so its port changes with every
    // plug-in.
    location.port = interface ? belowRoot(*interface) : location.instance;
    return location;
}

} // namespace orvex::hid::linux_sysfs
