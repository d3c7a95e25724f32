#pragma once

#include "game/flow.h"
#include "online/lobby.h"

#include <map>
#include <string>
#include <vector>

namespace kestrovane {

constexpr std::string_view testOrigin = "https://rooms.example";
constexpr RoomCode testCode{'K', '7', 'M', 'P', '2', 'X'};
constexpr std::string_view testTokenText = "0123abcd-4567-89EF-0123-456789abcdef";

constexpr SeatToken testToken = [] {
    SeatToken token{};
    std::ranges::copy(testTokenText, token.begin());
    return token;
}();

inline RoomRequest testRequest(RoomOp op) {
    return {.op = op, .code = testCode, .token = testToken};
}

/// Keys and the JSON of their values.
using JsonMembers = std::map<std::string, std::string>;

/// What a server says to the guest on seat 1 in round 1, but for `changes`. An empty value removes its key.
inline std::string answerJson(JsonMembers changes = {}) {
    changes.merge(JsonMembers{
        {"code", R"("K7MP2X")"},
        {"token", '"' + std::string(testTokenText) + '"'},
        {"course", "2"},
        {"seed", "999999"},
        {"seat", "1"},
        {"humans", "3"},
        {"round", "1"},
        {"frame", "77"},
        {"phase", R"("race")"},
        {"inputs", "[1,2,3,4294967295]"},
        {"players", "[true,true,true,false]"},
        {"snapshot", R"("")"},
    });
    std::string json;
    for (const auto& [key, value] : changes) {
        if (!value.empty()) {
            json.append(json.empty() ? "{\"" : ",\"").append(key).append("\":").append(value);
        }
    }
    return json + '}';
}

/// A game on its title screen, with all that online play needs. All games share one clipboard.
struct TestGame {
    static inline std::string clipboardText;

    GameState state;
    OnlineSession session;
    RoomClient client{.origin = testOrigin};
    Clipboard clipboard{
        .setText = [](const char* text) { return clipboardText = text, 0; },
        .getText = [] { return clipboardText.data(); },
        .freeText = [](void*) {},
    };

    TestGame() { backToRiverSelect(state); }

    OnlineContext online() { return {state, session, client, clipboard}; }
    void open(LobbyScreen screen) { openMenuScreen(state, session, screen); }
    void tick(float seconds = 0) { tickOnlineSession(online(), seconds); }
    void press(Key key) { handleLobbyEvent(online(), {EventKind::keyDown, static_cast<std::uint32_t>(key)}); }

    void type(std::string_view characters) {
        for (const char character : characters) {
            press(static_cast<Key>(character));
        }
    }

    std::string_view status() const { return session.statusTimer > 0 ? session.statusText : ""; }
    std::string_view typed() const { return textOf(session.typedCode).substr(0, session.codeLength); }
};

struct CourierScript {
    ErrorCode launchError = ErrorCode::None;
    std::optional<RoomResult> result; ///< Setting it completes the request in flight.
    std::vector<RoomRequest> sent;
    bool cancelled = false;
};

class ScriptedCourier final : public RoomCourier {
public:
    explicit ScriptedCourier(CourierScript& script) : script_(script) {}

    ErrorCode launch(const RoomRequest& request) override {
        if (!failed(script_.launchError)) {
            run(request);
        }
        return script_.launchError;
    }

    RoomResult run(const RoomRequest& request) override {
        script_.sent.push_back(request);
        script_.result.reset();
        return {};
    }

    bool completed() const override { return script_.result.has_value(); }
    void cancel() override { script_.cancelled = true; }
    RoomResult await() override { return script_.result.value_or(RoomResult{}); }

private:
    CourierScript& script_;
};

/// The test room in its lobby with three players, or in a round, as `seat` sees it.
inline RoomAnswer testRoom(std::size_t seat, std::uint32_t round = 0) {
    return {.code = testCode,
            .token = testToken,
            .course = RiverKind::canyon,
            .seed = 4711,
            .seat = seat,
            .humans = 3,
            .round = round,
            .frame = 40,
            .players = {true, true, true, false}};
}

/// A game whose server is played by the test.
struct ScriptedGame : TestGame {
    CourierScript server;

    ScriptedGame() { client.courier = std::make_unique<ScriptedCourier>(server); }

    const RoomRequest& lastSent() const { return server.sent.at(server.sent.size() - 1); }

    /// Completes the request in flight, or the next poll.
    void receive(const RoomResult& result) {
        if (!client.inFlight) {
            tick(1);
        }
        server.result = result;
        tick();
    }

    void receive(const RoomAnswer& room) { receive({.kind = RoomResultKind::room, .answer = room}); }

    /// Leaves the first poll in flight.
    void enter(const RoomAnswer& room) {
        open(LobbyScreen::raceOnline);
        startOnlineRequest(online(), RoomOp::create);
        receive(room);
    }
};

} // namespace kestrovane
