#pragma once

#include "support/system/environment.h"

#include <sys/types.h>

namespace kestrovane {

/// A shell command that runs until the end of the scope. It is ready once it has printed a line.
class Service {
public:
    explicit Service(const std::string& command);
    Service(const Service&) = delete;
    ~Service();

    const std::string& firstLine() const { return firstLine_; }

private:
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
    std::string firstLine_;
};

/// This process's display for the scope: a screen of its own with a window manager, where no other test can take
/// the focus or the clipboard.
struct Desktop {
    Service screen{"Xvfb -displayfd 1 -screen 0 1440x900x24 -noreset"};
    ScopedVariable display{"DISPLAY", (":" + screen.firstLine()).c_str()};
    ScopedVariable driver{"SDL_VIDEODRIVER", "x11"};
    Service windowManager{"openbox --sm-disable --startup 'echo managing'"};
};

/// Keeps every library loaded so far in memory until the process ends. A GL driver that is unloaded with its window
/// leaves what it keeps in static variables behind, and the leak checker would take that for lost.
void keepLoadedLibraries();

} // namespace kestrovane
