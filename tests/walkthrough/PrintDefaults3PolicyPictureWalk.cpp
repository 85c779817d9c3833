// The picture of 保单管理 as a user sees it once the balance was asked for: the balance on the
// line of its caption, the query bar's and balance's buttons clear of other texts, every text
// inside the page, and ink under the policy's number and the balance.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace print_defaults3_policy_picture_walk
{

int PolicyInkIn(Walkthrough& w, HWND top, const platform::test::Snapshot& shot, const Spot& spot)
{
    const RECT frame = WindowRectOf(w, top);
    const RECT box{spot.box.left - frame.left, spot.box.top - frame.top, spot.box.right - frame.left,
                   spot.box.bottom - frame.top};
    std::map<COLORREF, int> counts;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            ++counts[shot.Pixel(x, y)];
    COLORREF ground = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            ground = colour;
        }
    return shot.CountDifferent(box, ground);
}

// Shows: 保单管理's 余额查询 shows the balance beside its caption, covering no button
TEST(PrintDefaults3PolicyPictureWalk, TheBalanceShowsBesideItsCaptionAndNothingCoversTheButtons)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "保单管理");
        (void)w.ExpectCall("/api/queryPolicyBill");
        HWND grid = w.Grid("保单单号");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 1);
        const HWND page = w.Root(grid);
        w.Click("余额查询", page);
        (void)w.ExpectCall("/api/queryServiceAccount");
        const Spot balance = w.Expect("2680.5", page);
        w.SavePng(page, "policy-bills-picture");
        const platform::test::Snapshot shot = w.Render(page);
        const RECT frame = WindowRectOf(w, page);
        EXPECT_EQ(shot.width, frame.right - frame.left);
        EXPECT_EQ(shot.height, frame.bottom - frame.top);

        walk_picture::ExpectBesideCaption(w, page, "保险余额:", "2680.5");
        for (const char* button : {"查询", "余额查询", "充值"})
            walk_picture::ExpectButtonClear(w, page, button);
        walk_picture::ExpectTextsInside(w, page);
        // The balance and its buttons share the list caption's line above the list.
        const Spot caption = w.Expect("保单列表:", page);
        const RECT gridBox = WindowRectOf(w, grid);
        const int captionMid = (caption.box.top + caption.box.bottom) / 2;
        for (const char* text : {"保险余额:", "2680.5", "余额查询", "充值"}) {
            const Spot spot = w.Expect(text, page);
            EXPECT_GE(spot.box.left, caption.box.right) << Utf8(text);
            EXPECT_TRUE(spot.box.top <= captionMid && captionMid < spot.box.bottom) << Utf8(text);
            EXPECT_LE(spot.box.bottom, gridBox.top + 2) << Utf8(text);
        }
        const Spot number = w.Expect("PZJ2026121600017", page);
        EXPECT_GE(number.box.top, gridBox.top);
        EXPECT_LE(number.box.bottom, gridBox.bottom);
        for (const Spot& spot : {number, balance, caption})
            EXPECT_GT(PolicyInkIn(w, page, shot, spot), 10) << Utf8(spot.text);
    });
}

} // namespace print_defaults3_policy_picture_walk
