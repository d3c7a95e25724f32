/*
 * Carries controls from the phone server's thread to the game's and race state the other way. Each
 * function holds the hub's one lock for its whole body and hands over copies, so neither side sees
 * a half-written seat or snapshot.
 */
#include "phone/hub.h"

#include <mutex>

namespace kestrovane {

SeatControls takeSeatControls(PhoneHub& hub, std::size_t seat, std::int64_t nowMs) {
    const std::lock_guard held(hub.hubLock);
    return takeControls(hub.seats[seat], nowMs);
}

bool isSeatConnected(PhoneHub& hub, std::size_t seat, std::int64_t nowMs) {
    const std::lock_guard held(hub.hubLock);
    return isSeatBusy(hub.seats[seat], nowMs);
}

void publishSnapshot(PhoneHub& hub, const PhoneSnapshot& snapshot) {
    const std::lock_guard held(hub.hubLock);
    hub.snapshot = snapshot;
}

std::optional<PhoneState> exchangeWithHub(PhoneHub& hub, const std::optional<PadPacket>& packet, std::int64_t nowMs) {
    const std::lock_guard held(hub.hubLock);
    // The seat is used as an index unchecked, so it must be below `phoneSeatCount`, as
    // `parsePadBody` ensures.
    if (packet && !applyPadPacket(hub.seats[packet->seat], *packet, nowMs)) {
        return std::nullopt;
    }
    // Copied after the packet is applied, so the answer already shows the seat it took or left.
    PhoneState state = {.snapshot = hub.snapshot};
    for (std::size_t seat = 0; seat < phoneSeatCount; ++seat) {
        state.busy[seat] = isSeatBusy(hub.seats[seat], nowMs);
    }
    return state;
}

} // namespace kestrovane
