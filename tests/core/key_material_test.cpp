// Kestrel32 key material: the file text, and the derivation key made from it.
#include "core/key_material.h"

#include <gtest/gtest.h>

#include <numeric>

namespace orvex {
namespace {

// The material of the emulated boards, written as a key-material file.
constexpr char kEmulatedMaterialText[] = "# emulated Kestrel32 firmware\r\n"
                                         "constant 31 7D 5A 4F A2 58 3E 9C 77 2E 6C 1B E5 86 0F D4\r\n"
                                         "\n"
                                         "alter 1 xor 0x5A5AA5A5   # mask\n"
                                         "alter 3 rotl 11\n";

// Reference bytes from an independent Python model of the derivation: the four stored words
// 4F5A7D31 9C3E58A2 1B6C2E77 D40F86E5, word 1 XOR 5A5AA5A5, word 3 rotated left by 11, first 13
// bytes little-endian; then RC4 of the seed 10..1F under that key.
TEST(KeyMaterial, DerivationKnownAnswer)
{
    // The parser accepts CRLF and LF line endings, blank lines, whole-line comments and a comment
    // after an alteration.
    const auto parsed = parseKeyMaterial(kEmulatedMaterialText);
    ASSERT_TRUE(parsed.material.has_value()) << parsed.error;
    const DerivationKey derivation{0x31, 0x7D, 0x5A, 0x4F, 0x07, 0xFD, 0x64, 0xC6, 0x77, 0x2E, 0x6C, 0x1B, 0xA0};
    // derivationKey applies the alterations to the constant, and deriveTransferKey then turns a
    // 16-byte seed into the 16-byte transfer key under the result.
    EXPECT_EQ(parsed.material->derivationKey(), derivation);

    std::array<std::uint8_t, 16> seed{};
    std::iota(seed.begin(), seed.end(), 0x10);
    const TransferKeyBytes expected{0x16, 0x19, 0x4C, 0xA0, 0xA0, 0x7D, 0x1F, 0x7E,
                                    0x97, 0x62, 0xFA, 0xE3, 0xE9, 0xF5, 0xD7, 0x56};
    EXPECT_EQ(deriveTransferKey(seed, derivation), expected);
}

TEST(KeyMaterial, EachOperationAltersOnlyItsWord)
{
    struct Case {
        const char* alteration;
        std::array<std::uint8_t, 4> word2; ///< bytes 8..11 of the derivation key
    };
    // Word 2 is 0x80000001 (bytes 01 00 00 80).
    const Case cases[] = {
        {"alter 2 xor FFFFFFFF", {0xFE, 0xFF, 0xFF, 0x7F}},
        {"alter 2 add 0x7FFFFFFF", {0x00, 0x00, 0x00, 0x00}},
        {"alter 2 sub 00000002", {0xFF, 0xFF, 0xFF, 0x7F}},
        {"alter 2 rotl 1", {0x03, 0x00, 0x00, 0x00}},
        {"alter 2 rotr 1", {0x00, 0x00, 0x00, 0xC0}},
    };
    // Worked values for word 2: xor FFFFFFFF gives 0x7FFFFFFE, and adding 0x7FFFFFFF reaches
    // 0x100000000, which wraps to 0. Subtracting 2 gives 0x7FFFFFFF, rotl 1 carries the top bit
    // round to give 3, and rotr 1 gives 0xC0000000. Operands are read with or without a 0x prefix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alteration);
        const std::string text = std::string("constant 00 01 02 03 04 05 06 07 01 00 00 80 0C 0D 0E 0F\n") +
                                 c.alteration;
        const auto parsed = parseKeyMaterial(text);
        ASSERT_TRUE(parsed.material.has_value()) << parsed.error;
        const DerivationKey key = parsed.material->derivationKey();
        EXPECT_EQ((std::array<std::uint8_t, 4>{key[8], key[9], key[10], key[11]}), c.word2);
        // Bytes 0, 7 and 12 lie in words 0, 1 and 3, which must come through unchanged; byte 12 is
        // the only byte of word 3 inside the 13-byte key.
        EXPECT_EQ(key[0], 0x00);
        EXPECT_EQ(key[7], 0x07);
        EXPECT_EQ(key[12], 0x0C);
    }
}

TEST(KeyMaterial, FaultyTextIsRefusedWithItsLine)
{
    const std::string constant = "constant 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
    struct Case {
        std::string text;
        const char* error;
    };
    // Each fault names the 1-based line it sits on, with blank and comment lines counted. A text
    // with no constant line at all has no line to name.
    const Case cases[] = {
        {"", "no constant line"},
        {"# only a comment\nalter 1 xor 5A5AA5A5\n", "no constant line"},
        {"constant 00 01 02\n", "line 1: the constant must be 16 bytes"},
        {"constant 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0G\n",
         "line 1: \"0G\" is not a byte of two hexadecimal digits"},
        {"constant 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 100\n",
         "line 1: \"100\" is not a byte of two hexadecimal digits"},
        {constant + constant, "line 2: a second constant"},
        {constant + "alter 4 xor 00000001\n", "line 2: the word number must be 0, 1, 2 or 3"},
        {constant + "alter 1 mul 00000003\n", "line 2: unknown operation \"mul\" (xor, add, sub, rotl or rotr)"},
        {constant + "alter 1 xor 5A5A\n", "line 2: the operand must be 8 hexadecimal digits"},
        {constant + "alter 1 rotl 32\n", "line 2: a rotation takes a bit count from 1 to 31"},
        {constant + "alter 1 rotl 0\n", "line 2: a rotation takes a bit count from 1 to 31"},
        {constant + "alter 1 xor\n", "line 2: an alteration reads \"alter WORD OPERATION OPERAND\""},
        {constant + "\nkey = 00\n", "line 3: unknown entry \"key\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseKeyMaterial(c.text);
        EXPECT_FALSE(parsed.material.has_value());
        // A refused text yields no material, and the error must match exactly this message.
        EXPECT_EQ(parsed.error, c.error);
    }
}

} // namespace
} // namespace orvex
