// A carrier clerk's day by clicks alone, from the day's start: 开单 enters a waybill, 运单管理
// lists it waiting to be accepted and 受理 accepts it, 回单管理 lists its receipt and 签收 signs it,
// and 查货 finds it with what 开单 entered.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carrier_clerk_day_walk
{

using namespace waybill_editor_steps;

const char* kConsignor = "杭州恒达纺织有限公司";
const char* kConsignee = "宁波海曙百货商行";
// The stand-in numbers the day's first waybill so.
const char* kNumber = "HZ2612190001";

std::string Utf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// 查货 from the tool bar finds the waybill by its number and shows it chosen.
void ExpectFoundByCargoSearch(Walkthrough& w, const std::vector<std::string>& shown)
{
    w.Click("查货");
    HWND window = w.Root(w.Expect("发货电话:").window);
    const Spot label = w.Expect("单号:", window);
    Spot box;
    for (const Spot& each : w.EditBoxes(window)) {
        const int mid = (label.box.top + label.box.bottom) / 2;
        if (each.box.top <= mid && mid < each.box.bottom && each.box.left >= label.box.right - 4 &&
            (!box || each.box.left < box.box.left))
            box = each;
    }
    ASSERT_TRUE(box) << "no number box on 查货";
    w.TypeIntoBox(box, kNumber);
    w.Click("查询", window);
    HWND found = w.Grid("托运单号");
    ASSERT_NE(found, nullptr);
    const std::vector<GridRow> rows = w.ExpectRows(found, 1);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0].Has(kNumber));
    for (const std::string& text : shown)
        EXPECT_TRUE(rows[0].Has(text)) << platform::GbkToUtf8String(text);
    w.SavePng(window, "clerk-day-cargo-search");
}

// Shows: a carrier clerk's day: 开单's waybill waits in 运单管理 for 受理, its receipt is signed on 回单管理 and 查货 finds it
TEST(CarrierClerkDayWalk, TheWaybillEnteredAtTheStartIsAcceptedItsReceiptSignedAndFoundOnTheWay)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // 开单: the new waybill, typed in and saved.
        HWND grid = OpenWaybills(w);
        HWND editor = OpenNewWaybill(w);
        w.TypeInto("到  站:", "宁波");
        w.TypeInto("发货单位:", kConsignor);
        w.Key(VK_TAB);
        w.TypeInto("收货单位:", kConsignee);
        w.Key(VK_TAB);
        TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
        Choose(w, editor, "送货方式:", "送货上门");
        Choose(w, editor, "结算方式:", "现付");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZSOrder");
        EXPECT_NE(insert.json.find(Utf8(kConsignee)), std::string::npos) << insert.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Expect(std::string("运单信息【") + kNumber + "】");
        w.Click("退出", editor);

        // 运单管理 lists it as entered, and 受理 moves it on.
        size_t row = RowOf(w, grid, kNumber);
        w.ExpectInRow(grid, row, kConsignor);
        w.ExpectInRow(grid, row, "宁波");
        w.ExpectInRow(grid, row, "待受理");
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("受理");
        const FakeCall accept = w.ExpectCall("/api/acceptRZSOrder");
        EXPECT_NE(accept.json.find(R"("id":"90001")"), std::string::npos) << accept.json;
        w.ExpectInRow(grid, RowOf(w, grid, kNumber), "待发运");
        w.SavePng(w.Root(grid), "clerk-day-accepted");

        // 回单管理 holds its receipt, waiting; 签收 signs it with who signed.
        ExpectIdle(w, grid);
        OpenTileAnywhere(w, "回单管理");
        HWND receipts = w.Grid("托运单号");
        ASSERT_NE(receipts, nullptr);
        w.ExpectRows(receipts, 9);
        row = RowOf(w, receipts, kNumber);
        w.ExpectInRow(receipts, row, kConsignor);
        w.ExpectInRow(receipts, row, "待签收");
        w.ClickAt(w.Rows(receipts)[row].cells.front().Centre());
        w.MarkCalls();
        w.Click("签收");
        HWND dialog = w.ExpectWindow("回单签收");
        w.Expect(kNumber, dialog);
        w.TypeInto("签收人:", "李四");
        w.TypeInto("身份证号:", "330106199001011234");
        w.Click("确定", dialog);
        const FakeCall sign = w.ExpectCall("/api/signedRZSOrderReceipt");
        EXPECT_NE(sign.json.find(Utf8(R"("receipt_signer":"李四")")), std::string::npos) << sign.json;
        w.ExpectInRow(receipts, RowOf(w, receipts, kNumber), "已签收");
        w.SavePng(w.Root(receipts), "clerk-day-receipt-signed");
        EXPECT_EQ(w.Service().RecordStore().Find(kReceiptRecords, "90001")->at("receipt_state"), "signed");

        // 查货 finds the day's waybill with what 开单 entered.
        ExpectIdle(w, receipts);
        ExpectFoundByCargoSearch(w, {kConsignor});
    });
}

} // namespace carrier_clerk_day_walk
