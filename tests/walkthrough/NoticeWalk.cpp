// A notice lives and dies with the window it speaks for: the 核销 dialog's tip for a too-large
// amount stands beside the amount and is gone once the dialog closes, from the home page too.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NoticeSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace notice_walk
{

constexpr const char* kTooLargeTip = "【核销金额】太大，输入可能有误";

// Shows: a too-large amount in the 核销 dialog shows its tip beside the amount; the dialog closed, the tip is gone from the home page too
TEST(NoticeWalk, TheWriteOffDialogsAmountTipGoesWithTheDialog)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "派车单核销");
        HWND grid = w.Grid("PC2612100061");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const HWND main = w.Root(grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "PC2612100061")].cells.back().Centre());
        w.Click("核销");
        w.ChooseMenuItem("√  代收货款核销");
        const Spot amount = w.Expect("核销金额:");
        const HWND dialog = w.Root(amount.window);
        ASSERT_NE(dialog, main);
        ExpectIdle(w, dialog);
        w.TypeInto("核销金额:", "99999", dialog);
        // The tip stands beside the amount box's top-right corner, over the dialog.
        const RECT tip = BoxOfWindowShowing(w, kTooLargeTip);
        const RECT frame = ScreenBoxOf(w, dialog);
        RECT field{};
        for (const Spot& box : w.EditBoxes(dialog))
            if (box.box.left >= amount.box.right && box.box.top <= amount.Centre().y &&
                box.box.bottom >= amount.Centre().y && field.right == 0)
                field = box.box;
        EXPECT_EQ(tip.left, field.right);
        EXPECT_EQ(tip.top, field.top);
        const POINT corner{tip.left, tip.top};
        EXPECT_TRUE(PtInRect(&frame, corner)) << tip.left << "," << tip.top << " is off the dialog";
        w.SavePng(dialog, "notice-write-off-amount-tip");

        w.Click("×", dialog);
        w.ExpectGone("核销金额:");
        w.ExpectGone(kTooLargeTip);
        ExpectNothingLeftButTheMainWindow(w, main);
        w.Click("首页", main);
        w.Expect("单 未签", main);
        ExpectIdle(w, main);
        w.ExpectGone(kTooLargeTip);
        w.SavePng(main, "notice-home-after-write-off-tip");
    });
}

} // namespace notice_walk
