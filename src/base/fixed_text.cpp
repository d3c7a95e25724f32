// The formatter is compiled here and nowhere else: other files pay only for its small front end, and no build
// needs a binary of the library.
#define FMT_HEADER_ONLY

#include "base/fixed_text.h"

#include <fmt/format.h>

namespace kestrovane {

std::size_t formatInto(std::span<char> buffer, fmt::string_view format, fmt::format_args arguments) {
    return fmt::vformat_to_n(buffer.data(), buffer.size(), format, arguments).size;
}

} // namespace kestrovane
