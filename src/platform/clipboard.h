#pragma once

#include <span>
#include <string_view>

namespace kestrovane {

/// The system clipboard, as SDL's three functions for it. Any may be null. Main thread only.
struct Clipboard {
    int (*setText)(const char* text) = nullptr; ///< 0 on success.
    char* (*getText)() = nullptr;               ///< Null, or a text to hand to `freeText`.
    void (*freeText)(void* text) = nullptr;
};

/// Whether the UTF-8 text is now on the clipboard.
bool setClipboardText(const Clipboard& clipboard, const char* text);

/// Copies the clipboard's text into `buffer` and returns the copy. Empty when there is none or it does not fit.
std::string_view getClipboardText(const Clipboard& clipboard, std::span<char> buffer);

} // namespace kestrovane
