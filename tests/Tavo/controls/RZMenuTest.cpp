// The pop-up menu window driven by synthetic mouse input: the accordion of its branches, the
// command it posts for a leaf (code 30), a press and release on different rows, a click
// outside, a parent id that names no item; and its picture read by its colours.

#include "ControlsWindowTest.h"

#include "Tavo/controls/RZMenu.h"
#include "Tavo/controls/RZMenuNode.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

class RZMenuTest : public ControlsWindowTest
{
  protected:
    void SetUp() override
    {
        ControlsWindowTest::SetUp();
        menu = std::make_unique<CRZMenu>(&host);
        // 运单 (1) with 新建 (11) and 查询 (12); 仓储 (2) with 入库 (21); 退出 (3).
        ASSERT_EQ(menu->AddItem(0, new CRZMenuNode(1, "运单")), 1);
        ASSERT_EQ(menu->AddItem(1, new CRZMenuNode(11, "新建")), 1);
        ASSERT_EQ(menu->AddItem(1, new CRZMenuNode(12, "查询")), 1);
        ASSERT_EQ(menu->AddItem(0, new CRZMenuNode(2, "仓储")), 1);
        ASSERT_EQ(menu->AddItem(2, new CRZMenuNode(21, "入库")), 1);
        ASSERT_EQ(menu->AddItem(0, new CRZMenuNode(3, "退出")), 1);
        ASSERT_TRUE(menu->Create(CRZMenu::IDD, &host));
        menu->Popup(true);
        ProcessEvents();
    }
    void TearDown() override
    {
        menu.reset();
        ControlsWindowTest::TearDown();
    }
    // The command ids posted to the host with code 30.
    std::vector<LPARAM> Commands() const
    {
        std::vector<LPARAM> ids;
        for (const MSG& m : log->Messages(CRZMenu::kCommandMessage))
            if (m.wParam == CRZMenu::kCommandCode)
                ids.push_back(m.lParam);
        return ids;
    }
    // The ids of the rows as laid out, top to bottom, of the open branches too.
    std::vector<int> Rows() const
    {
        std::vector<int> ids;
        for (int y = 2; y < menu->GetTotalHeight(); y += menu->m_itemHeight)
            if (const CRZMenuNode* node = menu->HitTest(10, y, menu->GetItems()))
                ids.push_back(node->id);
        return ids;
    }
    static POINT Row(int index) { return POINT{60, index * 28 + 14}; }
    bool MenuOpen() const { return menu->GetSafeHwnd() != nullptr && menu->IsWindowVisible(); }

    std::unique_ptr<CRZMenu> menu;
};

TEST_F(RZMenuTest, BranchesOpenLikeAnAccordion)
{
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3}));
    CRect window;
    menu->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 200);
    EXPECT_EQ(window.Height(), 3 * 28);

    Click(menu->m_hWnd, Row(0));
    ProcessEvents();
    EXPECT_EQ(Rows(), (std::vector<int>{1, 11, 12, 2, 3}));
    menu->GetWindowRect(&window);
    EXPECT_EQ(window.Height(), 5 * 28);

    // Opening 仓储 closes 运单.
    Click(menu->m_hWnd, Row(3));
    ProcessEvents();
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 21, 3}));
    // Clicking the open branch closes it.
    Click(menu->m_hWnd, Row(1));
    ProcessEvents();
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(MenuOpen());
}

TEST_F(RZMenuTest, ALeafPostsItsCommandAndCloses)
{
    Click(menu->m_hWnd, Row(0));
    ProcessEvents();
    Click(menu->m_hWnd, Row(2)); // 查询
    ProcessEvents();
    EXPECT_EQ(Commands(), (std::vector<LPARAM>{12}));
    EXPECT_EQ(menu->GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetCapture(), HWND{});
}

TEST_F(RZMenuTest, PressAndReleaseOnDifferentRowsOrAClickOutsideSendNothing)
{
    MouseDown(menu->m_hWnd, Row(2));
    MouseUp(menu->m_hWnd, Row(1));
    ProcessEvents();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(MenuOpen());

    // The menu holds the mouse: a press outside it reaches it and closes it.
    MouseDown(menu->m_hWnd, POINT{250, 20});
    MouseUp(menu->m_hWnd, POINT{250, 20});
    ProcessEvents();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(menu->GetSafeHwnd(), nullptr);
}

TEST_F(RZMenuTest, AnUnknownParentAddsNothing)
{
    auto* orphan = new CRZMenuNode(99, "孤儿");
    EXPECT_EQ(menu->AddItem(42, orphan), 0);
    EXPECT_EQ(orphan->parent, nullptr);
    EXPECT_EQ(menu->FindItem(99, menu->GetItems()), nullptr);
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3}));
    delete orphan;
}

TEST_F(RZMenuTest, PictureShowsRowsCaptionsAndTheHotRow)
{
    Click(menu->m_hWnd, Row(0));
    ProcessEvents();
    MouseMove(menu->m_hWnd, Row(2));
    ProcessEvents();
    const Snapshot shot = RenderWindow(menu->m_hWnd);
    ASSERT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + "rz_menu.png").c_str()));
    if (const char* folder = std::getenv("TAVO_CONTROL_SHOTS")) {
        EXPECT_TRUE(shot.SavePng((std::string(folder) + "/rz_menu.png").c_str()));
    }
    ASSERT_EQ(shot.width, 200);
    ASSERT_EQ(shot.height, 5 * 28);
    const CRZMenuNode* query = menu->FindItem(12, menu->GetItems());
    const CRZMenuNode* create = menu->FindItem(11, menu->GetItems());
    EXPECT_EQ(query->state, 1);
    // Each row is filled with its state's colour at its right end, and holds caption pixels
    // from its level's indent on.
    EXPECT_EQ(shot.Pixel(150, 2 * 28 + 3), query->backColors[1]);
    EXPECT_EQ(shot.Pixel(150, 1 * 28 + 3), create->backColors[0]);
    for (int row = 0; row < 5; ++row) {
        const COLORREF back = shot.Pixel(150, row * 28 + 3);
        EXPECT_GT(shot.CountDifferent(CRect(8, row * 28 + 4, 120, row * 28 + 24), back), 10) << row;
        EXPECT_EQ(shot.CountDifferent(CRect(0, row * 28 + 1, 8, row * 28 + 27), back), 0) << row;
    }
    // A second-level caption starts further in than a top-level one.
    EXPECT_EQ(shot.CountDifferent(CRect(0, 28 + 1, 18, 2 * 28 - 1), shot.Pixel(150, 28 + 3)), 0);
}

} // namespace
