/*
 * Emulates the Kestrel32 side of the transfer cipher on top of BlockFirmware's parameter storage.
 * The constructor derives the transfer key from the seed and builds the identifier reply. Reads
 * and writes with the cipher flag pass through RC4 under the first 15 key bytes. An enciphered
 * read is kept in m_stream so follow-up requests for its tail continue the same keystream; a plain
 * read, any write or a power-up drops it. An enciphered short command is accepted only when its
 * deciphered body holds the transfer key.
 */
#include "hid/emulated/kestrel32_firmware.h"

#include "core/block_frames.h"
#include "core/image_layout.h"
#include "core/rc4.h"

#include <algorithm>

namespace orvex::hid {

namespace {
// Answered from m_cpuId with no cipher and no stream reset.
constexpr std::uint8_t kReadCpuId = 10;
/// The short commands the board knows: reset, calibration start/end/cancel, boot loader 1 and 2.
constexpr std::array<std::uint8_t, 6> kShortCommands{0, 2, 3, 4, 59, 85};
/// Bytes 0..11 of the identifier reply: the processor's 96-bit unique ID.
constexpr std::size_t kUniqueIdSize = 12;

/// Stored as four little-endian words 4F5A7D31 9C3E58A2 1B6C2E77 D40F86E5; word 1 is XORed with
/// 5A5AA5A5 and word 3 rotated left by 11 bits before use.
constexpr std::array<std::uint8_t, 16> kEmulatedConstant{0x31, 0x7D, 0x5A, 0x4F, 0xA2, 0x58, 0x3E, 0x9C,
                                                         0x77, 0x2E, 0x6C, 0x1B, 0xE5, 0x86, 0x0F, 0xD4};

bool isShortCommand(std::uint8_t code)
{
    return std::find(kShortCommands.begin(), kShortCommands.end(), code) != kShortCommands.end();
}
} // namespace

// A fresh KeyMaterial on each call, used both here and by emulatedKeySource(), so the board and
// the tool derive the same key.
KeyMaterial emulatedKeyMaterial()
{
    using Operation = KeyMaterial::Operation;
    return {kEmulatedConstant, {{1, Operation::Xor, 0x5A5AA5A5u}, {3, Operation::RotateLeft, 11}}};
}

Kestrel32Firmware::Kestrel32Firmware(const Clock& clock, const Seed& seed)
    : BlockFirmware(kRecognisedReportId, kKestrel32ImageSize, clock),
      m_key(deriveTransferKey(seed, emulatedKeyMaterial().derivationKey()))
{
    // The unique-ID bytes 0..11 are the first 12 seed bytes XOR 0xC3; bytes 12..87 and 104..119
    // stay zero from m_cpuId's initialiser.
    for (std::size_t i = 0; i < kUniqueIdSize; ++i)
        m_cpuId[i] = static_cast<std::uint8_t>(seed[i] ^ 0xC3);
    std::copy(seed.begin(), seed.end(), m_cpuId.begin() + kCpuIdSeedOffset);
}

// Drops any half-read stream, so the next enciphered read starts a new keystream.
void Kestrel32Firmware::onPowerUp()
{
    BlockFirmware::onPowerUp();
    m_stream.reset();
}

// Keys RC4 with bytes 0..14 only, not the whole 16-byte key, and enciphers `data` in place.
void Kestrel32Firmware::applyCipher(std::span<std::uint8_t> data) const
{
    RC4Crypt(data, std::span<const std::uint8_t>(m_key.data(), kParameterKeyLength));
}

std::optional<std::vector<std::uint8_t>> Kestrel32Firmware::readData(std::uint8_t command, std::uint16_t address,
                                                                     std::uint16_t length)
{
    if (command == kReadCpuId) {
        if (address >= m_cpuId.size())
            return std::nullopt;
        // Reads past the end are cut short: address 100, length 64 gives 120 - 100 = 20 bytes.
        const std::size_t count = std::min<std::size_t>(length, m_cpuId.size() - address);
        return std::vector<std::uint8_t>(m_cpuId.begin() + address,
                                         m_cpuId.begin() + static_cast<std::ptrdiff_t>(address + count));
    }
    if ((command & kCipherFlag) != 0)
        return readEnciphered(command, address, length);
    m_stream.reset();
    return readParameters(command, address, length);
}

std::optional<std::vector<std::uint8_t>> Kestrel32Firmware::readEnciphered(std::uint8_t command, std::uint16_t address,
                                                                           std::uint16_t length)
{
    // A follow-up must use the same command, start strictly inside the stream and reach exactly
    // its end: after a stream over [0, 1024), address 512 with length 512 continues it because 512
    // + 512 = 1024. A repeat of the first address starts a new stream.
    const bool continues = m_stream && m_stream->command == command && address > m_stream->begin &&
                           address < m_stream->end && address + length == m_stream->end;
    if (!continues) {
        m_stream.reset();
        auto plain = readParameters(static_cast<std::uint8_t>(command & ~kCipherFlag), address, length);
        if (!plain)
            return std::nullopt;
        applyCipher(*plain);
        // `end` uses the bytes actually read, which may be fewer than `length`.
        m_stream = ReadStream{command, address, static_cast<std::uint16_t>(address + plain->size()), std::move(*plain)};
    }
    // Returns the stream from `address` to its end, so each byte keeps the keystream offset it had
    // in the first reply.
    const auto from = m_stream->bytes.begin() + (address - m_stream->begin);
    return std::vector<std::uint8_t>(from, m_stream->bytes.end());
}

bool Kestrel32Firmware::writeData(std::uint8_t command, std::uint16_t address, std::span<const std::uint8_t> data)
{
    // Any write ends an enciphered read stream, whether or not the write is enciphered.
    m_stream.reset();
    if ((command & kCipherFlag) == 0)
        return writeParameters(command, address, data);
    // The CRC covered the enciphered bytes; the block is one stream from its first byte.
    std::vector<std::uint8_t> plain(data.begin(), data.end());
    applyCipher(plain);
    return writeParameters(static_cast<std::uint8_t>(command & ~kCipherFlag), address, plain);
}

ShortCommandRecord Kestrel32Firmware::interpretShortCommand(std::span<const std::uint8_t> report)
{
    // The command code sits in byte 3 of the report.
    const std::uint8_t wire = report[3];
    if ((wire & kCipherFlag) == 0)
        return {wire, wire, false, true};
    // The cipher flag hides which command was meant when the code has bit 5 set already
    // (59 = 0x3B): the board takes the code it knows.
    const auto stripped = static_cast<std::uint8_t>(wire & ~kCipherFlag);
    // Wire 0x3B strips to 0x1B, which is no known code, while 0x3B (59) is, so 59 is kept. Wire
    // 0x22 strips to 2, a known code, so 2 is taken.
    const std::uint8_t code = isShortCommand(stripped) || !isShortCommand(wire) ? stripped : wire;
    ShortCommandRecord entry{code, wire, true, false};
    // A report too short to reach the end of the enciphered body returns before any key check.
    if (report.size() < kShortCommandCipherEnd)
        return entry;
    // Deciphers a copy so that `report` stays as received; acceptance needs all 16 key bytes,
    // starting at kShortCommandKeyOffset.
    std::vector<std::uint8_t> clear(report.begin(), report.end());
    decipherShortCommand(clear);
    entry.accepted = std::equal(m_key.begin(), m_key.end(), clear.begin() + kShortCommandKeyOffset);
    return entry;
}

} // namespace orvex::hid
