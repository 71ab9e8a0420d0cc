#pragma once
// The Kestrel32 board's transfer key. The board answers the processor identifier query with a
// 120-byte block; bytes 88..103 are a seed that the tool (and the board's firmware) turn into the
// 16-byte key with RC4 under a 13-byte derivation key. The derivation key comes from key
// material that must match the board's firmware (see key_material.h).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orvex {

inline constexpr std::size_t kCpuIdReplySize = 120;
inline constexpr std::size_t kCpuIdSeedOffset = 88;
inline constexpr std::size_t kTransferKeySize = 16;
inline constexpr std::size_t kParameterKeyLength = 15; ///< parameter transfers use key bytes 0..14
inline constexpr std::size_t kDerivationKeySize = 13;

using DerivationKey = std::array<std::uint8_t, kDerivationKeySize>;
using TransferKeyBytes = std::array<std::uint8_t, kTransferKeySize>;

/// Turns the seed (bytes 88..103 of the identifier reply) into the transfer key.
TransferKeyBytes deriveTransferKey(std::span<const std::uint8_t, kTransferKeySize> seed,
                                   const DerivationKey& derivation);

/// What a device's Kestrel32 transfers are keyed with: the derivation key, or why there is none.
struct DerivationKeySource {
    std::optional<DerivationKey> derivationKey;
    /// For the user when there is no key: which key-material file is missing or unusable and
    /// where it goes. Empty when the key is there.
    std::string unavailableReason;
};

} // namespace orvex
