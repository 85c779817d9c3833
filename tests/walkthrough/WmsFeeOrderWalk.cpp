// A stock-in order's fees inside its editor: 收入明细 lists the order's charges, 审核 verifies
// the current one, 批量录入 prices typed rates and quantities and saves the filled rows in one
// batch, which the page then lists; 支出明细 lists the order's expenses.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_fee_order_walk
{

bool FeeSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Clicks the cell of the row showing the text under the column heading and types into it.
void FeeTypeIntoCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& heading,
                     const std::string& text)
{
    ExpectIdle(w, grid);
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid)[RowOf(w, grid, rowText)];
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}

// Waits until the row holding the number also shows the text.
void ExpectChargeRow(Walkthrough& w, HWND grid, const std::string& number, const std::string& text)
{
    const bool shown = w.WaitUntil([&] {
        for (const GridRow& row : w.Rows(grid)) {
            if (row.Has(number) && row.Has(text))
                return true;
        }
        return false;
    });
    if (!shown)
        ADD_FAILURE() << "no row shows " << number << " with its charge";
}

// Shows: a stock-in order's 收入明细 and 支出明细 list fees; 批量录入 enters several priced at once
TEST(WmsFeeOrderWalk, StockInChargesAreVerifiedEnteredInABatchAndListed)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND list = w.Grid("RK202612170001");
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.DoubleClickAt(w.Rows(list)[RowOf(w, list, "RK202612170001")].cells[3].Centre());
        const HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        w.Expect("RK202612170001", editor);

        // The order's charges on their tab, asked for by the order.
        w.MarkCalls();
        w.Click("收入明细", editor);
        HWND charges = w.Grid("SF2612170002");
        ASSERT_NE(charges, nullptr);
        w.ExpectInRow(charges, RowOf(w, charges, "SF2612170002"), "卸货费");
        w.ExpectInRow(charges, RowOf(w, charges, "SF2612170002"), "12.5");
        w.ExpectInRow(charges, RowOf(w, charges, "SF2612170001"), "入库费");
        w.Expect("应收费用表：", editor);
        w.SavePng(editor, "wms-order-charges");

        // 审核 the hand-entered charge.
        ExpectIdle(w, charges);
        w.ClickAt(w.Rows(charges)[RowOf(w, charges, "SF2612170002")].cells.front().Centre());
        w.MarkCalls();
        w.Click("审核", editor);
        const HWND question = w.Root(w.Expect("您确认要【审核】所选的1条记录吗？").window);
        w.Click("是", question);
        const FakeCall verify = w.ExpectCall("/api/verifyCharge");
        EXPECT_TRUE(FeeSends(verify, "\"id\":\"96002\"")) << verify.json;

        // 批量录入: the stock-in fee links, priced as typed, saved in one batch.
        w.MarkCalls();
        w.Click("批量录入", editor);
        const HWND entry = w.ExpectWindow("应收费用录入");
        const FakeCall links = w.ExpectCall("/api/queryOrderRFee");
        EXPECT_TRUE(FeeSends(links, "\"order_name\":\"WMS_ORDER_IN\"")) << links.json;
        HWND fees = w.Grid("叉车费");
        ASSERT_NE(fees, nullptr);
        w.ExpectInRow(fees, RowOf(w, fees, "贴标费"), "label_fee");
        FeeTypeIntoCell(w, fees, "入库费", "费率", "1.5");
        FeeTypeIntoCell(w, fees, "入库费", "计费数量", "20");
        w.ExpectInRow(fees, RowOf(w, fees, "入库费"), "30.00");
        FeeTypeIntoCell(w, fees, "贴标费", "附加费", "6");
        w.ExpectInRow(fees, RowOf(w, fees, "贴标费"), "6.00");
        w.SavePng(entry, "wms-order-fee-entry");
        w.MarkCalls();
        w.Click("保存", entry);
        const FakeCall insert = w.ExpectCall("/api/insertCharge");
        for (const char* field :
             {"\"fee_code\":\"in_fee\"", "\"total_fee\":\"30.00\"", "\"transaction_id\":\"71001\"",
              "\"fee_code\":\"label_fee\"", "\"iseq\":\"2\""})
            EXPECT_TRUE(FeeSends(insert, field)) << field << "\n" << insert.json;
        EXPECT_FALSE(FeeSends(insert, "forklift_fee")) << insert.json;
        w.ExpectGone("应收费用录入");
        // The page lists the two new charges beside the old ones (the list is filled again after
        // the save, so each row is found again on every look).
        ExpectChargeRow(w, charges, "SF2612190001", "入库费");
        ExpectChargeRow(w, charges, "SF2612190002", "贴标费");
        w.SavePng(editor, "wms-order-charges-after");

        // The order's expenses on the other tab.
        w.Click("支出明细", editor);
        HWND expenses = w.Grid("YF2612170001");
        ASSERT_NE(expenses, nullptr);
        w.ExpectInRow(expenses, RowOf(w, expenses, "YF2612170001"), "浙江通途运输有限公司");
        w.Expect("应付费用表：", editor);
        w.SavePng(editor, "wms-order-expenses");
    });
}

} // namespace wms_fee_order_walk
