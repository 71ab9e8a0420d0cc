#pragma once
// The checksum of Kestrel32 parameter files: a 32-bit CRC over 32-bit words (the CRC-32/MPEG-2
// parameters, MSB first, no final inversion), as the board's own CRC unit computes it word by
// word.
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvex {

/// The CRC of `count` words, in order, starting from 0xFFFFFFFF; no words give 0xFFFFFFFF.
std::uint32_t CRC32Words(const std::uint32_t* words, std::size_t count);

/// The same CRC over bytes taken as little-endian words, as they lie in files and images.
/// `bytes.size()` must be a multiple of 4.
std::uint32_t crc32LittleEndianWords(std::span<const std::uint8_t> bytes);

} // namespace orvex
