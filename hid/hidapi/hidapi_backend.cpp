/*
 * Keeps one device object per plug-in of each board that hidapi lists, and passes on changes to
 * the set of boards. enumerate filters the platform's list by vendor and product and locates each
 * entry. It reuses the previous object unless that object has an open error, in which case it
 * tries opening again. A board first seen after the first listing that fails for lack of
 * permission gets timed retries. watch relies on the platform's notices, or on a one-second poll
 * where there are none, and both go through noticeIfChanged, which compares instance lists.
 */
#include "hid/hidapi/hidapi_backend.h"

#include "core/device_identity.h"
#include "core/report_descriptor.h"
#include "hid/hidapi/hidapi_device.h"

#include <QTimer>

#include <hidapi.h>

namespace orvex::hid {

namespace {
// Retries run 250 ms apart while attempt < 8, so attempts 1 to 8 take 8 × 250 ms = 2 s.
constexpr int kOpenRetryMs = 250;
constexpr int kOpenRetries = 8; ///< about two seconds after the arrival
constexpr int kPollIntervalMs = 1000;
} // namespace

HidapiBackend::HidapiBackend(DerivationKeySource keySource, std::unique_ptr<PlatformSupport> platform)
    : m_session(std::make_shared<HidapiSession>()), m_platform(std::move(platform)),
      m_keySource(std::move(keySource)), m_alive(std::make_shared<bool>(true))
{
}

HidapiBackend::~HidapiBackend() = default;

std::vector<ListedDevice> HidapiBackend::listedBoards()
{
    // Decided from what the enumeration says of each device, before anything is opened: other
    // people's devices are never opened, read or held.
    std::vector<ListedDevice> boards;
    for (ListedDevice& entry : m_platform->listDevices(kOrvexVendorId)) {
        if (isListedDevice(entry.vendorId, entry.productId))
            boards.push_back(std::move(entry));
    }
    return boards;
}

std::vector<std::string> HidapiBackend::boardInstances()
{
    std::vector<std::string> instances;
    for (const ListedDevice& entry : listedBoards())
        instances.push_back(m_platform->locate(entry.path).instance);
    return instances;
}

std::vector<std::shared_ptr<HidDevice>> HidapiBackend::enumerate()
{
    std::vector<std::shared_ptr<HidDevice>> devices;
    if (!m_session->ok())
        return devices;
    std::map<std::string, std::shared_ptr<HidDevice>> present;
    for (const ListedDevice& entry : listedBoards()) {
        const DeviceLocation location = m_platform->locate(entry.path);
        const auto known = m_present.find(location.instance);
        std::shared_ptr<HidDevice> device;
        // A board that opened keeps the object the caller already holds; one with an open error
        // falls through and is opened again.
        if (known != m_present.end() && known->second->openError().empty()) {
            device = known->second;
        } else if (hid_device* handle = m_platform->open(entry.path)) {
            device = makeDevice(entry, location, handle);
        } else if (known != m_present.end()) {
            device = known->second; // still closed to us: the list keeps the object it shows
        } else {
            device = makeDevice(entry, location, nullptr);
            // The first listing starts no retries. After that, only a failure for lack of
            // permission starts them, since access may be granted just after arrival.
            if (m_listedOnce && m_platform->lacksPermission(entry.path))
                retryOpenLater(entry.path, 1);
        }
        present[location.instance] = device;
        devices.push_back(std::move(device));
    }
    m_present = std::move(present);
    m_listedOnce = true;
    return devices;
}

std::shared_ptr<HidDevice> HidapiBackend::makeDevice(const ListedDevice& entry,
                                                     const DeviceLocation& location, hid_device* handle)
{
    HidIdentity id;
    id.attributes = {entry.vendorId, entry.productId, entry.version};
    id.pnp = {location.port, describeUsage(entry.usagePage, entry.usage)};
    id.productName = entry.productName;
    id.caps.FeatureReportByteLength =
        parseReportDescriptor(m_platform->reportDescriptor(entry.path, handle)).featureReportByteLength();
    id.descriptor5 = m_platform->stringDescriptor5(entry.path, handle);
    if (handle == nullptr)
        id.openError = m_platform->openErrorText(entry.path);
    id.keySource = m_keySource;
    return std::make_shared<HidapiDevice>(std::move(id), handle, m_session);
}

void HidapiBackend::retryOpenLater(const std::string& path, int attempt)
{
    QTimer::singleShot(kOpenRetryMs, [this, path, attempt, alive = std::weak_ptr<bool>(m_alive)] {
        // Pending timers hold only a weak copy of m_alive; once the backend is destroyed it has
        // expired, and the timer does nothing.
        if (!alive.lock())
            return;
        if (hid_device* handle = m_platform->open(path)) {
            // The handle only probes access and is closed at once. A later enumerate tries opening
            // again, because the stored object has an open error.
            hid_close(handle);
            if (m_onChange)
                m_onChange();
        } else if (attempt < kOpenRetries && m_platform->lacksPermission(path)) {
            retryOpenLater(path, attempt + 1);
        }
    });
}

void HidapiBackend::noticeIfChanged()
{
    std::vector<std::string> instances = boardInstances();
    // Equal lists mean the notice was about some other device, so m_onChange is not called.
    if (instances == m_noticed)
        return;
    m_noticed = std::move(instances);
    if (m_onChange)
        m_onChange();
}

void HidapiBackend::watch(std::function<void()> onChange)
{
    m_onChange = std::move(onChange);
    if (!m_session->ok())
        return;
    m_noticed = boardInstances();
    if (m_platform->watch([this] { noticeIfChanged(); }))
        return;
    m_poll = std::make_unique<QTimer>();
    QObject::connect(m_poll.get(), &QTimer::timeout, m_poll.get(), [this] { noticeIfChanged(); });
    m_poll->start(kPollIntervalMs);
}

} // namespace orvex::hid
