// The backend for real boards. Against a system of made-up devices it must open and keep only
// the maker's boards, hand out one object per plug-in and pass on only notices that change the
// set of boards; against the machine's own devices (possibly none) it must list without failing.
#include "hid/hidapi/hidapi_backend.h"

#include "hid/emulated/demo_boards.h"
#include "hid/hid_ctl.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <set>

namespace orvex::hid {
namespace {

/// A system whose devices a test plugs in and out; it records what the backend opens and reads.
/// Nothing opens (no handle can be faked), so every board carries an open error.
class FakeSystem final : public PlatformSupport {
public:
    struct Device {
        ListedDevice entry;
        DeviceLocation location;
    };

    std::vector<ListedDevice> listDevices(std::uint16_t vendorId) override
    {
        std::vector<ListedDevice> out;
        for (const Device& d : devices)
            if (d.entry.vendorId == vendorId)
                out.push_back(d.entry);
        return out;
    }
    hid_device* open(const std::string& path) override
    {
        touched.insert(path);
        return nullptr;
    }
    DeviceLocation locate(const std::string& path) override
    {
        const auto found =
            std::find_if(devices.begin(), devices.end(), [&](const Device& d) { return d.entry.path == path; });
        return found == devices.end() ? DeviceLocation{path, path} : found->location;
    }
    std::vector<std::uint8_t> reportDescriptor(const std::string& path, hid_device*) override
    {
        touched.insert(path);
        return {};
    }
    std::string stringDescriptor5(const std::string& path, hid_device*) override
    {
        touched.insert(path);
        return {};
    }
    std::string openErrorText(const std::string& path) override { return "cannot open " + path; }
    bool lacksPermission(const std::string&) override { return false; }
    bool watch(std::function<void()> onChange) override
    {
        notify = std::move(onChange);
        return trusted;
    }

    /// Plugs a device in: `node` is its hidraw node, `port` where it sits, `plugIn` numbers the
    /// plug-in as the kernel does.
    void plug(std::uint16_t vendorId, std::uint16_t productId, const std::string& node, const std::string& port,
              int plugIn)
    {
        devices.push_back({{node, vendorId, productId, 0x0100, "Board", 0x01, 0x05},
                           {port, port + "/instance." + std::to_string(plugIn)}});
    }
    void unplug(const std::string& node)
    {
        std::erase_if(devices, [&](const Device& d) { return d.entry.path == node; });
    }

    std::vector<Device> devices;
    std::set<std::string> touched; ///< nodes opened or read
    std::function<void()> notify;
    bool trusted = true;
};

class HidapiBackendOnFakeSystem : public ::testing::Test {
protected:
    HidapiBackendOnFakeSystem()
    {
        auto fake = std::make_unique<FakeSystem>();
        system = fake.get();
        // Another maker's mouse, a product of the maker the tool does not list, and two boards.
        system->plug(0x046D, 0xC52B, "/dev/hidraw0", "/usb1/1-1:1.0", 1);
        system->plug(0x7A5C, 0x0110, "/dev/hidraw1", "/usb1/1-4:1.0", 2);
        system->plug(0x7A5C, 0x0109, "/dev/hidraw2", "/usb1/1-2:1.0", 3);
        system->plug(0x7A5C, 0x0115, "/dev/hidraw3", "/usb1/1-3:1.0", 4);
        backend = std::make_unique<HidapiBackend>(DerivationKeySource{std::nullopt, "no key material"},
                                                  std::move(fake));
    }

    static std::vector<std::string> portsOf(const std::vector<std::shared_ptr<HidDevice>>& devices)
    {
        std::vector<std::string> ports;
        for (const auto& device : devices)
            ports.push_back(device->PnPInfo().DevicePath);
        return ports;
    }

    FakeSystem* system = nullptr; ///< owned by backend
    std::unique_ptr<HidapiBackend> backend;
};

TEST_F(HidapiBackendOnFakeSystem, OnlyTheListedBoardsOfTheMakerAreOpenedAndNamedByTheirPort)
{
    const auto devices = backend->enumerate();
    EXPECT_EQ(portsOf(devices), (std::vector<std::string>{"/usb1/1-2:1.0", "/usb1/1-3:1.0"}));
    EXPECT_EQ(system->touched, (std::set<std::string>{"/dev/hidraw2", "/dev/hidraw3"}));
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0]->openError(), "cannot open /dev/hidraw2") << "I/O goes to the node";
    EXPECT_FALSE(devices[1]->keySource().derivationKey.has_value());
    EXPECT_EQ(devices[1]->keySource().unavailableReason, "no key material");
}

TEST_F(HidapiBackendOnFakeSystem, ABoardKeepsItsObjectUntilItIsPluggedInAgain)
{
    const auto first = backend->enumerate();
    const auto again = backend->enumerate();
    EXPECT_EQ(again, first) << "nothing was plugged: the same objects";

    // The Falconet is pulled out; another board takes its node; the Falconet comes back into
    // its port under another node.
    system->unplug("/dev/hidraw2");
    system->plug(0x7A5C, 0x0111, "/dev/hidraw2", "/usb1/1-5:1.0", 5);
    system->plug(0x7A5C, 0x0109, "/dev/hidraw6", "/usb1/1-2:1.0", 6);
    const auto after = backend->enumerate();
    EXPECT_EQ(portsOf(after), (std::vector<std::string>{"/usb1/1-3:1.0", "/usb1/1-5:1.0", "/usb1/1-2:1.0"}));
    EXPECT_EQ(after[0], first[1]) << "the Kestrel32 board never left";
    EXPECT_NE(after[1], first[0]) << "the newcomer on the old node is another device";
    EXPECT_NE(after[2], first[0]) << "the Falconet that came back is a new plug-in";
}

TEST_F(HidapiBackendOnFakeSystem, OnlyNoticesThatChangeTheBoardsArePassedOn)
{
    int changes = 0;
    backend->watch([&] { ++changes; });
    ASSERT_TRUE(system->notify);

    system->plug(0x046D, 0x0A87, "/dev/hidraw7", "/usb1/1-6:1.0", 7); // a headset
    system->notify();
    system->unplug("/dev/hidraw0"); // the mouse
    system->notify();
    EXPECT_EQ(changes, 0);

    system->unplug("/dev/hidraw3");
    system->plug(0x7A5C, 0x0115, "/dev/hidraw3", "/usb1/1-3:1.0", 8); // same node, same port, new plug-in
    system->notify();
    EXPECT_EQ(changes, 1);
    system->notify();
    EXPECT_EQ(changes, 1);
}

TEST_F(HidapiBackendOnFakeSystem, WithoutNoticesToTrustTheBoardsArePolled)
{
    system->trusted = false;
    int changes = 0;
    backend->watch([&] { ++changes; });
    system->unplug("/dev/hidraw2");
    QElapsedTimer elapsed;
    elapsed.start();
    while (changes == 0 && elapsed.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(changes, 1);
}

TEST(HidapiBackend, ListsThePresentDevicesOncePerPath)
{
    HidapiBackend backend({});
    backend.watch([] {});
    std::set<std::string> paths;
    for (const auto& device : backend.enumerate()) {
        ASSERT_NE(device, nullptr);
        EXPECT_TRUE(paths.insert(device->PnPInfo().DevicePath).second) << device->PnPInfo().DevicePath;
        if (!device->openError().empty()) {
            std::uint8_t report[2] = {0x59, 0};
            EXPECT_FALSE(device->GetFeature(report, sizeof report)) << "a device not opened fails every request";
        }
    }
}

TEST(HidapiBackend, ControllerStartsWithRealAndEmulatedBackends)
{
    orvex::test::ManualClock clock;
    std::vector<std::unique_ptr<HidBackend>> backends;
    backends.push_back(std::make_unique<HidapiBackend>(DerivationKeySource{}));
    backends.push_back(makeDemoBackend(clock));
    HidCtl ctl(std::move(backends), nullptr);
    int changes = 0;
    int listed = 0;
    ctl.OnDeviceChange = [&] {
        ++changes;
        ctl.Enumerate();
    };
    ctl.OnEnumerate = [&](HidDevice&, int) {
        ++listed;
        return true;
    };
    QCoreApplication::processEvents();
    EXPECT_GE(changes, 1);
    EXPECT_GE(listed, 3);
}

} // namespace
} // namespace orvex::hid
