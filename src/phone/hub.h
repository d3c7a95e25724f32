#pragma once

#include "phone/hub_lock.h"
#include "phone/seat.h"
#include "phone/snapshot.h"
#include "platform/socket.h"
#include "platform/thread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kestrovane {

/// All that the game's thread and the phone server's thread share. It starts as zeros and must not move.
struct PhoneHub {
    bool running = false; ///< Main thread only. Stays set until `stopPhoneServer`, even if the server gave up.
    Thread serverThread;
    Listener listener;
    std::atomic<bool> stopRequested = false;

    HubLock hubLock; ///< Guards the rest.
    PerPhoneSeat<SeatSlot> seats;
    PhoneSnapshot snapshot;
};

// The game's side. Each takes the lock for one copy, and `nowMs` is `monotonicMs`.

/// A seat's controls for this frame, with any press since the last one. None once its phone has gone quiet.
SeatControls takeSeatControls(PhoneHub& hub, std::size_t seat, std::int64_t nowMs);

bool isSeatConnected(PhoneHub& hub, std::size_t seat, std::int64_t nowMs);

void publishSnapshot(PhoneHub& hub, const PhoneSnapshot& snapshot);

// The server's side.

/// What a phone is told.
struct PhoneState {
    PerPhoneSeat<bool> busy{};
    PhoneSnapshot snapshot;
};

/// Applies the packet, if there is one, and copies the state that results, in one hold of the lock. Nothing when
/// another phone holds the packet's seat.
std::optional<PhoneState> exchangeWithHub(PhoneHub& hub, const std::optional<PadPacket>& packet, std::int64_t nowMs);

} // namespace kestrovane
