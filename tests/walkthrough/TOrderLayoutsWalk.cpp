// 订单管理 in a company whose T orders use layout t4: 新建 shows the form with its seven-column
// fees and the carrier section, a stored order opened with Enter shows no carrier section.

#include "tests/walkthrough/TOrderLayoutChoice.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Shows: a company on layout t4 sees the carrier section on a new order only
TEST(TOrderLayoutsWalk, LayoutT4ShowsTheCarrierOnANewOrderOnly)
{
    Walkthrough walk;
    UseTOrderLayout(walk, "t4");
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND grid = w.Grid("TO2612100101");
        w.Click("新建");
        HWND dialog = w.ExpectWindow("订单录入");
        for (const char* section : {"基础信息", "联系信息", "货物信息", "费用信息", "备注信息", "运输费用"})
            w.Expect(section, dialog);
        // The t4 fee rows and the carrier's fields, the vehicle captions without a colon.
        for (const char* caption : {"上楼费:", "现付方式:", "油卡:", "供应商:", "车牌号码", "司机"})
            w.Expect(caption, dialog);
        w.SavePng(dialog, "torder-t4-new");
        // The picture: the carrier section lies below the fees, and the lower half of the
        // form, fees and carrier, is drawn rather than left blank.
        const Spot carrier = w.Expect("运输费用", dialog);
        const Spot fees = w.Expect("费用信息", dialog);
        EXPECT_GT(carrier.box.top, fees.box.top);
        const platform::test::Snapshot shot = w.Render(dialog);
        ASSERT_GT(shot.height, 600);
        EXPECT_GT(
            shot.CountDifferent(RECT{0, shot.height / 2, shot.width, shot.height - 100}, RGB(255, 255, 255)),
            5000);
        for (const char* button : {"保存", "退出"})
            walk_picture::ExpectButtonClear(w, dialog, button);
        walk_picture::ExpectTextsInside(w, dialog);
        w.Click("退出", dialog);
        w.ExpectGone("订单录入");

        // A stored order has been carried already: no carrier section.
        const size_t row = [&] {
            const std::vector<GridRow> rows = w.Rows(grid);
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].Has("TO2612100101"))
                    return i;
            return size_t{0};
        }();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND stored = w.ExpectWindow("订单信息【TO2612100101】");
        (void)w.ExpectCall("/api/queryRZTOrder");
        w.Expect("费用信息", stored);
        w.ExpectGone("运输费用", stored);
        w.SavePng(stored, "torder-t4-stored");
    });
}

} // namespace
