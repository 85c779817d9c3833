/*
 * Checks the Win32-style registry calls by writing values under the current user's key and reading
 * them back through a second handle. Each call's status code is compared, and so are the type,
 * size and bytes it hands out. The config folder is a temporary one for the length of each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/system/Profile.h"
#include "platform/system/Registry.h"
#include "tests/support/TempDir.h"

namespace
{

class RegistryTest : public ::testing::Test
{
  protected:
    void SetUp() override { platform::SetConfigFolder(dir.Path()); }
    void TearDown() override { platform::SetConfigFolder(""); }
    TempDir dir;
};

} // namespace

TEST_F(RegistryTest, DwordValueRoundTripsAndMissingValuesAreReported)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\RZ\\Tavo\\Settings", 0, nullptr,
                             REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, &disposition),
              static_cast<LSTATUS>(ERROR_SUCCESS));
    DWORD source = 1;
    ASSERT_EQ(
        RegSetValueEx(key, "receipt_source", 0, REG_DWORD, reinterpret_cast<BYTE*>(&source), sizeof source),
        static_cast<LSTATUS>(ERROR_SUCCESS));
    RegCloseKey(key);

    // The key is opened again, so the value must outlive the handle that wrote it. The trailing
    // backslash must still lead to the same key.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\RZ\\Tavo\\Settings\\", 0, KEY_READ, &key),
              static_cast<LSTATUS>(ERROR_SUCCESS));
    // size goes both ways: the buffer's capacity before the call, the number of data bytes after
    // it.
    DWORD type = 0, value = 0, size = sizeof value;
    ASSERT_EQ(RegQueryValueEx(key, "receipt_source", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              static_cast<LSTATUS>(ERROR_SUCCESS));
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(size, sizeof(DWORD));
    EXPECT_EQ(RegQueryValueEx(key, "other", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));

    const char text[] = "文本";
    // sizeof text counts the terminator too, so it is stored with the value and the string
    // comparison further down can rely on it.
    ASSERT_EQ(RegSetValueEx(key, "name", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
              static_cast<LSTATUS>(ERROR_SUCCESS));
    // Two bytes are too few for the text. The call must say so and leave the full length in size,
    // which tells a caller how much to allocate.
    char small[2];
    size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "name", nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
              static_cast<LSTATUS>(ERROR_MORE_DATA));
    EXPECT_EQ(size, sizeof text);
    char back[16];
    // size now holds the needed length from the failed read and must be set to the new buffer's
    // capacity again.
    size = sizeof back;
    ASSERT_EQ(RegQueryValueEx(key, "name", nullptr, &type, reinterpret_cast<BYTE*>(back), &size),
              static_cast<LSTATUS>(ERROR_SUCCESS));
    EXPECT_STREQ(back, text);
    EXPECT_EQ(RegCloseKey(key), static_cast<LSTATUS>(ERROR_SUCCESS));
    // The handle was passed by value, so key still holds the closed one, and a second close must
    // be refused.
    EXPECT_EQ(RegCloseKey(key), static_cast<LSTATUS>(ERROR_INVALID_HANDLE));

    HKEY machine = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &machine),
              static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(machine, nullptr);
}
