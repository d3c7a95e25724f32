/*
 * Passes the request to setenv, where 1 overwrites an existing value, or to unsetenv.
 */
#include "support/system/environment.h"

#include <cstdlib>

namespace kestrovane {

void setEnvironmentVariable(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

} // namespace kestrovane
