// 物流对账 as a warehouse clerk settles a carrier's month: the list of logistics-fee statements, a
// new statement for a carrier filled with a stock-out order it delivered and saved, a saved
// statement opened with its orders, and the write-off that these statements do not offer.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>

namespace logistics_statement_walk
{

HWND OpenLogisticsStatements(Walkthrough& w)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, "物流对账");
    w.Expect("WL26121001");
    return w.Grid("WL26121001");
}

size_t LogisticsRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << platform::GbkToUtf8String(text);
    return 0;
}

// Shows: 物流对账: a carrier's statement made from a stock-out order and saved
TEST(LogisticsStatementWalk, ANewStatementTakesACarriersStockOrderAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenLogisticsStatements(w);
        w.SavePng(w.Root(grid), "logistics-list");
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建物流对账单");
        w.ExpectCall("/api/queryWMSOrderCarrierForTransportStatement");
        const Spot carrier = EditBoxBeside(w, editor, "承运商:", SameStartBox::Wider);
        w.ChooseFromDropDownBox(editor, carrier, "顺丰快运杭州分部");
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择进出库单");
        const FakeCall offered = w.ExpectCall("/api/v1/wms/order/query");
        EXPECT_NE(offered.json.find(platform::GbkToUtf8String("顺丰快运杭州分部")), std::string::npos)
            << offered.json;
        // The stock-out to the Ningbo customer is the one not on a statement yet.
        w.Expect("宁波仓配供应链有限公司", picker);
        w.DoubleClick("宁波仓配供应链有限公司", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选进出库单:");
        w.Expect("宁波仓配供应链有限公司", editor);
        // Freight 410 and unloading 30 payable.
        w.Expect("440", editor);
        w.SavePng(editor, "logistics-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertWMSTransportStatement");
        EXPECT_NE(saved.json.find(R"("wms_order_id":"69303")"), std::string::npos) << saved.json;
        w.ExpectWindow("物流对账单【WL2612190001】");
        w.Click("退出", editor);
        w.Expect("WL2612190001", grid);
    });
}

// Shows: 物流对账: a saved statement shows its orders; 核销 is refused as for warehouse statements
TEST(LogisticsStatementWalk, ASavedStatementShowsItsOrdersAndTheWriteOffIsNotOffered)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenLogisticsStatements(w);
        const size_t row = LogisticsRowWith(w, grid, "WL26121001");
        w.ClickAt(w.Rows(grid)[row].cells.back().Centre());
        w.MarkCalls();
        w.Click("查看");
        const HWND editor = w.ExpectWindow("物流对账单【WL26121001】");
        const FakeCall lines = w.ExpectCall("/api/queryWMSTransportStatementItem");
        EXPECT_NE(lines.json.find(R"("wms_transport_statement_id":"89001")"), std::string::npos)
            << lines.json;
        // The stock-in and the stock-out of the 6th and the 7th.
        w.Expect("入库送货", editor);
        w.Expect("出库配送", editor);
        w.SavePng(editor, "logistics-saved-statement");
        w.Click("退出", editor);
        w.ExpectGone("入库送货");
        const size_t done = LogisticsRowWith(w, grid, "WL26121002");
        w.ClickAt(w.Rows(grid)[done].cells.back().Centre());
        w.MarkCalls();
        w.Click("核销");
        const HWND refused = w.Root(w.Expect("该类对账单不支持此操作！").window);
        w.SavePng(w.Root(refused), "logistics-write-off-refused");
        // Nothing about the statement was asked or written.
        EXPECT_TRUE(w.Service().CallsTo("/api/verificationWMSTransportStatement").empty());
        w.Click("确定", w.Root(refused));
        w.ExpectGone("该类对账单不支持此操作！");
    });
}

} // namespace logistics_statement_walk
