#pragma once

#include "platform/process.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace kestrovane {

/// Sets a variable of this process to a UTF-8 value, or removes it when the value is null.
void setEnvironmentVariable(const char* name, const char* value);

/// `setEnvironmentVariable`, undone at the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name), before_(environmentVariable(name)) {
        setEnvironmentVariable(name, value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { setEnvironmentVariable(name_, before_ ? before_->cString() : nullptr); }

private:
    const char* name_;
    std::optional<SystemText> before_;
};

/// Leaves the colour of log lines to their stream alone, whatever the one who runs the tests asks for.
struct DefaultLogColour {
    ScopedVariable forbid{"NO_COLOR", nullptr};
    ScopedVariable force{"CLICOLOR_FORCE", nullptr};
};

/// An empty folder, removed with its contents at the end of the scope. Its name is in no single code page.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directory(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    std::string utf8() const {
        const std::u8string text = path_.u8string();
        return {text.begin(), text.end()};
    }

private:
    std::filesystem::path path_ = (std::filesystem::temp_directory_path() / u8"kestrovane-Zoë-川-")
                                      .concat(std::to_string(std::random_device()()));
};

inline std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace kestrovane
