// The scrolling host: bars, ranges, viewport and content place for contents smaller and larger
// than the host, with and without its frame; the wheel rule; drag steps through the bars.

#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "tests/Tavo/workspace/WorkspaceFixture.h"

using namespace platform::test;

namespace
{

class ScrollViewTest : public WorkspaceFixture
{
  protected:
    // A host of W x H showing a content of cw x ch.
    void Open(int W, int H, int cw, int ch, int frame = 0, int centring = 1)
    {
        view = std::make_unique<CScrollViewDlg>();
        view->m_hasFrame = frame;
        view->m_centring = centring;
        auto* content = new CMyDialog(kChildPageTemplateId, nullptr);
        content->SetDialogSize(cw, ch);
        view->SetContent(content);
        ASSERT_TRUE(view->Create(kChildPageTemplateId, &host));
        view->MoveWindow(0, 0, W, H);
        view->ShowWindow(SW_SHOW);
        ProcessEvents();
    }
    void TearDown() override
    {
        if (view && view->GetSafeHwnd() != nullptr)
            view->DestroyWindow();
        view.reset();
        WorkspaceFixture::TearDown();
    }
    [[nodiscard]] bool Shown(CWnd& child) const { return (child.GetStyle() & WS_VISIBLE) != 0; }

    std::unique_ptr<CScrollViewDlg> view;
};

TEST_F(ScrollViewTest, BarsRangesViewportAndContentFollowTheSizes)
{
    struct Case {
        int W, H, cw, ch, frame, centring;
        bool vert, horz;
        int vertMax, horzMax;
        CRect viewport;
        CPoint content;
    } cases[] = {
        {1000, 700, 800, 600, 0, 1, false, false, 0, 0, CRect(0, 0, 1000, 700), CPoint(100, 0)},
        {1000, 700, 800, 600, 0, 0, false, false, 0, 0, CRect(0, 0, 1000, 700), CPoint(0, 0)},
        {1000, 700, 800, 1500, 0, 1, true, false, 800, 0, CRect(0, 0, 980, 700), CPoint(100, 0)},
        {1000, 700, 1500, 1500, 0, 1, true, true, 820, 520, CRect(0, 0, 980, 680), CPoint(0, 0)},
        // The frame keeps bars and viewport one pixel inside on every side.
        {1000, 700, 1500, 1500, 1, 1, true, true, 822, 522, CRect(1, 1, 979, 679), CPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cw << "x" << c.ch << " frame " << c.frame);
        Open(c.W, c.H, c.cw, c.ch, c.frame, c.centring);
        EXPECT_EQ(Shown(view->GetVertBar()), c.vert);
        EXPECT_EQ(Shown(view->GetHorzBar()), c.horz);
        EXPECT_EQ(view->GetVertBar().GetMaxPos(), c.vertMax);
        EXPECT_EQ(view->GetHorzBar().GetMaxPos(), c.horzMax);
        EXPECT_EQ(Placed(view->GetViewport()), c.viewport);
        const CRect content = Placed(*view->GetContent());
        EXPECT_EQ(content.TopLeft(), c.content);
        EXPECT_EQ(content.Size(), CSize(c.cw, c.ch));
        const int b = c.frame;
        EXPECT_EQ(Placed(view->GetVertBar()), CRect(c.W - b - 20, b, c.W - b, c.H - b));
        EXPECT_EQ(Placed(view->GetHorzBar()), CRect(b, c.H - b - 20, c.W - b, c.H - b));
        view->DestroyWindow();
    }
}

TEST_F(ScrollViewTest, WheelIgnoresTheFirstStepBackAfterALongRun)
{
    Open(1000, 700, 800, 1500);
    CWnd& viewport = view->GetViewport();
    struct Step {
        int delta;
        int position; // of the vertical bar after the step
    } steps[] = {{-120, 60},
                 {-120, 120},
                 {-120, 180},
                 {120, 180},
                 {120, 120},
                 // after a run of one step the turn scrolls at once
                 {-120, 180},
                 {-120, 240}};
    for (const Step& step : steps) {
        viewport.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, step.delta), 0);
        ProcessEvents();
        EXPECT_EQ(view->GetVertBar().GetPos(), step.position);
        EXPECT_EQ(view->GetVertOffset(), step.position);
        EXPECT_EQ(Placed(*view->GetContent()).top, -step.position);
    }
    // On the host itself the wheel is swallowed.
    EXPECT_EQ(view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0), TRUE);
    ProcessEvents();
    EXPECT_EQ(view->GetVertBar().GetPos(), 240);
}

TEST_F(ScrollViewTest, StepsThroughTheBarsMoveTheContentAndStopAtTheRange)
{
    Open(1000, 700, 1500, 1500);
    view->ScrollVertBy(-300);
    view->ScrollHorzBy(-100);
    ProcessEvents();
    EXPECT_EQ(Placed(*view->GetContent()).TopLeft(), CPoint(-100, -300));
    view->ScrollVertBy(-5000);
    view->ScrollHorzBy(5000);
    ProcessEvents();
    EXPECT_EQ(Placed(*view->GetContent()).TopLeft(), CPoint(0, -820));
}

TEST_F(ScrollViewTest, AHostGrownWhileScrolledToTheFootShowsTheContentWhereItsBarsNowStand)
{
    Open(1000, 700, 1500, 1500);
    view->ScrollVertBy(-5000);
    view->ScrollHorzBy(-5000);
    ProcessEvents();
    ASSERT_EQ(Placed(*view->GetContent()).TopLeft(), CPoint(-520, -820));
    struct Case {
        int W, H;
        CPoint bars;
        CPoint content;
    } cases[] = {
        // Less left to scroll: the bars pull back and the content comes with them.
        {1200, 1000, CPoint(320, 520), CPoint(-320, -520)},
        // Room for all of it: centred across, at the top.
        {1600, 1600, CPoint(0, 0), CPoint(50, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        view->MoveWindow(0, 0, c.W, c.H);
        ProcessEvents();
        EXPECT_EQ(CPoint(view->GetHorzBar().GetPos(), view->GetVertBar().GetPos()), c.bars);
        EXPECT_EQ(Placed(*view->GetContent()).TopLeft(), c.content);
        EXPECT_EQ(view->GetVertOffset(), c.bars.y);
    }
}

TEST_F(ScrollViewTest, WithoutContentNothingIsMadeAndWheelDoesNothing)
{
    view = std::make_unique<CScrollViewDlg>();
    ASSERT_TRUE(view->Create(kChildPageTemplateId, &host));
    view->MoveWindow(0, 0, 400, 300);
    view->SendMessage(WM_SCROLLVIEW_LAYOUT, 0, 0);
    view->ScrollByWheel(-120);
    view->ScrollByWheel(-120);
    EXPECT_EQ(view->GetVertBar().GetSafeHwnd(), nullptr);
    EXPECT_EQ(view->GetVertOffset(), 0);
}

} // namespace
