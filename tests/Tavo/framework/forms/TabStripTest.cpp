// The tab strip: ordering of added tabs, ids and widths, selection and page notices, closing
// with return-to and neighbours, commands that are no tab, and a rendered strip.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/forms/RZTab.h"
#include "platform/windows/DialogTemplate.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

using namespace platform::test;

namespace
{

constexpr UINT kStripTemplate = 130;
constexpr UINT kPageTemplate = 7131;

class TabStripTest : public ControlsWindowTest
{
  protected:
    void SetUp() override
    {
        ControlsWindowTest::SetUp();
        for (UINT id : {kStripTemplate, kPageTemplate}) {
            DialogTemplate t;
            t.id = id;
            t.style = WS_CHILD;
            t.cx = 300;
            t.cy = 200;
            RegisterDialogTemplate(t);
        }
        strip = std::make_unique<CRZTab>(kStripTemplate, &host);
        ASSERT_TRUE(strip->Create(kStripTemplate, &host));
        strip->MoveWindow(0, 0, 480, 360);
        strip->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (strip->m_hWnd != nullptr)
            strip->DestroyWindow();
        strip.reset();
        ControlsWindowTest::TearDown();
    }
    CMyDialog* NewPage()
    {
        auto* page = new CMyDialog(kPageTemplate, strip.get());
        EXPECT_TRUE(page->Create(kPageTemplate, strip.get()));
        return page;
    }
    std::vector<int> Order() const
    {
        std::vector<int> ids;
        for (CRZTabItem* t = strip->GetFirstTab(); t != nullptr; t = t->m_next)
            ids.push_back(t->m_tabId);
        return ids;
    }
    std::unique_ptr<CRZTab> strip;
};

TEST_F(TabStripTest, PositionsOrderTheTabsAndIdsCountUp)
{
    for (int i = 1; i <= 3; ++i)
        strip->AddTab(80, "页", nullptr, 0, 0, 0, -1, i);
    strip->AddTab(80, "页", nullptr, 0, 0, 0, 0, 4);
    strip->AddTab(80, "页", nullptr, 0, 0, 0, 2, 5);
    EXPECT_EQ(Order(), (std::vector<int>{4, 1, 5, 2, 3}));
    CRZTabItem* a = strip->AddTab(80, "", nullptr, 0, 0, 0, -1, 0);
    CRZTabItem* b = strip->AddTab(80, "", nullptr, 0, 0, 0, -1, 0);
    EXPECT_EQ(a->m_tabId, 32768);
    EXPECT_EQ(b->m_tabId, 32769);
    EXPECT_EQ(strip->GetTabCount(), 7);
}

TEST_F(TabStripTest, WidthIsTheTitlePlus32OrTheMinimum)
{
    CRZTabItem* wide = strip->AddTab(10, "一个很长的标题文字", nullptr, 0, 0, 0, -1, 1);
    CRZTabItem* narrow = strip->AddTab(300, "短", nullptr, 0, 0, 0, -1, 2);
    CRZTabItem* empty = strip->AddTab(90, nullptr, nullptr, 0, 0, 0, -1, 3);
    EXPECT_GT(wide->m_width, 32 + 9 * 10);
    EXPECT_EQ(narrow->m_width, 300);
    EXPECT_EQ(empty->m_width, 90);
    EXPECT_EQ(narrow->m_x, 1 + wide->m_width);
    CRect face;
    narrow->m_face.GetWindowRect(&face);
    strip->ScreenToClient(&face);
    EXPECT_EQ(face.left, narrow->m_x);
    EXPECT_EQ(face.Height(), strip->GetTabHeight());
}

TEST_F(TabStripTest, SelectingShowsThePageAndTellsItOnce)
{
    CMyDialog* p1 = NewPage();
    CMyDialog* p2 = NewPage();
    strip->AddTab(80, "一", p1, 0, 0, 0, -1, 1);
    strip->AddTab(80, "二", p2, 0, 0, 0, -1, 2);
    MessageRecorder log1(p1->m_hWnd);
    MessageRecorder log2(p2->m_hWnd);
    EXPECT_EQ(strip->SelectTab(0, 1), 1);
    EXPECT_EQ(strip->SelectTab(0, 1), 0); // already selected: nothing more
    ProcessEvents();
    EXPECT_TRUE(p1->IsWindowVisible());
    EXPECT_FALSE(p2->IsWindowVisible());
    EXPECT_EQ(log1.Count(WM_MY_NOTIFY), 1);
    EXPECT_TRUE(strip->GetFirstTab()->m_face.m_checked);
    // Code 30 from anywhere selects through the dialog's dispatch.
    strip->PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, 2);
    ProcessEvents();
    EXPECT_TRUE(p2->IsWindowVisible());
    EXPECT_FALSE(p1->IsWindowVisible());
    EXPECT_EQ(log2.Count(WM_MY_NOTIFY), 1);
    // The page frames the area below the strip.
    CRect page;
    p2->GetWindowRect(&page);
    strip->ScreenToClient(&page);
    EXPECT_EQ(page.top, strip->GetTabHeight());
    EXPECT_EQ(page.Width(), 480);
}

TEST_F(TabStripTest, ClosingPicksReturnToThenNeighbours)
{
    CMyDialog* pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = NewPage();
        strip->AddTab(80, "页", pages[i], 1, 0, i == 3 ? 1 : 0, -1, i + 1);
    }
    strip->SelectTab(0, 4);
    // Closing the current tab whose return-to names tab 1 selects tab 1.
    strip->PostMessage(WM_MY_NOTIFY, NOTIFY_BUTTON_UP, 4);
    ProcessEvents();
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
    ASSERT_NE(strip->GetCurrentTab(), nullptr);
    EXPECT_EQ(strip->GetCurrentTab()->m_tabId, 1);
    // Closing a tab that is not current leaves the current one.
    strip->RemoveTabByPageId(pages[1]->GetDialogId());
    ProcessEvents();
    EXPECT_EQ(strip->GetCurrentTab()->m_tabId, 1);
    // A command that is no tab keeps the current tab (it used to forget it).
    strip->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, 1978);
    EXPECT_EQ(strip->GetCurrentTab()->m_tabId, 1);
    // Closing the current first tab selects its next neighbour.
    strip->PostMessage(WM_MY_NOTIFY, NOTIFY_BUTTON_UP, 1);
    ProcessEvents();
    EXPECT_EQ(Order(), (std::vector<int>{3}));
    EXPECT_EQ(strip->GetCurrentTab()->m_tabId, 3);
    EXPECT_TRUE(pages[2]->IsWindowVisible());
    // Closing the last one leaves an empty strip and posts nothing.
    MessageRecorder stripLog(strip->m_hWnd);
    strip->PostMessage(WM_MY_NOTIFY, NOTIFY_BUTTON_UP, 3);
    ProcessEvents();
    EXPECT_EQ(strip->GetTabCount(), 0);
    EXPECT_EQ(strip->GetCurrentTab(), nullptr);
    EXPECT_EQ(stripLog.Count(WM_MY_NOTIFY), 1); // only the close itself
}

TEST_F(TabStripTest, RenderedStripShowsFacesInTheirColours)
{
    strip->AddTab(100, "基本信息", NewPage(), 0, 0, 0, -1, 1);
    strip->AddTab(100, "费用信息", NewPage(), 0, 0, 0, -1, 2);
    strip->SelectTab(0, 2);
    Snapshot shot = RenderWindow(strip->m_hWnd);
    shot.SavePng((std::string(::testing::TempDir()) + "tab_strip.png").c_str());
    const int y = strip->GetTabHeight() / 2;
    CRZTabItem* first = strip->GetFirstTab();
    CRZTabItem* second = first->m_next;
    // Each face carries its caption: text pixels differ from the face.
    EXPECT_GT(shot.CountDifferent(
                  CRect(first->m_x + 5, 5, first->m_x + first->m_width - 5, strip->GetTabHeight() - 5),
                  shot.Pixel(first->m_x + 2, y)),
              20);
    // The selected and the plain face are painted differently.
    EXPECT_NE(shot.Pixel(first->m_x + 3, y), shot.Pixel(second->m_x + 3, y));
    // Right of the faces the strip shows its own colour.
    EXPECT_EQ(shot.Pixel(470, y), RGB(255, 255, 255));
}

// The tabs whose faces show, by id, left to right; each must lie whole in the strip, left of
// the arrows when they show.
std::vector<int> ShownTabs(CRZTab& strip)
{
    CRect client;
    strip.GetClientRect(&client);
    const bool arrows = strip.GetFirstTab() != nullptr && (strip.GetTabsWidth() > client.Width());
    const int room = client.Width() - (arrows ? 2 * strip.GetArrowWidth() : 0);
    std::vector<int> shown;
    for (CRZTabItem* t = strip.GetFirstTab(); t != nullptr; t = t->m_next) {
        if (!t->m_face.IsWindowVisible())
            continue;
        CRect face;
        t->m_face.GetWindowRect(&face);
        strip.ScreenToClient(&face);
        EXPECT_GE(face.left, 0) << t->m_tabId;
        EXPECT_LE(face.right, room) << t->m_tabId;
        shown.push_back(t->m_tabId);
    }
    return shown;
}

// The screen point of the strip's arrow: the back arrow left of the on arrow at its right end.
POINT ArrowPoint(CRZTab& strip, bool back)
{
    CRect client;
    strip.GetClientRect(&client);
    CPoint p(client.right - strip.GetArrowWidth() / 2 - (back ? strip.GetArrowWidth() : 0),
             strip.GetTabHeight() / 2);
    strip.ClientToScreen(&p);
    return p;
}

TEST_F(TabStripTest, TabsWiderThanTheStripScrollByTheArrowsAndTheChosenTabComesIntoView)
{
    // Nine tabs of 80 in a strip of 480: no more than five show whole at once.
    for (int id = 1; id <= 9; ++id)
        strip->AddTab(80, "页", NewPage(), 1, 0, 0, -1, id);
    strip->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, 9);
    ProcessEvents();
    std::vector<int> shown = ShownTabs(*strip);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 9);
    EXPECT_LT(shown.size(), 9U);
    // Back, one tab a click, until the first shows; the selection stays on the ninth.
    for (int click = 0; click < 9 && ShownTabs(*strip).front() != 1; ++click) {
        const int first = ShownTabs(*strip).front();
        ScreenClick(ArrowPoint(*strip, true));
        ProcessEvents();
        EXPECT_EQ(ShownTabs(*strip).front(), first - 1);
    }
    shown = ShownTabs(*strip);
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(strip->GetCurrentTab()->m_tabId, 9);
    // A face brought into view is clicked as any other: its page shows.
    CRZTabItem* second = strip->GetFirstTab()->m_next;
    CRect face;
    second->m_face.GetWindowRect(&face);
    ScreenClick(face.CenterPoint());
    ProcessEvents();
    EXPECT_EQ(strip->GetCurrentTab(), second);
    EXPECT_TRUE(second->m_page->IsWindowVisible());
    // On, one tab a click, until the last shows again.
    for (int click = 0; click < 9 && ShownTabs(*strip).back() != 9; ++click) {
        const int last = ShownTabs(*strip).back();
        ScreenClick(ArrowPoint(*strip, false));
        ProcessEvents();
        EXPECT_EQ(ShownTabs(*strip).back(), last + 1);
    }
    EXPECT_EQ(ShownTabs(*strip).back(), 9);
    // Choosing a tab out of sight (a command, as a tile sends) brings it into view.
    strip->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, 1);
    ProcessEvents();
    EXPECT_EQ(ShownTabs(*strip).front(), 1);
    // Once the tabs fit again every face shows and the arrows go.
    for (int id = 9; id >= 6; --id)
        strip->RemoveTabByPageId(strip->FindTab(id)->m_page->GetDialogId());
    ProcessEvents();
    EXPECT_EQ(ShownTabs(*strip), (std::vector<int>{1, 2, 3, 4, 5}));
    const HWND atArrow = WindowAt(ArrowPoint(*strip, false));
    EXPECT_EQ(atArrow, strip->m_hWnd);
}

TEST_F(TabStripTest, TabsThatDoNotCloseStayInPlaceWhileTheOthersScroll)
{
    // The main window's menu and home tabs close not; the pages after them do.
    strip->AddTab(60, "三", NewPage(), 0, 0, 0, -1, 1);
    strip->AddTab(60, "首页", NewPage(), 0, 0, 0, -1, 2);
    for (int id = 3; id <= 10; ++id)
        strip->AddTab(80, "页", NewPage(), 1, 0, 0, -1, id);
    strip->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, 10);
    ProcessEvents();
    std::vector<int> shown = ShownTabs(*strip);
    ASSERT_GE(shown.size(), 3U);
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[1], 2);
    EXPECT_GT(shown[2], 3);
    EXPECT_EQ(shown.back(), 10);
    // The menu is clicked where it always is; the pages stay scrolled.
    CRect menu;
    strip->GetFirstTab()->m_face.GetWindowRect(&menu);
    ScreenClick(menu.CenterPoint());
    ProcessEvents();
    EXPECT_EQ(strip->GetCurrentTab()->m_tabId, 1);
    EXPECT_EQ(ShownTabs(*strip), shown);
    ScreenClick(ArrowPoint(*strip, true));
    ProcessEvents();
    shown = ShownTabs(*strip);
    ASSERT_GE(shown.size(), 3U);
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[1], 2);
}

} // namespace

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/forms/RZSubSheetPage.h"

namespace
{

class SheetTest : public TabStripTest
{
};

// A dialog-like holder that counts close requests instead of closing.
class CClosingHolder : public CWnd
{
  public:
    int closes = 0;

  protected:
    void OnClose() { ++closes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClosingHolder, CWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST_F(SheetTest, FacesStandWithTwoPixelGaps)
{
    struct Case {
        bool sub;
        int x[3];
    } cases[] = {{false, {1, 83, 155}}, {true, {10, 92, 164}}};
    for (const Case& c : cases) {
        std::unique_ptr<CRZSheet> sheet =
            c.sub ? std::make_unique<CRZSubSheet>(&host) : std::make_unique<CRZSheet>(&host);
        ASSERT_TRUE(sheet->Create(CRZSheet::kTemplate, &host));
        sheet->MoveWindow(0, 0, 400, 300);
        sheet->AddPage(80, nullptr, nullptr, 0, 0, 0, -1);
        sheet->AddPage(70, nullptr, nullptr, 0, 0, 0, -1);
        sheet->AddPage(70, nullptr, nullptr, 0, 0, 0, -1);
        int i = 0;
        for (CRZTabItem* t = sheet->GetFirstTab(); t != nullptr; t = t->m_next, ++i) {
            EXPECT_EQ(t->m_x, c.x[i]) << c.sub << i;
            EXPECT_TRUE(t->m_face.m_openBottom);
        }
        sheet->DestroyWindow();
    }
}

TEST_F(SheetTest, SubSheetPageExitClosesTheHoldingDialog)
{
    CClosingHolder holder;
    ASSERT_TRUE(holder.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 90));
    auto sheet = std::make_unique<CRZSubSheet>(&holder);
    ASSERT_TRUE(sheet->Create(CRZSheet::kTemplate, &holder));
    auto* page = new CRZSubSheetPage(sheet.get());
    ASSERT_TRUE(page->Create(CRZSheetPage::kTemplate, sheet.get()));
    sheet->AddPage(80, "省份", page, 0, 0, 0, 0);
    page->OnExit(0, 0);
    ProcessEvents();
    EXPECT_EQ(holder.closes, 1);
    EXPECT_EQ(page->GetPageSize(), 40);
    sheet->DestroyWindow();
}

} // namespace
