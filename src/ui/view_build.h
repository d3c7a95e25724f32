#pragma once

#include "base/result.h"
#include "online/session.h"
#include "renderer/view.h"
#include "ui/text/atlas.h"

namespace kestrovane {

/// Room for the description of one view. It is too large for the stack, and starts as zeros like the atlas.
struct ViewStorage {
    Scene scene;
    std::array<UiInstance, maxUiInstances> overlay{};
};

/// Describes what boat `player` sees: the scene, the screen of the phase and over it the lobby. Returns how many
/// instances the overlay has.
///
/// A screen that finds the atlas full clears it and starts over; when that does not help, the count is 0. A lobby that
/// finds it full returns the error, for the caller to clear the atlas and call once more.
Result<std::size_t> buildViewUi(ViewStorage& view, GlyphAtlas& atlas, const GameState& state,
                                const OnlineSession& session, const RoomClient& client, std::size_t player);

} // namespace kestrovane
