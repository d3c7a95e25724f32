/*
 * Four threads play phones over real loopback connections while the main thread runs the game
 * loop: take the controls, advance the race, publish the state. Each phone reads its own boat's
 * surges from the answers, which closes the circle, and the last steering seen per seat shows that
 * no seats were crossed.
 */
#include "app/phones.h"
#include "base/ascii.h"
#include "game/advance.h"
#include "game/flow.h"
#include "phone/client.h"
#include "phone/phone_server.h"
#include "platform/clock.h"
#include "support/http/messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace kestrovane {
namespace {

constexpr int surgesEach = 3;

/// Each seat holds its stick differently, so that crossed seats would show.
int steeringOf(std::size_t seat) {
    return 10 * static_cast<int>(seat) - 15;
}

bool isRecharging(std::string_view state, std::size_t seat) {
    // The boats are listed in seat order, so the value wanted follows the (seat + 1)th "stroke"
    // key.
    for (std::size_t boat = 0; boat <= seat; ++boat) {
        state = cutAt(state, R"("stroke":)").after;
    }
    return !state.empty() && state.front() != '0';
}

/// Taps surge until the answers have shown its own boat surging a few times.
void playPhone(std::uint16_t port, std::size_t seat) {
    const std::int64_t deadlineMs = monotonicMs() + 120'000;
    bool wasRecharging = false;
    for (int seq = 1, surges = 0; surges < surgesEach; ++seq) {
        // Surge is down in one packet of eight, so the next one counts as a new press.
        const FixedText<80> body("{0},{0},{1},{2},-100,{3}", seat + 1, seq, steeringOf(seat), seq % 8 == 0 ? 1 : 0);
        const FixedText<127> headers("Host: localhost:{0}\r\nOrigin: http://localhost:{0}\r\nContent-Length: {1}\r\n",
                                     port, body.view().size());
        const bool recharging = isRecharging(ask(port, httpRequest("POST /pad", headers, body)), seat);
        // Counts the change from ready to recharging, as one recharge spans many answers.
        surges += recharging && !wasRecharging ? 1 : 0;
        wasRecharging = recharging;
        ASSERT_LT(monotonicMs(), deadlineMs) << "seat " << seat;
        sleepMs(2);
    }
}

TEST(FourPhones, EachDrivesItsOwnBoatInARunningRace) {
    PhoneHub hub;
    const auto state = std::make_unique<GameState>();
    state->setup.players = boatCount;
    // Port 0 lets the system choose a free port, which the threads read from the listener.
    state->setup.phoneEnabled = startPhoneServer(hub, 0);
    ASSERT_TRUE(state->setup.phoneEnabled);

    std::atomic<std::size_t> playing = boatCount;
    std::vector<std::jthread> phones;
    for (std::size_t seat = 0; seat < boatCount; ++seat) {
        phones.emplace_back([&, seat] {
            playPhone(hub.listener.address.port, seat);
            // Reached even when an ASSERT fails, since that merely returns from playPhone;
            // otherwise the loop below would not end.
            --playing;
        });
    }
    PerBoat<float> steering{};
    while (playing > 0) {
        // The race may end before the phones have had their surges.
        if (!state->underWay()) {
            startRace(*state);
        }
        takePhoneControls(*state, hub, monotonicMs());
        advanceRace(*state, 1.0F / 60);
        publishToPhones(hub, *state);
        for (std::size_t seat = 0; seat < boatCount; ++seat) {
            const BoatInput& input = state->phoneControls[seat];
            // The phones always push -100 forward, so a neutral input from a quiet seat does not
            // erase the last steering.
            steering[seat] = input.stickY < 0 ? input.stickX : steering[seat];
        }
        sleepMs(1);
    }
    stopPhoneServer(hub);
    EXPECT_EQ(steering, (PerBoat<float>{-0.15F, -0.05F, 0.05F, 0.15F}));
}

} // namespace
} // namespace kestrovane
