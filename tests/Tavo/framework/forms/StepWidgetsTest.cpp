// The wizard widgets: the step strip's right-aligned tabs and its step states, the step page's
// forwarded commands and bottom band, and the step indicator's picture read by its colours.

#include "Tavo/framework/forms/RZStep.h"
#include "Tavo/framework/forms/RZStepCtrl.h"
#include "Tavo/framework/forms/RZStepPage.h"
#include "platform/windows/DialogTemplate.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

constexpr UINT kStepStripTemplate = 130;

class StepWidgetsTest : public ControlsWindowTest
{
  protected:
    void SetUp() override
    {
        ControlsWindowTest::SetUp();
        DialogTemplate t;
        t.id = kStepStripTemplate;
        t.style = WS_CHILD;
        t.cx = 300;
        t.cy = 200;
        RegisterDialogTemplate(t);
    }
    static void Keep(const Snapshot& shot, const char* name)
    {
        ASSERT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + name).c_str()));
        if (const char* folder = std::getenv("TAVO_CONTROL_SHOTS")) {
            EXPECT_TRUE(shot.SavePng((std::string(folder) + "/" + name).c_str()));
        }
    }
};

TEST_F(StepWidgetsTest, TheStripStandsItsStepsRightAlignedAndMovesTheCurrentOne)
{
    CRZStep strip(kStepStripTemplate, &host);
    ASSERT_TRUE(strip.Create(kStepStripTemplate, &host));
    strip.MoveWindow(0, 0, 600, 300);
    strip.ShowWindow(SW_SHOW);
    // The strip owns its pages.
    std::vector<CRZStepPage*> pages;
    for (const char* title : {"一", "二", "三"}) {
        pages.push_back(new CRZStepPage(&strip));
        ASSERT_TRUE(pages.back()->Create(kStepStripTemplate, &strip));
        strip.AddTab(100, title, pages.back(), 0, 0, 0, -1, 0);
    }
    strip.RecalcLayout();
    const int width = strip.GetStripRect().Width();
    std::vector<int> xs;
    for (CRZTabItem* tab = strip.GetFirstTab(); tab != nullptr; tab = tab->m_next)
        xs.push_back(tab->m_x);
    EXPECT_EQ(xs, (std::vector<int>{width - 300, width - 200, width - 100}));

    MessageRecorder stripLog(strip.m_hWnd);
    strip.DisableAllSteps();
    auto states = [&] {
        std::vector<int> out;
        for (CRZTabItem* tab = strip.GetFirstTab(); tab != nullptr; tab = tab->m_next)
            out.push_back(tab->m_selected);
        return out;
    };
    EXPECT_EQ(states(), (std::vector<int>{2, 2, 2}));
    strip.GoToStep(pages[0]->GetDialogId());
    strip.GoToStep(pages[1]->GetDialogId());
    EXPECT_EQ(states(), (std::vector<int>{0, 1, 2}));
    CRZTabItem* second = strip.GetFirstTab()->m_next;
    if (second->m_face.GetSafeHwnd() != nullptr) {
        EXPECT_TRUE(second->m_face.IsWindowEnabled());
    }
    ProcessEvents();
    std::vector<LPARAM> posted;
    for (const MSG& m : stripLog.Messages(CRZStep::kStepMessage))
        if (m.wParam == CRZStep::kGoToCode)
            posted.push_back(m.lParam);
    EXPECT_EQ(posted, (std::vector<LPARAM>{static_cast<LPARAM>(pages[0]->GetDialogId()),
                                           static_cast<LPARAM>(pages[1]->GetDialogId())}));
    // A page that is no step of the strip changes nothing.
    strip.GoToStep(999999);
    EXPECT_EQ(states(), (std::vector<int>{0, 1, 2}));
    strip.DestroyWindow();
}

TEST_F(StepWidgetsTest, APageSendsItsCommandsUpAndPaintsItsBand)
{
    CWnd wizard;
    ASSERT_TRUE(
        wizard.CreateEx(0, nullptr, "wizard", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    MessageRecorder wizardLog(wizard.m_hWnd);
    CRZStepPage page(&wizard);
    ASSERT_TRUE(page.Create(kStepStripTemplate, &wizard));
    page.MoveWindow(0, 0, 400, 300);
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(page.OnCommandId(7, 1911), 1);
    ProcessEvents();
    const std::vector<MSG> forwarded = wizardLog.Messages(WM_USER + 111);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0].wParam, 7u);
    EXPECT_EQ(forwarded[0].lParam, 1911);
    const Snapshot shot = RenderWindow(page.m_hWnd);
    EXPECT_EQ(shot.Pixel(200, 300 - 10), page.m_bandColor);
    EXPECT_EQ(shot.Pixel(200, 300 - 60), RGB(245, 245, 245));
    page.DestroyWindow();
    wizard.DestroyWindow();
}

TEST_F(StepWidgetsTest, TheIndicatorPaintsEachStepInTheColourOfItsState)
{
    CRZStepCtrl steps(&host);
    ASSERT_TRUE(steps.Create(130, &host));
    steps.MoveWindow(0, 0, 200, 200);
    steps.ShowWindow(SW_SHOW);
    for (const char* title : {"填写资料", "核对信息", "完成"})
        steps.AddStep(title, CRZStepCtrl::kPending);
    steps.SetCurrentStep(2);
    ASSERT_EQ(steps.GetSteps().size(), 3u);
    EXPECT_EQ(steps.GetSteps()[0].state, CRZStepCtrl::kDone);
    EXPECT_EQ(steps.GetSteps()[1].state, CRZStepCtrl::kCurrent);
    EXPECT_EQ(steps.GetSteps()[2].state, CRZStepCtrl::kPending);
    EXPECT_EQ(steps.GetSteps()[2].number, 3);

    const Snapshot shot = RenderWindow(steps.m_hWnd);
    Keep(shot, "step_indicator.png");
    // Pixels of the title's colour in each step's title box.
    auto count = [&](int step, COLORREF color) {
        int n = 0;
        const int y = steps.m_top + step * steps.m_rowHeight;
        for (int py = y; py < y + 24; ++py)
            for (int px = steps.m_left + 30; px < 200; ++px)
                n += shot.Pixel(px, py) == color ? 1 : 0;
        return n;
    };
    const COLORREF grey = steps.m_stateColors[CRZStepCtrl::kPending];
    const COLORREF red = steps.m_stateColors[CRZStepCtrl::kCurrent];
    const COLORREF green = steps.m_stateColors[CRZStepCtrl::kDone];
    EXPECT_GT(count(0, green), 5);
    EXPECT_EQ(count(0, red), 0);
    EXPECT_GT(count(1, red), 5);
    EXPECT_GT(count(2, grey), 5);
    // Lines join step 2 (red) and step 3 (grey) to the step above; none runs above step 1.
    const int x = steps.m_left + 12;
    EXPECT_EQ(shot.Pixel(x, steps.m_top + steps.m_rowHeight - 10), red);
    EXPECT_EQ(shot.Pixel(x, steps.m_top + 2 * steps.m_rowHeight - 10), grey);
    EXPECT_EQ(shot.Pixel(x, steps.m_top - 5), steps.m_backColor);
    EXPECT_EQ(steps.GetPaintedHeight(), steps.m_top + 3 * steps.m_rowHeight + steps.m_bottomMargin);
    steps.DestroyWindow();
}

TEST_F(StepWidgetsTest, TheStripsPictureShowsItsStepsAtTheRightInTheColoursOfTheirStates)
{
    CRZStep strip(kStepStripTemplate, &host);
    ASSERT_TRUE(strip.Create(kStepStripTemplate, &host));
    strip.MoveWindow(0, 0, 600, 300);
    strip.ShowWindow(SW_SHOW);
    std::vector<CRZStepPage*> pages;
    for (const char* title : {"填写资料", "核对信息", "完成"}) {
        pages.push_back(new CRZStepPage(&strip));
        ASSERT_TRUE(pages.back()->Create(kStepStripTemplate, &strip));
        strip.AddTab(100, title, pages.back(), 0, 0, 0, -1, 0);
    }
    strip.RecalcLayout();
    strip.DisableAllSteps();
    strip.GoToStep(pages[0]->GetDialogId());
    strip.GoToStep(pages[1]->GetDialogId());
    ProcessEvents();

    const COLORREF done = RGB(143, 250, 250), current = RGB(255, 181, 197), pending = RGB(255, 250, 250);
    const CRect band = strip.GetStripRect();
    // Each step's face in the colour of its state and with its title drawn on it, the last one
    // ending at the strip's right edge; the strip left of the steps and the background above it.
    auto expectFaces = [&](const Snapshot& shot, const std::vector<COLORREF>& colours) {
        EXPECT_EQ(shot.Pixel(10, band.top / 2), RGB(179, 211, 230));
        EXPECT_EQ(shot.Pixel(band.left + 20, band.CenterPoint().y), RGB(255, 250, 250));
        size_t i = 0;
        int right = 0;
        for (CRZTabItem* tab = strip.GetFirstTab(); tab != nullptr; tab = tab->m_next, ++i) {
            const CRect face(band.left + tab->m_x, band.top, band.left + tab->m_x + tab->m_width,
                             band.bottom);
            ASSERT_LT(i, colours.size());
            EXPECT_EQ(shot.Pixel(face.left + 3, face.top + 3), colours[i]) << i;
            EXPECT_EQ(shot.Pixel(face.right - 3, face.bottom - 3), colours[i]) << i;
            EXPECT_GT(shot.CountDifferent(face, colours[i]), 40) << "no title on step " << i;
            right = face.right;
        }
        EXPECT_EQ(i, colours.size());
        EXPECT_EQ(right, shot.width);
    };
    const Snapshot shot = RenderWindow(strip.m_hWnd);
    Keep(shot, "step_strip.png");
    ASSERT_EQ(shot.width, 600);
    expectFaces(shot, {done, current, pending});
    strip.GoToStep(pages[2]->GetDialogId());
    ProcessEvents();
    expectFaces(RenderWindow(strip.m_hWnd), {done, done, current});
    strip.DestroyWindow();
}

} // namespace
