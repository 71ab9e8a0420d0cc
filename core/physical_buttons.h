#pragma once
// The physical-button records. Record i belongs to input register i / 8 + 1, line i % 8 + 1.
// Byte 0 with bit 7 set is a plain button ("B": bits 0-6 hold its logical button - 1, byte 1 the
// button it gives with the second shift - 1); otherwise byte 0 is a type code and byte 1 the
// type's parameter. A rotary encoder takes two records, an even one and the next. Arithmetic is
// modulo 256 and nothing is range checked: a field stores the low bits of its number.
#include "core/button_cells.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvex::buttons {

/// Item indexes of the type list that the codec treats apart.
inline constexpr int kPlainButtonType = 0;
inline constexpr int kFirstEncoderType = 4;
inline constexpr int kLastEncoderType = 9;
inline constexpr int kEncoderType = 5; ///< "Enc" on the Kestrel32 board
inline constexpr int kNoCodeType = 20; ///< "---"

/// The drawing steps of a walk over a physical block, in the order the page draws the cells.
class PhysicalPainter {
public:
    virtual ~PhysicalPainter() = default;
    /// Draws cell `index` with item `type` and the two field values.
    virtual void showButton(std::size_t index, int type, std::uint8_t value1, std::uint8_t value2) = 0;
    /// Draws the encoder pair of item `type` that starts at `index`; returns true when it drew
    /// the pair (cells index and index + 1), false when it drew cell `index` alone.
    virtual bool showEncoderPair(int type, std::size_t index) = 0;
    /// Leaves cell `index` without a selected type (its code matches no type).
    virtual void clearType(std::size_t index) = 0;
};

/// Walks `block` record by record and calls `painter` for each; the record after a drawn
/// encoder pair is skipped.
void walkPhysicalBlock(ConstBlock block, PhysicalPainter& painter);

/// The look of cell `index` showing item `type` (0..20) with `value1` in field 1 and `value2`
/// in field 2, where the type shows them.
CellView physicalCell(const PhysicalRules& rules, std::size_t index, int type, std::uint8_t value1,
                      std::uint8_t value2);

/// The cells of an encoder of item `type` at `index`: the pair when `index` is even (the first
/// cell shows byte 1 + 1, the second byte 0 + 1 and byte 1 + 1 of record index + 1, its type
/// list disabled); a plain button with both fields 0 when `index` is odd.
struct EncoderCells {
    bool pair = false;
    CellView first;  ///< cell index
    CellView second; ///< cell index + 1, when `pair`
};
EncoderCells encoderCells(ConstBlock block, const PhysicalRules& rules, int type, std::size_t index);

/// Every cell of `block`, as the page shows it.
std::array<CellView, kButtonCount> showPhysicalBlock(ConstBlock block, const PhysicalRules& rules);

/// Writes record `index` from its cell. Both texts are converted first: a text that is no
/// integer throws IntConversionError and leaves the record as it was.
void refreshPhysicalRecord(Block block, std::size_t index, const CellInput& cell,
                           const PhysicalRules& rules);

/// Writes every record from its cell, in order; a conversion error stops at that record, the
/// records before it keep their new values.
void refreshPhysicalBlock(Block block, std::span<const CellInput, kButtonCount> cells,
                          const PhysicalRules& rules);

} // namespace orvex::buttons
