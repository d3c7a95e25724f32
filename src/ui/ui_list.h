#pragma once

#include "base/canvas.h"
#include "base/error.h"
#include "renderer/view.h"

namespace kestrovane {

struct GlyphAtlas;

/// Builds a stretch of one view's overlay. Later instances paint over earlier ones.
struct UiList {
    std::span<UiInstance> slots;
    GlyphAtlas& atlas;
    Point pointer{-1, -1};
    std::uint32_t count = 0;
    std::uint32_t dropped = 0; ///< Instances that found the list full; it saturates.
    bool overflowed = false;
    ErrorCode error = ErrorCode::None; ///< The first failure of `drawText`.

    bool full() const { return count >= slots.size(); }
    bool hovers(const Rect& box) const { return box.contains(pointer); }
};

/// Appends `instance`, or counts it as dropped and returns `BufferFull`.
ErrorCode pushUiInstance(UiList& list, const UiInstance& instance);

/// Counts one instance for which there was no room, and returns `BufferFull`.
ErrorCode dropUiInstance(UiList& list);

} // namespace kestrovane
