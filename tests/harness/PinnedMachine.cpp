// What a test process reads of its machine is pinned before anything else runs, so that a run draws,
// formats and files the same on every machine that ran scripts/setup, whatever else it holds:
//   - fonts: only those of the font packages scripts/packages.txt installs (the build's fontconfig
//     set, tests/fonts.conf in the build folder), never the machine's other families or its
//     fontconfig rules; text widths, the font dialog's list and every layout record follow from them;
//   - the locale: C.UTF-8 (the program converts its own code page; programs a test starts, such
//     as a spreadsheet reading a CSV, take their text encoding from it);
//   - the time zone: China's, as a rule of its own (no zone file needed); tests of other zones pin
//     theirs with ScopedTimeZone;
//   - the home folder: an empty one of the process's own, so that no profile, desktop or cache of
//     the person running the tests is read.
// The processes a test starts (the program, the stand-in, a spreadsheet) inherit all of it.

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{

std::string& PinnedHome()
{
    static std::string home;
    return home;
}

pid_t g_homeMaker = 0;

void RemovePinnedHome()
{
    // Only the process that made the folder removes it: a child started with fork keeps the
    // parent's exit handlers.
    if (!PinnedHome().empty() && getpid() == g_homeMaker) {
        std::error_code ignored;
        std::filesystem::remove_all(PinnedHome(), ignored);
    }
}

void PinHome()
{
    const char* scratch = std::getenv("TMPDIR");
    std::string pattern =
        std::string(scratch != nullptr && scratch[0] == '/' ? scratch : "/tmp") + "/tavo-home.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return;
    PinnedHome() = pattern;
    g_homeMaker = getpid();
    setenv("HOME", pattern.c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DESKTOP_DIR"})
        unsetenv(variable);
    std::atexit(RemovePinnedHome);
}

// Runs before the program's own static objects, which may already ask for a font or the time.
__attribute__((constructor(101))) void PinTheMachine()
{
#ifdef TAVO_TEST_FONTS_CONF
    if (access(TAVO_TEST_FONTS_CONF, R_OK) == 0)
        setenv("FONTCONFIG_FILE", TAVO_TEST_FONTS_CONF, 1);
    unsetenv("FONTCONFIG_PATH");
#endif
    unsetenv("LANGUAGE");
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("TZ", "CST-8", 1);
    tzset();
    PinHome();
}

} // namespace
