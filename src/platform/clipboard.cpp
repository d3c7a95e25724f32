/*
 * Passes text to and from the clipboard through SDL's function pointers, treating a missing
 * function like a failed call.
 */
#include "platform/clipboard.h"

namespace kestrovane {

bool setClipboardText(const Clipboard& clipboard, const char* text) {
    return clipboard.setText && clipboard.setText(text) == 0;
}

std::string_view getClipboardText(const Clipboard& clipboard, std::span<char> buffer) {
    char* const owned = clipboard.getText && clipboard.freeText ? clipboard.getText() : nullptr;
    if (!owned) {
        return {};
    }
    const std::string_view text = owned;
    // Text that is too long is dropped whole, since a cut could split a UTF-8 character.
    const std::size_t copied = text.size() <= buffer.size() ? text.copy(buffer.data(), buffer.size()) : 0;
    clipboard.freeText(owned);
    return {buffer.data(), copied};
}

} // namespace kestrovane
