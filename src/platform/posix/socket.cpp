/*
 * Implements IPv4 TCP sockets over the Linux calls. A listener is opened non-blocking, bound and
 * asked for its real address; accepted connections then move bytes through receiveBytes and
 * sendBytes, with pollSockets telling when to try. Descriptors are stored plus one, and
 * descriptorOf and socketOf are the only places that convert. System errors are read from errno
 * right after the failing call and sorted into the few outcomes that a caller can act on.
 */
#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <utility>

namespace kestrovane {
namespace {

int descriptorOf(Socket socket) {
    return static_cast<int>(socket.id) - 1;
}

Socket socketOf(int descriptor) {
    // Descriptor 0 becomes id 1, while a failed call's -1 converts to the largest unsigned value
    // and wraps to 0, the empty socket.
    return {static_cast<std::uintptr_t>(descriptor) + 1};
}

SocketAddress addressOf(const sockaddr_in& address) {
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

bool switchOn(Socket socket, int level, int option) {
    const int on = 1;
    return setsockopt(descriptorOf(socket), level, option, &on, sizeof on) == 0;
}

ErrorCode mapSocketError(int error) {
    switch (error) {
    case EACCES: return ErrorCode::AccessDenied;
    case EAFNOSUPPORT: return ErrorCode::AddressFamilyUnsupported;
    case EADDRINUSE: return ErrorCode::AddressInUse;
    case EADDRNOTAVAIL: return ErrorCode::AddressNotAvailable;
    case ENOBUFS:
    case ENOMEM: return ErrorCode::SystemResources;
    default: return ErrorCode::Unexpected;
    }
}

// Separates errors that concern one connection from a shortage that may pass and from a listener
// that is of no more use. An error not listed counts as the last.
AcceptStatus classifyAcceptError(int error) {
    switch (error) {
    case EAGAIN:
    case EINTR:
    case EINPROGRESS:
    // Linux hands over the network error of a connection that died in the queue, and a firewall's refusal of one.
    case ECONNABORTED:
    case ECONNRESET:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENONET:
    case ENOPROTOOPT:
    case EOPNOTSUPP:
    case EPERM:
    case EPROTO:
    case ETIMEDOUT: return AcceptStatus::nobodyWaiting;
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM: return AcceptStatus::outOfResources;
    default: return AcceptStatus::listenerBroken;
    }
}

ErrorCode listenOn(Listener& listener, std::uint16_t port) {
    const int descriptor = descriptorOf(listener.socket);
    // The address field is left zero, which means every interface. The port goes in network byte
    // order.
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(port)};
    // Both the size passed in and the size that getsockname writes back.
    socklen_t length = sizeof address;
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    // The server closes first, so the port lingers in TIME_WAIT; without this a quick restart finds it taken.
    if (!switchOn(listener.socket, SOL_SOCKET, SO_REUSEADDR) || bind(descriptor, name, length) != 0 ||
        listen(descriptor, listenBacklog) != 0 || getsockname(descriptor, name, &length) != 0) {
        return mapSocketError(errno);
    }
    // Read back from the system because port 0 lets it choose; the caller finds the chosen port
    // here.
    listener.address = addressOf(address);
    return ErrorCode::None;
}

Transfer transferOf(ssize_t result) {
    if (result >= 0) {
        return {TransferStatus::moved, static_cast<std::size_t>(result)};
    }
    // An interrupted call moved nothing and can simply be repeated, so it is reported like a
    // socket that is not ready.
    return {errno == EAGAIN || errno == EINTR ? TransferStatus::wouldBlock : TransferStatus::broken};
}

} // namespace

Result<Listener> openListener(std::uint16_t port) {
    Listener listener = {socketOf(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP))};
    // The error is taken from errno before closeListener runs, since closing may overwrite it.
    // When socket itself failed, the listener is empty and closing it does nothing.
    if (const ErrorCode error = listener.socket ? listenOn(listener, port) : mapSocketError(errno); failed(error)) {
        closeListener(listener);
        return error;
    }
    return listener;
}

void closeListener(Listener& listener) {
    closeSocket(listener.socket);
}

Accepted acceptConnection(const Listener& listener) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const Socket socket =
        socketOf(accept4(descriptorOf(listener.socket), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC));
    if (!socket) {
        return {classifyAcceptError(errno)};
    }
    switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    return {AcceptStatus::accepted, socket, addressOf(peer)};
}

void closeSocket(Socket& socket) {
    if (socket) {
        // Empties the caller's handle before closing, so a second call cannot close a descriptor
        // number that has since been reused.
        close(descriptorOf(std::exchange(socket, {})));
    }
}

bool setNonBlocking(Socket socket) {
    return fcntl(descriptorOf(socket), F_SETFL, O_NONBLOCK) == 0;
}

Transfer receiveBytes(Socket socket, std::span<char> buffer) {
    const ssize_t result = recv(descriptorOf(socket), buffer.data(), buffer.size(), 0);
    // A result of 0 means that the peer has finished sending. An empty buffer would give 0 as
    // well, which is why one is not allowed.
    return result == 0 ? Transfer{TransferStatus::peerClosed} : transferOf(result);
}

Transfer sendBytes(Socket socket, std::string_view bytes) {
    return transferOf(send(descriptorOf(socket), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

bool pollSockets(std::span<PollEntry> entries, int timeoutMs) {
    std::array<pollfd, maxPollEntries> set;
    assert(entries.size() <= set.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [read, write] = entries[i].interest;
        // Leaves revents at zero. An entry without any interest is still watched, as poll reports
        // hang-ups and errors unasked.
        set[i] = {descriptorOf(entries[i].socket), static_cast<short>((read ? POLLIN : 0) | (write ? POLLOUT : 0))};
    }
    const bool anyReady = poll(set.data(), entries.size(), timeoutMs) > 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto reported = [&](int events) { return (set[i].revents & events) != 0; };
        entries[i].ready = {reported(POLLIN), reported(POLLOUT), reported(POLLHUP), reported(POLLERR | POLLNVAL)};
    }
    return anyReady;
}

} // namespace kestrovane
