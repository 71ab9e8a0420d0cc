#include "core/button_cells.h"

#include "core/device_identity.h"
#include "core/int_text.h"

namespace orvex::buttons {

namespace {

constexpr const char* kFalconetPhysicalTypes[] = {
    "B",  "S1",  "S2",  "Tg",  "E2",   "E4", "E21", "E41", "E22", "E42", "FA1",
    "FA2", "FA3", "Sync", "HU", "HR", "HD",  "HL",  "G1",  "G8",  "---"};

// The Kestrel32 board has one encoder type; the other encoder slots keep their places in the
// list (the item index is the type) and read "-*-".
constexpr const char* kKestrel32PhysicalTypes[] = {
    "B",  "S1",  "S2",  "Tg",  "-*-",  "Enc", "-*-", "-*-", "-*-", "-*-", "FA1",
    "FA2", "FA3", "Sync", "HU", "HR", "HD",  "HL",  "G1",  "G8",  "---"};

constexpr const char* kFalconetLogicalTypes[] = {"But", "Kbd", "Ms"};
constexpr const char* kKestrel32LogicalTypes[] = {"But", "Kbd"};

const ButtonRules kFalconet{
    PhysicalRules{kFalconetPhysicalTypes, EncoderStorage::CodeInBoth, false},
    LogicalRules{kFalconetLogicalTypes},
};

const ButtonRules kKestrel32{
    PhysicalRules{kKestrel32PhysicalTypes, EncoderStorage::ButtonsInSecond, true},
    LogicalRules{kKestrel32LogicalTypes},
};

} // namespace

const ButtonRules* buttonRules(int kind)
{
    switch (kind) {
    case kDeviceKindFalconet:
        return &kFalconet;
    case kDeviceKindKestrel32:
        return &kKestrel32;
    default:
        return nullptr;
    }
}

std::int32_t cellValue(const std::string& text) { return text.empty() ? 0 : StrToInt(text); }

std::uint8_t storedByte(std::int32_t value, int offset)
{
    // Unsigned arithmetic: no overflow for any 32-bit value.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(offset));
}

std::string valueText(std::uint8_t value) { return std::to_string(value); }

} // namespace orvex::buttons
