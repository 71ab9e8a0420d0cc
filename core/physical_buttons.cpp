#include "core/physical_buttons.h"

namespace orvex::buttons {

namespace {

constexpr std::uint8_t kPlainButtonBit = 0x80;
constexpr std::uint8_t kButtonNumberMask = 0x7F;
constexpr std::uint8_t kHatNumberMask = 0x03;

/// What byte 1 of a type holds and how field 1 shows it.
enum class Parameter : std::uint8_t {
    PlainButton, ///< "B": byte 0 is 0x80 | (field 1 - 1), byte 1 is field 2 - 1
    Fixed,       ///< 0xFF whatever the fields hold; no field shown
    ButtonNumber,///< field 1 - 1, shown (byte 1 + 1) AND 0x7F
    Count,       ///< field 1 - 1, shown byte 1 + 1
    AxisMask,    ///< field 1 itself
    HatNumber,   ///< (field 1 - 1) AND 3, shown byte 1 + 1 where the kind shows it
    Encoder,     ///< by the kind's encoder storage
    NoCode,      ///< "---": 0x00 0x00
};

struct TypeRow {
    std::uint8_t code;   ///< byte 0 (the plain button's is only its marker bit)
    Parameter parameter;
    Colour colour;       ///< of the type list and of a shown field
    const char* hint;    ///< of field 1, where shown
};

// Indexed by the item index of the type list, the same for both kinds.
constexpr TypeRow kTypes[] = {
    {kPlainButtonBit, Parameter::PlainButton, kWindowColour, "#LB SHIFT1"}, // B
    {0x49, Parameter::Fixed, rgbColour(0xA6CAF0), ""},                       // S1
    {0x4A, Parameter::Fixed, rgbColour(0xA6CAF0), ""},                       // S2
    {0x5A, Parameter::ButtonNumber, rgbColour(0x00FFFF), "# 2-nd LB"},       // Tg
    {0x60, Parameter::Encoder, rgbColour(0xC0DCC0), ""},                     // E2
    {0x61, Parameter::Encoder, rgbColour(0xC0DCC0), ""},                     // E4, Enc
    {0x62, Parameter::Encoder, rgbColour(0xC0DCC0), ""},                     // E21
    {0x63, Parameter::Encoder, rgbColour(0xC0DCC0), ""},                     // E41
    {0x64, Parameter::Encoder, rgbColour(0xC0DCC0), ""},                     // E22
    {0x65, Parameter::Encoder, rgbColour(0xC0DCC0), ""},                     // E42
    {0x11, Parameter::AxisMask, rgbColour(0xFFFF00), "Axes mask"},           // FA1
    {0x12, Parameter::AxisMask, rgbColour(0xFFFF00), "Axes mask"},           // FA2
    {0x13, Parameter::AxisMask, rgbColour(0xFFFF00), "Axes mask"},           // FA3
    {0x28, Parameter::Fixed, rgbColour(0xFF80F0), ""},                       // Sync
    {0x38, Parameter::HatNumber, rgbColour(0xFFA010), "Number of HAT, 1-4"}, // HU
    {0x39, Parameter::HatNumber, rgbColour(0xFFA010), "Number of HAT, 1-4"}, // HR
    {0x3A, Parameter::HatNumber, rgbColour(0xFFA010), "Number of HAT, 1-4"}, // HD
    {0x3B, Parameter::HatNumber, rgbColour(0xFFA010), "Number of HAT, 1-4"}, // HL
    {0x08, Parameter::Count, rgbColour(0xFF3070), "Num of pulses"},          // G1
    {0x09, Parameter::Count, rgbColour(0xFF3070), "Num of pulses"},          // G8
    {0x00, Parameter::NoCode, kWindowColour, ""},                            // ---
};
static_assert(std::size(kTypes) == kNoCodeType + 1);

/// The type whose code byte 0 holds (bit 7 clear), -1 for a code of no type. "---" is no code
/// a board stores: a record 0x00 shows as a cell without type.
int typeOfCode(std::uint8_t code)
{
    for (int type = kPlainButtonType + 1; type < kNoCodeType; ++type)
        if (kTypes[type].code == code) return type;
    return -1;
}

/// The value field 1 shows for byte 1 of a type that keeps its parameter there.
std::uint8_t shownParameter(Parameter parameter, std::uint8_t byte1)
{
    switch (parameter) {
    case Parameter::ButtonNumber:
        return static_cast<std::uint8_t>((byte1 + 1) & kButtonNumberMask);
    case Parameter::Count:
    case Parameter::HatNumber:
        return static_cast<std::uint8_t>(byte1 + 1);
    case Parameter::AxisMask:
        return byte1;
    default:
        return 0;
    }
}

FieldView shownField(std::uint8_t value, Colour colour, const char* hint)
{
    return FieldView{valueText(value), colour, hint};
}

class ViewPainter final : public PhysicalPainter {
public:
    ViewPainter(ConstBlock block, const PhysicalRules& rules, std::array<CellView, kButtonCount>& cells)
        : m_block(block), m_rules(rules), m_cells(cells)
    {
    }
    void showButton(std::size_t index, int type, std::uint8_t value1, std::uint8_t value2) override
    {
        m_cells[index] = physicalCell(m_rules, index, type, value1, value2);
    }
    bool showEncoderPair(int type, std::size_t index) override
    {
        const EncoderCells pair = encoderCells(m_block, m_rules, type, index);
        m_cells[index] = pair.first;
        if (pair.pair) m_cells[index + 1] = pair.second;
        return pair.pair;
    }
    void clearType(std::size_t index) override { m_cells[index].type = -1; }

private:
    ConstBlock m_block;
    const PhysicalRules& m_rules;
    std::array<CellView, kButtonCount>& m_cells;
};

} // namespace

void walkPhysicalBlock(ConstBlock block, PhysicalPainter& painter)
{
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        const std::uint8_t code = block[kRecordSize * i];
        const std::uint8_t parameter = block[kRecordSize * i + 1];
        if ((code & kPlainButtonBit) != 0) {
            painter.showButton(i, kPlainButtonType, static_cast<std::uint8_t>((code + 1) & kButtonNumberMask),
                               static_cast<std::uint8_t>((parameter + 1) & kButtonNumberMask));
            continue;
        }
        const int type = typeOfCode(code);
        if (type < 0) {
            painter.showButton(i, kPlainButtonType, 0, 0);
            painter.clearType(i);
        } else if (kTypes[type].parameter == Parameter::Encoder) {
            if (painter.showEncoderPair(type, i)) ++i;
        } else {
            painter.showButton(i, type, shownParameter(kTypes[type].parameter, parameter), 0);
        }
    }
}

CellView physicalCell(const PhysicalRules& rules, std::size_t index, int type, std::uint8_t value1,
                      std::uint8_t value2)
{
    CellView cell;
    if (type < 0 || type > kNoCodeType) return cell;
    const TypeRow& row = kTypes[type];
    cell.type = type;
    cell.typeColour = row.colour;
    switch (row.parameter) {
    case Parameter::PlainButton:
        cell.first = shownField(value1, kWindowColour, row.hint);
        cell.second = shownField(value2, kWindowColour, "#LB SHIFT2");
        break;
    case Parameter::Encoder:
        cell.first = shownField(value1, row.colour, "");
        // The Kestrel32 board keeps the encoder's shifted buttons in the second record.
        if (rules.encoder == EncoderStorage::ButtonsInSecond) {
            if (index % 2 != 0) {
                cell.first.hint = "# 1-st LB SHIFT1";
                cell.second = shownField(value2, row.colour, "# 1-st LB SHIFT2");
            } else {
                cell.first.hint = "Bind # 1-st Logical button";
            }
        }
        break;
    case Parameter::HatNumber:
        if (rules.hatNumberShown) cell.first = shownField(value1, row.colour, row.hint);
        break;
    case Parameter::ButtonNumber:
    case Parameter::Count:
    case Parameter::AxisMask:
        cell.first = shownField(value1, row.colour, row.hint);
        break;
    case Parameter::Fixed:
    case Parameter::NoCode:
        break;
    }
    return cell;
}

EncoderCells encoderCells(ConstBlock block, const PhysicalRules& rules, int type, std::size_t index)
{
    // An encoder starts on an even record; the code on an odd one is left over from something
    // else and shows as an unassigned plain button.
    if (index % 2 != 0) return EncoderCells{false, physicalCell(rules, index, kPlainButtonType, 0, 0), {}};
    const std::size_t at = kRecordSize * index;
    EncoderCells cells;
    cells.pair = true;
    cells.first = physicalCell(rules, index, type, static_cast<std::uint8_t>(block[at + 1] + 1), 0);
    cells.second = physicalCell(rules, index + 1, type, static_cast<std::uint8_t>(block[at + 2] + 1),
                                static_cast<std::uint8_t>(block[at + 3] + 1));
    cells.second.typeEnabled = false;
    return cells;
}

std::array<CellView, kButtonCount> showPhysicalBlock(ConstBlock block, const PhysicalRules& rules)
{
    std::array<CellView, kButtonCount> cells;
    ViewPainter painter(block, rules, cells);
    walkPhysicalBlock(block, painter);
    return cells;
}

void refreshPhysicalRecord(Block block, std::size_t index, const CellInput& cell, const PhysicalRules& rules)
{
    const std::int32_t first = cellValue(cell.first);
    const std::int32_t second = cellValue(cell.second);
    const int type = cell.type >= 0 && cell.type <= kNoCodeType ? cell.type : kNoCodeType;
    const TypeRow& row = kTypes[type];
    std::uint8_t& code = block[kRecordSize * index];
    std::uint8_t& parameter = block[kRecordSize * index + 1];
    switch (row.parameter) {
    case Parameter::PlainButton:
        code = static_cast<std::uint8_t>(storedByte(first, -1) | kPlainButtonBit);
        parameter = storedByte(second, -1);
        break;
    case Parameter::Fixed:
        code = row.code;
        parameter = 0xFF;
        break;
    case Parameter::ButtonNumber:
    case Parameter::Count:
        code = row.code;
        parameter = storedByte(first, -1);
        break;
    case Parameter::AxisMask:
        code = row.code;
        parameter = storedByte(first, 0);
        break;
    case Parameter::HatNumber:
        code = row.code;
        parameter = static_cast<std::uint8_t>(storedByte(first, -1) & kHatNumberMask);
        break;
    case Parameter::Encoder:
        if (rules.encoder == EncoderStorage::CodeInBoth) {
            code = row.code;
            parameter = storedByte(first, -1);
        } else if (index % 2 == 0) {
            // Only "Enc" is an encoder type of this board; the other items leave the code alone.
            if (type == kEncoderType) code = row.code;
            parameter = storedByte(first, -1);
        } else {
            code = storedByte(first, -1);
            parameter = storedByte(second, -1);
        }
        break;
    case Parameter::NoCode:
        code = 0x00;
        parameter = 0x00;
        break;
    }
}

void refreshPhysicalBlock(Block block, std::span<const CellInput, kButtonCount> cells,
                          const PhysicalRules& rules)
{
    for (std::size_t i = 0; i < kButtonCount; ++i) refreshPhysicalRecord(block, i, cells[i], rules);
}

} // namespace orvex::buttons
