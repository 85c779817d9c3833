// The owner-drawn scroll bar: thumb geometry, stepping, dragging and its notifications.

#include <gtest/gtest.h>

#include <memory>

#include "Tavo/controls/MyScrollBar.h"
#include "platform/testing/TestSeams.h"

namespace test = platform::test;

namespace
{

class ScrollBarTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        test::EnsureApplication();
        test::UseManualClock(true);
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0));
        // Listens on the owner, because the bar posts its notifications to its parent window.
        recorder = std::make_unique<test::MessageRecorder>(owner.m_hWnd);
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        owner.DestroyWindow();
        test::ProcessEvents();
        test::UseManualClock(false);
    }
    // The type is set before the window is created. Type 2 is the vertical bar and reports with
    // the SBN_VERT codes, type 1 the horizontal one with SBN_HORZ.
    void MakeBar(int type, const CRect& rect)
    {
        bar.m_nBarType = type;
        ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &owner, 5001));
    }
    // Returns the values of all notifications with this code since SetUp. Nothing is cleared
    // between calls, so later checks see the earlier entries too.
    std::vector<LPARAM> Posted(WPARAM code)
    {
        test::ProcessEvents();
        std::vector<LPARAM> out;
        for (const MSG& m : recorder->Messages(WM_SCROLLBAR_NOTIFY)) {
            if (m.wParam == code)
                out.push_back(m.lParam);
        }
        return out;
    }

    CWnd owner;
    CMyScrollBar bar;
    std::unique_ptr<test::MessageRecorder> recorder;
};

} // namespace

TEST_F(ScrollBarTest, ThumbFollowsRangeAndPosition)
{
    // 332 px leave a track of 300 beside the arrows. Range 300 of 400 shows 100, so the thumb is
    // 300 * 100 / 400 = 75 and the scale (300 - 75) / 300 = 0.75; position 120 then lies at 90.
    MakeBar(2, CRect(0, 0, 16, 332));
    bar.SetRange(300, 400);
    EXPECT_EQ(bar.GetThumbLength(), 75);
    EXPECT_DOUBLE_EQ(bar.GetScale(), 0.75);
    bar.SetPos(120);
    EXPECT_EQ(bar.GetThumbOffset(), 90);
    // A stale position past the range is held at the end of the track.
    bar.SetPos(1000);
    EXPECT_EQ(bar.GetPos(), 300);
    bar.SetRange(39990, 40000);
    // In proportion the thumb would be 300 * 10 / 40000, under one pixel; it is held at 5, which
    // leaves 295 px of travel.
    EXPECT_EQ(bar.GetThumbLength(), 5);
    EXPECT_DOUBLE_EQ(bar.GetScale(), 295.0 / 39990);
}

TEST_F(ScrollBarTest, EmptyBarHasNoThumbAndPostsNothing)
{
    MakeBar(2, CRect(0, 0, 16, 200));
    bar.SetRange(0, 500);
    EXPECT_EQ(bar.GetThumbLength(), 0);
    bar.ScrollBy(-1, TRUE);
    EXPECT_TRUE(Posted(SBN_VERT_POS).empty());
}

TEST_F(ScrollBarTest, ArrowClickStepsOnceAndTrackClickDoesNothing)
{
    MakeBar(1, CRect(0, 0, 300, 16));
    bar.SetRange(100, 200);
    test::Click(bar.m_hWnd, CPoint(290, 8));
    EXPECT_EQ(Posted(SBN_HORZ_POS), std::vector<LPARAM>{1});
    // 250 lies in the track beyond the thumb, which covers half of the track. The count stays at
    // 1.
    test::Click(bar.m_hWnd, CPoint(250, 8));
    EXPECT_EQ(Posted(SBN_HORZ_POS).size(), 1u);
    test::Click(bar.m_hWnd, CPoint(5, 8));
    EXPECT_EQ(Posted(SBN_HORZ_POS), (std::vector<LPARAM>{1, 0}));
}

TEST_F(ScrollBarTest, DragPastTheEndHoldsTheThumbAndReportsTheEndOfTheDrag)
{
    MakeBar(2, CRect(0, 0, 16, 332));
    bar.SetRange(300, 400);
    const CRect thumb = bar.GetThumbRect();
    // Gripped 5 px below the top of the thumb, so the drag keeps that distance.
    const CPoint grip(8, thumb.top + 5);
    test::MouseDown(bar.m_hWnd, grip);
    test::MouseMove(bar.m_hWnd, CPoint(8, grip.y + 1000));
    // The end of the travel: track 300 minus thumb 75.
    EXPECT_EQ(bar.GetThumbOffset(), 225);
    EXPECT_EQ(Posted(SBN_VERT_POS).back(), 300);
    // Further out and part of the way back again: the thumb stays at the end.
    test::MouseMove(bar.m_hWnd, CPoint(8, grip.y + 1100));
    test::MouseMove(bar.m_hWnd, CPoint(8, grip.y + 1050));
    EXPECT_EQ(bar.GetThumbOffset(), 225);
    test::MouseUp(bar.m_hWnd, CPoint(8, grip.y + 1050));
    EXPECT_EQ(Posted(SBN_VERT_DRAG_END), std::vector<LPARAM>{300});
}

TEST_F(ScrollBarTest, HoverHoldsTheCaptureUntilThePointerLeaves)
{
    MakeBar(2, CRect(0, 0, 16, 200));
    bar.SetRange(100, 200);
    test::MouseMove(bar.m_hWnd, CPoint(8, 50));
    EXPECT_EQ(CWnd::GetCapture(), &bar);
    // The bar is 16 px wide, so x = 100 is outside. It hears of this move only because it holds
    // the capture, and then gives it up.
    test::MouseMove(bar.m_hWnd, CPoint(100, 50));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}
