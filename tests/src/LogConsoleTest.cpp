// What the log shows where: routine connects among the debug entries, not the errors, and the
// console echo in the console's own encoding while the file keeps the program's.

#include "src/HTTPClient.h"
#include "src/Log.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The log file of one run of `work` at the given threshold, with the console echo in `echo`.
template <typename Work> std::string LogOf(int threshold, Work work, std::string* echo = nullptr)
{
    TempDir dir;
    const int saved = LogThreshold.load();
    LogThreshold = threshold;
    theLog.SetRollAtOpen(false);
    EXPECT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    testing::internal::CaptureStdout();
    work();
    const std::string out = testing::internal::GetCapturedStdout();
    if (echo != nullptr)
        *echo = out;
    theLog.Close();
    LogThreshold = saved;
    return ReadFile(dir.File("tavo.log"));
}

TEST(LogConsole, ASuccessfulConnectIsADebugEntry)
{
    HttpTestServer server;
    const std::string all = LogOf(4, [&] {
        CHTTPClient client;
        ASSERT_EQ(client.Open(server.Url("/api/login")), 0);
        ASSERT_EQ(client.Connect(), 0);
        ASSERT_EQ(client.Connect(), 0); // the kept connection
    });
    EXPECT_NE(all.find("DEBUG/src/HTTPClient.cpp"), std::string::npos) << all;
    EXPECT_NE(all.find("connect to sms sp server ok."), std::string::npos) << all;
    EXPECT_EQ(all.find("ERROR/"), std::string::npos) << all;

    // At the level the program runs with after start-up nothing of it is written.
    const std::string quiet = LogOf(1, [&] {
        CHTTPClient client;
        ASSERT_EQ(client.Open(server.Url("/api/login")), 0);
        ASSERT_EQ(client.Connect(), 0);
    });
    EXPECT_EQ(quiet.find("connect to sms sp server ok."), std::string::npos) << quiet;
}

TEST(LogConsole, EchoIsInTheConsolesEncodingAndTheFileInTheProgramsOwn)
{
    const std::string gbk = "数据库连接成功!"; // narrow literals are code page 936 here
    const std::string utf8 = reinterpret_cast<const char*>(u8"数据库连接成功!");
    struct Case {
        const char* locale;
        bool gbConsole;
    } cases[] = {
        {"zh_CN.UTF-8", false}, {"en_US.utf8@euro", false}, {"C", false},       {"", false},
        {"zh_CN.GBK", true},    {"zh_CN.gb18030", true},    {"zh_CN.GB2312", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleText(gbk, c.locale), c.gbConsole ? gbk : utf8) << c.locale;

    std::string echo;
    const std::string file = LogOf(3, [&] { theLog.Write(3, "%s", gbk.c_str()); }, &echo);
    EXPECT_NE(file.find(gbk), std::string::npos);
    EXPECT_NE(echo.find(ConsoleText(gbk, ConsoleLocaleName())), std::string::npos);
}

} // namespace
