// Usage: own_desktop PROGRAM [ARGUMENTS]
// Runs the program on a Windows desktop of its own and ends with its exit code; the program ends when this does.
// Programs on one desktop share its focus even when Wine shows them on different X displays, so a game that another
// test activates would lose the focus and pause.

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

/// What follows this program's own name on its command line, as it was written.
std::wstring argumentsAfterName() {
    const std::wstring_view line = GetCommandLineW();
    // A name with spaces in it comes in quotes.
    const std::size_t nameEnd = line.starts_with(L'"') ? line.find(L'"', 1) : line.find_first_of(L" \t");
    const std::size_t arguments = line.find_first_not_of(L" \t", nameEnd == line.npos ? nameEnd : nameEnd + 1);
    return std::wstring(arguments == line.npos ? L"" : line.substr(arguments));
}

/// A job that ends its processes when the last handle to it closes, which happens at the latest when this one ends.
HANDLE jobThatDiesWithUs() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job && !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

/// Starts the command on the desktop and puts it in the job before it can start a program of its own.
bool startInJob(HANDLE job, std::wstring desktopName, std::wstring commandLine, PROCESS_INFORMATION& process) {
    STARTUPINFOW startup{.cb = sizeof startup, .lpDesktop = desktopName.data()};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    if (!AssignProcessToJobObject(job, process.hProcess)) {
        TerminateProcess(process.hProcess, 1);
        return false;
    }
    ResumeThread(process.hThread);
    return true;
}

} // namespace

int main() {
    const std::wstring desktopName = L"Kestrovane" + std::to_wstring(GetCurrentProcessId());
    const std::wstring commandLine = argumentsAfterName();
    HANDLE job = jobThatDiesWithUs();
    PROCESS_INFORMATION process{};
    if (commandLine.empty() || !job ||
        !CreateDesktopW(desktopName.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr) ||
        !startInJob(job, desktopName, commandLine, process)) {
        std::fprintf(stderr, "own_desktop could not start the program (Windows error %lu)\n", GetLastError());
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}
