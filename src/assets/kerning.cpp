/*
 * Finds the kerning of two characters by binary search in a small table. Each character is first
 * reduced to an ASCII one by kernsAs, then pairKey packs the two into one number. The table must
 * be sorted by that number, which is checked at compile time.
 */
#include "assets/kerning.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace kestrovane {
namespace {

constexpr std::uint16_t pairKey(char left, char right) {
    // The left character weighs most, so keys sort by it first and then by the right one: AT is 65
    // * 256 + 84 = 16724.
    return static_cast<std::uint16_t>(left * 256 + right);
}

struct KerningPair {
    // The array of 3 holds two characters and the terminator, so a literal of another length does
    // not compile.
    constexpr KerningPair(const char (&pair)[3], std::int16_t units)
        : key(pairKey(pair[0], pair[1])), adjustment(units) {}

    std::uint16_t key;
    std::int16_t adjustment;
};

// clang-format off
constexpr KerningPair kerningPairs[] = {
    {"AT", -110}, {"AV", -140}, {"AW", -115}, {"AY", -135},
    {"F,", -150}, {"F.", -150}, {"FA", -125},
    {"LT", -115}, {"LV", -135}, {"LW", -115}, {"LY", -140},
    {"P,", -165}, {"P.", -165}, {"PA", -120},
    {"T,", -140}, {"T.", -140}, {"TA", -110}, {"Ta", -95}, {"Te", -105}, {"To", -105},
    {"Tr", -85}, {"Tu", -85}, {"Ty", -85},
    {"V,", -150}, {"V.", -150}, {"VA", -140}, {"Va", -105}, {"Ve", -110}, {"Vo", -110},
    {"W,", -120}, {"W.", -120}, {"WA", -115}, {"Wa", -85}, {"We", -90}, {"Wo", -90},
    {"Y,", -155}, {"Y.", -155}, {"YA", -135}, {"Ya", -115}, {"Ye", -120}, {"Yo", -120},
    {"f.", -45},
    {"r,", -85}, {"r.", -85},
    {"v.", -85},
    {"w.", -75},
    {"y.", -85},
};
// clang-format on
static_assert(std::size(kerningPairs) == 47 && std::ranges::is_sorted(kerningPairs, {}, &KerningPair::key));

/// Typographic punctuation kerns as its typewriter form. All else beyond ASCII kerns as a space, that is not at all.
constexpr char kernsAs(char32_t codePoint) {
    switch (codePoint) {
    case U'–':
    case U'—': return '-';
    case U'‘':
    case U'’': return '\'';
    case U'“':
    case U'”': return '"';
    case U'…': return '.';
    default: return codePoint <= U'~' ? static_cast<char>(codePoint) : ' ';
    }
}

} // namespace

int kerningUnits(char32_t left, char32_t right) {
    const std::uint16_t key = pairKey(kernsAs(left), kernsAs(right));
    const KerningPair* pair = std::ranges::lower_bound(kerningPairs, key, {}, &KerningPair::key);
    // The search yields the first key not below the wanted one, which may be another pair: AU
    // lands on AV and gives 0.
    return pair != std::end(kerningPairs) && pair->key == key ? pair->adjustment : 0;
}

} // namespace kestrovane
