/*
 * Tests the emulated Kestrel32 firmware by driving it through a BoardHost, as the tool does. An
 * identifier read yields a seed, and the seed with the emulated derivation key gives the transfer
 * key. That key, cut to kParameterKeyLength bytes, deciphers RC4-enciphered block reads and
 * enciphers block writes. The fixture builds a fresh board per test and keeps a reference to its
 * firmware, so tests can compare the wire data with the firmware's key, settings block and record
 * of exchanges.
 */
#include "hid/emulated/demo_boards.h"
#include "hid/emulated/kestrel32_firmware.h"

#include "core/rc4.h"
#include "core/transfer_key.h"

#include "board_host.h"

#include <gtest/gtest.h>

namespace orvex::hid {
namespace {

/// A Kestrel32 board with demo settings (replies of at most 512 bytes, 128-byte reports).
class Kestrel32Test : public ::testing::Test {
protected:
    orvex::test::ManualClock clock;
    std::shared_ptr<EmulatedBoard> board = makeKestrel32Board(clock);
    // Members initialize in declaration order, so clock and board exist before fw and host bind to
    // them; moving these lines above board would bind to an empty pointer.
    Kestrel32Firmware& fw = *board->firmwareAs<Kestrel32Firmware>();
    test::BoardHost host{*board, clock};

    /// The key the tool derives from the identifier reply.
    std::array<std::uint8_t, kTransferKeySize> keyFromBoard()
    {
        // Command 10 at offset 0 returns the identifier reply; the seed copy below reads past
        // kCpuIdSeedOffset, so it needs the whole reply.
        const auto reply = host.read(10, 0, kCpuIdReplySize);
        EXPECT_TRUE(reply.complete);
        std::array<std::uint8_t, kTransferKeySize> seed{};
        std::copy_n(reply.data.begin() + kCpuIdSeedOffset, seed.size(), seed.begin());
        return deriveTransferKey(seed, emulatedKeyMaterial().derivationKey());
    }

    static void cipher(std::span<std::uint8_t> data, const std::array<std::uint8_t, kTransferKeySize>& key)
    {
        // RC4 is symmetric, so this one call both enciphers and deciphers, using only the first
        // kParameterKeyLength key bytes.
        RC4Crypt(data, std::span<const std::uint8_t>(key.data(), kParameterKeyLength));
    }
};

TEST_F(Kestrel32Test, IdentifierReplyCarriesTheSeedOfTheTransferKey)
{
    EXPECT_EQ(keyFromBoard(), fw.transferKey());
    EXPECT_TRUE(std::equal(kDemoKestrel32Seed.begin(), kDemoKestrel32Seed.end(),
                           fw.cpuIdReply().begin() + kCpuIdSeedOffset));
}

TEST_F(Kestrel32Test, EncipheredReadIsOneStreamOverEveryExchange)
{
    const auto key = keyFromBoard();
    // With replies capped at 300 bytes, 1024 bytes take four exchanges (300 + 300 + 300 + 124),
    // yet they decipher as one stream from byte 0.
    fw.setMaxReplySize(300);
    auto result = host.read(0x25, 0, 1024);
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(result.exchanges.size(), 4u);
    cipher(result.data, key);
    EXPECT_EQ(result.data, fw.nonVolatile());

    result = host.read(0x25, 100, 20);
    cipher(result.data, key);
    EXPECT_TRUE(std::equal(result.data.begin(), result.data.end(), fw.nonVolatile().begin() + 100))
        << "a new read starts a new stream at its own first byte";
}

TEST_F(Kestrel32Test, EncipheredWriteRoundTrip)
{
    const auto key = keyFromBoard();
    std::vector<std::uint8_t> plain(1024);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
    auto wire = plain;
    cipher(wire, key);
    // 119 + 7 × 127 + 16 = 1024, so the ninth report carries the last 16 bytes.
    EXPECT_EQ(host.write(0x27, 0, wire), 9u) << "119 bytes, then 127 a report";
    ASSERT_TRUE(fw.record().blockWrites.back().accepted);
    EXPECT_EQ(fw.nonVolatile(), plain);

    auto back = host.read(0x26, 0, 1024);
    ASSERT_TRUE(back.complete);
    cipher(back.data, key);
    EXPECT_EQ(back.data, plain);
}

TEST_F(Kestrel32Test, EncipheredShortCommandsAreCheckedAgainstTheKey)
{
    const auto key = fw.transferKey();
    auto wrong = key;
    // One flipped bit in byte 15 must be enough for the firmware to reject code 0.
    wrong[15] ^= 1;
    host.shortCommand(2, &key);
    host.shortCommand(59, &key);
    host.shortCommand(85, &key);
    host.shortCommand(0, &wrong);

    const auto& commands = fw.record().shortCommands;
    ASSERT_EQ(commands.size(), 4u);
    struct Expected {
        std::uint8_t code, wire;
        bool accepted;
    };
    // Each wire code is the code with bit 0x20 set, e.g. 85 = 0x55 goes out as 0x75, and 59 = 0x3B
    // already has it.
    const Expected expected[] = {{2, 0x22, true}, {59, 0x3B, true}, {85, 0x75, true}, {0, 0x20, false}};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(commands[i].enciphered);
        EXPECT_EQ(commands[i].code, expected[i].code);
        EXPECT_EQ(commands[i].wireCode, expected[i].wire);
        EXPECT_EQ(commands[i].accepted, expected[i].accepted);
    }
}

TEST_F(Kestrel32Test, DemoSettingsFillEveryPage)
{
    const auto& block = fw.nonVolatile();
    // The word is little-endian: byte 8 holds 0x03, byte 9 holds 0x02.
    EXPECT_EQ(block[8] | (block[9] << 8), 0x0203) << "version word";
    EXPECT_EQ(block[16], 0x88) << "8 physical and 8 logical axes";
    EXPECT_EQ(block[188], 0) << "equalizer curves start at 0";
    EXPECT_GT(block[188 + 9], block[188 + 5]) << "and rise";
    EXPECT_EQ(block[268], 0x80) << "input 1 is logical button 1";
    // Offset 524 lies 256 bytes past 268 and must hold the same value.
    EXPECT_EQ(block[524], 0x80);
}

} // namespace
} // namespace orvex::hid
