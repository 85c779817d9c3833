/*
 * Checks the program log from the written entry to the files on disk. Most tests open their own
 * CLog in a temporary folder, capture standard output while writing, then read the file back and
 * compare. Entries pass a global level threshold, go to both the console and the file, and the
 * file is rolled to a copy when opened or when it grows to its limit. The last tests use the
 * global theLog through LogOf, which shows what connecting logs and how the console echo is
 * encoded.
 */
#include "src/system/Log.h"
#include "src/http/HTTPClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace
{

std::string ReadLogFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> RolledFiles(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // A rolled copy has a name of 14 characters followed by .log, 18 in all. The live tavo.log
        // has only 8, so it is never counted as a copy.
        if (name.size() == 18 && name.substr(14) == ".log")
            names.push_back(entry.path().string());
    }
    return names;
}

size_t Count(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    // The search moves on by one character, so overlapping hits count: aa is found twice in aaa.
    // The test of long texts depends on this.
    for (size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos + 1))
        ++count;
    return count;
}

// Each test starts from the threshold the program runs with and puts the global back after.
class LogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_saved = LogThreshold.load();
        LogThreshold = 1;
    }
    void TearDown() override { LogThreshold = m_saved; }

    TempDir m_dir;

  private:
    // Only a starting value; SetUp replaces it before a test body runs.
    int m_saved = 3;
};

} // namespace

TEST_F(LogTest, EntryGoesToStandardOutputAndTheFile)
{
    CLog log;
    log.SetRollAtOpen(false);
    ASSERT_EQ(log.Open(m_dir.File("tavo.log").c_str()), 0);
    // Capture starts after Open, so the text holds the entry and nothing that opening may have
    // printed.
    testing::internal::CaptureStdout();
    EXPECT_EQ(log.Write(1, "%s,%d\nhello %s", "src\\X", 12, "world"), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("/ERROR/src\\X,12\nhello world\n\n"), std::string::npos) << out;
    std::string file = ReadLogFile(m_dir.File("tavo.log"));
    EXPECT_EQ(file.find("\n------------------------------------------------------\n"), 0u);
    EXPECT_NE(file.find("\n\n\n\n------------------------------------------------------\n"),
              std::string::npos);
    EXPECT_NE(file.find("/ERROR/src\\X,12\nhello world\n\n"), std::string::npos);
    // The entry starts with "%d-%02d-%02d %02d:%02d:%02d".
    size_t entry = file.find("/ERROR/");
    ASSERT_GE(entry, 19u);
    // Four digits for the year, five fields of two digits and five separators make 19 characters,
    // which stand directly before the level tag. That puts the first dash at 4, the space at 10
    // and the first colon at 13.
    std::string when = file.substr(entry - 19, 19);
    EXPECT_EQ(when[4], '-');
    EXPECT_EQ(when[10], ' ');
    EXPECT_EQ(when[13], ':');
}

TEST_F(LogTest, LevelsAboveTheThresholdAndOutsideTheRangeAreDropped)
{
    CLog log;
    log.SetRollAtOpen(false);
    ASSERT_EQ(log.Open(m_dir.File("tavo.log").c_str()), 0);
    struct Case {
        int threshold;
        int level;
        bool written;
    };
    // Levels 1 to 4 are valid, and one is written when it isn't above the threshold. Levels 0 and
    // -1 lie below every threshold, so only the range check can drop them.
    const Case cases[] = {{1, 3, false}, {1, 1, true},  {3, 3, true},  {3, 4, false},
                          {4, 4, true},  {4, 0, false}, {4, 5, false}, {4, -1, false}};
    for (const Case& c : cases) {
        LogThreshold = c.threshold;
        testing::internal::CaptureStdout();
        // A dropped entry is no failure: Write gives 0 whether or not it wrote.
        EXPECT_EQ(log.Write(c.level, "%s", "entry"), 0);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(!out.empty(), c.written) << c.threshold << " " << c.level;
    }
    std::string file = ReadLogFile(m_dir.File("tavo.log"));
    // Three of the eight cases are written, at levels 1, 3 and 4.
    EXPECT_EQ(Count(file, "/entry\n\n"), 3u);
    EXPECT_NE(file.find("/INFO/entry"), std::string::npos);
    EXPECT_NE(file.find("/DEBUG/entry"), std::string::npos);
}

TEST_F(LogTest, WithoutAFileEntriesStillReachStandardOutput)
{
    CLog log;
    testing::internal::CaptureStdout();
    // The echo doesn't depend on the file, but the result does: with no open file Write gives -1
    // although the text was printed.
    EXPECT_EQ(log.Write(1, "%s", "no file yet"), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("/ERROR/no file yet"), std::string::npos);
}

TEST_F(LogTest, OpenFailureIsReported)
{
    CLog log;
    testing::internal::CaptureStdout();
    // Open doesn't create missing folders; it prints the error and gives -1.
    EXPECT_EQ(log.Open(m_dir.File("missing/folder/tavo.log").c_str()), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("open file error = "), std::string::npos);
    EXPECT_EQ(log.Open(nullptr), -1);
}

TEST_F(LogTest, AfterCloseWritesFail)
{
    CLog log;
    log.SetRollAtOpen(false);
    ASSERT_EQ(log.Open(m_dir.File("tavo.log").c_str()), 0);
    log.Close();
    EXPECT_EQ(log.Write(1, "%s", "late"), -1);
    // Level 5 gives 0 on an open log, as it is merely dropped, but -1 here: a closed log is
    // reported before the level is looked at.
    EXPECT_EQ(log.Write(5, "%s", "late"), -1);
    // Opening again brings the log back.
    ASSERT_EQ(log.Open(m_dir.File("tavo.log").c_str()), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(log.Write(1, "%s", "back"), 0);
    testing::internal::GetCapturedStdout();
}

TEST_F(LogTest, FileIsReadableByItsUserOnly)
{
    CLog log;
    ASSERT_EQ(log.Open(m_dir.File("tavo.log").c_str()), 0);
    struct stat info = {};
    ASSERT_EQ(stat(m_dir.File("tavo.log").c_str(), &info), 0);
    // The mask leaves only the permission bits; owner read and write must be the whole of them,
    // with nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(LogTest, OpenRollsAnExistingFileOnlyWhenAsked)
{
    std::string path = m_dir.File("tavo.log");
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // log opens the file.
    std::ofstream(path) << "old entries\n";
    {
        CLog appending;
        appending.SetRollAtOpen(false);
        ASSERT_EQ(appending.Open(path.c_str()), 0);
        // The old text stays at the start and the opening banner follows, its leading newline
        // making the blank line.
        EXPECT_EQ(ReadLogFile(path).find("old entries\n\n------"), 0u);
    }
    EXPECT_TRUE(RolledFiles(m_dir.Path()).empty());
    {
        CLog rolling; // rolls at open by default
        ASSERT_EQ(rolling.Open(path.c_str()), 0);
    }
    std::vector<std::string> rolled = RolledFiles(m_dir.Path());
    ASSERT_EQ(rolled.size(), 1u);
    // The old text has moved to the copy as a whole, and the live file starts anew without it.
    EXPECT_EQ(ReadLogFile(rolled[0]).find("old entries\n"), 0u);
    EXPECT_EQ(ReadLogFile(path).find("old entries"), std::string::npos);
}

TEST_F(LogTest, RollsOverBesideTheLogAtTheSizeLimit)
{
    // The log path uses Windows separators, as start-up builds it; the copy must stay beside it.
    fs::create_directory(m_dir.File("logs"));
    // Both strings name the same file: the log is given the backslash form, while the standard
    // library calls need the slash form.
    std::string path = m_dir.File("logs\\tavo.log");
    std::string native = m_dir.File("logs/tavo.log");
    {
        std::ofstream(native) << "x";
        // Growing the file by its size alone avoids writing the bytes. It ends 10 bytes short of
        // the limit, so the opening banner and the first entry together take it over.
        fs::resize_file(native, LogRollBytes - 10);
    }
    CLog log;
    log.SetRollAtOpen(false);
    ASSERT_EQ(log.Open(path.c_str()), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(log.Write(1, "%s", "crosses the limit"), 0);
    EXPECT_EQ(log.Write(1, "%s", "first in the new file"), 0);
    testing::internal::GetCapturedStdout();

    std::vector<std::string> rolled = RolledFiles(m_dir.File("logs"));
    ASSERT_EQ(rolled.size(), 1u);
    // The roll comes after the entry that finds the file over the limit. That entry therefore
    // stays in the copy, which has at least LogRollBytes, and only the second one is in the new
    // file.
    EXPECT_GE(fs::file_size(rolled[0]), LogRollBytes);
    // No copy may land in the parent folder, which would happen if the backslash were taken as
    // part of the file name.
    EXPECT_TRUE(RolledFiles(m_dir.Path()).empty());
    std::string fresh = ReadLogFile(native);
    EXPECT_EQ(fresh.find("crosses the limit"), std::string::npos);
    EXPECT_NE(fresh.find("/ERROR/first in the new file\n\n"), std::string::npos);
}

TEST_F(LogTest, LongTextIsCutAtTheBuffer)
{
    CLog log;
    log.SetRollAtOpen(false);
    ASSERT_EQ(log.Open(m_dir.File("tavo.log").c_str()), 0);
    // Three MiB of text exceed what one entry can hold.
    std::string big(3 * 1024 * 1024, 'a');
    testing::internal::CaptureStdout();
    EXPECT_EQ(log.Write(1, "%s", big.c_str()), 0);
    testing::internal::GetCapturedStdout();
    std::string file = ReadLogFile(m_dir.File("tavo.log"));
    // The text is cut to 2 * 1024 * 1024 - 1 = 2097151 characters. Since Count sees overlapping
    // hits, a run just one longer would already count as 2.
    EXPECT_EQ(Count(file, std::string(2097151, 'a')), 1u);
    EXPECT_EQ(file.find(std::string(2097152, 'a')), std::string::npos);
}

TEST_F(LogTest, EntriesFromManyThreadsNeverInterleave)
{
    CLog log;
    log.SetRollAtOpen(false);
    ASSERT_EQ(log.Open(m_dir.File("tavo.log").c_str()), 0);
    constexpr int kThreads = 4;
    constexpr int kEntries = 200;
    testing::internal::CaptureStdout();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The log is shared by reference, but t is copied, because the loop changes it while the
        // threads run.
        threads.emplace_back([&log, t]() {
            for (int i = 0; i < kEntries; ++i)
                log.Write(1, "%s,%d\nthread %d entry %d end", "src\\T", 1, t, i);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    testing::internal::GetCapturedStdout();
    std::string file = ReadLogFile(m_dir.File("tavo.log"));
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kEntries; ++i) {
            // The closing word keeps entry 1 from matching inside entry 10 or entry 100, so each
            // of the 800 entries must appear once and unbroken.
            std::string entry =
                "/ERROR/src\\T,1\nthread " + std::to_string(t) + " entry " + std::to_string(i) + " end\n\n";
            ASSERT_EQ(Count(file, entry), 1u) << entry;
        }
    }
}

// What the log shows where: routine connects among the debug entries, not the errors, and the
// console echo in the console's own encoding while the file keeps the program's.
namespace
{

// The log file of one run of `work` at the given threshold, with the console echo in `echo`.
template <typename Work> std::string LogOf(int threshold, Work work, std::string* echo = nullptr)
{
    TempDir dir;
    const int saved = LogThreshold.load();
    LogThreshold = threshold;
    theLog.SetRollAtOpen(false);
    EXPECT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    // The log is opened before the capture, so the echo holds only what the work printed.
    testing::internal::CaptureStdout();
    work();
    const std::string out = testing::internal::GetCapturedStdout();
    if (echo != nullptr)
        *echo = out;
    // Closing comes before reading, and the file is read before the local folder is removed on
    // return.
    theLog.Close();
    LogThreshold = saved;
    return ReadLogFile(dir.File("tavo.log"));
}

TEST(LogConsole, ASuccessfulConnectIsADebugEntry)
{
    HttpTestServer server;
    const std::string all = LogOf(4, [&] {
        CHTTPClient client;
        // A failing ASSERT leaves only this lambda, so LogOf still closes the log and restores the
        // threshold.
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
    // The same words in UTF-8; the cast is needed where u8 literals have the type char8_t.
    const std::string utf8 = reinterpret_cast<const char*>(u8"数据库连接成功!");
    // Names with a GB encoding, in either letter case, keep the bytes as they are. Everything
    // else, including C and an empty name, gets UTF-8.
    struct Case {
        const char* locale;
        bool gbConsole;
    } cases[] = {
        {"zh_CN.UTF-8", false}, {"en_US.utf8@euro", false}, {"C", false},           {"", false},
        {"zh_CN.GBK", true},    {"zh_CN.gb18030", true},    {"zh_CN.GB2312", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleText(gbk, c.locale), c.gbConsole ? gbk : utf8) << c.locale;

    std::string echo;
    const std::string file = LogOf(
        3, [&] { theLog.Write(kLogInfo, "%s", gbk.c_str()); }, &echo);
    EXPECT_NE(file.find(gbk), std::string::npos);
    // The echo depends on the locale of the machine running the test, so the expected text is
    // worked out with the same two functions instead of being fixed.
    EXPECT_NE(echo.find(ConsoleText(gbk, ConsoleLocaleName())), std::string::npos);
}

} // namespace
