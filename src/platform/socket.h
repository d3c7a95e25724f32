#pragma once

#include "base/result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// TCP over IPv4, as much of it as a server needs. Only `pollSockets` ever blocks, and no socket is inherited by a
// child process.

namespace kestrovane {

struct Socket {
    /// The system's handle plus one. Every system spells "no socket" as all ones, so a zeroed record holds none.
    std::uintptr_t id = 0;

    explicit operator bool() const { return id != 0; }
};

/// In host byte order.
struct SocketAddress {
    std::uint32_t ip = 0;
    std::uint16_t port = 0;
};

struct Listener {
    Socket socket;
    SocketAddress address;
};

constexpr int listenBacklog = 16;

/// Listens on `port` of every interface and shares it with no other listener; port 0 takes any free one. Fails with
/// `AccessDenied`, `AddressFamilyUnsupported`, `AddressInUse`, `AddressNotAvailable`, `SystemResources` or
/// `Unexpected`.
Result<Listener> openListener(std::uint16_t port);

/// Leaves `listener` empty, and does nothing to one that is.
void closeListener(Listener& listener);

enum class AcceptStatus : std::uint8_t {
    accepted,
    nobodyWaiting,  ///< The queue was empty, or the connection died in it.
    outOfResources, ///< Worth another try in a moment.
    listenerBroken,
};

struct Accepted {
    AcceptStatus status = AcceptStatus::nobodyWaiting;
    Socket socket;
    SocketAddress peer;
};

/// Takes the next waiting connection, set to send small writes without delay.
Accepted acceptConnection(const Listener& listener);

/// Leaves `socket` empty, and does nothing to one that is.
void closeSocket(Socket& socket);

bool setNonBlocking(Socket socket);

enum class TransferStatus : std::uint8_t { moved, wouldBlock, peerClosed, broken };

struct Transfer {
    TransferStatus status = TransferStatus::moved;
    std::size_t bytes = 0;
};

/// Fills the front of `buffer`, which must not be empty, with what has arrived.
Transfer receiveBytes(Socket socket, std::span<char> buffer);

/// Sends as much of `bytes` as the system takes. A vanished peer is `broken`, never a signal.
Transfer sendBytes(Socket socket, std::string_view bytes);

struct Interest {
    bool read = false;
    bool write = false;
};

struct Readiness {
    bool readable = false;
    bool writable = false;
    bool hungUp = false;
    bool broken = false;

    bool any() const { return readable || writable || hungUp || broken; }
};

struct PollEntry {
    Socket socket;
    Interest interest;
    Readiness ready;
};

constexpr std::size_t maxPollEntries = 65;

/// Waits until one of 1 to `maxPollEntries` sockets is ready and fills in every `ready`. False on time-out or failure.
bool pollSockets(std::span<PollEntry> entries, int timeoutMs);

} // namespace kestrovane
