/*
 * Builds the JSON that tells a phone about the race and the seats. The pieces are appended in
 * order to a text of fixed size, with the race nested in the outer object and the boats in the
 * race. Appends are not checked one by one; `writeStateJson` looks at the text's error once at the
 * end and copies to the caller's buffer only if the whole fits.
 */
#include "phone/state_json.h"

#include "base/fixed_text.h"

#include <array>
#include <charconv>

// Every string here is one of the game's own plain words, so none needs escaping.

namespace kestrovane {
namespace {

/// The tiniest float takes 44 zeros and 17 digits.
constexpr std::size_t maxNumberLength = 72;

using StateText = FixedText<2047>;

/// The shortest digits that give the value back in double precision, and never an exponent.
void appendNumber(StateText& json, float value) {
    // Widening to double shows the float's exact neighbourhood, so 0.1 comes out as
    // 0.10000000149011612.
    std::array<char, maxNumberLength> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<double>(value),
                                       std::chars_format::fixed);
    json.append("{}", std::string_view(digits.data(), written.ptr));
}

void appendBoat(StateText& json, const SnapshotBoat& boat) {
    // Doubled braces print as one. The piece ends after "finish": because that number goes through
    // `appendNumber`.
    json.append(R"({{"place":{},"meters":{},"speed":{},"item":"{}","finish":)", boat.place, boat.meters, boat.speed,
                boat.item);
    appendNumber(json, boat.finish);
    json.append(R"(,"stroke":{},"effect":"{}"}})", boat.stroke, boat.effect);
}

std::string_view courseTag(std::uint8_t course) {
    switch (course) {
    case 0: return "alpine";
    case 1: return "swamp";
    default: return "canyon";
    }
}

void appendRace(StateText& json, const PhoneSnapshot& race) {
    json.append(R"({{"players":{},"course":"{}","length":{},"boats":[)", race.players, courseTag(race.course),
                race.length);
    for (std::size_t seat = 0; seat < phoneSeatCount; ++seat) {
        // The comma goes before each boat but the first, so the array has none trailing.
        appendBoat(json.append("{}", seat > 0 ? "," : ""), race.boats[seat]);
    }
    appendNumber(json.append(R"(],"time":)"), race.time);
    json.append(R"(,"done":{}}})", race.done);
}

} // namespace

Result<std::string_view> writeStateJson(const PhoneState& state, std::span<char> scratch) {
    const auto& [busy, race] = state;
    // The four flags are written out by hand and must stay in step with `phoneSeatCount`.
    StateText json(R"({{"phase":"{}","busy":[{},{},{},{}],"race":)", race.phaseText.view(), busy[0], busy[1], busy[2],
                   busy[3]);
    appendRace(json, race);
    json.append("}}");
    // The size is compared first because `copy` would silently cut the text to fit.
    if (failed(json.error()) || json.view().size() > scratch.size()) {
        return ErrorCode::NoSpaceLeft;
    }
    return std::string_view(scratch.data(), json.view().copy(scratch.data(), scratch.size()));
}

} // namespace kestrovane
