#pragma once
// Parameter files. They carry no header: the tab they are saved from decides what they hold.
//   .cfg (and its backup .bak)  the configuration image of the board kind; the Kestrel32 image
//                               sealed with a checksum in bytes 0..3 and, with the cipher switch
//                               on, bytes 4.. enciphered with RC4 under a key made from a constant
//                               of this tool and that checksum
//   .btn / .map                 the physical / logical button block, 256 bytes as they are
// docs/parameter-files.md describes the layout for other tools.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvex::files {

inline constexpr std::size_t kChecksumSize = 4;
inline constexpr std::size_t kFileKeySize = 13;
inline constexpr std::size_t kButtonFileSize = 256;

/// The tool's file-key constant. Bytes 0..6 and 11..12 go into every file key; 7..10 give way
/// to the checksum and 13..15 are not used. Files are readable only with the same constant.
inline constexpr std::array<std::uint8_t, 16> kFileKeyConstant{0x5D, 0x13, 0xA8, 0x6E, 0xF2, 0x39, 0xC0, 0x47,
                                                               0x8B, 0x1E, 0x74, 0xD5, 0x2A, 0x96, 0x0F, 0xE3};

/// Where an image holds copies of the two button blocks.
struct ButtonMirror {
    std::size_t physical = 0;
    std::size_t logical = 0;
};

/// How a board kind's configuration image is kept in a .cfg file.
struct ConfigFileFormat {
    std::uint16_t size = 0;              ///< bytes of the image, and of the file
    bool sealed = false;                 ///< checksum in bytes 0..3 and, with the cipher, bytes 4.. enciphered
    std::optional<ButtonMirror> buttons; ///< the image (and file) carries the button blocks
};

/// The .cfg format of device kind `kind`, or nullptr for a kind without a configuration image.
const ConfigFileFormat* configFileFormat(int kind);

/// The 13-byte key of one sealed file, built from the constant and the file's checksum. It is
/// overwritten with pseudo-random bytes when it goes out of scope, so it does not linger in
/// memory after the file is done.
class FileKey {
public:
    explicit FileKey(std::uint32_t checksum);
    ~FileKey();
    FileKey(const FileKey&) = delete;
    FileKey& operator=(const FileKey&) = delete;

    std::span<const std::uint8_t, kFileKeySize> bytes() const { return m_key; }
    /// Overwrites the key with pseudo-random bytes, seeded from the clock.
    void scrub();

private:
    std::array<std::uint8_t, kFileKeySize> m_key{};
};

/// The file content of `image`, whose size must be format.size. A sealed format gets the
/// checksum of image bytes 4.. in bytes 0..3 (little-endian) and, when `cipher` is set, bytes 4..
/// enciphered. The same image always gives the same file.
std::vector<std::uint8_t> encodeConfigFile(const ConfigFileFormat& format, std::span<const std::uint8_t> image,
                                           bool cipher);

enum class ConfigFileStatus : std::uint8_t {
    Ok,
    WrongSize,   ///< the file is not format.size bytes long
    BadChecksum, ///< sealed: the checksum does not match the (deciphered) content
};

struct DecodedConfigFile {
    ConfigFileStatus status = ConfigFileStatus::Ok;
    std::vector<std::uint8_t> image; ///< the image to take over, only with status Ok
};

/// Reads a .cfg file for a board of `format`. A sealed image keeps the checksum in bytes 0..3.
DecodedConfigFile decodeConfigFile(const ConfigFileFormat& format, std::span<const std::uint8_t> file, bool cipher);

/// Lays a .btn or .map file over `block`: a file shorter than the block replaces only as many
/// leading bytes as it holds. Returns false, leaving the block as it was, for a longer file.
bool loadButtonFile(std::span<const std::uint8_t> file, std::span<std::uint8_t, kButtonFileSize> block);

} // namespace orvex::files
