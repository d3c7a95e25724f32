/*
 * Starts and stops the thread that serves phones. Starting opens the listener, resets the shared
 * state and only then creates the thread; stopping raises the flag, joins the thread and only then
 * closes the listener it was using. `running` links the two, refusing a second start until a stop.
 */
#include "phone/phone_server.h"

#include "phone/endpoint.h"
#include "phone/http/server.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace kestrovane {
namespace {

void phoneServerThread(void* argument) {
    PhoneHub& hub = *static_cast<PhoneHub*>(argument);
    const auto answer = [&hub](std::string_view request, std::span<char> scratch) {
        return handlePhoneRequest(hub, request, scratch, monotonicMs());
    };
    // Giving up is only logged here. `running` stays set, so `stopPhoneServer` still joins the
    // thread and closes the listener.
    if (const ErrorCode error = runServer(hub.listener, {}, answer, hub.stopRequested); failed(error)) {
        logWarning("Kestrovane controller server stopped ({})", errorName(error));
    }
}

ErrorCode startServing(PhoneHub& hub, const Listener& listener) {
    hub.listener = listener;
    // Without this a server started after a stop would end at once. The seats and snapshot are
    // reset without the lock because the server's thread does not exist yet.
    hub.stopRequested = false;
    hub.seats = {};
    hub.snapshot = {};
    const Result<Thread> thread = startThread(phoneServerThread, &hub, threadStackBytes);
    if (!thread) {
        // `running` is still false, so `stopPhoneServer` would return early and never close it.
        closeListener(hub.listener);
        return thread.error();
    }
    hub.serverThread = *thread;
    hub.running = true;
    return ErrorCode::None;
}

ErrorCode tryToStart(PhoneHub& hub, std::uint16_t port) {
    if (hub.running) {
        return ErrorCode::AlreadyRunning;
    }
    const Result<Listener> listener = openListener(port);
    return listener ? startServing(hub, *listener) : listener.error();
}

void logPhoneUnavailable(ErrorCode error) {
    logError("Phone controllers unavailable ({})", errorName(error));
}

} // namespace

bool startPhoneServer(PhoneHub& hub, std::uint16_t port) {
    if (const ErrorCode error = tryToStart(hub, port); failed(error)) {
        logPhoneUnavailable(error);
        return false;
    }
    // Read back from the listener, as the requested port may have been 0.
    printLine(Stream::error, "Kestrovane phone controllers on local port {}", hub.listener.address.port);
    return true;
}

void stopPhoneServer(PhoneHub& hub) {
    if (!hub.running) {
        return;
    }
    hub.stopRequested = true;
    joinThread(hub.serverThread);
    hub.running = false;
    closeListener(hub.listener);
}

} // namespace kestrovane
