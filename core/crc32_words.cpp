/*
 * Computes the board's word-wise CRC. Each 32-bit word is XORed into the register, which is then
 * shifted left 32 times, XORing in the polynomial whenever a one falls off the top. The byte form
 * first assembles little-endian words.
 */
#include "core/crc32_words.h"

#include <cassert>

namespace orvex {

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7u;
constexpr std::uint32_t kStart = 0xFFFFFFFFu;

std::uint32_t addWord(std::uint32_t crc, std::uint32_t word)
{
    crc ^= word;
    for (int bit = 0; bit < 32; ++bit)
        crc = (crc & 0x80000000u) ? (crc << 1) ^ kPolynomial : crc << 1;
    return crc;
}

} // namespace

std::uint32_t CRC32Words(const std::uint32_t* words, std::size_t count)
{
    std::uint32_t crc = kStart;
    for (std::size_t i = 0; i < count; ++i)
        crc = addWord(crc, words[i]);
    return crc;
}

std::uint32_t crc32LittleEndianWords(std::span<const std::uint8_t> bytes)
{
    assert(bytes.size() % 4 == 0);
    std::uint32_t crc = kStart;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        // Bytes 01 02 03 04 give the word 0x04030201.
        const std::uint32_t word = bytes[i] | (std::uint32_t{bytes[i + 1]} << 8) | (std::uint32_t{bytes[i + 2]} << 16)
                                   | (std::uint32_t{bytes[i + 3]} << 24);
        crc = addWord(crc, word);
    }
    return crc;
}

} // namespace orvex
