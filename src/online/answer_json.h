#pragma once

#include "base/result.h"
#include "game/boat.h"

#include <optional>

namespace kestrovane {

/// The keys of a room answer, each of the right JSON type but otherwise as the server sent it.
struct AnswerFields {
    std::uint32_t course = 0;
    std::uint32_t seed = 0;
    std::uint32_t seat = 0;
    std::uint32_t humans = 0;
    std::uint32_t round = 0;
    std::uint32_t frame = 0;
    PerBoat<std::uint32_t> inputs{};
    PerBoat<bool> players{};
    std::string_view code;
    std::optional<std::string_view> token;
    std::string_view phase;
    std::string_view snapshot;
};

constexpr std::size_t maxAnswerBytes = 16384;

/// Room for an answer and the zeros after it: the reader takes in a whole UTF-8 sequence before it judges it.
using AnswerScratch = std::array<char, maxAnswerBytes + 4>;

/// The texts of the result lie in `scratch`. Fails with `UnexpectedToken`, `DuplicateField`, `MissingField` or
/// `NoSpaceLeft`.
Result<AnswerFields> readAnswerFields(std::string_view json, AnswerScratch& scratch);

} // namespace kestrovane
