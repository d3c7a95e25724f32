/*
 * Loads shared libraries with dlopen, trying the executable's own folder before the system's
 * search path, and looks up functions in them.
 */
#include "platform/library.h"

#include "platform/process.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace kestrovane {
namespace {

void* openLibrary(const char* nameOrPath) {
    // RTLD_NOW resolves undefined functions here, so a library with a missing dependency fails on
    // opening instead of at a later call.
    return dlopen(nameOrPath, RTLD_NOW | RTLD_LOCAL);
}

void* openBesideExecutable(const char* fileName) {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) {
        return nullptr;
    }
    // readlink adds no terminator, so the length bounds the text. For "/opt/game/run" the part
    // before the last slash is "/opt/game", to which the file name is joined.
    const std::string_view executable(buffer.data(), length);
    const SystemText path("{}/{}", executable.substr(0, executable.rfind('/')), fileName);
    return failed(path.error()) ? nullptr : openLibrary(path.cString());
}

} // namespace

const char* const sdlFileName = "libSDL2-2.0.so.0";

Library loadLibrary(const char* fileName) {
    void* const beside = openBesideExecutable(fileName);
    return {beside ? beside : openLibrary(fileName)};
}

LogLine libraryFailure() {
    const char* const reason = dlerror();
    return LogLine("{}", reason ? reason : "no reason given");
}

void freeLibrary(Library& library) {
    if (library) {
        dlclose(library.handle);
    }
    library = {};
}

AnyFunction findFunction(Library library, const char* name) {
    return reinterpret_cast<AnyFunction>(dlsym(library.handle, name));
}

} // namespace kestrovane
