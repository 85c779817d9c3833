// The consignee look-up of 开单 as a counter clerk meets it: part of a name typed into 收货单位
// drops the consignees the branch knows whose name holds it, and only those, a consignee saved
// on a waybill among them; the list as drawn is read, not the answer.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace consignee_lookup_walk
{

using namespace waybill_editor_steps;

// The texts of the drop-down list once one of its entries starts with the entry (and the list's
// window): the entries drawn on the one window that shows it and is not the box's own text, each
// a consignee with its contact, phone and address; empty when no such list drops.
std::vector<std::string> DroppedEntries(Walkthrough& w, const Spot& box, const std::string& entry, HWND& list)
{
    std::vector<std::string> entries;
    // Read as the screen shows it, until the entry shows.
    (void)w.WaitUntil([&] {
        list = nullptr;
        const std::vector<Spot> shown = w.Texts();
        for (const Spot& spot : shown)
            if (spot.window != nullptr && spot.window != box.window && spot.text.rfind(entry, 0) == 0)
                list = spot.window;
        if (list == nullptr)
            return false;
        for (const Spot& spot : shown)
            if (spot.window == list)
                entries.push_back(spot.text);
        return true;
    });
    return entries;
}

// Shows: 开单: "南京" typed into 收货单位 drops the branch's three Nanjing consignees and not its Ningbo one
TEST(ConsigneeLookupWalk, PartOfANameTypedOffersOnlyTheConsigneesHoldingIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "南京");
        const Spot box = w.Expect("南京", editor);
        // The look-up asks with what was typed.
        const std::string typed = platform::GbkToUtf8String("南京");
        EXPECT_TRUE(w.WaitUntil([&] {
            for (const FakeCall& call : w.Service().CallsTo("/api/queryHistory")) {
                CAPPParamItem sent;
                (void)ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size()));
                if (sent.GetChildValue("type") == "consignee_name" &&
                    sent.GetChildValue("consignee_name") == typed)
                    return true;
            }
            return false;
        })) << "the look-up does not ask with the typed name";
        HWND list = nullptr;
        const std::vector<std::string> entries = DroppedEntries(w, box, "南京苏宁电器物流中心", list);
        ASSERT_FALSE(entries.empty()) << "no list of consignees drops under 收货单位";
        w.SavePng(w.Root(list), "consignee-lookup-typed");
        for (const std::string& entry : entries)
            EXPECT_EQ(entry.find("宁波江东小商品批发市场"), std::string::npos)
                << platform::GbkToUtf8String(entry);
        EXPECT_EQ(entries.size(), 3u);
        for (const std::string known : {"南京金盛五金城", "南京苏果超市配送中心"})
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const std::string& shown) {
                return shown.rfind(known, 0) == 0;
            })) << platform::GbkToUtf8String(known);
        // Nothing is kept: the clerk leaves the waybill unsaved.
        w.Key(VK_ESCAPE);
        w.Click("退出", editor);
        w.Click("是", w.Root(w.Expect("该运单已修改但还没有保存，您确认要放弃修改并退出吗？").window));
        w.ExpectGone("运单录入");
    });
}

// Shows: 开单: a consignee typed on a waybill and saved is offered by 收货单位's look-up on the next 开单
TEST(ConsigneeLookupWalk, AConsigneeSavedOnAWaybillIsOfferedOnTheNextWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "宁波海曙百货商行");
        w.Key(VK_TAB);
        TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
        Choose(w, editor, "送货方式:", "送货");
        Choose(w, editor, "结算方式:", "现付");
        w.MarkCalls();
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/insertRZSOrder");
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Expect("运单信息【HZ2612190001】");
        w.Click("退出", editor);
        w.ExpectGone("运单录入");

        editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", "海曙");
        const Spot box = w.Expect("海曙", editor);
        HWND list = nullptr;
        const std::vector<std::string> entries = DroppedEntries(w, box, "宁波海曙百货商行", list);
        ASSERT_EQ(entries.size(), 1u) << "the saved consignee is not offered under 收货单位";
        w.SavePng(w.Root(list), "consignee-lookup-saved");
        w.Key(VK_ESCAPE);
        w.Click("退出", editor);
        w.Click("是", w.Root(w.Expect("该运单已修改但还没有保存，您确认要放弃修改并退出吗？").window));
        w.ExpectGone("运单录入");
    });
}

} // namespace consignee_lookup_walk
