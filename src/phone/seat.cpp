/*
 * Tracks one seat's owner, their latest controls and the presses the game has not yet seen.
 * Packets come in through `applyPadPacket` and leave as one frame's controls through
 * `takeControls`; how long the owner has been silent decides whether either still counts.
 */
#include "phone/seat.h"

#include <utility>

namespace kestrovane {
namespace {

bool heardWithin(const SeatSlot& seat, std::int64_t spanMs, std::int64_t nowMs) {
    // Without the client check, a zeroed seat would seem just heard while `nowMs` is small.
    return seat.client != 0 && nowMs - seat.lastMs < spanMs;
}

void storePacket(SeatSlot& seat, const PadPacket& packet, std::int64_t nowMs) {
    seat.lastMs = nowMs;
    seat.client = packet.client;
    seat.seq = packet.seq;
    // Compared with the previous controls, so this must come before `held` is overwritten. A
    // button down over several packets latches once.
    seat.strokeLatch |= packet.controls.stroke && !seat.held.stroke;
    seat.useLatch |= packet.controls.use && !seat.held.use;
    seat.held = packet.controls;
}

} // namespace

bool isSeatBusy(const SeatSlot& seat, std::int64_t nowMs) {
    return heardWithin(seat, seatHeldMs, nowMs);
}

bool applyPadPacket(SeatSlot& seat, const PadPacket& packet, std::int64_t nowMs) {
    const bool fromOwner = packet.client == seat.client;
    if (!fromOwner && isSeatBusy(seat, nowMs)) {
        return false;
    }
    // After number 17, another 17 or a late 16 changes nothing and does not even refresh `lastMs`.
    if (fromOwner && packet.seq <= seat.seq) {
        return true;
    }
    if (!packet.leave) {
        // After 400 ms of silence the slot starts afresh: old latches are dropped, and a button
        // that is down counts as a new press.
        if (!heardWithin(seat, seatFreshMs, nowMs)) {
            seat = {};
        }
        storePacket(seat, packet, nowMs);
    } else if (fromOwner) {
        // The numbers stay, so that a packet which the leave overtook cannot take the seat back.
        seat = {.lastMs = nowMs - seatHeldMs, .client = packet.client, .seq = packet.seq};
    }
    return true;
}

SeatControls takeControls(SeatSlot& seat, std::int64_t nowMs) {
    if (!heardWithin(seat, seatFreshMs, nowMs)) {
        return {};
    }
    SeatControls taken{.controls = seat.held,
                       .strokePressed = std::exchange(seat.strokeLatch, false),
                       .usePressed = std::exchange(seat.useLatch, false)};
    taken.controls.stroke |= taken.strokePressed;
    taken.controls.use |= taken.usePressed;
    return taken;
}

} // namespace kestrovane
