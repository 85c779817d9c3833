// 批量外包 in 运单管理 for a contract carrier's waybills: opened on a waybill that names a contract
// carrier, the batch comes with that carrier; once 为合同承运商 is ticked (and remembered), the next
// batch loads the carrier's waybills in stock at once, and 保存 posts one transfer order each for
// that carrier. A waybill without a contract carrier opens the batch with no carrier.

#include "tests/walkthrough/PrintWalkSteps.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace batch_transfer_contract_carrier_walk
{

// The batch dialog opened by 批量外包 over the waybill's row.
HWND OpenBatchOver(Walkthrough& w, HWND waybills, const std::string& number)
{
    ExpectIdle(w, waybills);
    w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, number)].cells.front().Centre());
    w.Click("批量外包");
    return w.ExpectWindow("批量外包单详情");
}

// The text the box right of the caption shows.
std::string ShownRightOf(Walkthrough& w, HWND dialog, const std::string& caption)
{
    const Spot box = BoxRightOf(w, dialog, w.Expect(caption, dialog));
    return box.text;
}

// Shows: 批量外包 opens with the waybill's contract carrier; 为合同承运商 loads its stock
TEST(BatchTransferContractCarrierWalk, TheWaybillsContractCarrierIsPresetAndItsStockLoadsOnceRemembered)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND waybills = OpenWaybills(w);
        ASSERT_NE(waybills, nullptr);

        // Each waybill's own carrier, or none.
        const struct {
            const char* number;
            const char* carrier;
        } rows[] = {{"HZ2612170001", ""}, {"HZ2612170005", "顺达物流"}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.number);
            HWND dialog = OpenBatchOver(w, waybills, row.number);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(ShownRightOf(w, dialog, "承运商:"), row.carrier);
            EXPECT_FALSE(w.Checked(w.Expect("为合同承运商", dialog)));
            // Without the option nothing is loaded for the carrier.
            EXPECT_TRUE(w.Service().CallsTo("/api/queryRZSOrderInventory").empty());
            if (*row.carrier != '\0') {
                w.Click("为合同承运商", dialog);
                EXPECT_TRUE(w.Checked(w.Expect("为合同承运商", dialog)));
                w.SavePng(dialog, "batch-contract-carrier-preset");
            }
            w.Click("退出", dialog);
            w.ExpectGone("批量外包单详情");
        }

        // The option remembered: the carrier's waybills in stock come at once.
        w.MarkCalls();
        HWND dialog = OpenBatchOver(w, waybills, "HZ2612170005");
        ASSERT_NE(dialog, nullptr);
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_TRUE(SendsText(stock, R"("c_carrier_name":"顺达物流")")) << stock.json;
        EXPECT_NE(stock.json.find(R"("strict":"1")"), std::string::npos) << stock.json;
        HWND grid = w.Grid("HZ2612170010");
        ASSERT_NE(grid, nullptr);
        // The carrier's three waybills in stock, the listed sample among them.
        w.ExpectRows(grid, 3);
        w.Expect("HZ2612170005", grid);
        w.Expect("HZ2612130002", grid);
        EXPECT_TRUE(w.Checked(w.Expect("为合同承运商", dialog)));

        // Each order's stations from its waybill, the freight shared by bill.
        w.Click("从运单提取发货网点", dialog);
        w.Click("从运单提取目的网点", dialog);
        ChooseEntryRightOf(w, dialog, "分摊方式:", "按票");
        w.TypeIntoBox(BoxRightOf(w, dialog, w.Expect("运费:", dialog)), "90");
        w.Key(VK_TAB);
        w.ExpectInRow(grid, 2, "30.00");
        ChooseEntryRightOf(w, dialog, "结算方式:", "月结");
        w.SavePng(dialog, "batch-contract-carrier-stock");

        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransferOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 3u) << saved.json;
        const char* waybillIds[] = {"61005", "61010", "60002"};
        for (size_t i = 0; i < 3; ++i) {
            const CAPPParamItem* item = items->children[i].get();
            EXPECT_EQ(item->GetChildValue("shipping_order_id"), waybillIds[i]);
            EXPECT_EQ(platform::Utf8ToGbkString(item->GetChildValue("carrier_name")), "顺达物流");
            EXPECT_EQ(item->GetChildValue("out_type"), "outsource");
            EXPECT_EQ(item->GetChildValue("iseq"), std::to_string(i + 1));
            EXPECT_EQ(item->GetChildValue("freight"), i < 2 ? "30" : "30.00");
        }
        w.Expect("批量中转成功！");
        w.Click("确定");
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZTransferOrder").size(), 1u);
    });
}

} // namespace batch_transfer_contract_carrier_walk
