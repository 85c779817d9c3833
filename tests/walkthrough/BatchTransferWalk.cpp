// 批量外包 in 运单管理: the batch transfer dialog opens for an outside carrier, three waybills come
// through the goods picker, a carrier bound to a company is picked with its dispatch station, the
// freight typed on the form is shared by bill, and 保存 posts one transfer order per waybill.

#include "tests/walkthrough/TransferListWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Shows: 批量外包 shares 100 of freight by bill (33, 33, 34) and saves one transfer order per waybill
TEST(BatchTransferWalk, ThreeWaybillsAreOutsourcedInOneBatchWithTheFreightSharedByBill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND waybills = OpenWaybills(w);
        w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, "HZ2612170001")].cells.front().Centre());
        w.Click("批量外包");
        HWND dialog = w.ExpectWindow("批量外包单详情");
        ASSERT_NE(dialog, nullptr);
        w.Expect("中转货物列表:", dialog);
        w.Expect("为合同承运商", dialog);
        w.Expect("从运单提取目的网点", dialog);

        w.MarkCalls();
        w.Click("添加", dialog);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_NE(stock.json.find(R"("shipping_order_state":"waiting")"), std::string::npos) << stock.json;
        for (const char* number : {"HZ2612150021", "HZ2612160022", "HZ2612170023"})
            w.DoubleClick(number, picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        HWND grid = w.Grid("HZ2612150021");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);

        // A second 添加 no longer offers the waybills already in the batch.
        w.Click("添加", dialog);
        picker = w.ExpectWindow("新增货物");
        w.Expect("HZ2612150024", picker);
        EXPECT_FALSE(w.Find("HZ2612150021", picker));
        w.Click("×", picker);
        w.ExpectGone("新增货物");

        w.MarkCalls();
        w.ChooseFromDropDown(dialog, "承运商:", "浙江安吉物流有限公司");
        // The carrier is a company on the service: its enabled departments are the stations.
        const FakeCall stations = w.ExpectCall("/api/queryDepartmentInfo");
        EXPECT_NE(stations.json.find(R"("company_id":"2001")"), std::string::npos) << stations.json;
        EXPECT_NE(stations.json.find(R"("department_state":"enabled")"), std::string::npos) << stations.json;
        w.ChooseFromDropDown(dialog, "发货网点:", "安吉物流杭州站");
        // Each order goes to its own waybill's destination.
        w.Click("从运单提取目的网点", dialog);

        w.TypeIntoBox(EditBoxBeside(w, dialog, "中转单号:"), "PL-7");
        // Rows added under 手工输入 leave the totals closed until a mode is picked.
        w.ChooseFromDropDown(dialog, "分摊方式:", "按票");
        w.TypeIntoBox(EditBoxBeside(w, dialog, "运费:"), "100");
        w.Key(VK_TAB);
        w.ExpectInRow(grid, 0, "33");
        w.ExpectInRow(grid, 2, "34.00");
        w.SavePng(dialog, "batch-transfer");

        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransferOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 3u);
        const char* ids[] = {"64001", "64002", "64003"};
        const char* shares[] = {"33", "33", "34.00"};
        const char* dests[] = {"上海", "南京", "合肥"};
        for (size_t i = 0; i < 3; ++i) {
            const CAPPParamItem* item = items->children[i].get();
            EXPECT_EQ(item->GetChildValue("shipping_order_id"), ids[i]);
            EXPECT_EQ(item->GetChildValue("freight"), shares[i]);
            EXPECT_EQ(item->GetChildValue("iseq"), std::to_string(i + 1));
            EXPECT_EQ(item->GetChildValue("out_type"), "outsource");
            EXPECT_EQ(item->GetChildValue("carrier_company_id"), "2001");
            EXPECT_EQ(item->GetChildValue("transport_type"), "transfer");
            EXPECT_EQ(platform::Utf8ToGbkString(item->GetChildValue("dispatch_station_name")),
                      "安吉物流杭州站");
            EXPECT_EQ(platform::Utf8ToGbkString(item->GetChildValue("dest_station_name")), dests[i]);
        }
        w.Expect("批量中转成功！");
        w.Click("确定");
        // The dialog starts the next batch with an empty grid.
        w.ExpectGone("HZ2612150021", dialog);
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZTransferOrder").size(), 1u);
        w.SavePng(dialog, "batch-transfer-saved");
    });
}

// 批量外包 of two waybills to 上海佳吉快运, which is no company on the service: the stations
// kept with it are offered, 佳吉快运嘉定站 is taken and the freight shared by bill; each saved
// order carries the carrier and that station. The hook runs once the carrier's stations came.
void OutsourceToTheCarrierWithoutACompany(Walkthrough& w,
                                          const std::function<void()>& afterTheCarriersStations)
{
    w.LogIn("counter", "demo123");
    w.OpenTile("运单管理");
    // The list's head shows before its rows: the waybill's row is what the click needs.
    HWND waybills = w.Grid("HZ2612170001");
    ASSERT_NE(waybills, nullptr);
    ExpectIdle(w, waybills);
    w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, "HZ2612170001")].cells.front().Centre());
    w.Click("批量外包");
    HWND dialog = w.ExpectWindow("批量外包单详情");
    ASSERT_NE(dialog, nullptr);
    w.Click("添加", dialog);
    HWND picker = w.ExpectWindow("新增货物");
    ASSERT_NE(picker, nullptr);
    for (const char* number : {"HZ2612150021", "HZ2612160022"})
        w.DoubleClick(number, picker);
    w.Click("确定", picker);
    w.ExpectGone("新增货物");
    HWND grid = w.Grid("HZ2612150021");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 2);

    w.MarkCalls();
    w.ChooseFromDropDown(dialog, "承运商:", "上海佳吉快运");
    // No company on the service: the stations come from what was kept with this carrier.
    const FakeCall stations = w.ExpectCall("/api/queryHistory");
    for (const char* part : {R"("type":"carrier_origin")", R"("carrier_name":"上海佳吉快运")"})
        EXPECT_NE(stations.json.find(platform::GbkToUtf8String(part)), std::string::npos) << stations.json;
    afterTheCarriersStations();
    w.ChooseFromDropDown(dialog, "发货网点:", "佳吉快运嘉定站");
    w.Click("从运单提取目的网点", dialog);
    w.ChooseFromDropDown(dialog, "分摊方式:", "按票");
    w.TypeIntoBox(EditBoxBeside(w, dialog, "运费:"), "60");
    w.Key(VK_TAB);
    w.ExpectInRow(grid, 0, "30");
    w.ExpectInRow(grid, 1, "30.00");
    w.SavePng(dialog, "batch-transfer-carrier-without-company");

    w.MarkCalls();
    w.Click("保存", dialog);
    const FakeCall saved = w.ExpectCall("/api/insertRZTransferOrder");
    CAPPParamItem sent;
    ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
    const CAPPParamItem* items = sent.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 2u);
    for (const auto& item : items->children) {
        EXPECT_EQ(platform::Utf8ToGbkString(item->GetChildValue("carrier_name")), "上海佳吉快运");
        EXPECT_EQ(item->GetChildValue("carrier_company_id"), "0");
        EXPECT_EQ(item->GetChildValue("out_type"), "outsource");
        EXPECT_EQ(platform::Utf8ToGbkString(item->GetChildValue("dispatch_station_name")), "佳吉快运嘉定站");
    }
    w.Expect("批量中转成功！");
    w.Click("确定");
}

// Shows: the counter clerk's 批量外包 to a carrier without a company offers the stations used with it before
TEST(BatchTransferWalk, ACarrierWithoutACompanyOffersTheStationsUsedWithItBefore)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { OutsourceToTheCarrierWithoutACompany(w, [] {}); });
}

// Shows: the stations 批量外包 asks for as it opens, answered after the chosen carrier's, leave the carrier's stations offered
TEST(BatchTransferWalk, TheOpeningsStationsAnsweredLateLeaveTheCarriersStations)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // The list of every dispatch station used, asked as the dialog opens, comes last.
    walk.Service().HoldNextAnswer("/api/queryHistory", [](const std::string& body) {
        return body.find(R"("type":"dispatch_station_name")") != std::string::npos;
    });
    walk.Run([](Walkthrough& w) {
        OutsourceToTheCarrierWithoutACompany(w, [&w] {
            ASSERT_TRUE(w.WaitUntilDoneBut(1));
            w.Service().ReleaseAnswers();
            EXPECT_TRUE(w.WaitUntilDone());
        });
    });
}

} // namespace
