// Linux: where a board is plugged in and its report descriptor from sysfs, string descriptor 5
// through libusb, arrival and removal from udev (the backend polls where udev cannot be heard).
#include "hid/hidapi/device_listing.h"
#include "hid/hidapi/platform_support.h"
#include "hid/linux/sysfs_paths.h"
#include "hid/linux/udev_watcher.h"
#include "hid/linux/usb_strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace orvex::hid {

namespace {

constexpr char kSysRoot[] = "/sys";
/// Where udev reads rules from; a rule in any of them is installed.
constexpr const char* kUdevRuleFolders[] = {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/lib/udev/rules.d",
                                            "/usr/local/lib/udev/rules.d", "/lib/udev/rules.d"};

bool udevRuleInstalled()
{
    return std::any_of(std::begin(kUdevRuleFolders), std::end(kUdevRuleFolders), [](const char* folder) {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::path(folder) / kUdevRuleName, error);
    });
}

/// This program's own file, for commands the user is asked to run.
std::string programPath()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("orvex-device-config") : path.string();
}

/// Why the node at `path` cannot be opened for reading and writing: an errno value, 0 when it
/// can (hidapi keeps no reliable errno of its own failure).
int openFailure(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

bool isPermissionError(int error)
{
    return error == EACCES || error == EPERM;
}

class LinuxPlatform final : public HidapiPlatform {
public:
    DeviceLocation locate(const std::string& path) override
    {
        // hidapi's path is the /dev/hidrawN node, whose number says nothing about the board.
        const auto location = linux_sysfs::nodeLocation(kSysRoot, path);
        if (!location)
            return {path, path};
        return {location->port, location->instance};
    }

    std::vector<std::uint8_t> reportDescriptor(const std::string& path, hid_device*) override
    {
        return linux_sysfs::reportDescriptor(kSysRoot, path);
    }

    std::string stringDescriptor5(const std::string& path, hid_device*) override
    {
        const auto location = linux_sysfs::usbLocation(kSysRoot, path);
        return location ? m_usb.read(*location, 5) : std::string();
    }

    std::string openErrorText(const std::string& path) override
    {
        const int error = openFailure(path);
        if (isPermissionError(error))
            return noPermissionText(path, programPath(), udevRuleInstalled());
        if (error == 0)
            return "Cannot open " + path + ".";
        return "Cannot open " + path + ": " + std::strerror(error) + ".";
    }

    bool lacksPermission(const std::string& path) override { return isPermissionError(openFailure(path)); }

    bool watch(std::function<void()> onChange) override
    {
        m_udev = std::make_unique<UdevWatcher>(std::move(onChange));
        if (!m_udev->ok())
            m_udev.reset();
        return m_udev != nullptr;
    }

private:
    UsbStrings m_usb;
    std::unique_ptr<UdevWatcher> m_udev;
};

} // namespace

std::unique_ptr<PlatformSupport> makePlatformSupport()
{
    return std::make_unique<LinuxPlatform>();
}

} // namespace orvex::hid
