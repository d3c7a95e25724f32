/*
 * Covers what the best times and the log do on Linux alone: which data folder is chosen, what a
 * full disk does to a write, and when a terminal gets colour. Environment variables, a device file
 * and a pseudo-terminal stand in for the desktop, the disk and the screen.
 */
#include "platform/log.h"
#include "platform/personal_best.h"
#include "support/system/environment.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace kestrovane {
namespace {

namespace fs = std::filesystem;

TEST(LinuxBestTimes, GoToTheDesktopsDataFolderWhichIsMadeWhenMissing) {
    const ScratchFolder home;
    // Removed because this variable, where set, decides the folder by itself.
    const ScopedVariable windowsFolder("LOCALAPPDATA", nullptr);
    const ScopedVariable homeFolder("HOME", home.utf8().c_str());
    // An empty or relative XDG_DATA_HOME is passed over in favour of .local/share in the home
    // folder.
    const struct {
        std::string dataHome;
        fs::path folder;
    } cases[] = {
        {home.utf8() + "/my/data", home / "my/data"},
        {"", home / ".local/share"},
        {"relative", home / ".local/share"},
    };
    for (const auto& [dataHome, folder] : cases) {
        const ScopedVariable desktopFolder("XDG_DATA_HOME", dataHome.c_str());
        EXPECT_TRUE(writePersonalBest(7, {1, 2, 3}));
        // Removing gives true only if the file was there. It also clears the way for the next
        // case, which may use the same folder.
        EXPECT_TRUE(fs::remove(folder / "Kestrovane/7.txt")) << dataHome;
    }
}

TEST(LinuxBestTimes, AFullDiskLeavesThePreviousFileWholeAndNoDraft) {
    const ScratchFolder data;
    const ScopedVariable variable("LOCALAPPDATA", data.utf8().c_str());
    ASSERT_TRUE(writePersonalBest(7, {1, 2, 3}));
    const fs::path draft = data / ("Kestrovane/7.txt." + std::to_string(processId()) + ".tmp");
    // Any write to /dev/full fails for lack of space, so the draft opens normally through the link
    // and fails only when its contents are written out.
    fs::create_symlink("/dev/full", draft);

    ASSERT_FALSE(writePersonalBest(7, {4, 5, 6}));
    EXPECT_EQ(contentsOf(data / "Kestrovane/7.txt"), "1.000000 2.000000 3.000000\n");
    // Looks at the link itself and does not follow it.
    EXPECT_FALSE(fs::is_symlink(draft));
}

/// The first byte that a terminal of this type receives of an error line.
char firstByteOnTerminal(const char* type) {
    const ScopedVariable terminal("TERM", type);
    int screen = -1;
    int line = -1;
    EXPECT_EQ(openpty(&screen, &line, nullptr, nullptr, nullptr), 0);
    const int original = dup(STDERR_FILENO);
    // Standard error is swapped for the terminal's end of the pair for just this one line, then
    // put back so that later test messages reach their usual place.
    dup2(line, STDERR_FILENO);
    logError("on a terminal");
    dup2(original, STDERR_FILENO);

    char first = 0;
    EXPECT_EQ(read(screen, &first, 1), 1);
    for (const int descriptor : {screen, line, original}) {
        close(descriptor);
    }
    return first;
}

TEST(LinuxLog, ATerminalGetsColourUnlessItIsDumb) {
    const DefaultLogColour colour;
    // Colour begins with an escape byte; without it the first byte is the e of "error".
    EXPECT_EQ(firstByteOnTerminal("xterm"), '\x1b');
    EXPECT_EQ(firstByteOnTerminal("dumb"), 'e');
}

} // namespace
} // namespace kestrovane
