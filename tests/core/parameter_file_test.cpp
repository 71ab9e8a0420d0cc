/*
 * Tests the board configuration file format without hardware. A word-wise CRC is checked against a
 * separate bitwise CRC-32/MPEG-2, and the file key is the constant with the checksum spliced in. A
 * Kestrel32 image is saved as that checksum in bytes 0..3, followed by bytes 4 onward, optionally
 * enciphered with RC4 under that key. Decoding must refuse wrong sizes and any changed byte. The
 * Falconet image passes through as it is, only two board kinds have a format, and a button file
 * overwrites the front of a 256-byte block.
 */
#include "core/crc32_words.h"
#include "core/device_identity.h"
#include "core/parameter_file.h"
#include "core/rc4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

namespace orvex::files {
namespace {

/// CRC-32/MPEG-2 byte by byte (poly 0x04C11DB7, init 0xFFFFFFFF, not reflected, no final XOR),
/// written from the parameter set, independently of CRC32Words.
std::uint32_t crc32Mpeg2(std::span<const std::uint8_t> bytes)
{
    // Each byte is XORed into the top eight bits and shifted out bit by bit, so the first byte of
    // the span counts as the most significant. With no final XOR, an empty span returns the
    // initial 0xFFFFFFFF, which is what CRC32Words(nullptr, 0) is expected to give below.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Byte i is (7 * i + 3) mod 256, so the image starts 3, 10, 17 and no two neighbouring bytes are
// equal; a swapped or shifted byte changes the image.
std::vector<std::uint8_t> countingImage(std::size_t size)
{
    std::vector<std::uint8_t> image(size);
    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return image;
}

// Both are dereferenced without a check; OnlyTheBoardKindsWithAnImageHaveAFormat asserts that
// these two kinds have a format.
const ConfigFileFormat& kestrel32() { return *configFileFormat(kDeviceKindKestrel32); }
const ConfigFileFormat& falconet() { return *configFileFormat(kDeviceKindFalconet); }

TEST(Crc32Words, KnownAnswers)
{
    // The reference itself against the catalogue's check value for CRC-32/MPEG-2
    // ("123456789" gives 0x0376E6E7, reveng CRC catalogue).
    constexpr std::string_view check = "123456789";
    // The reference is checked first, so a later mismatch points at CRC32Words and not at the
    // reference it is compared with.
    ASSERT_EQ(crc32Mpeg2({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0x0376E6E7u);

    // The two answers the board's file format is defined with.
    const std::uint32_t zero = 0;
    EXPECT_EQ(CRC32Words(&zero, 1), 0xC704DD7Bu);
    EXPECT_EQ(CRC32Words(nullptr, 0), 0xFFFFFFFFu);
}

TEST(Crc32Words, IsMpeg2OverEachWordMostSignificantByteFirst)
{
    // A fixed seed gives the same 255 words on every run, so a failure can be repeated.
    std::mt19937 random(9);
    std::vector<std::uint32_t> words(255);
    for (auto& word : words) word = random();
    std::vector<std::uint8_t> msbFirst;
    std::vector<std::uint8_t> littleEndian;
    for (std::uint32_t word : words)
        for (int i = 0; i < 4; ++i) {
            // For the word 0x44332211, msbFirst gets 44 33 22 11 and littleEndian gets 11 22 33
            // 44. Both CRC routines must agree with the byte CRC over the msbFirst order.
            msbFirst.push_back(static_cast<std::uint8_t>(word >> (24 - 8 * i)));
            littleEndian.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
        }
    // first(4 * count) takes the bytes of exactly count words; 1, 2 and all 255 words are tried.
    for (std::size_t count : {std::size_t{1}, std::size_t{2}, words.size()}) {
        const std::uint32_t expected = crc32Mpeg2(std::span(msbFirst).first(4 * count));
        EXPECT_EQ(CRC32Words(words.data(), count), expected) << count << " words";
        EXPECT_EQ(crc32LittleEndianWords(std::span(littleEndian).first(4 * count)), expected) << count << " words";
    }
}

TEST(FileKey, ConstantWithTheChecksumInBytes7To10AndScrubbedAfterUse)
{
    // The checksum lands in bytes 7..10 least significant byte first (11 22 33 44), inside a
    // 13-byte key.
    FileKey key(0x44332211u);
    const std::vector<std::uint8_t> bytes(key.bytes().begin(), key.bytes().end());
    std::vector<std::uint8_t> expected(kFileKeyConstant.begin(), kFileKeyConstant.begin() + 13);
    std::copy_n(std::begin({0x11, 0x22, 0x33, 0x44}), 4, expected.begin() + 7);
    EXPECT_EQ(bytes, expected);

    key.scrub();
    // This only shows that scrub changed the bytes, not what they became.
    EXPECT_NE(std::vector<std::uint8_t>(key.bytes().begin(), key.bytes().end()), expected);
}

TEST(Kestrel32File, SealedWithTheChecksumOfThePlainBytesAndEncipheredUnderItsKey)
{
    const auto image = countingImage(1024);
    const auto file = encodeConfigFile(kestrel32(), image, true);
    ASSERT_EQ(file.size(), 1024u);

    // The checksum covers bytes 4..1023 read as little-endian words, which is everything except
    // the four bytes it will occupy.
    const std::uint32_t checksum = crc32LittleEndianWords(std::span(image).subspan(4));
    // The std::uint32_t on the top byte keeps the shift by 24 out of the sign bit of an int.
    EXPECT_EQ(file[0] | file[1] << 8 | file[2] << 16 | std::uint32_t{file[3]} << 24, checksum);

    // Deciphered as another tool would, from the documented key layout.
    std::vector<std::uint8_t> key(kFileKeyConstant.begin(), kFileKeyConstant.begin() + 13);
    std::copy_n(file.begin(), 4, key.begin() + 7);
    std::vector<std::uint8_t> body(file.begin() + 4, file.end());
    // RC4 is its own inverse, so running it again over bytes 4 onward, under the key rebuilt from
    // the stored checksum, must give back the plain image.
    RC4Crypt(body, key);
    EXPECT_TRUE(std::equal(body.begin(), body.end(), image.begin() + 4));

    // Encoding has no random part: one image always gives one file.
    EXPECT_EQ(encodeConfigFile(kestrel32(), image, true), file) << "two saves of one image give one file";
}

// Files written since the format was fixed must stay readable, so a change of the key constant,
// the checksum or the cipher shows here. The bytes were computed by a separate Python script
// from the documented format (word CRC as in CRC32Words, RC4 as published, key from the
// constant and the checksum) for the image whose byte i is (7 * i + 3) mod 256.
TEST(Kestrel32File, KnownAnswer)
{
    const auto file = encodeConfigFile(kestrel32(), countingImage(1024), true);
    // Compares the four checksum bytes and the first eight bytes of the enciphered body.
    const std::vector<std::uint8_t> head(file.begin(), file.begin() + 12);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{0x96, 0x2C, 0x99, 0x41,   // checksum 0x41992C96
                                               0xE9, 0x76, 0xD5, 0x5E, 0xD6, 0x1A, 0xF8, 0x29}));
}

TEST(Kestrel32File, RoundTripOfAllBytesWithAndWithoutCipher)
{
    for (const bool cipher : {true, false}) {
        auto image = countingImage(1024);
        const auto file = encodeConfigFile(kestrel32(), image, cipher);
        // Without the cipher, bytes 4 onward are the image itself; with it, they must differ.
        EXPECT_EQ(std::equal(file.begin() + 4, file.end(), image.begin() + 4), !cipher) << cipher;

        const DecodedConfigFile decoded = decodeConfigFile(kestrel32(), file, cipher);
        ASSERT_EQ(decoded.status, ConfigFileStatus::Ok) << cipher;
        // The file's checksum replaces the image's own bytes 0..3, so the decoded image carries
        // the checksum there.
        std::copy_n(file.begin(), 4, image.begin()); // bytes 0..3 come back as the checksum
        EXPECT_EQ(decoded.image, image) << cipher;
    }
}

TEST(Kestrel32File, AnyChangedByteFailsTheChecksum)
{
    const auto image = countingImage(1024);
    for (const bool cipher : {true, false})
        for (const std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{100}, std::size_t{1023}}) {
            auto file = encodeConfigFile(kestrel32(), image, cipher);
            file[at] ^= 0x01;
            const DecodedConfigFile decoded = decodeConfigFile(kestrel32(), file, cipher);
            EXPECT_EQ(decoded.status, ConfigFileStatus::BadChecksum) << "byte " << at << " cipher " << cipher;
            EXPECT_TRUE(decoded.image.empty());
        }
}

TEST(ConfigFile, OnlyFilesOfTheImageSizeAreRead)
{
    struct Case {
        const ConfigFileFormat& format;
        std::size_t fileSize;
    };
    // These sizes are empty, one byte short, one byte long, or the other board's size, so only
    // exactly 1024 for the Kestrel32 and 144 for the Falconet are accepted.
    const Case cases[] = {
        {kestrel32(), 0}, {kestrel32(), 144}, {kestrel32(), 1023}, {kestrel32(), 1025},
        {falconet(), 0},  {falconet(), 143},  {falconet(), 145},   {falconet(), 1024},
    };
    for (const Case& c : cases) {
        const DecodedConfigFile decoded = decodeConfigFile(c.format, countingImage(c.fileSize), true);
        EXPECT_EQ(decoded.status, ConfigFileStatus::WrongSize) << c.format.size << " / " << c.fileSize;
        EXPECT_TRUE(decoded.image.empty());
    }
}

TEST(FalconetFile, TheImageAsItIs)
{
    const auto image = countingImage(144);
    // The Falconet format has no checksum or key: encoding with cipher true still returns the
    // image unchanged.
    const auto file = encodeConfigFile(falconet(), image, true);
    EXPECT_EQ(file, image);
    const DecodedConfigFile decoded = decodeConfigFile(falconet(), file, true);
    EXPECT_EQ(decoded.status, ConfigFileStatus::Ok);
    EXPECT_EQ(decoded.image, image);
}

TEST(ConfigFile, OnlyTheBoardKindsWithAnImageHaveAFormat)
{
    for (int kind = 0; kind < static_cast<int>(kDeviceKindNames.size()); ++kind) {
        const ConfigFileFormat* format = configFileFormat(kind);
        if (kind == kDeviceKindFalconet || kind == kDeviceKindKestrel32) {
            ASSERT_NE(format, nullptr) << kind;
            EXPECT_EQ(format->buttons.has_value(), kind == kDeviceKindKestrel32);
        } else {
            EXPECT_EQ(format, nullptr) << kind;
        }
    }
}

TEST(ButtonFile, ReplacesTheLeadingBytesOfTheBlockAndRefusesLongerFiles)
{
    struct Case {
        std::size_t fileSize;
        bool taken;
    };
    // 256 bytes, the whole block, is still taken; 257 is refused and the block stays as it was.
    for (const Case c : {Case{0, true}, Case{100, true}, Case{256, true}, Case{257, false}}) {
        std::array<std::uint8_t, 256> block;
        block.fill(0xFF);
        const std::vector<std::uint8_t> file(c.fileSize, 0x42);
        EXPECT_EQ(loadButtonFile(file, block), c.taken) << c.fileSize;
        // Counting 0x42 works only because the block starts as all 0xFF. An empty file is taken
        // and changes nothing.
        const auto replaced = static_cast<std::size_t>(std::count(block.begin(), block.end(), 0x42));
        EXPECT_EQ(replaced, c.taken ? c.fileSize : 0) << c.fileSize;
        EXPECT_TRUE(std::all_of(block.begin() + static_cast<std::ptrdiff_t>(replaced), block.end(),
                                [](std::uint8_t b) { return b == 0xFF; }));
    }
}

} // namespace
} // namespace orvex::files
