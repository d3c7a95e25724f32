/*
 * Appends to fixed storage and gives each stored instance its index as `order`; once the slots run
 * out, instances are only counted.
 */
#include "ui/ui_list.h"

#include <limits>

namespace kestrovane {

ErrorCode pushUiInstance(UiList& list, const UiInstance& instance) {
    if (list.full()) {
        return dropUiInstance(list);
    }
    UiInstance& slot = list.slots[list.count];
    slot = instance;
    slot.order = list.count++;
    return ErrorCode::None;
}

ErrorCode dropUiInstance(UiList& list) {
    list.overflowed = true;
    // Stops at the greatest value, as wrapping would report 0.
    if (list.dropped < std::numeric_limits<std::uint32_t>::max()) {
        ++list.dropped;
    }
    return ErrorCode::BufferFull;
}

} // namespace kestrovane
