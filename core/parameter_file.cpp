/*
 * Turns configuration images into .cfg file bytes and back, and lays button files over a block.
 * For a sealed format, encoding takes the CRC of bytes 4.. of the plain image, stores it in bytes
 * 0..3 and can encipher bytes 4.. with RC4 under a FileKey built from that checksum; decoding
 * reads the checksum, deciphers with the same key and checks the CRC against it.
 */
#include "core/parameter_file.h"

#include "core/crc32_words.h"
#include "core/device_identity.h"
#include "core/image_layout.h"
#include "core/rc4.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace orvex::files {

namespace {

constexpr std::size_t kChecksumKeyOffset = 7; ///< key bytes 7..10 carry the checksum

constexpr ConfigFileFormat kFalconetFile{kFalconetImageSize, false, std::nullopt};
constexpr ConfigFileFormat kKestrel32File{kKestrel32ImageSize, true,
                                          ButtonMirror{kKestrel32PhysButtonsOffset, kKestrel32LogButtonsOffset}};

std::uint32_t storedChecksum(std::span<const std::uint8_t> file)
{
    // Bytes 0..3 are never enciphered, so the checksum can be read before deciphering; it is
    // little-endian, as encodeConfigFile writes it.
    return file[0] | (std::uint32_t{file[1]} << 8) | (std::uint32_t{file[2]} << 16) | (std::uint32_t{file[3]} << 24);
}

/// Enciphers or deciphers bytes 4.. of a sealed file under the key of `checksum`.
void applyFileCipher(std::span<std::uint8_t> file, std::uint32_t checksum)
{
    const FileKey key(checksum);
    // RC4 is its own inverse, so this one call serves both directions.
    RC4Crypt(file.subspan(kChecksumSize), key.bytes());
}

} // namespace

const ConfigFileFormat* configFileFormat(int kind)
{
    switch (kind) {
    case kDeviceKindFalconet:
        return &kFalconetFile;
    case kDeviceKindKestrel32:
        return &kKestrel32File;
    default:
        return nullptr;
    }
}

FileKey::FileKey(std::uint32_t checksum)
{
    std::copy_n(kFileKeyConstant.begin(), kFileKeySize, m_key.begin());
    // The checksum goes in low byte first, over constant bytes 7..10.
    for (std::size_t i = 0; i < kChecksumSize; ++i)
        m_key[kChecksumKeyOffset + i] = static_cast<std::uint8_t>(checksum >> (8 * i));
}

FileKey::~FileKey() { scrub(); }

void FileKey::scrub()
{
    std::minstd_rand generator(
        static_cast<std::minstd_rand::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // Written through a volatile pointer: stores into a buffer that dies next are otherwise
    // dropped by the optimiser.
    volatile std::uint8_t* key = m_key.data();
    for (std::size_t i = 0; i < m_key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(generator());
}

std::vector<std::uint8_t> encodeConfigFile(const ConfigFileFormat& format, std::span<const std::uint8_t> image,
                                           bool cipher)
{
    std::vector<std::uint8_t> file(image.begin(), image.end());
    if (!format.sealed)
        return file;
    // The CRC covers the plain bytes 4.., so it is taken before enciphering, and the cipher key
    // then depends on it.
    const std::uint32_t checksum = crc32LittleEndianWords(std::span(file).subspan(kChecksumSize));
    for (std::size_t i = 0; i < kChecksumSize; ++i)
        file[i] = static_cast<std::uint8_t>(checksum >> (8 * i));
    if (cipher)
        applyFileCipher(file, checksum);
    return file;
}

DecodedConfigFile decodeConfigFile(const ConfigFileFormat& format, std::span<const std::uint8_t> file, bool cipher)
{
    if (file.size() != format.size)
        return {ConfigFileStatus::WrongSize, {}};
    std::vector<std::uint8_t> image(file.begin(), file.end());
    if (!format.sealed)
        return {ConfigFileStatus::Ok, std::move(image)};
    // Read before deciphering: the checksum is both the key input and the value to verify.
    const std::uint32_t checksum = storedChecksum(image);
    if (cipher)
        applyFileCipher(image, checksum);
    // A cipher switch that does not match how the file was written leaves scrambled bytes, which
    // show up here as BadChecksum unless the CRC happens to match.
    if (crc32LittleEndianWords(std::span(image).subspan(kChecksumSize)) != checksum)
        return {ConfigFileStatus::BadChecksum, {}};
    return {ConfigFileStatus::Ok, std::move(image)};
}

bool loadButtonFile(std::span<const std::uint8_t> file, std::span<std::uint8_t, kButtonFileSize> block)
{
    // A shorter file replaces only its leading bytes; an empty file changes nothing and succeeds.
    if (file.size() > block.size())
        return false;
    std::copy(file.begin(), file.end(), block.begin());
    return true;
}

} // namespace orvex::files
