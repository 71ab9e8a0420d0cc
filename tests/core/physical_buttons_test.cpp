// The physical-button records of both boards without widgets: the type lists, what each code
// shows, what each type stores, the encoder pairs of both kinds, values past a byte, and a
// conversion error that stops a refresh half-way.
#include "core/int_text.h"
#include "core/physical_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvex::buttons;
using Block256 = std::array<std::uint8_t, kBlockSize>;

const PhysicalRules& falconet() { return buttonRules(2)->physical; }
const PhysicalRules& kestrel32() { return buttonRules(6)->physical; }
const PhysicalRules& rulesOf(int kind) { return kind == 2 ? falconet() : kestrel32(); }

/// A block of erased records (0xFF 0xFF: plain buttons without a number) with some records set.
Block256 blockWith(std::initializer_list<std::array<std::uint8_t, 3>> records)
{
    Block256 block;
    block.fill(0xFF);
    for (const auto& r : records) {
        block[2u * r[0]] = r[1];
        block[2u * r[0] + 1] = r[2];
    }
    return block;
}

std::vector<std::string> items(const PhysicalRules& rules)
{
    return {rules.types.begin(), rules.types.end()};
}

TEST(PhysicalButtons, TypeListsOfBothKinds)
{
    EXPECT_EQ(items(falconet()),
              (std::vector<std::string>{"B", "S1", "S2", "Tg", "E2", "E4", "E21", "E41", "E22", "E42", "FA1",
                                        "FA2", "FA3", "Sync", "HU", "HR", "HD", "HL", "G1", "G8", "---"}));
    EXPECT_EQ(items(kestrel32()),
              (std::vector<std::string>{"B", "S1", "S2", "Tg", "-*-", "Enc", "-*-", "-*-", "-*-", "-*-", "FA1",
                                        "FA2", "FA3", "Sync", "HU", "HR", "HD", "HL", "G1", "G8", "---"}));
    EXPECT_EQ(buttonRules(0), nullptr);
    EXPECT_EQ(buttonRules(3), nullptr);
}

// One record on its own (record 10, between erased plain buttons): what its cell shows.
TEST(PhysicalButtons, EachCodeShowsItsType)
{
    constexpr std::uint32_t kNone = 0xFFFFFFFF; // window colour
    struct Case {
        int kind;
        std::uint8_t b0, b1;
        int type;
        const char* first;
        const char* hint;
        const char* second;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {6, 0xFF, 0xFF, 0, "0", "#LB SHIFT1", "0", kNone}, // erased: no button number
        {6, 0x80, 0x00, 0, "1", "#LB SHIFT1", "1", kNone},
        {2, 0x85, 0x7F, 0, "6", "#LB SHIFT1", "0", kNone},
        {6, 0x49, 0x12, 1, "", "", "", 0xA6CAF0},
        {2, 0x4A, 0x00, 2, "", "", "", 0xA6CAF0},
        {6, 0x5A, 0x1B, 3, "28", "# 2-nd LB", "", 0x00FFFF},
        {6, 0x5A, 0xFF, 3, "0", "# 2-nd LB", "", 0x00FFFF},
        {6, 0x11, 0xC8, 10, "200", "Axes mask", "", 0xFFFF00}, // the mask as it is
        {2, 0x12, 0x03, 11, "3", "Axes mask", "", 0xFFFF00},
        {6, 0x13, 0x00, 12, "0", "Axes mask", "", 0xFFFF00},
        {2, 0x28, 0x44, 13, "", "", "", 0xFF80F0},
        {6, 0x38, 0x04, 14, "5", "Number of HAT, 1-4", "", 0xFFA010},
        {6, 0x3B, 0x00, 17, "1", "Number of HAT, 1-4", "", 0xFFA010},
        {2, 0x39, 0x01, 15, "", "", "", 0xFFA010}, // the Falconet shows no hat number
        {2, 0x3A, 0x01, 16, "", "", "", 0xFFA010},
        {6, 0x08, 0x02, 18, "3", "Num of pulses", "", 0xFF3070},
        {2, 0x09, 0xFF, 19, "0", "Num of pulses", "", 0xFF3070}, // 255 + 1 wraps
        {6, 0x00, 0x00, -1, "0", "#LB SHIFT1", "0", kNone},     // "---" stored: no type
        {2, 0x7F, 0x12, -1, "0", "#LB SHIFT1", "0", kNone},
        {6, 0x14, 0x12, -1, "0", "#LB SHIFT1", "0", kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " record " << std::hex << int(c.b0) << " "
                                        << int(c.b1));
        const auto cells = showPhysicalBlock(blockWith({{10, c.b0, c.b1}}), rulesOf(c.kind));
        const CellView& cell = cells[10];
        EXPECT_EQ(cell.type, c.type);
        EXPECT_TRUE(cell.typeEnabled);
        const Colour colour = c.colour == kNone ? kWindowColour : rgbColour(c.colour);
        EXPECT_EQ(cell.typeColour, colour);
        EXPECT_EQ(cell.first.text, c.first);
        EXPECT_EQ(cell.first.hint, c.hint);
        EXPECT_EQ(cell.second.text, c.second);
        // A shown field takes the type's colour; an empty one is disabled in the menu-bar colour.
        EXPECT_EQ(cell.first.colour, *c.first ? colour : kMenuBarColour);
        EXPECT_EQ(cell.second.colour, *c.second ? colour : kMenuBarColour);
        EXPECT_EQ(cell.second.hint, *c.second ? "#LB SHIFT2" : "");
        EXPECT_EQ(cells[11], cells[9]) << "the neighbours stay erased plain buttons";
    }
}

// What each type stores for its two texts; `old` is the record before (most types ignore it).
TEST(PhysicalButtons, EachTypeStoresItsRecord)
{
    struct Case {
        int kind;
        std::size_t index;
        int type;
        const char* first;
        const char* second;
        std::array<std::uint8_t, 2> old;
        std::array<std::uint8_t, 2> stored;
    };
    const Case cases[] = {
        {6, 0, 0, "5", "3", {0, 0}, {0x84, 0x02}},
        {6, 0, 0, "0", "0", {0, 0}, {0xFF, 0xFF}}, // no range check: 0 - 1 is 0xFF
        {2, 0, 0, "128", "", {0, 0}, {0xFF, 0xFF}},
        {6, 0, 0, "-2147483648", "$101", {0, 0}, {0xFF, 0x00}},
        {6, 0, 1, "9", "9", {0, 0}, {0x49, 0xFF}},
        {2, 0, 2, "", "", {0, 0}, {0x4A, 0xFF}},
        {6, 0, 13, "4", "", {0, 0}, {0x28, 0xFF}},
        {6, 0, 3, "28", "", {0, 0}, {0x5A, 0x1B}},
        {6, 0, 10, "200", "", {0, 0}, {0x11, 0xC8}}, // the mask is stored as typed
        {2, 0, 11, "256", "", {0, 0}, {0x12, 0x00}},
        {6, 0, 12, "0", "", {0, 0}, {0x13, 0x00}},
        {6, 0, 14, "1", "", {0, 0}, {0x38, 0x00}},
        {6, 0, 17, "5", "", {0, 0}, {0x3B, 0x00}}, // hat 5 is hat 1
        {2, 0, 15, "", "", {0x39, 0x00}, {0x39, 0x03}}, // Falconet: no field, 0 - 1 AND 3
        {6, 0, 18, "3", "", {0, 0}, {0x08, 0x02}},
        {2, 0, 19, "1", "", {0, 0}, {0x09, 0x00}},
        {6, 0, 20, "7", "7", {0x12, 0x34}, {0x00, 0x00}},
        {2, 0, -1, "7", "7", {0x12, 0x34}, {0x00, 0x00}}, // no selection counts as "---"
        {2, 0, 21, "7", "7", {0x12, 0x34}, {0x00, 0x00}},
        // Falconet encoders: every record carries its code and its field 1 - 1.
        {2, 24, 4, "25", "", {0, 0}, {0x60, 0x18}},
        {2, 25, 4, "97", "", {0, 0}, {0x60, 0x60}},
        {2, 7, 9, "1", "", {0, 0}, {0x65, 0x00}},
        // Kestrel32: the even record takes the code of "Enc" only, the odd one two buttons.
        {6, 24, 5, "25", "", {0x99, 0x99}, {0x61, 0x18}},
        {6, 24, 4, "25", "", {0x61, 0x05}, {0x61, 0x18}},
        {6, 24, 7, "2", "", {0x85, 0x05}, {0x85, 0x01}},
        {6, 25, 5, "26", "27", {0x61, 0x05}, {0x19, 0x1A}},
        {6, 25, 8, "0", "", {0x61, 0x05}, {0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " record " << c.index << " type " << c.type
                                        << " '" << c.first << "' '" << c.second << "'");
        Block256 block = blockWith({{static_cast<std::uint8_t>(c.index), c.old[0], c.old[1]}});
        const Block256 before = block;
        refreshPhysicalRecord(block, c.index, CellInput{c.type, c.first, c.second}, rulesOf(c.kind));
        EXPECT_EQ(block[2 * c.index], c.stored[0]);
        EXPECT_EQ(block[2 * c.index + 1], c.stored[1]);
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            if (i / 2 == c.index) continue;
            ASSERT_EQ(block[i], before[i]) << "byte " << i;
        }
    }
}

TEST(PhysicalButtons, EncoderPairsByKind)
{
    // Records 24/25 form a pair; 26 is a shift key drawn on its own.
    const Block256 kestrelBlock = blockWith({{24, 0x61, 24}, {25, 25, 26}, {26, 0x49, 0xFF}});
    const auto k = showPhysicalBlock(kestrelBlock, kestrel32());
    EXPECT_EQ(k[24], (CellView{5, true, rgbColour(0xC0DCC0),
                               {"25", rgbColour(0xC0DCC0), "Bind # 1-st Logical button"}, {}}));
    EXPECT_EQ(k[25], (CellView{5, false, rgbColour(0xC0DCC0), {"26", rgbColour(0xC0DCC0), "# 1-st LB SHIFT1"},
                               {"27", rgbColour(0xC0DCC0), "# 1-st LB SHIFT2"}}));
    EXPECT_EQ(k[26].type, 1);

    // The Falconet shows the second record's byte 0 + 1 and no field 2, without hints.
    const Block256 falconetBlock = blockWith({{24, 0x60, 24}, {25, 0x60, 25}});
    const auto f = showPhysicalBlock(falconetBlock, falconet());
    EXPECT_EQ(f[24], (CellView{4, true, rgbColour(0xC0DCC0), {"25", rgbColour(0xC0DCC0), ""}, {}}));
    EXPECT_EQ(f[25], (CellView{4, false, rgbColour(0xC0DCC0), {"97", rgbColour(0xC0DCC0), ""}, {}}));

    // The code of a pair's second record shown as the second record's own type, whatever kind.
    for (const int kind : {2, 6}) {
        SCOPED_TRACE(kind);
        const auto cells = showPhysicalBlock(blockWith({{24, 0x65, 0}, {25, 0x62, 0}}), rulesOf(kind));
        EXPECT_EQ(cells[25].type, 9) << "drawn with the first record's type";
        EXPECT_FALSE(cells[25].typeEnabled);
    }
}

TEST(PhysicalButtons, EncoderCodeOnAnOddRecordIsAPlainButton)
{
    for (const int kind : {2, 6}) {
        SCOPED_TRACE(kind);
        // Record 2 is a plain button; record 3 holds an encoder code, 4 a shift key.
        const auto cells = showPhysicalBlock(blockWith({{2, 0x81, 0xFF}, {3, 0x61, 5}, {4, 0x49, 0xFF}}),
                                             rulesOf(kind));
        EXPECT_EQ(cells[2].first.text, "2");
        EXPECT_EQ(cells[3].type, 0);
        EXPECT_TRUE(cells[3].typeEnabled);
        EXPECT_EQ(cells[3].first.text, "0");
        EXPECT_EQ(cells[3].second.text, "0");
        EXPECT_EQ(cells[4].type, 1) << "the record after it is still drawn on its own";
        EXPECT_TRUE(cells[4].typeEnabled);
    }
    // Record 127 is odd: an encoder code there never pairs, also not with a record past the block.
    const auto last = showPhysicalBlock(blockWith({{127, 0x61, 5}}), kestrel32());
    EXPECT_EQ(last[127].type, 0);
}

TEST(PhysicalButtons, LastPairShowsTheStoredBytesOfRecord127)
{
    const auto cells = showPhysicalBlock(blockWith({{126, 0x61, 9}, {127, 0x10, 0x20}}), kestrel32());
    EXPECT_EQ(cells[126].first.text, "10");
    EXPECT_EQ(cells[127].first.text, "17");
    EXPECT_EQ(cells[127].second.text, "33");
    EXPECT_FALSE(cells[127].typeEnabled);
}

/// The inputs a page holds after showing `cells`.
std::array<CellInput, kButtonCount> inputsOf(const std::array<CellView, kButtonCount>& cells)
{
    std::array<CellInput, kButtonCount> inputs;
    for (std::size_t i = 0; i < kButtonCount; ++i)
        inputs[i] = CellInput{cells[i].type, cells[i].first.text, cells[i].second.text};
    return inputs;
}

// A block of every kind of record the Kestrel32 board stores comes back unchanged from Show and
// Refresh; so does one of the Falconet's, leaving out the records it shows without their byte 1.
TEST(PhysicalButtons, ShowThenRefreshKeepsWhatTheCellsShow)
{
    const Block256 common = blockWith({{0, 0x80, 0xFF}, {1, 0x85, 0x10}, {2, 0x49, 0xFF}, {3, 0x4A, 0xFF},
                                       {4, 0x5A, 27},   {5, 0x11, 0xC8}, {6, 0x12, 0x00}, {7, 0x13, 0xFF},
                                       {8, 0x28, 0xFF}, {9, 0x08, 0x05}, {10, 0x09, 0xFE}, {11, 0x00, 0x00}});
    Block256 kestrel = common;
    for (const auto& r : std::initializer_list<std::array<std::uint8_t, 3>>{
             {12, 0x38, 0}, {13, 0x39, 1}, {14, 0x3A, 2}, {15, 0x3B, 3}, {20, 0x61, 30}, {21, 31, 32},
             {22, 0x62, 7}, {23, 0x86, 0x00}})
        std::copy(r.begin() + 1, r.end(), kestrel.begin() + 2 * r[0]);
    struct Case {
        const char* name;
        int kind;
        Block256 block;
    };
    for (const Case& c : {Case{"Kestrel32", 6, kestrel}, Case{"Falconet", 2, common}}) {
        SCOPED_TRACE(c.name);
        Block256 block = c.block;
        const auto inputs = inputsOf(showPhysicalBlock(block, rulesOf(c.kind)));
        block.fill(0x5A);
        // Even "-*-" records keep their code: start them from what was stored.
        block[44] = c.block[44];
        refreshPhysicalBlock(block, inputs, rulesOf(c.kind));
        EXPECT_EQ(block, c.block);
    }
}

TEST(PhysicalButtons, ConversionErrorStopsAtItsRecord)
{
    Block256 block;
    block.fill(0x00);
    std::array<CellInput, kButtonCount> inputs;
    inputs.fill(CellInput{1, "", ""}); // "S1" everywhere
    inputs[5] = CellInput{0, "3", "x7"};
    try {
        refreshPhysicalBlock(block, inputs, kestrel32());
        FAIL() << "no error";
    } catch (const orvex::IntConversionError& error) {
        EXPECT_STREQ(error.what(), "'x7' is not a valid integer value");
    }
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(block[2 * i], 0x49) << "record " << i << " refreshed";
    for (std::size_t i = 5; i < kButtonCount; ++i) ASSERT_EQ(block[2 * i], 0x00) << "record " << i << " kept";
}

} // namespace
