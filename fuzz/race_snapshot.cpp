#include "game/advance.h"
#include "game/sound.h"
#include "online/online_race.h"
#include "ui/view_build.h"

#include <cstdlib>
#include <cstring>

using namespace kestrovane;

namespace {

void drawAndHear(const GameState& state, AudioState& audio) {
    static ViewStorage view;
    static GlyphAtlas atlas;
    if (atlas.generation == 0) {
        clearGlyphAtlas(atlas);
    }
    const auto overlayCount = buildViewUi(view, atlas, state, OnlineSession{}, RoomClient{}, state.net.localSeat);
    if (!overlayCount || *overlayCount == 0) {
        std::abort();
    }
    soundStep(audio, state);
}

} // namespace

// A snapshot that passes the check must be safe to apply, to step and to draw.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RaceSnapshot snapshot{};
    std::memcpy(&snapshot, data, std::min(size, sizeof snapshot));

    // The room runs whatever race the snapshot claims, so that the fuzzer gets past that comparison.
    const RoomAnswer room{.course = static_cast<RiverKind>(snapshot.river),
                          .seed = snapshot.seed,
                          .seat = snapshot.players / 2,
                          .humans = snapshot.players,
                          .inputs = snapshot.inputWord,
                          .snapshot = snapshot};
    GameState state;
    if (!startOnlineRace(state, room) || !followOnlineRace(state, room)) {
        return 0;
    }
    AudioState audio;
    for (const bool inBoat : {false, true}) {
        state.inBoatCamera.fill(inBoat);
        drawAndHear(state, audio);
        advanceRace(state, 0.2F);
    }
    return 0;
}
