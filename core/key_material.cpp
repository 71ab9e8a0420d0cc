/*
 * Reads key-material text into a constant and an ordered list of word alterations, and turns that
 * material into a derivation key. Parsing cuts comments at '#', splits each line into
 * blank-separated tokens and accepts only a constant or an alteration; the first bad line ends the
 * parse. The key packs the constant into four little-endian words, applies each alteration to its
 * word and unpacks the leading bytes.
 */
#include "core/key_material.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace orvex {

namespace {

// The constant's 16 bytes make four 32-bit words, so alteration word numbers must stay below this.
constexpr std::size_t kWordCount = 4;

struct OperationName {
    std::string_view name;
    KeyMaterial::Operation operation;
};
constexpr OperationName kOperations[] = {
    {"xor", KeyMaterial::Operation::Xor},
    {"add", KeyMaterial::Operation::Add},
    {"sub", KeyMaterial::Operation::Subtract},
    {"rotl", KeyMaterial::Operation::RotateLeft},
    {"rotr", KeyMaterial::Operation::RotateRight},
};

bool isRotation(KeyMaterial::Operation operation)
{
    using Operation = KeyMaterial::Operation;
    return operation == Operation::RotateLeft || operation == Operation::RotateRight;
}

// Add and subtract wrap modulo 2^32; readAlteration limits rotation counts to 1..31.
std::uint32_t apply(std::uint32_t word, const KeyMaterial::Alteration& alteration)
{
    const std::uint32_t operand = alteration.operand;
    switch (alteration.operation) {
    case KeyMaterial::Operation::Xor:
        return word ^ operand;
    case KeyMaterial::Operation::Add:
        return word + operand;
    case KeyMaterial::Operation::Subtract:
        return word - operand;
    case KeyMaterial::Operation::RotateLeft:
        return std::rotl(word, static_cast<int>(operand));
    case KeyMaterial::Operation::RotateRight:
        return std::rotr(word, static_cast<int>(operand));
    }
    return word;
}

// Splits on runs of spaces, tabs and carriage returns, so CRLF line ends and repeated blanks give
// no empty tokens: "  a  b" gives "a" and "b".
std::vector<std::string_view> tokensOf(std::string_view line)
{
    std::vector<std::string_view> tokens;
    constexpr std::string_view kBlanks = " \t\r";
    std::size_t at = line.find_first_not_of(kBlanks);
    while (at != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kBlanks, at);
        tokens.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return tokens;
}

/// The whole of `text` as a number of `base`; none when anything else is in it.
template <class Number>
std::optional<Number> numberOf(std::string_view text, int base)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // Rejects anything after the number, so "1f" read in base 10 fails instead of giving 1; a
    // leading blank also fails because from_chars stops at once.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint8_t> hexByte(std::string_view text)
{
    // Exactly two digits, so "7" and "007" are refused even though they fit a byte.
    return text.size() == 2 ? numberOf<std::uint8_t>(text, 16) : std::nullopt;
}

/// Eight hexadecimal digits, with or without "0x" in front.
std::optional<std::uint32_t> hexWord(std::string_view text)
{
    // The prefix is dropped only from a ten-character token, so "0x1234" is refused as too short.
    if (text.size() == 10 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    return text.size() == 8 ? numberOf<std::uint32_t>(text, 16) : std::nullopt;
}

/// Why `tokens` (after "alter") are not an alteration; empty when they are one, stored in `out`.
std::string readAlteration(const std::vector<std::string_view>& tokens, KeyMaterial::Alteration& out)
{
    if (tokens.size() != 4)
        return "an alteration reads \"alter WORD OPERATION OPERAND\"";
    const auto word = numberOf<unsigned>(tokens[1], 10);
    if (!word || *word >= kWordCount)
        return "the word number must be 0, 1, 2 or 3";
    const auto* found = std::find_if(std::begin(kOperations), std::end(kOperations),
                                     [&](const OperationName& o) { return o.name == tokens[2]; });
    if (found == std::end(kOperations))
        return "unknown operation \"" + std::string(tokens[2]) + "\" (xor, add, sub, rotl or rotr)";
    std::optional<std::uint32_t> operand;
    // Rotations take a decimal bit count and the other operations take a hexadecimal word, so "add
    // 1" is refused and must be written "add 00000001".
    if (isRotation(found->operation)) {
        operand = numberOf<std::uint32_t>(tokens[3], 10);
        if (!operand || *operand < 1 || *operand > 31)
            return "a rotation takes a bit count from 1 to 31";
    } else {
        operand = hexWord(tokens[3]);
        if (!operand)
            return "the operand must be 8 hexadecimal digits";
    }
    out = {static_cast<std::uint8_t>(*word), found->operation, *operand};
    return {};
}

} // namespace

DerivationKey KeyMaterial::derivationKey() const
{
    std::array<std::uint32_t, kWordCount> words{};
    // Byte i lands in word i / 4 at bit 8 * (i % 4): bytes 01 02 03 04 make word 0 equal
    // 0x04030201.
    for (std::size_t i = 0; i < constant.size(); ++i)
        words[i / 4] |= static_cast<std::uint32_t>(constant[i]) << (8 * (i % 4));
    // Alterations of the same word build on each other in file order, so swapping two lines can
    // change the key.
    for (const Alteration& alteration : alterations)
        words[alteration.word] = apply(words[alteration.word], alteration);
    DerivationKey key{};
    // Only the first key.size() bytes are taken back out, in the same little-endian order.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return key;
}

KeyMaterialParse parseKeyMaterial(std::string_view text)
{
    KeyMaterial material;
    bool haveConstant = false;
    std::size_t lineNumber = 0;
    // Every line is counted, blank and comment-only ones too, so the reported number matches the
    // line in an editor.
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        line = line.substr(0, line.find('#'));
        const auto tokens = tokensOf(line);
        if (tokens.empty())
            continue;

        std::string problem;
        if (tokens[0] == "constant") {
            // A wrong token count is caught before the byte loop, whose problem.empty() test then
            // skips every byte.
            if (haveConstant)
                problem = "a second constant";
            else if (tokens.size() != 1 + material.constant.size())
                problem = "the constant must be 16 bytes";
            for (std::size_t i = 0; problem.empty() && i < material.constant.size(); ++i) {
                const auto byte = hexByte(tokens[1 + i]);
                if (!byte)
                    problem = "\"" + std::string(tokens[1 + i]) +
                              "\" is not a byte of two hexadecimal digits";
                else
                    material.constant[i] = *byte;
            }
            haveConstant = true;
        } else if (tokens[0] == "alter") {
            KeyMaterial::Alteration alteration;
            problem = readAlteration(tokens, alteration);
            if (problem.empty())
                material.alterations.push_back(alteration);
        } else {
            problem = "unknown entry \"" + std::string(tokens[0]) + "\"";
        }
        // The first faulty line ends the parse; no partly read material is returned.
        if (!problem.empty())
            return {std::nullopt, "line " + std::to_string(lineNumber) + ": " + problem};
    }
    if (!haveConstant)
        return {std::nullopt, "no constant line"};
    return {std::move(material), {}};
}

} // namespace orvex
