// 业务规则 after 离线登录: the options as the last online visit left them on this machine; a
// changed option and 保存 warn that nothing is saved offline, the change stays, and nothing
// reaches the service.

#include "tests/walkthrough/BusinessRulesWalkSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace business_rules_offline_walk
{

// Shows: 业务规则 after 离线登录 shows the options kept on this machine, and 保存 only warns
TEST(BusinessRulesOfflineWalk, TheLocalOptionsShowAndASaveWarnsAndKeepsTheChange)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    // Online first: the page leaves the head office's options on this machine. The company's
    // administrator keeps the rules of every module (the waybill's numbering among them).
    walk.Run([](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        w.MarkCalls();
        OpenFarTile(w, "业务规则");
        (void)w.ExpectCall("/api/queryRule");
        HWND page = w.Root(w.Expect("单号规则").window);
        (void)w.Expect("1287", page);
        // The options are kept on this machine as their answers come: all of them before the
        // program closes.
        EXPECT_TRUE(w.WaitUntilDone());
    });
    const size_t callsOnline = walk.Service().Calls().size();

    walk.Run([](Walkthrough& w) {
        const std::vector<Spot> boxes = w.ExpectEditBoxes(nullptr, 2);
        ASSERT_GE(boxes.size(), 2U) << "no login window";
        w.TypeIntoBox(boxes[0], "admin");
        w.TypeIntoBox(boxes[1], "Adm1n/+=");
        w.Click("离线登录");
        w.Key(VK_RETURN);
        // Offline the menu holds the local pages only.
        w.OpenTile("业务规则");
        HWND page = w.Root(w.Expect("单号规则").window);
        // The head office's two decimals of a price, not the program's three: the local copy.
        EXPECT_EQ(OptionBox(w, page, "单价小数点位数", "2位").text, "2位");

        // The wheel over the captions' column, where a person's hand rests.
        const Spot title = w.Expect("单号规则", page);
        const POINT over{title.box.left + 60, title.box.bottom + 200};
        ASSERT_TRUE(w.ScrollTo("费用精确到", over, 200));
        // The page settles first (its soon timers tick), and the box is looked for where it then
        // stands: a layout pass after the click would close the drop-down the click opened.
        EXPECT_TRUE(w.WaitUntilDone());
        const Spot precision = OptionBox(w, page, "费用精确到", "分");
        ASSERT_TRUE(precision);
        w.ClickAt(precision.Centre());
        w.Click("元");
        EXPECT_TRUE(OptionShowsSoon(w, page, "费用精确到", "元"));

        ASSERT_TRUE(w.ScrollTo("更新省市", over, 200));
        w.Click("保存", page);
        (void)w.Expect("离线登录时不能保存业务规则!");
        w.SavePng(w.Root(w.Expect("离线登录时不能保存业务规则!").window), "business-rules-offline-save");
        w.Click("确定");
        w.ExpectGone("离线登录时不能保存业务规则!");
        ASSERT_TRUE(w.ScrollTo("费用精确到", over, 200));
        EXPECT_TRUE(OptionShowsSoon(w, page, "费用精确到", "元"));
        w.SavePng(page, "business-rules-offline");
    });
    // Offline, the page neither asked for the rules nor saved them.
    const std::vector<FakeCall> calls = walk.Service().Calls();
    for (size_t n = callsOnline; n < calls.size(); ++n) {
        EXPECT_NE(calls[n].path, "/api/queryRule");
        EXPECT_NE(calls[n].path, "/api/v1/updateRule");
    }
}

} // namespace business_rules_offline_walk
