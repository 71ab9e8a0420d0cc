#pragma once
// The button pages of the Falconet controller and the Kestrel32 board, without widgets. Each
// board keeps two blocks of 128 two-byte records: the physical buttons (what each of the 128
// inputs is and which logical button it drives) and the logical buttons (what the computer is
// told when a logical button is active). A page shows every record as one cell: a type list and
// two value edits. The codecs turn a block into the cells' looks (CellView) and a cell's type and
// texts (CellInput) back into its record. What differs between the two board kinds is data: the
// item lists and a few storage rules, kept per kind in ButtonRules.
#include "core/field_engine.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace orvex::buttons {

inline constexpr std::size_t kButtonCount = 128;
inline constexpr std::size_t kRecordSize = 2;
inline constexpr std::size_t kBlockSize = kButtonCount * kRecordSize;

using Block = std::span<std::uint8_t, kBlockSize>;
using ConstBlock = std::span<const std::uint8_t, kBlockSize>;

/// A background colour: the system's window or menu-bar colour, or a fixed RGB value.
struct Colour {
    enum class Source : std::uint8_t { Window, MenuBar, Rgb };
    Source source = Source::Window;
    std::uint32_t rgb = 0; ///< 0xRRGGBB, for Source::Rgb only

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWindowColour{Colour::Source::Window, 0};
inline constexpr Colour kMenuBarColour{Colour::Source::MenuBar, 0};
constexpr Colour rgbColour(std::uint32_t rgb) { return Colour{Colour::Source::Rgb, rgb}; }

/// One value edit of a cell. An edit with an empty text shows nothing and is disabled.
struct FieldView {
    std::string text;              ///< decimal number, or empty
    Colour colour = kMenuBarColour;
    std::string hint;              ///< UTF-8; empty: no hint shown

    bool enabled() const { return !text.empty(); }
    friend bool operator==(const FieldView&, const FieldView&) = default;
};

/// One cell as its page shows it.
struct CellView {
    int type = -1;           ///< item index of the type list; -1: no item selected
    bool typeEnabled = true; ///< false only for the second cell of an encoder pair
    Colour typeColour = kWindowColour;
    FieldView first;
    FieldView second;

    friend bool operator==(const CellView&, const CellView&) = default;
};

/// What a cell holds when it is written back: the selected item and the two edits' texts.
struct CellInput {
    int type = -1;      ///< selected item; -1 (or an index past the kind's items): none
    std::string first;  ///< UTF-8; empty counts as 0
    std::string second;
};

/// How a kind stores the two records of a rotary encoder.
enum class EncoderStorage : std::uint8_t {
    CodeInBoth,      ///< both records: the encoder's code, then its first logical button - 1
    ButtonsInSecond, ///< first record: code and button - 1; second: two logical buttons - 1
};

/// How one board kind stores and shows its physical-button records.
struct PhysicalRules {
    fields::ValueList types;  ///< the 21 items of the type list
    EncoderStorage encoder;
    bool hatNumberShown;      ///< hat records show and store a hat number in field 1
};

/// How one board kind shows its logical-button records.
struct LogicalRules {
    fields::ValueList types; ///< "But", "Kbd" and, where the board has it, "Ms"
};

/// The button pages of one board kind.
struct ButtonRules {
    PhysicalRules physical;
    LogicalRules logical;
};

/// The button rules of device kind `kind`; nullptr for a kind without button pages.
const ButtonRules* buttonRules(int kind);

/// The integer of an edit text: empty counts as 0, anything else goes through StrToInt.
/// Throws IntConversionError.
std::int32_t cellValue(const std::string& text);

/// The byte a field stores for its number `value` + `offset`: the low 8 bits, whatever the value.
std::uint8_t storedByte(std::int32_t value, int offset);

/// The decimal text of a shown value.
std::string valueText(std::uint8_t value);

} // namespace orvex::buttons
