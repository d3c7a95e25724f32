#include "platform/library.h"

#include "platform/windows/wide_text.h"

#include <windows.h>

namespace kestrovane {

const char* const sdlFileName = "SDL2.dll";

Library loadLibrary(const char* fileName) {
    constexpr DWORD folders = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
    return {LoadLibraryExW(toWide(fileName).c_str(), nullptr, folders)};
}

LogLine libraryFailure() {
    return LogLine("Windows error {}", GetLastError());
}

void freeLibrary(Library& library) {
    if (library) {
        FreeLibrary(static_cast<HMODULE>(library.handle));
    }
    library = {};
}

AnyFunction findFunction(Library library, const char* name) {
    return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(library.handle), name));
}

} // namespace kestrovane
