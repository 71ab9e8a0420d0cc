// The logical-button records of both boards without widgets: the kind lists, what each record
// shows, what each kind stores, a mouse record on the board that has no mouse, and a conversion
// error that stops a refresh half-way.
#include "core/int_text.h"
#include "core/logical_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvex::buttons;
using Block256 = std::array<std::uint8_t, kBlockSize>;

const LogicalRules& rulesOf(int kind) { return buttonRules(kind)->logical; }

TEST(LogicalButtons, KindListsOfBothBoards)
{
    EXPECT_EQ(std::vector<std::string>(rulesOf(2).types.begin(), rulesOf(2).types.end()),
              (std::vector<std::string>{"But", "Kbd", "Ms"}));
    EXPECT_EQ(std::vector<std::string>(rulesOf(6).types.begin(), rulesOf(6).types.end()),
              (std::vector<std::string>{"But", "Kbd"}));
}

TEST(LogicalButtons, EachRecordShowsItsKind)
{
    const Colour keyboard = rgbColour(0xA6CAF0);
    const Colour mouse = rgbColour(0xFF3070);
    struct Case {
        int kind;
        std::uint8_t b0, b1;
        CellView cell;
    };
    const Case cases[] = {
        // Erased: button 0, the second field blank.
        {6, 0xFF, 0xFF, {0, true, kWindowColour, {"0", kWindowColour, ""}, {"", kMenuBarColour, ""}}},
        {2, 0x80, 0x05, {0, true, kWindowColour, {"1", kWindowColour, ""}, {"", kMenuBarColour, ""}}},
        // The key A (usage 4) with left Shift (modifier byte 2).
        {6, 0x03, 0x01, {1, true, kWindowColour, {"4", keyboard, ""}, {"2", keyboard, ""}}},
        {2, 0x00, 0xFF, {1, true, kWindowColour, {"1", keyboard, ""}, {"0", keyboard, ""}}},
        {6, 0x66, 0x00, {1, true, kWindowColour, {"103", keyboard, ""}, {"1", keyboard, ""}}},
        {2, 0x67, 0x00, {2, true, kWindowColour, {"1", mouse, ""}, {"1", mouse, ""}}},
        {2, 0x7F, 0x04, {2, true, kWindowColour, {"25", mouse, ""}, {"5", mouse, ""}}},
        // The Kestrel32 board has no mouse item: no selection, field 2 blank.
        {6, 0x67, 0x00, {-1, true, kWindowColour, {"1", kWindowColour, ""}, {"", kWindowColour, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " record " << std::hex << int(c.b0) << " "
                                        << int(c.b1));
        Block256 block;
        block.fill(0xFF);
        block[20] = c.b0;
        block[21] = c.b1;
        const auto cells = showLogicalBlock(block, rulesOf(c.kind));
        EXPECT_EQ(cells[10], c.cell);
    }
}

TEST(LogicalButtons, EachKindStoresItsRecord)
{
    struct Case {
        int kind;
        int type;
        const char* first;
        const char* second;
        std::array<std::uint8_t, 2> stored;
    };
    const Case cases[] = {
        {6, 0, "0", "", {0xFF, 0xFF}},
        {2, 0, "5", "", {0x84, 0xFF}},
        {6, 0, "5", "3", {0x84, 0x02}}, // a number left in the blank field is still stored
        {6, 1, "4", "2", {0x03, 0x01}},
        {2, 1, "300", "0", {0x2B, 0xFF}}, // bit 7 stays clear
        {6, 1, "0", "256", {0x7F, 0xFF}},
        {2, 2, "1", "1", {0x67, 0x00}},
        {2, 2, "25", "", {0x7F, 0xFF}},
        {2, 2, "26", "", {0x00, 0xFF}},
        {6, 2, "1", "1", {0x00, 0x00}}, // no such item on this board
        {2, -1, "4", "2", {0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type << " '" << c.first << "' '"
                                        << c.second << "'");
        Block256 block;
        block.fill(0x55);
        refreshLogicalRecord(block, 7, CellInput{c.type, c.first, c.second}, rulesOf(c.kind));
        EXPECT_EQ(block[14], c.stored[0]);
        EXPECT_EQ(block[15], c.stored[1]);
        EXPECT_EQ(block[13], 0x55);
        EXPECT_EQ(block[16], 0x55);
    }
}

TEST(LogicalButtons, ShowThenRefreshKeepsEveryRecordOfItsKinds)
{
    for (const int kind : {2, 6}) {
        SCOPED_TRACE(kind);
        // Every byte 0 of the kinds the board has; byte 1 runs through all values.
        Block256 block;
        for (std::size_t i = 0; i < kButtonCount; ++i) {
            const std::uint8_t last = kind == 2 ? 0x7F : 0x66;
            block[2 * i] = static_cast<std::uint8_t>(i % 2 == 0 ? 0x80 | i : (i * 7) % (last + 1));
            block[2 * i + 1] = static_cast<std::uint8_t>(i % 2 == 0 ? 0xFF : i * 2);
        }
        const auto cells = showLogicalBlock(block, rulesOf(kind));
        std::array<CellInput, kButtonCount> inputs;
        for (std::size_t i = 0; i < kButtonCount; ++i)
            inputs[i] = CellInput{cells[i].type, cells[i].first.text, cells[i].second.text};
        Block256 refreshed;
        refreshed.fill(0);
        refreshLogicalBlock(refreshed, inputs, rulesOf(kind));
        EXPECT_EQ(refreshed, block);
    }
}

TEST(LogicalButtons, ConversionErrorStopsAtItsRecord)
{
    Block256 block;
    block.fill(0x11);
    std::array<CellInput, kButtonCount> inputs;
    inputs.fill(CellInput{1, "4", "1"});
    inputs[3].first = "4.5";
    EXPECT_THROW(refreshLogicalBlock(block, inputs, rulesOf(2)), orvex::IntConversionError);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(block[2 * i], 0x03);
    for (std::size_t i = 3; i < kButtonCount; ++i) ASSERT_EQ(block[2 * i], 0x11);
}

} // namespace
