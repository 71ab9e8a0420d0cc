/*
 * Converts logical-button records to page cells and back. logicalShown decodes the two bytes into
 * an item and two values, logicalCell applies the kind's item list and colours, and
 * refreshLogicalRecord encodes a cell's item and texts back into the two bytes.
 */
#include "core/logical_buttons.h"

namespace orvex::buttons {

namespace {

constexpr std::uint8_t kJoystickButtonBit = 0x80;
constexpr std::uint8_t kLowSevenBits = 0x7F;
constexpr std::uint8_t kFirstMouseCode = 0x67;
constexpr std::uint8_t kMouseOffset = 102;

constexpr Colour kKeyboardColour = rgbColour(0xA6CAF0);
constexpr Colour kMouseColour = rgbColour(0xFF3070);

} // namespace

LogicalShown logicalShown(std::uint8_t byte0, std::uint8_t byte1)
{
    // Byte 1 is stored minus one for every item, so 0x00 shows as 1.
    const auto second = static_cast<std::uint8_t>(byte1 + 1);
    if ((byte0 & kJoystickButtonBit) != 0)
        return {kJoystickButtonType, static_cast<std::uint8_t>((byte0 + 1) & kLowSevenBits), second};
    if (byte0 < kFirstMouseCode) return {kKeyboardType, static_cast<std::uint8_t>(byte0 + 1), second};
    // Codes from 0x67 up show mouse numbers from 1: 0x67 minus 102 is 1.
    return {kMouseType, static_cast<std::uint8_t>(byte0 - kMouseOffset), second};
}

CellView logicalCell(const LogicalRules& rules, int type, std::uint8_t value1, std::uint8_t value2)
{
    CellView cell;
    // An item outside the kind's list, such as the mouse on a board with two items, shows as no
    // selection.
    const bool listed = type >= 0 && static_cast<std::size_t>(type) < rules.types.size();
    cell.type = listed ? type : -1;
    cell.first = FieldView{valueText(value1), kWindowColour, {}};
    cell.second = FieldView{valueText(value2), kWindowColour, {}};
    switch (cell.type) {
    case kJoystickButtonType:
        cell.second = FieldView{{}, kMenuBarColour, {}};
        break;
    case kKeyboardType:
        cell.first.colour = cell.second.colour = kKeyboardColour;
        break;
    case kMouseType:
        cell.first.colour = cell.second.colour = kMouseColour;
        break;
    default:
        // No selection keeps field 1 with its value but blanks and disables field 2.
        cell.second = FieldView{{}, kWindowColour, {}};
        break;
    }
    return cell;
}

std::array<CellView, kButtonCount> showLogicalBlock(ConstBlock block, const LogicalRules& rules)
{
    std::array<CellView, kButtonCount> cells;
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        const LogicalShown shown = logicalShown(block[kRecordSize * i], block[kRecordSize * i + 1]);
        cells[i] = logicalCell(rules, shown.type, shown.value1, shown.value2);
    }
    return cells;
}

void refreshLogicalRecord(Block block, std::size_t index, const CellInput& cell, const LogicalRules& rules)
{
    // Both texts are converted before any byte is written, so a conversion error leaves the record
    // untouched.
    const std::int32_t first = cellValue(cell.first);
    const std::int32_t second = cellValue(cell.second);
    const bool listed = cell.type >= 0 && static_cast<std::size_t>(cell.type) < rules.types.size();
    std::uint8_t& byte0 = block[kRecordSize * index];
    std::uint8_t& byte1 = block[kRecordSize * index + 1];
    byte1 = storedByte(second, -1);
    switch (listed ? cell.type : -1) {
    case kJoystickButtonType:
        // Button 5 stores 0x04 | 0x80 = 0x84; the bit marks a joystick button.
        byte0 = static_cast<std::uint8_t>(storedByte(first, -1) | kJoystickButtonBit);
        break;
    case kKeyboardType:
        byte0 = static_cast<std::uint8_t>(storedByte(first, -1) & kLowSevenBits);
        break;
    case kMouseType:
        // Mouse 1 stores 1 + 102 = 0x67, the inverse of logicalShown; the mask keeps bit 7 clear
        // so the code never reads as a joystick button.
        byte0 = static_cast<std::uint8_t>(storedByte(first, kMouseOffset) & kLowSevenBits);
        break;
    default:
        // Clears byte 1 too, overriding the value written above.
        byte0 = 0x00;
        byte1 = 0x00;
        break;
    }
}

void refreshLogicalBlock(Block block, std::span<const CellInput, kButtonCount> cells,
                         const LogicalRules& rules)
{
    for (std::size_t i = 0; i < kButtonCount; ++i) refreshLogicalRecord(block, i, cells[i], rules);
}

} // namespace orvex::buttons
