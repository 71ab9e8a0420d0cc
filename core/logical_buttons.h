#pragma once
// The logical-button records. Record i is logical button i + 1 and byte 0 says what the board
// reports for it: 0x80..0xFF a joystick button ("But", bits 0-6 hold its number - 1), 0x00..0x66
// a keyboard key ("Kbd", the key's usage - 1, with the modifier byte - 1 in byte 1), 0x67..0x7F
// on the Falconet controller a mouse action ("Ms", its number + 102). Arithmetic is modulo 256
// and nothing is range checked; "Kbd" and "Ms" keep bit 7 clear.
#include "core/button_cells.h"

#include <array>
#include <cstdint>

namespace orvex::buttons {

inline constexpr int kJoystickButtonType = 0; ///< "But"
inline constexpr int kKeyboardType = 1;       ///< "Kbd"
inline constexpr int kMouseType = 2;          ///< "Ms"

/// The item and field values a record shows, before the kind's list is applied.
struct LogicalShown {
    int type;
    std::uint8_t value1;
    std::uint8_t value2;
};
LogicalShown logicalShown(std::uint8_t byte0, std::uint8_t byte1);

/// The look of a cell showing item `type` with the two values. An item the kind's list lacks
/// (the mouse on the Kestrel32 board) shows no selection, field 1 and a blank field 2.
CellView logicalCell(const LogicalRules& rules, int type, std::uint8_t value1, std::uint8_t value2);

/// Every cell of `block`, as the page shows it.
std::array<CellView, kButtonCount> showLogicalBlock(ConstBlock block, const LogicalRules& rules);

/// Writes record `index` from its cell; a cell without a selection (or with an item the kind's
/// list lacks) stores 0x00 0x00. Both texts are converted first: a text that is no integer throws
/// IntConversionError and leaves the record as it was.
void refreshLogicalRecord(Block block, std::size_t index, const CellInput& cell, const LogicalRules& rules);

/// Writes every record from its cell, in order; a conversion error stops at that record, the
/// records before it keep their new values.
void refreshLogicalBlock(Block block, std::span<const CellInput, kButtonCount> cells,
                         const LogicalRules& rules);

} // namespace orvex::buttons
