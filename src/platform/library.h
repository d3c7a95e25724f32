#pragma once

#include "platform/log.h"

namespace kestrovane {

/// A shared library that was loaded by name and must be freed.
struct Library {
    void* handle = nullptr;

    explicit operator bool() const { return handle != nullptr; }
};

/// What this system calls SDL2's file.
extern const char* const sdlFileName;

/// Searches beside the executable, then among the system's libraries, and never the current folder. Empty on failure.
Library loadLibrary(const char* fileName);

/// Why `loadLibrary` has just failed, in the system's words.
LogLine libraryFailure();

/// Does nothing to an empty library, and leaves `library` empty.
void freeLibrary(Library& library);

using AnyFunction = void (*)();

/// Null when the library has no such function.
AnyFunction findFunction(Library library, const char* name);

/// Points `function` at the library's function of that name. False, and null, when it has none.
template <typename Function>
bool bindFunction(Library library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(findFunction(library, name));
    return function != nullptr;
}

} // namespace kestrovane
