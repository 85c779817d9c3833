// A notice lives and dies with the window it speaks for: the 核销 dialog's tip for a too-large
// amount stands beside the amount and is gone once the dialog closes, from the home page too;
// the waybill editor's wait for its save stands over the editor.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NoticeSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// Whether the box stands over the window: inside it, its middle on the window's (but for the half
// pixel of an odd difference).
bool CentredOver(const RECT& box, const RECT& window)
{
    const bool inside = box.left >= window.left && box.top >= window.top && box.right <= window.right &&
                        box.bottom <= window.bottom;
    return inside && std::abs((box.left + box.right) - (window.left + window.right)) <= 1 &&
           std::abs((box.top + box.bottom) - (window.top + window.bottom)) <= 1;
}

// Fault: on a slow link the editor's save wait opened at the screen's top-left corner, mostly
// under the editor.
// Shows: a slow save: 正在保存，请稍候... stands over the middle of the waybill editor, and so does 保存信息成功! after it
TEST(NoticeWalk, TheWaybillEditorsSaveWaitStandsOverTheEditor)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        const HWND editor = waybill_editor_steps::OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "宁波海曙百货商行");
        w.Key(VK_TAB);
        waybill_editor_steps::TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
        waybill_editor_steps::Choose(w, editor, "送货方式:", "送货");
        waybill_editor_steps::Choose(w, editor, "结算方式:", "现付");
        w.Service().HoldAnswers("/api/insertRZSOrder");
        w.MarkCalls();
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/insertRZSOrder");
        const RECT frame = ScreenBoxOf(w, editor);
        const RECT wait = BoxOfWindowShowing(w, "正在保存，请稍候...");
        EXPECT_TRUE(CentredOver(wait, frame)) << wait.left << "," << wait.top << " over " << frame.left << ","
                                              << frame.top << "-" << frame.right << "," << frame.bottom;
        w.SavePng(editor, "notice-waybill-save-wait");
        w.Service().ReleaseAnswers();
        const RECT saved = BoxOfWindowShowing(w, "保存信息成功!");
        EXPECT_TRUE(CentredOver(saved, frame)) << saved.left << "," << saved.top;
        w.Key(VK_RETURN);
        w.Expect("运单信息【HZ2612190001】");
    });
}

} // namespace notice_walk
