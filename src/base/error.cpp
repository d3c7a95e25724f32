/*
 * Looks up the name of an error code in a table generated from the shared list.
 */
#include "base/error.h"

namespace kestrovane {

std::string_view errorName(ErrorCode code) {
#define KESTROVANE_NAME(name) #name,
    static constexpr std::string_view names[] = {KESTROVANE_ERROR_CODES(KESTROVANE_NAME)};
#undef KESTROVANE_NAME
    return names[static_cast<std::size_t>(code)];
}

} // namespace kestrovane
