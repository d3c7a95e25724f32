/*
 * Carries UTF-8 text to and from the Windows clipboard, which holds UTF-16 in global memory. Each
 * way closes the clipboard before returning, as other programs cannot open it meanwhile. Text that
 * was read is handed out as a heap copy for SDL_free.
 */
#include "platform/windows/wide_text.h"
#include "support/windows_sdl/stand_in.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kestrovane {
namespace {

/// A copy in the kind of memory that the clipboard can take over.
HGLOBAL movableCopy(const std::wstring& text) {
    // The extra zeroed character ends the text: "abc" takes 4 characters, 8 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(wchar_t));
    std::ranges::copy(text, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    return memory;
}

std::string textIn(HGLOBAL memory) {
    const std::string text = memory ? toUtf8(static_cast<const wchar_t*>(GlobalLock(memory))) : "";
    GlobalUnlock(memory);
    return text;
}

} // namespace

extern "C" {

int SDL_SetClipboardText(const char* text) {
    if (!OpenClipboard(GetActiveWindow())) {
        return failIn("OpenClipboard");
    }
    // Once this succeeds the system owns the memory, so it is not freed here.
    const bool set = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, movableCopy(toWide(text)));
    CloseClipboard();
    return set ? 0 : failIn("SetClipboardData");
}

char* SDL_GetClipboardText() {
    if (!OpenClipboard(GetActiveWindow())) {
        return nullptr;
    }
    // Copied before closing, since the handle stays the clipboard's.
    const std::string text = textIn(GetClipboardData(CF_UNICODETEXT));
    CloseClipboard();
    return _strdup(text.c_str());
}

void SDL_free(void* memory) {
    std::free(memory);
}

} // extern "C"

} // namespace kestrovane
