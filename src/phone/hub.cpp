#include "phone/hub.h"

#include <mutex>

namespace kestrovane {

PadControls takeSeatControls(PhoneHub& hub, std::size_t seat, std::int64_t nowMs) {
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

} // namespace kestrovane
