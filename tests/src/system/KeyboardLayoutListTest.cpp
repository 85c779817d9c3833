/*
 * Exercises the linked list of keyboard layouts: appending, exact lookups, cutting of long texts
 * and loading from the registry, then the failure codes of the layout switching functions. Every
 * test runs with the configuration folder pointed at a temporary one, and the earlier folder is
 * put back afterwards.
 */
#include "src/system/KeyboardLayoutList.h"

#include "platform/system/Profile.h"
#include "platform/system/Registry.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

class KeyboardLayoutListTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The folder is a process-wide setting, so the old value has to be read before it is
        // replaced.
        saved = platform::ConfigFolder();
        platform::SetConfigFolder(dir.Path());
    }
    void TearDown() override { platform::SetConfigFolder(saved); }

    TempDir dir;
    std::string saved;
};

} // namespace

TEST_F(KeyboardLayoutListTest, AppendKeepsOrderAndFindsByExactText)
{
    KeyboardLayoutList list;
    list.Append("00000804", "中文(简体) - 美式键盘");
    list.Append("00000409", "US");
    // A repeated id is appended as a further entry, not merged. FindById then gives the first
    // match, while the second stays reachable by its name.
    list.Append("00000409", "US duplicate");
    ASSERT_NE(list.m_head, nullptr);
    EXPECT_STREQ(list.m_head->id, "00000804");
    EXPECT_STREQ(list.m_head->next->name, "US");
    EXPECT_EQ(list.FindById("00000409"), list.m_head->next);
    EXPECT_EQ(list.FindByName("US duplicate"), list.m_head->next->next);
    // Lookups compare whole texts: seven digits don't match an id of eight, and the next line
    // shows that case counts too.
    EXPECT_EQ(list.FindById("0000040"), nullptr);
    EXPECT_EQ(list.FindByName("us"), nullptr);
    EXPECT_EQ(list.FindById(nullptr), nullptr);
    EXPECT_EQ(list.Clear(), 0);
    EXPECT_EQ(list.m_head, nullptr);
    EXPECT_EQ(list.FindById("00000804"), nullptr);
}

TEST_F(KeyboardLayoutListTest, LongTextsAreCutToTheEntryFields)
{
    KeyboardLayoutList list;
    list.Append(std::string(40, '1').c_str(), std::string(300, 'n').c_str());
    // Ids of 40 and names of 300 characters are cut to 14 and 100.
    EXPECT_EQ(std::strlen(list.m_head->id), 14u);
    EXPECT_EQ(std::strlen(list.m_head->name), 100u);
}

TEST_F(KeyboardLayoutListTest, LoadWithoutPreloadKeysLeavesListEmpty)
{
    KeyboardLayoutList list;
    EXPECT_EQ(list.Load(), 0);
    EXPECT_EQ(list.m_head, nullptr);
}

TEST_F(KeyboardLayoutListTest, PreloadIdsWithoutLayoutTableAreSkipped)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Keyboard Layout\\Preload", 0, nullptr, 0, KEY_WRITE, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    const char id[] = "00000804";
    // sizeof counts the terminator, so nine bytes are stored for eight digits, as REG_SZ data
    // should include it.
    ASSERT_EQ(RegSetValueEx(key, "1", 0, REG_SZ, reinterpret_cast<const BYTE*>(id), sizeof(id)),
              ERROR_SUCCESS);
    RegCloseKey(key);
    KeyboardLayoutList list;
    // The id is listed under Preload, but with no layout entry to give its name it is left out of
    // the list and of the count.
    EXPECT_EQ(list.Load(), 0);
    EXPECT_EQ(list.m_head, nullptr);
}

TEST_F(KeyboardLayoutListTest, LayoutSwitchingReportsItsFailures)
{
    // Eight id digits and the terminator need nine bytes.
    char buffer[9] = {};
    EXPECT_EQ(GetCurrentKeyboardLayoutId(buffer), -1);
    EXPECT_EQ(ActivateKeyboardLayoutById(nullptr), -1);
    // A null id gives -1, while a well-formed id that can't be activated gives -2, so callers can
    // tell the two apart.
    EXPECT_EQ(ActivateKeyboardLayoutById("00000804"), -2);
}
