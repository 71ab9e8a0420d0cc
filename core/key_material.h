#pragma once
// Kestrel32 key material: the 16-byte constant behind the derivation key of the transfer key,
// and the alterations made to its 32-bit words before use. It must match the board's firmware,
// which this tool cannot know, so real boards get it from a file that a user or packager installs
// (its format is described in docs/key-material.md); the emulated boards carry material of their
// own.
#include "core/transfer_key.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

struct KeyMaterial {
    enum class Operation : std::uint8_t { Xor, Add, Subtract, RotateLeft, RotateRight };
    struct Alteration {
        std::uint8_t word = 0; ///< 0..3
        Operation operation = Operation::Xor;
        std::uint32_t operand = 0; ///< the value, or the bit count (1..31) of a rotation
    };

    std::array<std::uint8_t, 16> constant{}; ///< as stored: four little-endian 32-bit words
    std::vector<Alteration> alterations;     ///< applied in this order

    /// The first 13 bytes of the constant after the alterations.
    DerivationKey derivationKey() const;
};

/// The outcome of reading a key-material file's text: the material, or what is wrong with it.
struct KeyMaterialParse {
    std::optional<KeyMaterial> material;
    std::string error; ///< "line N: ..." (or a whole-file complaint); empty on success
};

/// Reads the text of a key-material file: one "constant" line of 16 hexadecimal bytes and any
/// number of "alter WORD OPERATION OPERAND" lines; '#' starts a comment.
KeyMaterialParse parseKeyMaterial(std::string_view text);

} // namespace orvex
