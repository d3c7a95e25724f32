#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Who holds a seat and what their thumbs are doing. Times are `monotonicMs`; locking is the hub's business.

namespace kestrovane {

constexpr std::size_t phoneSeatCount = 4;

template <typename Value>
using PerPhoneSeat = std::array<Value, phoneSeatCount>;

constexpr std::int64_t seatFreshMs = 400; ///< A phone silent this long no longer steers.
constexpr std::int64_t seatHeldMs = 2000; ///< A phone silent this long loses its seat to whoever asks.

struct PadControls {
    float x = 0;         ///< -1 left to 1 right.
    float z = 0;         ///< -1 full forward to 1 back.
    bool stroke = false; ///< The surge button.
    bool use = false;    ///< The item button.

    bool operator==(const PadControls&) const = default;
};

/// One frame's worth of a seat.
struct SeatControls {
    PadControls controls;       ///< As held, with a press since the last frame counted as held.
    bool strokePressed = false; ///< The surge button went down since the last frame, whether or not it is up again.
    bool usePressed = false;

    bool operator==(const SeatControls&) const = default;
};

/// What a phone sends about ten times a second.
struct PadPacket {
    std::size_t seat = 0;     ///< From 0.
    std::uint32_t client = 0; ///< The phone's own random number, never 0.
    std::uint32_t seq = 0;    ///< Rises with every packet of that phone.
    PadControls controls;
    bool leave = false;
};

struct SeatSlot {
    std::int64_t lastMs = 0;  ///< When the owner was last heard.
    std::uint32_t client = 0; ///< 0 until the seat is first taken.
    std::uint32_t seq = 0;
    PadControls held;
    // A press is kept until the game has seen it, however soon the button came up again.
    bool strokeLatch = false;
    bool useLatch = false;
};

/// Whether a phone holds the seat against others.
bool isSeatBusy(const SeatSlot& seat, std::int64_t nowMs);

/// False, with the seat untouched, when another phone holds it. Late and repeated packets pass but change nothing.
bool applyPadPacket(SeatSlot& seat, const PadPacket& packet, std::int64_t nowMs);

/// The controls for one frame, which uses up the latched presses. A stale seat gives none and keeps its latches.
SeatControls takeControls(SeatSlot& seat, std::int64_t nowMs);

} // namespace kestrovane
