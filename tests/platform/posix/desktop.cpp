/*
 * Runs shell commands as child processes bound to a scope, and pins loaded libraries. The
 * constructor forks, sends the child's output into a pipe and blocks until the first line arrives;
 * the destructor signals the child, reaps it and then closes the pipe.
 */
#include "platform/posix/desktop.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace kestrovane {

Service::Service(const std::string& command) {
    // exec replaces the shell, so process_ is the command's own pid and SIGTERM reaches it
    // directly.
    const std::string replaceShell = "exec " + command;
    int ends[2] = {};
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    process_ = fork();
    if (process_ == 0) {
        // Even a test that crashes leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", replaceShell.c_str(), nullptr);
        _exit(1);
    }
    // While the parent held this end, a child that died silently would leave fscanf waiting
    // instead of seeing end of file.
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
    char line[64] = {};
    EXPECT_EQ(std::fscanf(output_, "%63[^\n]", line), 1) << command;
    firstLine_ = line;
}

Service::~Service() {
    if (process_ > 0) {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    std::fclose(output_);
}

void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name[0] != '\0') {
                // Never closed: the handle is what keeps the library.
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

} // namespace kestrovane
