#include "platform/socket.h"

#include <winsock2.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <climits>
#include <utility>

namespace kestrovane {
namespace {

SOCKET handleOf(Socket socket) {
    return socket.id - 1;
}

SocketAddress addressOf(const sockaddr_in& address) {
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

int cappedLength(std::size_t length) {
    return static_cast<int>(std::min<std::size_t>(length, INT_MAX));
}

template <typename Value>
bool setOption(SOCKET handle, int level, int option, Value value) {
    return setsockopt(handle, level, option, reinterpret_cast<const char*>(&value), sizeof value) == 0;
}

bool takeWinsockReference() {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

/// The process keeps a reference for good, so that no listener's clean-up can pull Winsock from under other sockets.
/// Two threads that race here merely keep two.
bool ensureWinsock() {
    static std::atomic<bool> started = false;
    if (!started && takeWinsockReference()) {
        started = true;
    }
    return started;
}

ErrorCode mapSocketError(int error) {
    switch (error) {
    case WSAEACCES: return ErrorCode::AccessDenied;
    case WSAEAFNOSUPPORT: return ErrorCode::AddressFamilyUnsupported;
    case WSAEADDRINUSE: return ErrorCode::AddressInUse;
    case WSAEADDRNOTAVAIL: return ErrorCode::AddressNotAvailable;
    case WSAENOBUFS: return ErrorCode::SystemResources;
    default: return ErrorCode::Unexpected;
    }
}

AcceptStatus classifyAcceptError(int error) {
    switch (error) {
    case 0:
    case WSAEINTR:
    case WSAEWOULDBLOCK:
    case WSAEINPROGRESS:
    // A connection that died in the queue. Wine calls one that was reset "not connected".
    case WSAECONNABORTED:
    case WSAECONNRESET:
    case WSAENOTCONN:
    case WSAETIMEDOUT: return AcceptStatus::nobodyWaiting;
    case WSAEMFILE:
    case WSAENOBUFS:
    case WSATRY_AGAIN: return AcceptStatus::outOfResources;
    default: return AcceptStatus::listenerBroken;
    }
}

/// Keeps the handle from child processes. For an invalid one the last error is left as it was.
Socket adopt(SOCKET handle) {
    if (handle != INVALID_SOCKET) {
        SetHandleInformation(reinterpret_cast<HANDLE>(handle), HANDLE_FLAG_INHERIT, 0);
    }
    return {handle + 1};
}

Socket createSocket() {
    const SOCKET handle =
        WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    // Some providers refuse the inheritance flag; asking again is pointless only when the family or memory is lacking.
    const bool retry =
        handle == INVALID_SOCKET && WSAGetLastError() != WSAENOBUFS && WSAGetLastError() != WSAEAFNOSUPPORT;
    return adopt(retry ? socket(AF_INET, SOCK_STREAM, IPPROTO_TCP) : handle);
}

ErrorCode listenOn(Listener& listener, std::uint16_t port) {
    const SOCKET handle = handleOf(listener.socket);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(port)};
    int length = sizeof address;
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    if (!setOption(handle, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, 1) || bind(handle, name, length) != 0 ||
        listen(handle, listenBacklog) != 0 || getsockname(handle, name, &length) != 0) {
        return mapSocketError(WSAGetLastError());
    }
    listener.address = addressOf(address);
    return address.sin_family == AF_INET && setNonBlocking(listener.socket) ? ErrorCode::None : ErrorCode::Unexpected;
}

Transfer transferOf(int result) {
    if (result != SOCKET_ERROR) {
        return {TransferStatus::moved, static_cast<std::size_t>(result)};
    }
    return {WSAGetLastError() == WSAEWOULDBLOCK ? TransferStatus::wouldBlock : TransferStatus::broken};
}

} // namespace

Result<Listener> openListener(std::uint16_t port) {
    if (!ensureWinsock() || !takeWinsockReference()) {
        return ErrorCode::SystemResources;
    }
    Listener listener = {createSocket()};
    const ErrorCode error = listener.socket ? listenOn(listener, port) : mapSocketError(WSAGetLastError());
    if (failed(error)) {
        closeSocket(listener.socket);
        WSACleanup();
        return error;
    }
    return listener;
}

void closeListener(Listener& listener) {
    if (listener.socket) {
        closeSocket(listener.socket);
        WSACleanup();
    }
}

Accepted acceptConnection(const Listener& listener) {
    sockaddr_in peer{};
    int length = sizeof peer;
    const Socket socket = setNonBlocking(listener.socket)
                              ? adopt(accept(handleOf(listener.socket), reinterpret_cast<sockaddr*>(&peer), &length))
                              : Socket();
    if (!socket) {
        return {classifyAcceptError(WSAGetLastError())};
    }
    setOption(handleOf(socket), IPPROTO_TCP, TCP_NODELAY, 1);
    return {AcceptStatus::accepted, socket, addressOf(peer)};
}

void closeSocket(Socket& socket) {
    const SOCKET handle = handleOf(std::exchange(socket, {}));
    // A non-blocking socket that is set to linger refuses to close while data is unsent.
    if (handle != INVALID_SOCKET && closesocket(handle) != 0 && WSAGetLastError() == WSAEWOULDBLOCK) {
        setOption(handle, SOL_SOCKET, SO_LINGER, linger{});
        closesocket(handle);
    }
}

bool setNonBlocking(Socket socket) {
    u_long on = 1;
    return socket && ensureWinsock() && ioctlsocket(handleOf(socket), FIONBIO, &on) == 0;
}

Transfer receiveBytes(Socket socket, std::span<char> buffer) {
    const int result = recv(handleOf(socket), buffer.data(), cappedLength(buffer.size()), 0);
    return result == 0 ? Transfer{TransferStatus::peerClosed} : transferOf(result);
}

Transfer sendBytes(Socket socket, std::string_view bytes) {
    return transferOf(send(handleOf(socket), bytes.data(), cappedLength(bytes.size()), 0));
}

bool pollSockets(std::span<PollEntry> entries, int timeoutMs) {
    std::array<WSAPOLLFD, maxPollEntries> set;
    assert(entries.size() <= set.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [read, write] = entries[i].interest;
        set[i] = {handleOf(entries[i].socket), static_cast<SHORT>((read ? POLLRDNORM : 0) | (write ? POLLWRNORM : 0))};
    }
    const bool anyReady = ensureWinsock() && WSAPoll(set.data(), static_cast<ULONG>(entries.size()), timeoutMs) > 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto reported = [&](int events) { return (set[i].revents & events) != 0; };
        entries[i].ready = {reported(POLLRDNORM), reported(POLLWRNORM), reported(POLLHUP),
                            reported(POLLERR | POLLNVAL)};
    }
    return anyReady;
}

} // namespace kestrovane
