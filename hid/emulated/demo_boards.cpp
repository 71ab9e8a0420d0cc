/*
 * Builds the boards of the demo mode and tests. Each factory turns a fixed BoardIdentity into a
 * HidIdentity under the Orvex vendor ID with the caller's device path, and pairs it with a freshly
 * made firmware object that the board then owns. The Falconet and Kestrel32 firmwares are filled
 * with demo settings before the board is built. Every identity carries the emulated key source, so
 * Kestrel32 transfers use the emulated key material and no installed files.
 */
#include "hid/emulated/demo_boards.h"

#include "hid/emulated/demo_settings.h"

namespace orvex::hid {

namespace {

// The per-kind parts of an identity; the device path is supplied for each board, so two boards of
// one kind can sit at different paths.
struct BoardIdentity {
    std::uint16_t productId;
    std::uint16_t version;
    std::uint16_t featureLength;
    const char* productName;
    const char* descriptor5;
    const char* description;
};

// Sets only vendor, product, version, feature length, strings and key source; openError stays
// empty, so the board reads as openable.
HidIdentity identityOf(const BoardIdentity& board, std::string path)
{
    HidIdentity id;
    id.attributes = {kOrvexVendorId, board.productId, board.version};
    id.caps.FeatureReportByteLength = board.featureLength;
    id.pnp = {std::move(path), board.description};
    id.productName = board.productName;
    id.descriptor5 = board.descriptor5;
    id.keySource = emulatedKeySource();
    return id;
}

// The Kestrel32 feature report is 128 bytes so that a short command, which fills bytes up to
// 124, fits in one report.
constexpr BoardIdentity kFalconet{0x0109, 0x0105, 64, "Orvex Falconet", "Falconet 8A",
                                  "Orvex Falconet controller (emulated)"};
constexpr BoardIdentity kKestrel32{0x0115, 0x0203, 128, "Orvex Kestrel32", "Kestrel32 PRO",
                                   "Orvex Kestrel32 board (emulated)"};
// Empty product name and descriptor 5, which GetProductName() and GetDeviceStringAnsi(5) then
// return for the boot loader.
constexpr BoardIdentity kBootLoader{0x0912, 0x0100, 64, "", "", "Orvex boot loader (emulated)"};

} // namespace

// Derives from emulatedKeyMaterial(), the same material Kestrel32Firmware's constructor uses, so
// tool and emulated board arrive at one transfer key; the unavailable reason is left empty.
DerivationKeySource emulatedKeySource()
{
    return {emulatedKeyMaterial().derivationKey(), {}};
}

std::shared_ptr<EmulatedBoard> makeFalconetBoard(const Clock& clock, std::string path)
{
    auto firmware = std::make_unique<FalconetFirmware>(clock);
    fillFalconetDemoSettings(*firmware);
    return std::make_shared<EmulatedBoard>(identityOf(kFalconet, std::move(path)), std::move(firmware));
}

std::shared_ptr<EmulatedBoard> makeKestrel32Board(const Clock& clock, std::string path,
                                                  const Kestrel32Firmware::Seed& seed)
{
    auto firmware = std::make_unique<Kestrel32Firmware>(clock, seed);
    fillKestrel32DemoSettings(*firmware);
    // At 512 bytes per reply, reading the 1024-byte parameter block takes 1024 / 512 = 2
    // exchanges.
    firmware->setMaxReplySize(kDemoKestrel32MaxReply);
    return std::make_shared<EmulatedBoard>(identityOf(kKestrel32, std::move(path)), std::move(firmware));
}

std::shared_ptr<EmulatedBoard> makeBootLoaderBoard(std::string path)
{
    return std::make_shared<EmulatedBoard>(identityOf(kBootLoader, std::move(path)),
                                           std::make_unique<InertFirmware>());
}

// Boards are added in this order, which enumerate() keeps. No watcher is set yet, so adding them
// queues no device-change notice.
std::unique_ptr<EmulatedBackend> makeDemoBackend(const Clock& clock)
{
    auto backend = std::make_unique<EmulatedBackend>();
    backend->addBoard(makeFalconetBoard(clock));
    backend->addBoard(makeKestrel32Board(clock));
    backend->addBoard(makeBootLoaderBoard());
    return backend;
}

} // namespace orvex::hid
