/*
 * Checks how whole-number settings are read from tavo.ini. Each test writes a profile into a
 * temporary folder, reads settings through ReadNumericSetting, and compares the value, the message
 * handed back and the text added to the log. A value that isn't a whole number in its range gives
 * the default and is named in both places; a good or absent one leaves no trace. Further tests
 * cover when the file is read again and what happens when it is too large.
 */
#include "src/system/NumericSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

#include "platform/system/Profile.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

namespace
{

class NumericSettingsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The profile and the log share this folder. The log is closed again in TearDown, before
        // the member dir removes the folder.
        platform::SetConfigFolder(dir.Path());
        theLog.SetRollAtOpen(false);
        ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    }
    void TearDown() override
    {
        theLog.Close();
        platform::SetConfigFolder("");
    }

    void WriteProfile(const std::string& text)
    {
        // Each call replaces the whole profile, so nothing is left over from an earlier case.
        std::ofstream out(dir.File("tavo.ini"), std::ios::binary);
        out << text;
    }

    std::string LogText()
    {
        // The file is read through a second stream while theLog still has it open, so the tests
        // rely on entries reaching the file as they are written.
        std::ifstream in(dir.File("tavo.log"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempDir dir;
};

} // namespace

TEST_F(NumericSettingsTest, ATamperedSettingFallsBackToItsDefaultAndTheLogNamesIt)
{
    struct Case {
        const NumericSetting& setting;
        const char* section; // the file's section for the value
        const char* stored;
        int read;
        const char* logged; // empty: nothing logged
    };
    // The bad values fail in different ways: below or above the range, no digits, digits followed
    // by letters, and nothing at all. 4294967295 would become -1 if squeezed into 32 bits, and the
    // value of twenty nines doesn't even fit 64 bits.
    const Case cases[] = {
        {settings::kMaxPictureMegapixels, "Pictures", "-1", 0,
         "tavo.ini [Pictures] max_megapixels=-1 is not a whole number from 0 to 1000; the default 0 is used"},
        {settings::kMaxPictureMegapixels, "Pictures", "4294967295", 0,
         "[Pictures] max_megapixels=4294967295 is not a whole number from 0 to 1000; the default 0 is used"},
        {settings::kMaxPictureMegapixels, "Pictures", "40", 40, ""},
        {settings::kMaxUploadMegabytes, "Upload", "-1", 100,
         "tavo.ini [Upload] max_file_mb=-1 is not a whole number from 1 to 102400; the default 100 is used"},
        {settings::kMaxUploadMegabytes, "Upload", "12mb", 100, "[Upload] max_file_mb=12mb is not"},
        {settings::kMaxUploadMegabytes, "Upload", "0", 100, "[Upload] max_file_mb=0 is not"},
        {settings::kServerPort, "Server", "abc", 80,
         "tavo.ini [Server] port=abc is not a whole number from 1 to 65535; the default 80 is used"},
        {settings::kServerPort, "Server", "-1", 80, "[Server] port=-1 is not"},
        {settings::kServerPort, "Server", "65536", 80, "[Server] port=65536 is not"},
        {settings::kServerPort, "Server", "", 80, "[Server] port= is not"},
        {settings::kServerPort, "Server", "8080", 8080, ""},
        {settings::kRequestDeadlineSeconds, "Server", "0", 120, "[Server] request_deadline_seconds=0 is not"},
        {settings::kRequestDeadlineSeconds, "Server", "3601", 120, "request_deadline_seconds=3601 is not"},
        {settings::kScannerDirectUpload, "tavo", "2", 1, "[tavo] direct_upload=2 is not"},
        {settings::kWindowLeft, "Tavo", "99999999999999999999", 10,
         "[Tavo] w_left=99999999999999999999 is not"},
        {settings::kWindowBottom, "Tavo", "-40000", 710, "[Tavo] w_bottom=-40000 is not"},
        {settings::kWindowRight, "Tavo", "1930", 1930, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting.key) + "=" + c.stored);
        WriteProfile("[" + std::string(c.section) + "]\n" + c.setting.key + "=" + c.stored + "\n");
        // The log grows over all cases, so its length is noted first and only the text added by
        // this read is compared.
        const size_t before = LogText().size();
        CString problem;
        EXPECT_EQ(ReadNumericSetting(c.setting, &problem, c.section), c.read);
        const std::string logged = LogText().substr(before);
        if (*c.logged == '\0') {
            EXPECT_EQ(logged, "");
            EXPECT_TRUE(problem.IsEmpty());
        } else {
            EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
            // The words a message shows name the key and its value as well.
            EXPECT_NE(problem.Find(c.setting.key), -1);
            // The space after the value makes the match exact: a search for =1 followed by a space
            // can't be met by =12.
            EXPECT_NE(problem.Find(CString("=") + c.stored + " "), -1) << problem.GetString();
        }
    }
}

TEST_F(NumericSettingsTest, EverySettingsDefaultLiesInItsRangeAndAnAbsentKeyGivesIt)
{
    // The profile is there and has a section, but none of the numeric keys, so each read below
    // finds its key absent.
    WriteProfile("[Server]\nhost=api.example\n");
    const size_t before = LogText().size();
    int count = 0;
    const NumericSetting* const* all = AllNumericSettings(count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(all[i]->key);
        EXPECT_LE(all[i]->low, all[i]->defaultValue);
        EXPECT_GE(all[i]->high, all[i]->defaultValue);
        // The null problem pointer shows that a caller may go without the message.
        EXPECT_EQ(ReadNumericSetting(*all[i], nullptr, "Tavo"), all[i]->defaultValue);
    }
    EXPECT_EQ(LogText().substr(before), "");
}

TEST_F(NumericSettingsTest, TheProfileIsReadOnceUntilItChanges)
{
    WriteProfile("[Server]\nport=8080\n");
    EXPECT_EQ(ReadNumericSetting(settings::kServerPort), 8080);
    // The same size and time, other bytes: nothing says the file changed, so it is not read again.
    struct stat before;
    // Size and times are taken now, because the next write changes the times. Both texts have the
    // same length, as 9090 replaces 8080 digit for digit.
    ASSERT_EQ(stat(dir.File("tavo.ini").c_str(), &before), 0);
    WriteProfile("[Server]\nport=9090\n");
    // utimensat expects the access time first and the modification time second.
    struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.File("tavo.ini").c_str(), times, 0), 0);
    // Getting 8080 while the disk says 9090 proves that the value came from the copy kept in
    // memory.
    EXPECT_EQ(ReadNumericSetting(settings::kServerPort), 8080);
    // The program's own write is what the next read gives.
    ASSERT_TRUE(platform::WriteAppProfileString("Server", "port", "7070"));
    // A copy kept from before the write would still give 8080 here.
    EXPECT_EQ(ReadNumericSetting(settings::kServerPort), 7070);
    // Another change of the file is seen.
    WriteProfile("[Server]\nport=6060\n");
    EXPECT_EQ(ReadNumericSetting(settings::kServerPort), 6060);
}

TEST_F(NumericSettingsTest, AProfileBeyondItsSizeIsNeitherReadNorWritten)
{
    // The filler sits behind a semicolon, so it is one long comment line and the port above it
    // stays well formed. Any refusal is thus due to size alone. The total is 20 characters before
    // the filler and a newline after it, 21 bytes over the limit.
    std::string text = "[Server]\nport=8080\n;";
    text.append(static_cast<size_t>(platform::MaxProfileBytes()), 'x');
    text += "\n";
    WriteProfile(text);
    // The function gives the real size of a profile that is too large, and 0 for one within the
    // limit, as seen further down.
    EXPECT_EQ(platform::OversizedProfileBytes(platform::kAppProfileName),
              static_cast<long long>(text.size()));
    // The file plainly says 8080; the default 80 shows that none of it was used.
    EXPECT_EQ(ReadNumericSetting(settings::kServerPort), 80);
    EXPECT_FALSE(platform::WriteAppProfileString("Server", "port", "7070"));
    // The refused write must leave the file as it was, not cut it or replace it with a short one.
    EXPECT_EQ(std::filesystem::file_size(dir.File("tavo.ini")), text.size());
    // Cut back to a profile's size, it is read again.
    WriteProfile("[Server]\nport=8080\n");
    EXPECT_EQ(platform::OversizedProfileBytes(platform::kAppProfileName), 0);
    EXPECT_EQ(ReadNumericSetting(settings::kServerPort), 8080);
}

// Fault: a bound read as outside its range (the highest port refused, `<` for `<=`) fell back to
// the default; the values just outside alone did not show it.
TEST_F(NumericSettingsTest, EverySettingReadsItsLowestAndHighestValueAsWrittenAndRefusesTheNextOut)
{
    // The ranges the settings are documented with (docs/configuration.md), written out here so
    // that a bound moved in the program's table shows too.
    struct Range {
        const NumericSetting& setting;
        const char* section; // the file's section for the value
        // Wider than the settings themselves, so that one below the lowest and one above the
        // highest value can be formed without overflow.
        long long low;
        long long high;
    };
    const Range ranges[] = {
        {settings::kServerPort, "Server", 1, 65535},
        {settings::kRequestDeadlineSeconds, "Server", 1, 3600},
        {settings::kMaxUploadMegabytes, "Upload", 1, 102400},
        {settings::kMaxPictureMegapixels, "Pictures", 0, 1000},
        {settings::kScannerDirectUpload, "tavo", 0, 1},
        {settings::kWindowLeft, "Tavo", -32000, 32000},
        {settings::kWindowTop, "Tavo", -32000, 32000},
        {settings::kWindowRight, "Tavo", -32000, 32000},
        {settings::kWindowBottom, "Tavo", -32000, 32000},
    };
    int count = 0;
    const NumericSetting* const* all = AllNumericSettings(count);
    // A setting added to the program without a row here fails at this point. Equal counts alone
    // would let a wrong row pass, so the loop below also looks up each setting.
    ASSERT_EQ(static_cast<size_t>(count), std::size(ranges)) << "every setting has its range here";
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(std::any_of(std::begin(ranges), std::end(ranges), [&](const Range& r) {
            // Settings are matched by address, so two with equal contents would still be told
            // apart.
            return &r.setting == all[i];
        })) << all[i]->key;
    for (const Range& r : ranges) {
        const struct {
            long long stored;
            // For the port this gives 0 refused, 1 and 65535 taken, and 65536 refused.
            bool taken;
        } values[] = {{r.low - 1, false}, {r.low, true}, {r.high, true}, {r.high + 1, false}};
        for (const auto& v : values) {
            const std::string stored = std::to_string(v.stored);
            SCOPED_TRACE(std::string(r.setting.key) + "=" + stored);
            WriteProfile("[" + std::string(r.section) + "]\n" + r.setting.key + "=" + stored + "\n");
            const size_t before = LogText().size();
            CString problem;
            const int read = ReadNumericSetting(r.setting, &problem, r.section);
            const std::string logged = LogText().substr(before);
            if (v.taken) {
                // The value itself is compared, which matters where a bound equals the default:
                // the lowest picture limit is 0, and so is its default. There only the empty log
                // and message show that the value was accepted.
                EXPECT_EQ(read, v.stored);
                EXPECT_EQ(logged, "");
                EXPECT_TRUE(problem.IsEmpty()) << problem.GetString();
            } else {
                EXPECT_EQ(read, r.setting.defaultValue);
                // The bounds expected in the message come from the table in this test, not from
                // the setting, so a changed bound shows in the wording too.
                EXPECT_NE(logged.find(std::string(r.setting.key) + "=" + stored +
                                      " is not a whole number from " + std::to_string(r.low) + " to " +
                                      std::to_string(r.high)),
                          std::string::npos)
                    << logged;
                EXPECT_NE(problem.Find(CString("=") + stored.c_str() + " "), -1) << problem.GetString();
            }
        }
    }
}
