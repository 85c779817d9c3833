// The service's stand-in that scripts/run-demo starts: a program of its own on 127.0.0.1 that
// the client logs in to with the sample account the README names.

#include "Tavo/core/startup/LocalRegionSource.h"
#include "tests/Tavo/core/LoginFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace
{

class FakeServiceProgramTest : public LoginFixture
{
  protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        const std::string portFile = store.File("port");
        const std::string log = store.File("service.log");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::string exe = TAVO_FAKE_SERVICE_EXE;
        std::string flag = "--port-file";
        std::string file = portFile;
        char* argv[] = {exe.data(), flag.data(), file.data(), nullptr};
        ASSERT_EQ(posix_spawn(&m_pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // It writes its port once its books are seeded, which takes a while on a loaded machine:
        // wait as long as the demo does, but no longer than the stand-in lives.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool ended = false;
        while (m_port == 0 && !ended && std::chrono::steady_clock::now() < until) {
            std::ifstream(portFile) >> m_port;
            if (m_port == 0) {
                int status = 0;
                ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
                ::usleep(50 * 1000);
            }
        }
        if (ended)
            m_pid = 0;
        ASSERT_NE(m_port, 0) << (ended ? "the stand-in ended before writing its port"
                                       : "the stand-in did not write its port");
    }

    void TearDown() override
    {
        CloseDialog();
        if (m_pid > 0) {
            EXPECT_EQ(Stop(), 0);
        }
        LoginFixture::TearDown();
    }

    // Asks the stand-in to stop as the script does; its exit status.
    int Stop()
    {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        (void)::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string ServiceLog() const
    {
        std::ifstream file(store.File("service.log"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    pid_t m_pid = -1;
    int m_port = 0;
};

TEST_F(FakeServiceProgramTest, SampleAccountLogsInAndAWrongPasswordIsRefused)
{
    OpenDialog(m_port);
    Press("demo", "wrong");
    ASSERT_TRUE(WaitFor([&] { return FormEnabled(); }));
    EXPECT_EQ(Login().GetStatusText(), "登录返回错误，用户名或密码错误!");
    EXPECT_FALSE(dialog->GetSession().loggedInMark);

    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedIn) == 1; }));
    EXPECT_TRUE(dialog->GetSession().loggedInMark);
    EXPECT_EQ(dialog->GetSessionId(), FakeService::SessionId());
    EXPECT_FALSE(dialog->GetSession().companyId.IsEmpty());
    // The start-up synchronisation runs through against the stand-in, so there is something
    // to look at: the region picker, for one, offers the sample provinces.
    CLocalRegionSource regions;
    EXPECT_TRUE(WaitFor([&] { return !regions.Children("").empty(); }));

    CloseDialog();
    EXPECT_EQ(Stop(), 0);
    // It says what it is, and logs what it answered.
    const std::string log = ServiceLog();
    EXPECT_NE(log.find("stand-in"), std::string::npos) << log;
    EXPECT_NE(log.find("/api/login signed by demo"), std::string::npos) << log;
}

} // namespace
