/*
 * Exercises INI-style profile storage through real files in a temporary folder. The fixture points
 * the config folder at that folder before each test and resets it afterwards, so nothing written
 * by one test is seen by the next. The tests write through the app-wide calls or the Win32-style
 * private calls, read back through the same family, and then compare the raw file text where
 * layout matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/system/Profile.h"
#include "tests/support/TempDir.h"

namespace
{

class ProfileTest : public ::testing::Test
{
  protected:
    void SetUp() override { platform::SetConfigFolder(dir.Path()); }
    void TearDown() override { platform::SetConfigFolder(""); }

    // Reads in binary mode, so that line endings reach the comparison unchanged. A file that can't
    // be opened gives an empty string.
    std::string FileText(const std::string& name)
    {
        std::ifstream in(dir.File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempDir dir;
};

} // namespace

TEST_F(ProfileTest, WindowRectangleRoundTripsThroughTheAppProfile)
{
    // What the main dialog keeps between runs, and the defaults it reads before the first save.
    EXPECT_EQ(platform::GetAppProfileString("Tavo", "w_left", "10"), CString("10"));
    // The negative left edge checks that a sign survives both the string and the integer read.
    const struct {
        const char* key;
        int value;
    } rect[] = {{"w_left", -8}, {"w_top", 12}, {"w_right", 1930}, {"w_bottom", 1050}};
    for (const auto& r : rect)
        ASSERT_TRUE(platform::WriteAppProfileString("Tavo", r.key, std::to_string(r.value).c_str()));
    for (const auto& r : rect) {
        EXPECT_EQ(platform::GetAppProfileString("Tavo", r.key, "0"), CString(std::to_string(r.value)));
        EXPECT_EQ(static_cast<int>(platform::GetAppProfileInt("Tavo", r.key, 0)), r.value);
    }
    // Sections and keys match without regard to case, as on Windows; values keep their bytes.
    ASSERT_TRUE(platform::WriteAppProfileString("tavo", "W_LEFT", "7"));
    EXPECT_EQ(platform::GetAppProfileString("TAVO", "w_left"), CString("7"));
    ASSERT_TRUE(platform::WriteAppProfileString("打印", "模板", "运单模板"));
    EXPECT_EQ(platform::GetAppProfileString("打印", "模板"), CString("运单模板"));
    // A result of 0 from find means that the file starts with this text. The section keeps its
    // first spelling, while the rewritten key takes the latest one and stays in its old place.
    EXPECT_EQ(FileText("tavo.ini").find("[Tavo]\nW_LEFT=7\nw_top=12\n"), 0u);
}

TEST_F(ProfileTest, PrivateProfileEditsKeepTheRestOfTheFile)
{
    {
        // The input has CRLF line ends on purpose: the first edit below rewrites the file with
        // plain LF.
        std::ofstream out(dir.File("x.ini"), std::ios::binary);
        out << "; comment\r\n[A]\r\nk1 = \"quoted value\"\r\nk2=2\r\n\r\n[B]\r\nk=b\r\n";
    }
    char buffer[64];
    // The surrounding quotes are stripped on reading, which leaves 6 + 1 + 5 = 12 characters.
    EXPECT_EQ(GetPrivateProfileString("A", "k1", "", buffer, sizeof buffer, "x.ini"), 12u);
    EXPECT_STREQ(buffer, "quoted value");
    // Six bytes of room hold five characters and the terminator, and the return value counts only
    // the five.
    EXPECT_EQ(GetPrivateProfileString("A", "k1", "", buffer, 6, "x.ini"), 5u); // truncated
    EXPECT_STREQ(buffer, "quote");
    EXPECT_EQ(GetPrivateProfileInt("A", "k2", 9, "x.ini"), 2u);
    EXPECT_EQ(GetPrivateProfileInt("A", "none", 9, "x.ini"), 9u);

    ASSERT_TRUE(WritePrivateProfileString("A", "k3", "3", "x.ini"));
    ASSERT_TRUE(WritePrivateProfileString("A", "k2", nullptr, "x.ini")); // delete a key
    ASSERT_TRUE(WritePrivateProfileString("C", "c", "new", "x.ini"));
    // The comment, the stored quotes and the blank lines stay. k3 goes in before the blank line
    // that ends [A], not after it.
    EXPECT_EQ(FileText("x.ini"), "; comment\n[A]\nk1 = \"quoted value\"\nk3=3\n\n[B]\nk=b\n\n[C]\nc=new\n");
    ASSERT_TRUE(WritePrivateProfileString("B", nullptr, nullptr, "x.ini")); // delete a section
    EXPECT_EQ(GetPrivateProfileString("B", "k", "gone", buffer, sizeof buffer, "x.ini"), 4u);
    EXPECT_STREQ(buffer, "gone");
}

TEST_F(ProfileTest, ValuesThatWouldForgeEntriesAreRefused)
{
    // Written as it is, this value would end its line and start an [Admin] section.
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "1\n[Admin]\nx=1", "y.ini"));
    // An equals sign inside the key would move the point where key and value are split.
    EXPECT_FALSE(WritePrivateProfileString("A", "k=x", "1", "y.ini"));
    char buffer[8];
    EXPECT_EQ(GetPrivateProfileString("Admin", "x", "", buffer, sizeof buffer, "y.ini"), 0u);
}
