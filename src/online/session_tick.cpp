/*
 * Drives the online session frame by frame: timers run, a finished request is acted on, and the
 * next is launched when due. An answer replaces the stored room, and a changed round number starts
 * a race before the answer's state is applied to it. Once the player has left, a result only
 * serves to give up the seat. Polling happens inside a room only, with the host adding a snapshot
 * to each sync after the first race has begun.
 */
#include "game/input_word.h"
#include "online/online_race.h"
#include "online/session.h"

namespace kestrovane {
namespace {

constexpr float racingPollSeconds = 0.1F;
constexpr float idlePollSeconds = 0.8F;
constexpr float retrySeconds = 0.7F;

void runTimers(OnlineSession& session, float seconds) {
    session.pollTimer -= seconds;
    session.statusTimer -= seconds;
    session.sinceAnswer += seconds;
    session.sinceSnapshot += seconds;
}

bool beginRound(GameState& state, OnlineSession& session) {
    // Cleared even if the race cannot be started, since the round that was asked for has come.
    session.startPending = false;
    if (!startOnlineRace(state, session.room)) {
        return false;
    }
    session.sinceSnapshot = 0;
    // Makes the first sync of the new race due at once instead of after the idle interval.
    session.pollTimer = 0;
    openMenuScreen(state, session, LobbyScreen::none);
    return true;
}

/// False when the room runs a race that this game cannot.
bool followRoom(GameState& state, OnlineSession& session, const RoomAnswer& answer) {
    const bool entering = !session.inRoom;
    // Compared before `session.room` is overwritten, or a new round would never be noticed.
    // Whoever enters a room counts as seeing a new round, so joining during round 3 starts that
    // race directly.
    const bool newRound = entering || answer.round != session.room.round;
    session.room = answer;
    session.inRoom = true;
    session.sinceAnswer = 0;
    if (entering) {
        openMenuScreen(state, session, LobbyScreen::raceRoom);
    }
    // No race has been run yet, so there is nothing to start or follow.
    if (answer.round == 0) {
        return true;
    }
    if (answer.snapshot) {
        session.sinceSnapshot = 0;
    }
    // The race has to be started before the answer is applied, as both happen within one answer
    // when the round changes. A failure of either ends the session in `takeAnswer`.
    return (!newRound || beginRound(state, session)) && followOnlineRace(state, answer);
}

void takeAnswer(OnlineContext online, const RoomAnswer& answer) {
    if (!followRoom(online.state, online.session, answer)) {
        leaveOnlineSession(online, "Race versions differ. Update Kestrovane.", SendLeave::yes);
    }
}

void takeRefusal(OnlineContext online, std::string_view message) {
    if (online.session.inRoom) {
        // No leave request follows, because the server has refused this seat's request for good.
        leaveOnlineSession(online, message, SendLeave::no);
    } else {
        showStatus(online.session, message, failureStatusSeconds);
    }
}

void retryLater(OnlineSession& session) {
    // Inside a room this is the whole reaction: the stored room stays, and a new request goes out
    // after the pause. Outside a room nothing polls, so the player is told instead.
    session.pollTimer = retrySeconds;
    if (!session.inRoom) {
        showStatus(session, "Cannot reach the server. Check your connection.", failureStatusSeconds);
    }
}

/// The player has left, so all that matters of the result is a seat that it may have brought.
void finishLeaving(OnlineContext online, const RoomResult& result) {
    if (result.kind == RoomResultKind::room) {
        // A create or join that was still in flight when the player left brings a seat nobody will
        // use. Its token replaces any leave stored earlier.
        online.session.deferredLeave = requestFrom(result.answer, RoomOp::leave);
    }
    // The result has been collected, so this clears `leavePending` and launches the leave now.
    sendDeferredLeave(online.session, online.client);
}

void takeResult(OnlineContext online, const RoomResult& result) {
    // Tested first, so that a late answer cannot put the player back into a room already left.
    if (online.session.leavePending) {
        finishLeaving(online, result);
    } else if (online.client.runningOp != RoomOp::leave) {
        switch (result.kind) {
        case RoomResultKind::room: takeAnswer(online, result.answer); break;
        case RoomResultKind::message: takeRefusal(online, result.message); break;
        case RoomResultKind::unreachable: retryLater(online.session); break;
        case RoomResultKind::left: break;
        }
    }
}

/// The host's last snapshot carries the results, and the guests are waiting for it.
void openResultsWhenDue(GameState& state, OnlineSession& session) {
    // The test of the screen lets this happen once. Without it the poll timer would be zeroed in
    // every frame, and requests would follow each other without a pause.
    if (state.phase == Phase::results && session.lobbyScreen != LobbyScreen::afterRace) {
        openMenuScreen(state, session, LobbyScreen::afterRace);
        session.pollTimer = 0;
    }
}

/// Repeated at every poll until the round changes; the server starts one race per round however often it is asked.
RoomRequest startRequest(const OnlineSession& session) {
    RoomRequest request = requestFrom(session.room, RoomOp::start);
    request.round = session.room.round;
    request.course = session.startCourse;
    request.seed = session.room.seed;
    return request;
}

RoomRequest syncRequest(GameState& state, const OnlineSession& session) {
    RoomRequest request = requestFrom(session.room, RoomOp::sync);
    request.round = session.room.round;
    request.frame = session.room.frame;
    if (request.round != 0) {
        request.input = packLocalWord(state);
        if (session.isHost()) {
            request.snapshot = writeRaceSnapshot(state);
            // Numbered from the last answer, not from the last launch: after an answer with frame
            // 41 the host sends 42, and sends 42 again if that request gets no answer.
            ++request.frame;
        }
    }
    return request;
}

void pollWhenDue(GameState& state, OnlineSession& session, RoomClient& client) {
    // The timer runs on while a request is in flight. If a racing sync takes 0.25 s, its 0.1 s
    // interval is long over, and the next one leaves in the tick that collects the answer.
    if (client.inFlight || session.pollTimer > 0) {
        return;
    }
    const RoomRequest request = session.startPending ? startRequest(session) : syncRequest(state, session);
    const bool racing = session.room.round != 0 && state.phase != Phase::results;
    const float interval = racing ? racingPollSeconds : idlePollSeconds;
    session.pollTimer = failed(launchRoomRequest(client, request)) ? retrySeconds : interval;
}

} // namespace

void tickOnlineSession(OnlineContext online, float seconds) {
    runTimers(online.session, seconds);
    // Collecting comes before polling, because it frees the client for a launch in the same frame.
    // `inRoom` is read afterwards, since the result may have changed it.
    if (const std::optional<RoomResult> result = collectRoomResult(online.client)) {
        takeResult(online, *result);
    }
    if (online.session.inRoom) {
        openResultsWhenDue(online.state, online.session);
        pollWhenDue(online.state, online.session, online.client);
    }
}

} // namespace kestrovane
