// 业务规则 from its tile: the head office's number rules and options as the service keeps them;
// a waybill sequence typed and a fee precision chosen are saved with F2, and nothing else; a
// negative billing window is refused; 更新省市 asks for the regions; a switch of 网点 shows the
// other branch's options.

#include "tests/support/FakeServiceBusinessRules.h"
#include "tests/walkthrough/BusinessRulesWalkSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace business_rules_walk
{

// Shows: 业务规则's rules and options are saved by 保存 or F2; a bad 开单窗口期 is refused
TEST(BusinessRulesWalk, TheHeadOfficesRulesAreShownChangedAndSaved)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    // The company's administrator keeps the rules of every module (the waybill's numbering among them).
    walk.Run([](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        w.MarkCalls();
        OpenFarTile(w, "业务规则");
        const FakeCall query = w.ExpectCall("/api/queryRule");
        EXPECT_NE(query.json.find(R"("department_id":"7")"), std::string::npos) << query.json;
        HWND page = w.Root(w.Expect("单号规则").window);
        // The waybill row: letters, year, month and day digits, sequence digits and the sequence.
        (void)w.Expect("1287", page);
        const std::vector<Spot> waybill = RuleRowBoxes(w, page, "托运单");
        ASSERT_GE(waybill.size(), 6u);
        EXPECT_EQ(waybill[5].text, "1287");
        EXPECT_EQ(waybill[0].text, "YD");
        EXPECT_EQ(waybill[4].text, "4");
        EXPECT_TRUE(w.Checked(w.Expect("到站代码+", page)));
        w.SavePng(page, "business-rules");
        // The picture: every text inside the page.
        walk_picture::ExpectTextsInside(w, page);

        w.TypeIntoBox(waybill[5], "1300");
        // The wheel turns over the options' captions, all the way down to the form's foot.
        const Spot title = w.Expect("单号规则", page);
        const POINT over{title.box.left + 180, title.box.bottom + 200};

        // A billing window below zero is refused and put back.
        ASSERT_TRUE(w.ScrollTo("开单窗口期(天)", over, 200));
        w.TypeIntoBox(OptionBox(w, page, "开单窗口期(天)"), "-1");
        // The program's own warning box.
        (void)w.Expect("输入天数不能小于0");
        w.Click("确定");
        w.ExpectGone("输入天数不能小于0");
        EXPECT_EQ(OptionBox(w, page, "开单窗口期(天)").text, "3");
        // A click on the form lets the box go, so the wheel scrolls the form again.
        w.Click("开单窗口期(天)", page);

        // 更新省市, at the foot of the form, asks for the region tree again.
        ASSERT_TRUE(w.ScrollTo("更新省市", over, 200));
        w.SavePng(page, "business-rules-foot");
        for (const char* caption : {"保存", "更新省市"})
            walk_picture::ExpectButtonClear(w, page, caption);
        w.MarkCalls();
        w.Click("更新省市", page);
        (void)w.ExpectCall("/api/queryRegion");

        // 费用精确到: from 分 to 元; the pick-only drop-down opens from a click on its text.
        ASSERT_TRUE(w.ScrollTo("费用精确到", over, 200));
        const Spot precision = OptionBox(w, page, "费用精确到", "分");
        ASSERT_TRUE(precision);
        w.ClickAt(precision.Centre());
        w.Click("元");
        EXPECT_TRUE(OptionShowsSoon(w, page, "费用精确到", "元"));
        w.SavePng(page, "business-rules-options");
        walk_picture::ExpectBesideCaption(w, page, "费用精确到", "元");
        // F2 saves, as 保存 does.
        w.MarkCalls();
        w.Key(VK_F1 + 1); // F2
        const FakeCall saved = w.ExpectCall("/api/v1/updateRule");
        EXPECT_NE(saved.json.find(R"("ORDER_NUMBER":[{"seq":1300,"table_name":"RZ_SHIPPING_ORDER"}])"),
                  std::string::npos)
            << saved.json;
        EXPECT_NE(
            saved.json.find(R"("RZ_PARAMS_SETTING":[{"type":"config","name":"fee_decimal_2","value":"0"}])"),
            std::string::npos)
            << saved.json;
        EXPECT_EQ(saved.json.find("billing_window"), std::string::npos) << saved.json;
        EXPECT_EQ(KeptNumberRuleField(w.Service().RecordStore(), "7", "RZ_SHIPPING_ORDER", "seq"), "1300");
        EXPECT_EQ(KeptBusinessOption(w.Service().RecordStore(), "7", "fee_decimal_2"), "0");

        // The top bar's 网点: 义乌分部's options replace the head office's.
        w.Click("费用精确到", page);
        w.ExpectGone("保存信息成功!");
        w.MarkCalls();
        HWND combo = w.Find("杭州总部").window;
        RECT box{};
        w.WaitUntil([&] { return GetWindowRect(combo, &box) != FALSE; });
        w.ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        w.Click("义乌分部");
        const FakeCall again = w.ExpectCall("/api/queryRule");
        EXPECT_NE(again.json.find(R"("department_id":"9")"), std::string::npos) << again.json;
        EXPECT_TRUE(OptionShowsSoon(w, page, "费用精确到", "分"));
    });
}

} // namespace business_rules_walk
