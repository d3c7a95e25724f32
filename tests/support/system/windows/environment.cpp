/*
 * Hands the variable to Windows as UTF-16; a null value makes the same call delete it.
 */
#include "support/system/environment.h"

#include "platform/windows/wide_text.h"

#include <windows.h>

namespace kestrovane {

void setEnvironmentVariable(const char* name, const char* value) {
    SetEnvironmentVariableW(toWide(name).c_str(), value ? toWide(value).c_str() : nullptr);
}

} // namespace kestrovane
