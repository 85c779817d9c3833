// Starting another executable of the program: never elevated, an argument list without a shell,
// and a process that outlives the one that started it; and the channel between running copies.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "platform/system/InstanceChannel.h"
#include "platform/system/Process.h"
#include "platform/system/Shell.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"
#include "tests/support/TempDir.h"

namespace
{

std::vector<std::vector<std::string>> g_processStarts;

bool RecordProcessStart(const std::vector<std::string>& argv)
{
    g_processStarts.push_back(argv);
    return true;
}

std::string ReadStartedFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProcessStartTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_processStarts.clear();
        std::ofstream(dir.File("tool"), std::ios::binary) << "#!/bin/sh\nexit 0\n";
        ASSERT_EQ(chmod(dir.File("tool").c_str(), 0755), 0);
        std::ofstream(dir.File("notes.txt")) << "text";
    }
    void TearDown() override { platform::SetProcessStarter(nullptr); }

    TempDir dir;
};

TEST_F(ProcessStartTest, OnlyOpeningAnExistingExecutableStartsAnything)
{
    platform::SetProcessStarter(RecordProcessStart);
    const struct {
        const char* verb;
        std::string file;
        BOOL started;
        intptr_t code;
    } cases[] = {
        {"runas", dir.File("tool"), FALSE, SE_ERR_NOASSOC},
        {"RunAs", dir.File("tool"), FALSE, SE_ERR_NOASSOC},
        {"edit", dir.File("tool"), FALSE, SE_ERR_NOASSOC},
        {"open", dir.File("missing"), FALSE, SE_ERR_FNF},
        {"open", dir.Path(), FALSE, SE_ERR_FNF},
        {"open", dir.File("notes.txt"), FALSE, SE_ERR_ACCESSDENIED},
        {"open", dir.File("tool"), TRUE, 42},
        {nullptr, dir.File("tool"), TRUE, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb ? c.verb : "(none)") + " " + c.file);
        g_processStarts.clear();
        SHELLEXECUTEINFO info;
        info.fMask = SEE_MASK_NOASYNC;
        info.lpVerb = c.verb;
        info.lpFile = c.file.c_str();
        info.lpParameters = "upgrade";
        EXPECT_EQ(ShellExecuteEx(&info), c.started);
        EXPECT_EQ(reinterpret_cast<intptr_t>(info.hInstApp), c.code);
        EXPECT_EQ(g_processStarts.size(), c.started ? 1u : 0u);
    }
}

TEST_F(ProcessStartTest, ParametersBecomeSeparateArgumentsWithoutAShell)
{
    platform::SetProcessStarter(RecordProcessStart);
    SHELLEXECUTEINFO info;
    info.lpVerb = "open";
    const std::string file = dir.File("tool");
    info.lpFile = file.c_str();
    info.lpParameters = "upgrade  \"two words\" $(touch x);rm";
    ASSERT_TRUE(ShellExecuteEx(&info));
    ASSERT_EQ(g_processStarts.size(), 1u);
    EXPECT_EQ(g_processStarts[0],
              (std::vector<std::string>{file, "upgrade", "two words", "$(touch", "x);rm"}));
}

TEST_F(ProcessStartTest, StartedProgramRunsOnItsOwnAndGetsItsArguments)
{
    // A script that writes its arguments, one a line, beside itself.
    const std::string script = dir.File("start me");
    std::ofstream(script, std::ios::binary)
        << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
           "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n";
    ASSERT_EQ(chmod(script.c_str(), 0755), 0);
    SHELLEXECUTEINFO info;
    info.lpVerb = "open";
    info.lpFile = script.c_str();
    info.lpParameters = "upgrade \"a b\"";
    ASSERT_TRUE(ShellExecuteEx(&info));
    for (int waited = 0; waited < 5000 && !std::ifstream(dir.File("args.txt")); waited += 10)
        usleep(10000);
    EXPECT_EQ(ReadStartedFile(dir.File("args.txt")), "upgrade\na b\n");
}

// A running copy's window and the folder of its channel, only this user's.
class InstanceChannelTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        ASSERT_EQ(mkdir(run.c_str(), 0700), 0);
        ASSERT_TRUE(window.CreateEx(0, nullptr, "running", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    }
    void TearDown() override { window.DestroyWindow(); }

    TempDir dir;
    const std::string run = dir.File("run");
    CWnd window;
};

TEST_F(InstanceChannelTest, RunningCopyTakesRequestsUntilItCloses)
{
    platform::test::MessageRecorder recorder(window.GetSafeHwnd());

    EXPECT_FALSE(platform::RequestInstance(run, "tavo-x"));
    platform::CInstanceChannel running;
    ASSERT_TRUE(running.Listen(run, "tavo-x", window.GetSafeHwnd(), WM_USER + 200));
    struct stat st {
    };
    ASSERT_EQ(stat((run + "/tavo-x.sock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second copy does not take the name over while the first serves it.
    platform::CInstanceChannel second;
    EXPECT_FALSE(second.Listen(run, "tavo-x", window.GetSafeHwnd(), WM_USER + 200));

    EXPECT_TRUE(platform::RequestInstance(run, "tavo-x"));
    EXPECT_FALSE(platform::RequestInstance(run, "tavo-y"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return recorder.Count(WM_USER + 200) == 1; }, 5000));
    EXPECT_EQ(running.RequestCount(), 1);

    running.Close();
    EXPECT_FALSE(platform::RequestInstance(run, "tavo-x"));
    EXPECT_NE(stat((run + "/tavo-x.sock").c_str(), &st), 0);
}

// A copy that asks and is gone before the answer (given up, or killed) leaves the running copy
// serving: its answer to no one is dropped, where it ended the running copy by a broken pipe.
TEST_F(InstanceChannelTest, ACopyGoneBeforeItsAnswerLeavesTheRunningCopyServing)
{
    platform::test::MessageRecorder recorder(window.GetSafeHwnd());
    platform::CInstanceChannel running;
    ASSERT_TRUE(running.Listen(run, "tavo-x", window.GetSafeHwnd(), WM_USER + 200));

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = run + "/tavo-x.sock";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int gone = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(gone, 0);
    ASSERT_EQ(connect(gone, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // It asks, then reads nothing more: the answer finds no reader.
    ASSERT_EQ(shutdown(gone, SHUT_RD), 0);
    ASSERT_EQ(write(gone, "Q", 1), 1);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return running.RequestCount() == 1; }, 5000));

    EXPECT_TRUE(platform::RequestInstance(run, "tavo-x"));
    EXPECT_EQ(running.RequestCount(), 2);
    // Both requests reach the window before it goes: none is left queued for the next test.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return recorder.Count(WM_USER + 200) == 2; }, 5000));
    close(gone);
    running.Close();
}

TEST_F(InstanceChannelTest, FolderOthersCanEnterIsNotUsed)
{
    const std::string open = dir.File("open");
    ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
    ASSERT_EQ(chmod(open.c_str(), 0755), 0);
    platform::CInstanceChannel channel;
    EXPECT_FALSE(channel.Listen(open, "tavo-x", nullptr, WM_USER + 200));
    EXPECT_FALSE(platform::RequestInstance(open, "tavo-x"));
}

} // namespace
