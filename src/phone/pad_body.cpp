/*
 * Turns a phone's comma-separated text into a `PadPacket`, all or nothing: one bad field rejects
 * the whole body. Later code relies on the ranges checked here.
 */
#include "phone/pad_body.h"

#include "base/ascii.h"
#include "phone/decimal.h"

namespace kestrovane {
namespace {

constexpr std::int64_t fullDeflection = 100;

constexpr std::int64_t strokeBit = 1;
constexpr std::int64_t useBit = 2;
constexpr std::int64_t leaveButtons = 4;

float stickAxis(std::int64_t percent) {
    // Converted before dividing, so -35 gives -0.35 where whole numbers would give 0.
    return static_cast<float>(percent) / fullDeflection;
}

} // namespace

std::optional<PadPacket> parsePadBody(std::string_view body) {
    const auto fields = splitInto<6>(body, ",");
    if (!fields) {
        return std::nullopt;
    }
    const auto seat = readDecimal((*fields)[0], 1, phoneSeatCount);
    // Starts at 1 because client 0 marks a seat that was never taken.
    const auto client = readDecimal((*fields)[1], 1, UINT32_MAX);
    const auto seq = readDecimal((*fields)[2], 1, UINT32_MAX);
    const auto x = readDecimal((*fields)[3], -fullDeflection, fullDeflection);
    const auto z = readDecimal((*fields)[4], -fullDeflection, fullDeflection);
    // 0 to 3 combine the two button bits, while 4 stands alone for leaving, so 5, a leave with
    // surge held, is rejected.
    const auto buttons = readDecimal((*fields)[5], 0, leaveButtons);
    if (!seat || !client || !seq || !x || !z || !buttons) {
        return std::nullopt;
    }
    return PadPacket{
        .seat = static_cast<std::size_t>(*seat - 1),
        .client = static_cast<std::uint32_t>(*client),
        .seq = static_cast<std::uint32_t>(*seq),
        .controls = {stickAxis(*x), stickAxis(*z), (*buttons & strokeBit) != 0, (*buttons & useBit) != 0},
        .leave = *buttons == leaveButtons,
    };
}

} // namespace kestrovane
