/*
 * Checks which targets ShellExecute agrees to open and which command it would start, and what
 * PlaySound reports for different inputs. A recording launcher takes the place of the real one, so
 * no program is started: the argument lists pile up in g_started and the tests compare them. The
 * sound test needs no launcher and looks only at return values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/system/Sound.h"
#include "tests/support/TempDir.h"

namespace
{

// Shared at file level because Record is a plain function with no object to store into. It has to
// be cleared before a call whose launches are counted.
std::vector<std::vector<std::string>> g_started;

bool Record(const std::vector<std::string>& argv)
{
    g_started.push_back(argv);
    return true;
}

class ShellTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_started.clear();
        platform::SetShellLauncher(Record);
    }
    // Takes Record out again, so that later tests in the same process do not launch into this
    // list.
    void TearDown() override { platform::SetShellLauncher(nullptr); }

    // ShellExecute packs its status into an HINSTANCE: a value above 32 means success, anything
    // else is an error code.
    static intptr_t Code(HINSTANCE h) { return reinterpret_cast<intptr_t>(h); }
    TempDir dir;
};

} // namespace

TEST_F(ShellTest, OpensAddressesAndExistingFilesOnly)
{
    // The program names files in code page 936; on disk they are UTF-8.
    std::string file = dir.File("导出.xls");
    std::string onDisk = platform::NativePath(file.c_str());
    // The temporary stream closes at the end of the statement, so the file exists before the first
    // case runs.
    std::ofstream(onDisk) << "x";
    // A null verb counts as "open", and the address scheme matches in either case. For the file,
    // expected holds the on-disk name, since that is what the launched program must receive.
    struct Case {
        const char* verb;
        std::string target;
        const char* params;
        bool opens;
        std::string expected;
    } cases[] = {
        {"open", "https://example.com/help?id=1&x=2", nullptr, true, "https://example.com/help?id=1&x=2"},
        {nullptr, "HTTP://example.com", nullptr, true, "HTTP://example.com"},
        {"open", file, nullptr, true, onDisk},
        {"open", dir.Path() + "none.xls", nullptr, false, ""},
        {"open", "https://example.com/a b", nullptr, false, ""}, // not one address
        {"open", "file:///etc/passwd", nullptr, false, ""},
        {"open", "calc.exe", nullptr, false, ""},
        {"open", "-v", nullptr, false, ""},
        {"runas", file, nullptr, false, ""},
        {"open", "explorer.exe", nullptr, false, ""},
        {"open", "explorer.exe", "/select,", false, ""},
    };
    for (const Case& c : cases) {
        // Without this, launches from an earlier case would count against the present one.
        g_started.clear();
        intptr_t code =
            Code(ShellExecute(nullptr, c.verb, c.target.c_str(), c.params, nullptr, SW_SHOWNORMAL));
        EXPECT_EQ(code > 32, c.opens) << c.target;
        if (c.opens) {
            ASSERT_EQ(g_started.size(), 1u) << c.target;
            EXPECT_EQ(g_started[0], (std::vector<std::string>{"xdg-open", c.expected}));
        } else {
            EXPECT_TRUE(g_started.empty()) << c.target;
        }
    }
}

TEST_F(ShellTest, ExplorerSelectOpensTheFolderHoldingTheFile)
{
    std::string file = dir.File("a.pdf");
    std::ofstream(file) << "x";
    std::string params = "/select," + file;
    EXPECT_GT(Code(ShellExecute(nullptr, "open", "explorer.exe", params.c_str(), nullptr, SW_SHOWNORMAL)),
              32);
    ASSERT_EQ(g_started.size(), 1u);
    // Element 0 is the program, element 1 the folder passed to it.
    std::string folder = g_started[0][1];
    EXPECT_EQ(folder.back(), '/');
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(file.rfind(folder, 0), 0u); // the file's own folder
}

TEST(Sound, WaveFilesPlaySilentlyAndMissingSoundsFail)
{
    TempDir dir;
    std::string wav = dir.File("alarm.wav");
    // The length is given because the text holds zero bytes, which would otherwise cut it after
    // "RIFF\x24". The 16 bytes are 4 + 4 + 4 + 4.
    std::ofstream(wav, std::ios::binary) << std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
    std::string text = dir.File("alarm.txt");
    std::ofstream(text) << "not a sound";
    EXPECT_TRUE(PlaySound(wav.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_LOOP));
    EXPECT_FALSE(PlaySound(text.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT));
    EXPECT_FALSE(PlaySound((dir.Path() + "none.wav").c_str(), nullptr, SND_FILENAME | SND_NODEFAULT));
    EXPECT_FALSE(PlaySound("ORDER_ALARM", nullptr, SND_RESOURCE | SND_ASYNC)); // no resource table
    // A null name with SND_PURGE is a request to stop playing, which succeeds.
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_PURGE));
}
