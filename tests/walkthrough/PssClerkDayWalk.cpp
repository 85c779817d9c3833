// A purchase, sales and stock clerk's day by clicks alone, as account pssclerk: a purchase order
// entered at 采购订单 with goods of the supplier's catalogue, saved, taken through the approval
// chain and stocked in; 库存管理 then shows the goods' stock raised by it and lists its line
// under 入库明细. A sales order entered at 销售订单 with goods picked from stock, saved, approved
// and stocked out; 库存管理's totals show the goods lowered by it and list its line under 出库明细.

#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/PictureProperties.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pss_clerk_day_walk
{

// The cell of the row (in display order) under the column's header, clicked twice, typed into
// and committed.
void TypeIntoLineCell(Walkthrough& w, HWND editor, HWND grid, size_t row, const std::string& column,
                      const std::string& text)
{
    // The grid scrolls to the cell an edit leaves; a person clicks once the columns stand still.
    EXPECT_TRUE(w.WaitUntilDone());
    const Spot header = w.Expect(column, editor);
    const std::vector<GridRow> rows = w.Rows(grid);
    ASSERT_LT(row, rows.size());
    ASSERT_FALSE(rows[row].cells.empty());
    w.DoubleClickAt(POINT{header.Centre().x, rows[row].cells.front().Centre().y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// Makes the order's row the current one by a click on its last cell, again once the page is
// idle (a refresh landing with the first click keeps the row that was current).
void MakeClerkOrderCurrent(Walkthrough& w, HWND grid, const std::string& number)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const size_t row = RowOf(w, grid, number);
    ASSERT_LT(row, rows.size()) << "no row " << number;
    w.ClickAt(rows[row].cells.back().Centre());
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

// Ticks the order, submits and approves it from the list, then moves it into or out of stock
// with the list's button; waits until the store holds it in the state the move leaves. The move's
// request.
FakeCall ApproveAndMove(Walkthrough& w, HWND grid, const std::string& number, const char* move,
                        const char* submitPath, const char* approvePath, const char* movePath,
                        const std::function<std::string()>& state, const char* moved)
{
    ExpectIdle(w, grid);
    w.TickRow(grid, RowOf(w, grid, number));
    MakeClerkOrderCurrent(w, grid, number);
    if (::testing::Test::HasFatalFailure())
        return {};
    (void)MasterAnswerYes(w, grid, "申请审批", "您确认要对所选择的1条记录进行【申请审批】操作吗?",
                          submitPath);
    EXPECT_TRUE(w.WaitUntil([&] { return state() == "2"; }));
    (void)MasterAnswerYes(w, grid, "审批", "您确认要对所选择的1条记录进行【批准】操作吗?", approvePath);
    EXPECT_TRUE(w.WaitUntil([&] { return state() == "3"; }));
    MakeClerkOrderCurrent(w, grid, number);
    w.ExpectEnabled(move, w.Root(grid));
    const FakeCall sent = MasterAnswerYes(w, grid, move,
                                          std::string("您确认要对单号为") + number + "的" +
                                              (std::string(move) == "入库" ? "入库单" : "出库单") + "做【" +
                                              move + "】操作吗？",
                                          movePath);
    EXPECT_TRUE(w.WaitUntil([&] { return state() == moved; })) << sent.json;
    return sent;
}

// Shows: a PSS clerk's day: a purchase order entered and stocked in shows on its list at once, raises the stock 库存管理 shows and is listed under its 入库明细; a sales order picked from 库存管理's rows and stocked out lowers the total it was picked from and is listed under its 出库明细
TEST(PssClerkDayWalk, APurchaseStockedInRaisesTheStockPageAndASaleStockedOutIsListedThere)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("pssclerk");
        FakeRecordStore& store = w.Service().RecordStore();

        // ---- 采购订单: 新建 with 50 cups of the supplier's catalogue ----
        w.OpenTile("采购订单");
        HWND purchases = w.Grid("CG20261201001");
        ASSERT_NE(purchases, nullptr);
        ExpectIdle(w, purchases);
        w.Click("新建", w.Root(purchases));
        (void)w.ExpectWindow("选择供应商");
        HWND suppliers = w.Grid("浙江通途运输有限公司");
        ASSERT_NE(suppliers, nullptr);
        w.DoubleClickAt(w.Rows(suppliers)[RowOf(w, suppliers, "浙江通途运输有限公司")].cells.back().Centre());
        w.ExpectGone("选择供应商");
        const HWND editor = w.ExpectWindow("采购订单");
        w.ExpectEnabled("添加", editor);
        w.Click("添加", editor);
        const HWND goods = w.ExpectWindow("客户商品挑选");
        HWND offered = w.Grid("ZT-1001");
        ASSERT_NE(offered, nullptr);
        w.DoubleClickAt(w.Rows(offered)[RowOf(w, offered, "ZT-1001")].cells.back().Centre());
        w.Click("确定", goods);
        w.ExpectGone("客户商品挑选");
        HWND lines = w.Grid("ZT-1001", editor);
        ASSERT_NE(lines, nullptr);
        // 50 ordered, 50 come in.
        TypeIntoLineCell(w, editor, lines, 0, "采数量", "50");
        TypeIntoLineCell(w, editor, lines, 0, "入数量", "50");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertPSSPOrder");
        for (const char* field :
             {R"("supplier_id":"4201")", R"("pss_state":"1")", R"("number":"ZT-1001")", R"("p_quantity":50,)",
              R"(,"quantity":50,)", R"("p_subtotal":"1775.00000000")", R"("subtotal":"1775.00000000")"})
            EXPECT_TRUE(MasterSends(saved, field)) << field << "\n" << saved.json;
        std::string purchaseId;
        ASSERT_TRUE(w.WaitUntil([&] {
            const auto held = store.Query(kPssPurchaseOrderRecords, {{"order_number", {"CG2612190001"}}});
            if (!held.empty())
                purchaseId = held.front().at("id");
            return !purchaseId.empty() &&
                   PssOrderChain(w.Service(), kPssPurchaseSide).Lines(purchaseId).size() == 1;
        }));
        w.ExpectEnabled("修改", editor);
        w.Click("退出", editor);
        w.ExpectGone("采数量");

        // The list shows the saved order by itself, no 查询 needed: it reads the one order back
        // once the editor's save is done.
        EXPECT_TRUE(w.WaitUntilDone());
        purchases = w.Grid("CG2612190001");
        ASSERT_NE(purchases, nullptr);
        (void)ApproveAndMove(
            w, purchases, "CG2612190001", "入库", "/api/submitPSSPOrder", "/api/approvePSSPOrder",
            "/api/inPSSPOrder",
            [&] { return PssOrderChain(w.Service(), kPssPurchaseSide).Order(purchaseId)["pss_state"]; }, "4");
        w.ExpectInRow(purchases, RowOf(w, purchases, "CG2612190001"), "已入库");
        // The line went into a stock row of its own (no location or batch was given): 50 cups.
        const std::string row =
            PssOrderChain(w.Service(), kPssPurchaseSide).Lines(purchaseId).front()["pss_goods_stock_id"];
        const auto raised = store.Find(kPssStockRecords, row);
        ASSERT_TRUE(raised.has_value()) << row;
        EXPECT_EQ(raised->at("number"), "ZT-1001");
        EXPECT_EQ(raised->at("stock"), "50");
        EXPECT_EQ(raised->at("warehouse_id"),
                  store.Find(kPssPurchaseOrderRecords, purchaseId)->at("warehouse_id"));

        // ---- 库存管理: the cups' total is 600 + 50, the line is listed as stocked in ----
        w.MarkCalls();
        w.OpenTile("库存管理");
        (void)w.ExpectCall("/api/v1/pss/stock/query");
        HWND total = w.Grid("ZT-1001");
        ASSERT_NE(total, nullptr);
        ExpectIdle(w, total);
        w.ExpectInRow(total, RowOf(w, total, "ZT-1001"), "650");
        // The yarn the sale will take from: 38 over its rows.
        w.ExpectInRow(total, RowOf(w, total, "SP-1003"), "38");
        w.SavePng(w.Root(total), "pss-day-stock-raised");
        ExpectReadablePicture(w, w.Root(total), "pss-day-stock-raised");
        w.Click("入库明细", w.Root(total));
        // The samples' two lines in stock, then the day's: 50 cups, 550 in all.
        HWND stocked = w.Grid("B20261209");
        ASSERT_NE(stocked, nullptr);
        w.ExpectRows(stocked, 3);
        w.ExpectInRow(stocked, 2, "ZT-1001");
        w.ExpectInRow(stocked, 2, "50");
        w.Expect("550", w.Root(stocked));
        w.SavePng(w.Root(stocked), "pss-day-stocked-in-line");

        // ---- 销售订单: 新建 with the yarn at B-02-07 picked from stock ----
        w.OpenTile("销售订单");
        HWND sales = w.Grid("XS20261215001");
        ASSERT_NE(sales, nullptr);
        ExpectIdle(w, sales);
        w.Click("新建", w.Root(sales));
        (void)w.ExpectWindow("客户选择");
        HWND customers = w.Grid("杭州恒达纺织有限公司");
        ASSERT_NE(customers, nullptr);
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        w.ExpectGone("客户选择");
        const HWND sale = w.ExpectWindow("销售订单");
        w.ExpectEnabled("添加", sale);
        w.Click("添加", sale);
        const HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
        HWND stock = w.Grid("B-02-07");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        // Ticking a row takes its whole stock.
        w.TickRow(stock, RowOf(w, stock, "B-02-07"));
        w.Click("确定", picker);
        w.ExpectGone("选择出库商品和数量");
        HWND saleLines = w.Grid("SP-1003", sale);
        ASSERT_NE(saleLines, nullptr);
        TypeIntoLineCell(w, sale, saleLines, 0, "销售价", "12.5");
        w.MarkCalls();
        w.Click("保存", sale);
        const FakeCall sold = w.ExpectCall("/api/insertPSSSOrder");
        for (const char* field : {R"("customer_id":"3001")", R"("pss_state":"1")", R"("number":"SP-1003")",
                                  R"("s_price":"12.5")", R"("lc":"B-02-07")"})
            EXPECT_TRUE(MasterSends(sold, field)) << field << "\n" << sold.json;
        std::string saleId;
        ASSERT_TRUE(w.WaitUntil([&] {
            const auto held = store.Query(kPssSalesOrderRecords, {{"order_number", {"XS2612190001"}}});
            if (!held.empty())
                saleId = held.front().at("id");
            return !saleId.empty() && PssOrderChain(w.Service(), kPssSalesSide).Lines(saleId).size() == 1;
        }));
        const auto line = PssOrderChain(w.Service(), kPssSalesSide).Lines(saleId).front();
        const std::string taken = line.at("pss_goods_stock_id");
        const std::string quantity = line.at("quantity");
        w.ExpectEnabled("修改", sale);
        w.Click("退出", sale);
        w.ExpectGone("货物列表:");

        // The sales list too shows the new order without 查询.
        EXPECT_TRUE(w.WaitUntilDone());
        sales = w.Grid("XS2612190001");
        ASSERT_NE(sales, nullptr);
        const FakeCall out = ApproveAndMove(
            w, sales, "XS2612190001", "出库", "/api/submitPSSSOrder", "/api/approvePSSSOrder",
            "/api/outPSSSOrder",
            [&] { return PssOrderChain(w.Service(), kPssSalesSide).Order(saleId)["pss_state"]; }, "5");
        w.ExpectInRow(sales, RowOf(w, sales, "XS2612190001"), "已出库");
        // The stock-out names the order and nothing more: the service takes the lines it holds.
        CAPPParamItem body;
        ASSERT_NE(ParseJsonText(&body, out.json.c_str(), static_cast<int>(out.json.size())), nullptr)
            << out.json;
        const CAPPParamItem* outItems = body.FindChild("items");
        ASSERT_NE(outItems, nullptr) << out.json;
        ASSERT_EQ(outItems->children.size(), 1u) << out.json;
        ASSERT_EQ(outItems->children.front()->children.size(), 1u) << out.json;
        EXPECT_EQ(outItems->children.front()->GetChildValue("id"), saleId) << out.json;
        // The row picked on the stock page's side lost its whole 12; no warehouse row moved.
        EXPECT_EQ(taken, "95114");
        EXPECT_EQ(quantity, "12");
        EXPECT_EQ(store.Find(kPssStockRecords, taken)->at("stock"), "0");
        EXPECT_EQ(store.Find(kStockRecords, "8103")->at("stock"), "12");

        // ---- 库存管理: the yarn's total is 12 lower, the sale is listed as stocked out ----
        w.OpenTile("库存管理");
        HWND stockPage = w.Grid("ZT-1001");
        ASSERT_NE(stockPage, nullptr);
        ExpectIdle(w, stockPage);
        w.Click("总库存", w.Root(stockPage));
        stockPage = w.Grid("SP-1003");
        ASSERT_NE(stockPage, nullptr);
        ExpectIdle(w, stockPage);
        w.MarkCalls();
        w.Click("查询", w.Root(stockPage));
        (void)w.ExpectCall("/api/v1/pss/stock/query");
        w.ExpectInRow(stockPage, RowOf(w, stockPage, "SP-1003"), "26");
        w.SavePng(w.Root(stockPage), "pss-day-stock-lowered");
        ExpectReadablePicture(w, w.Root(stockPage), "pss-day-stock-lowered");
        w.MarkCalls();
        w.Click("出库明细", w.Root(stockPage));
        w.Click("查询", w.Root(stockPage));
        (void)w.ExpectCall("/api/v1/pss/out/list/query");
        HWND shipped = w.Grid("XS2612190001");
        ASSERT_NE(shipped, nullptr);
        w.ExpectInRow(shipped, RowOf(w, shipped, "XS2612190001"), "SP-1003");
        w.ExpectInRow(shipped, RowOf(w, shipped, "XS2612190001"), quantity);
        w.SavePng(w.Root(shipped), "pss-day-stocked-out-line");
        ExpectReadablePicture(w, w.Root(shipped), "pss-day-stocked-out-line");
    });
}

} // namespace pss_clerk_day_walk
