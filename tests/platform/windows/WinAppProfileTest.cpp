// CWinApp's profile members share the application profile with the profile service.

#include <gtest/gtest.h>

#include "platform/system/Profile.h"
#include "platform/windows/WinApp.h"
#include "tests/support/TempDir.h"

namespace
{

// Points the configuration folder at a temporary directory, then writes through the application
// object and reads back through both it and the platform functions.
class WinAppProfileTest : public ::testing::Test
{
  protected:
    void SetUp() override { platform::SetConfigFolder(dir.Path()); }
    // Runs before the fixture's members are destroyed, so the setting changes while the directory
    // still exists.
    void TearDown() override { platform::SetConfigFolder(""); }

    TempDir dir;
    CWinApp app{"Tavo"};
};

TEST_F(WinAppProfileTest, MembersReadAndWriteTheApplicationProfile)
{
    CWinApp* theApp = AfxGetApp();
    ASSERT_EQ(theApp, &app);
    EXPECT_EQ(theApp->GetProfileString("Tavo", "user"), CString(""));
    EXPECT_EQ(theApp->GetProfileString("Tavo", "user", "无"), CString("无"));
    // The return type is unsigned, so the default -3 comes back as 4294967293 and the expected
    // value needs the same cast.
    EXPECT_EQ(theApp->GetProfileInt("Tavo", "w_left", -3), static_cast<UINT>(-3));

    ASSERT_TRUE(theApp->WriteProfileString("Tavo", "user", "张三"));
    ASSERT_TRUE(theApp->WriteProfileInt("Tavo", "w_left", -8));
    EXPECT_EQ(theApp->GetProfileString("Tavo", "user"), CString("张三"));
    EXPECT_EQ(static_cast<int>(theApp->GetProfileInt("Tavo", "w_left", 0)), -8);
    // Both sides see one file.
    EXPECT_EQ(platform::GetAppProfileString("Tavo", "user"), CString("张三"));
    EXPECT_EQ(static_cast<int>(platform::GetAppProfileInt("Tavo", "w_left", 0)), -8);

    // A null value deletes the entry, as on Windows.
    ASSERT_TRUE(theApp->WriteProfileString("Tavo", "user", nullptr));
    // A default unlike any stored value shows that the entry is gone, not merely unchanged or
    // blank.
    EXPECT_EQ(theApp->GetProfileString("Tavo", "user", "gone"), CString("gone"));
}

} // namespace
