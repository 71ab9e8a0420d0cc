#pragma once
// What the hidapi backend asks of the operating system: the list of a vendor's HID devices and
// opening one (hidapi on every system), where a device is plugged in, the report descriptor
// (hidapi 0.13 cannot give the feature report length), string descriptor 5, a plain reason when
// a device cannot be opened, and arrival and removal notices. One implementation per platform,
// chosen by CMake: hid/linux (sysfs, libusb, udev) or hid/poll (hidapi only); tests put in one
// of their own.
#include "hid/hidapi/device_listing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// hidapi's device handle, declared as hidapi.h does, so users of this header need no hidapi.
struct hid_device_;
typedef struct hid_device_ hid_device;

namespace orvex::hid {

/// Where a device is plugged in, and which plug-in of it this is.
struct DeviceLocation {
    std::string port;     ///< the same when the device is plugged into the same place again
    std::string instance; ///< new for every plug-in of a device
};

class PlatformSupport {
public:
    virtual ~PlatformSupport() = default;

    /// The HID devices of `vendorId` the system lists, one entry per device path; nothing is
    /// opened.
    virtual std::vector<ListedDevice> listDevices(std::uint16_t vendorId) = 0;
    /// Opens the device at `path` for feature reports; null when it cannot be opened. The
    /// caller closes the handle with hid_close.
    virtual hid_device* open(const std::string& path) = 0;
    /// Where the device at `path` is plugged in.
    virtual DeviceLocation locate(const std::string& path) = 0;
    /// The HID report descriptor of the device at `path`; `opened` is its hidapi handle or
    /// null. Empty when it cannot be read.
    virtual std::vector<std::uint8_t> reportDescriptor(const std::string& path, hid_device* opened) = 0;
    /// String descriptor 5 as text; empty when absent or unreadable.
    virtual std::string stringDescriptor5(const std::string& path, hid_device* opened) = 0;
    /// A plain sentence saying why the device at `path` could not be opened and how to fix it.
    virtual std::string openErrorText(const std::string& path) = 0;
    /// True when the failure to open `path` is a missing permission, which the system may
    /// still grant shortly after the device arrived.
    virtual bool lacksPermission(const std::string& path) = 0;
    /// Starts arrival and removal notices; `onChange` runs from the event loop. Called once.
    /// False when the system offers no notices that can be trusted: the caller polls then.
    virtual bool watch(std::function<void()> onChange) = 0;
};

/// Listing and opening through hidapi, shared by the platforms.
class HidapiPlatform : public PlatformSupport {
public:
    std::vector<ListedDevice> listDevices(std::uint16_t vendorId) override;
    hid_device* open(const std::string& path) override;
};

/// The implementation of the platform the program was built for.
std::unique_ptr<PlatformSupport> makePlatformSupport();

} // namespace orvex::hid
