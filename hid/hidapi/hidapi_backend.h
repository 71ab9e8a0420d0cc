#pragma once
// The backend for real boards: the maker's boards the system lists through hidapi, one object
// per plug-in of a board, opened where permitted; nobody else's device is opened or kept. Arrival and
// removal come from the platform's notices, or from polling where there are none to trust, and
// are passed on only when the set of the maker's boards changed.
#include "core/transfer_key.h"
#include "hid/hid_backend.h"
#include "hid/hidapi/platform_support.h"

#include <map>
#include <string>
#include <vector>

class QTimer;

namespace orvex::hid {

class HidapiSession;

class HidapiBackend final : public HidBackend {
public:
    /// Initialises hidapi; Kestrel32 boards are served with `keySource`. Without hidapi
    /// (initialisation failed) the backend lists no devices.
    explicit HidapiBackend(DerivationKeySource keySource,
                           std::unique_ptr<PlatformSupport> platform = makePlatformSupport());
    ~HidapiBackend() override;

    /// The boards present now. A board present at the last call is the same object as then;
    /// opening one that could not be opened then is attempted again.
    std::vector<std::shared_ptr<HidDevice>> enumerate() override;
    void watch(std::function<void()> onChange) override;

private:
    /// The devices of the maker that the tool lists, from the enumeration info alone.
    std::vector<ListedDevice> listedBoards();
    /// The plug-in instances of the listed boards, in order.
    std::vector<std::string> boardInstances();
    std::shared_ptr<HidDevice> makeDevice(const ListedDevice& entry, const DeviceLocation& location,
                                          hid_device* handle);
    /// Tells the owner of a notice when the set of boards changed; a notice about anybody
    /// else's device (a mouse, a headset) goes no further.
    void noticeIfChanged();
    /// A board that arrived a moment ago may not be open to the user yet: the system applies
    /// the access rule just after announcing it. Try again a few times, and raise a device
    /// change once it opens.
    void retryOpenLater(const std::string& path, int attempt);

    std::shared_ptr<HidapiSession> m_session;
    std::unique_ptr<PlatformSupport> m_platform;
    DerivationKeySource m_keySource;
    std::function<void()> m_onChange;
    std::map<std::string, std::shared_ptr<HidDevice>> m_present; ///< by plug-in instance
    bool m_listedOnce = false;
    std::vector<std::string> m_noticed; ///< board instances when the owner was last told
    std::unique_ptr<QTimer> m_poll;
    std::shared_ptr<bool> m_alive; ///< lets pending retries see that the backend is gone
};

} // namespace orvex::hid
