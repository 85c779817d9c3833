// Menus from resources, their editing, and scripted pop-up tracking.

#include "platform/windows/Menu.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

namespace
{

constexpr UINT kCopy = 33001;
constexpr UINT kExport = 33002;
constexpr UINT kMore = 33003;

class CMenuOwner : public CWnd
{
  public:
    std::vector<UINT> commands;

  protected:
    void OnMenuCommand(UINT id) { commands.push_back(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CWnd)
ON_COMMAND_RANGE(kCopy, kMore, OnMenuCommand)
END_MESSAGE_MAP()

class MenuTest : public WindowTest
{
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        RegisterMenuResource(1303, {{MF_POPUP,
                                     0,
                                     "列表",
                                     {
                                         {MF_STRING, kCopy, "复制\tCtrl+C", {}},
                                         {MF_SEPARATOR, 0, "", {}},
                                         {MF_STRING | MF_GRAYED, kExport, "导出", {}},
                                         {MF_POPUP, 0, "更多", {{MF_STRING, kMore, "其他", {}}}},
                                     }}});
    }
};

} // namespace

TEST_F(MenuTest, ResourceMenuLoadsAndEdits)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(1303));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 4u);
    EXPECT_EQ(popup->GetMenuItemID(0), kCopy);
    EXPECT_EQ(popup->GetMenuItemID(1), 0u);                    // separator
    EXPECT_EQ(popup->GetMenuItemID(3), static_cast<UINT>(-1)); // a popup
    EXPECT_EQ(popup->GetMenuState(kExport, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(popup->EnableMenuItem(kExport, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(popup->GetMenuState(kExport, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(popup->EnableMenuItem(99999, MF_GRAYED), static_cast<UINT>(-1));
    // By command the search reaches into sub-menus.
    EXPECT_EQ(menu.GetMenuState(kMore, MF_BYCOMMAND), MF_STRING);
    CString text;
    popup->GetMenuString(kCopy, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "复制\tCtrl+C");
    EXPECT_TRUE(popup->RemoveMenu(kCopy, MF_BYCOMMAND));
    EXPECT_EQ(popup->GetMenuItemCount(), 3u);
    EXPECT_TRUE(popup->DeleteMenu(2, MF_BYPOSITION));
    EXPECT_EQ(popup->GetMenuItemCount(), 2u);
    EXPECT_TRUE(popup->AppendMenu(MF_STRING, kCopy, "复制"));
    EXPECT_TRUE(popup->InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR));
    EXPECT_EQ(popup->GetMenuItemID(3), kCopy);
    HMENU handle = menu.m_hMenu;
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_FALSE(IsMenu(handle));
}

TEST_F(MenuTest, TrackedChoiceIsPostedToTheOwnerOrReturned)
{
    CMenuOwner owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(1303));
    platform::test::PushMenuAnswer(kCopy);
    EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 10, 10, &owner));
    EXPECT_TRUE(owner.commands.empty()); // posted, not sent
    platform::test::ProcessEvents();
    EXPECT_EQ(owner.commands, (std::vector<UINT>{kCopy}));

    platform::test::PushMenuAnswer(kMore);
    EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &owner), static_cast<BOOL>(kMore));
    platform::test::PushMenuAnswer(0); // dismissed
    EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(0, 10, 10, &owner));
    platform::test::ProcessEvents();
    EXPECT_EQ(owner.commands.size(), 1u);
    owner.DestroyWindow();
}
