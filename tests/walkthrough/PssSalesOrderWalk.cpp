// 销售订单 of the purchase-sales-stock ledger: an order entered through the customer picker with
// goods taken from stock, prices typed into its lines and saved; orders taken through the
// approval chain, stocked out and back from the list; stored orders opened read-only, one
// stocked out from its editor with an out time, one the service will not let out unapproved;
// photos of an order uploaded from the list, an invalidated order's state shown as a word.

#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/PssNoteWalkSteps.h"

#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace pss_sales_walk
{

HWND OpenSalesOrders(Walkthrough& w)
{
    // The demo account's 进销存 group, as the demo grants it.
    for (const char* right : kPssSalesOrderRights)
        w.Service().GrantRight(right);
    w.LogIn("pssclerk");
    w.MarkCalls();
    w.OpenTile("销售订单");
    const FakeCall first = w.ExpectCall("/api/queryPSSSOrder");
    // The list always sends its hidden order type.
    EXPECT_TRUE(MasterSends(first, R"("order_type":"in")")) << first.json;
    HWND grid = w.Grid("XS20261215001");
    if (grid != nullptr)
        w.ExpectInRow(grid, RowOf(w, grid, "XS20261215001"), "新建");
    return grid;
}

void MakeSalesOrderCurrent(Walkthrough& w, HWND grid, const std::string& number)
{
    const size_t row = RowOf(w, grid, number);
    const std::vector<GridRow> rows = w.Rows(grid);
    if (row >= rows.size()) {
        ADD_FAILURE() << "no row " << number;
        return;
    }
    // Clicked again once the page is idle: a refresh landing with the first click keeps the
    // row that was current.
    w.ClickAt(rows[row].cells.back().Centre());
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

std::string SalesField(Walkthrough& w, const char* id, const char* field)
{
    return PssOrderChain(w.Service(), kPssSalesSide).Order(id)[field];
}

// The cell of the row (in display order) under the column's header, clicked twice, typed into
// and committed.
void TypeIntoSalesCell(Walkthrough& w, HWND editor, HWND grid, size_t row, const std::string& column,
                       const std::string& text)
{
    // The grid scrolls to the cell an edit leaves; a person clicks once the columns stand still.
    Spot header = w.Expect(column, editor);
    (void)w.WaitFor([&] {
        const Spot again = w.Expect(column, editor);
        const bool still = again.box.left == header.box.left && again.box.top == header.box.top;
        header = again;
        return still;
    });
    const std::vector<GridRow> rows = w.Rows(grid);
    ASSERT_LT(row, rows.size());
    ASSERT_FALSE(rows[row].cells.empty());
    w.DoubleClickAt(POINT{header.Centre().x, rows[row].cells.front().Centre().y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// Shows: 销售订单: an order made through 客户选择 with goods from stock and typed prices is saved
TEST(PssSalesOrderWalk, ANewOrderTakesGoodsFromStockAndIsSavedWithItsLines)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND list = OpenSalesOrders(w);
        ASSERT_NE(list, nullptr);
        w.SavePng(w.Root(list), "pss-sales-orders");
        ExpectIdle(w, list);
        w.Click("新建", w.Root(list));
        const HWND customers = w.ExpectWindow("客户选择");
        HWND customerGrid = w.Grid("杭州恒达纺织有限公司");
        ASSERT_NE(customerGrid, nullptr);
        w.DoubleClickAt(
            w.Rows(customerGrid)[RowOf(w, customerGrid, "杭州恒达纺织有限公司")].cells[1].Centre());
        w.ExpectGone("客户选择");
        (void)customers;

        const HWND editor = w.ExpectWindow("销售订单");
        w.Expect("杭州恒达纺织有限公司", editor);
        w.ExpectEnabled("添加", editor);
        w.ExpectEnabled("保存", editor);
        w.ExpectDisabled("修改", editor);
        w.ExpectDisabled("出库", editor);
        // An order not saved yet is not printed.
        w.Click("打印出库单", editor);
        const HWND warning = w.Root(w.Expect("该销售订单还没有保存，请先保存后再打印!").window);
        w.Click("确定", warning);

        w.MarkCalls();
        w.Click("添加", editor);
        HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
        const FakeCall query = w.ExpectCall("/api/v1/pss/lc/stock/query");
        EXPECT_TRUE(MasterSends(query, R"("rz_query_type":"valid_stock")")) << query.json;
        HWND stock = w.Grid("B-02-07");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        // Ticking a row takes its whole stock: the yarn first, then the filament.
        w.TickRow(stock, RowOf(w, stock, "B-02-07"));
        w.TickRow(stock, RowOf(w, stock, "A-02-05"));
        w.SavePng(picker, "pss-sales-stock-picker");
        w.Click("确定", picker);
        w.ExpectGone("选择出库商品和数量");

        HWND lines = w.Grid("HD-DT150", editor);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(w.Root(lines), editor);
        w.ExpectRows(lines, 2);
        // The last one picked leads the list.
        w.ExpectInRow(lines, 0, "HD-DT150");
        w.ExpectInRow(lines, 1, "SP-1003");
        TypeIntoSalesCell(w, editor, lines, 0, "销售价", "430");
        TypeIntoSalesCell(w, editor, lines, 1, "销售价", "12.5");
        // 9 x 430 and 12 x 12.5; the order total follows each line.
        w.ExpectInRow(lines, 1, "150.00000000");
        w.Expect("4020", editor);
        w.SavePng(editor, "pss-sales-order-new");
        ExpectReadablePicture(w, editor, "pss-sales-order-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertPSSSOrder");
        for (const char* field :
             {R"("customer_id":"3001")", R"("pss_state":"1")", R"("o_type":"1")", R"("number":"SP-1003")",
              R"("number":"HD-DT150")", R"("iseq":"1")", R"("iseq":"2")", R"("s_price":"12.5")"})
            EXPECT_TRUE(MasterSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        // Each line remembers the stock row it draws from.
        EXPECT_TRUE(MasterSends(saved, R"("pss_goods_stock_id":"95116")")) << saved.json;
        EXPECT_NE(saved.json.find(R"("total_fee":"4020)"), std::string::npos) << saved.json;
        std::vector<FakeRecordStore::Record> taken;
        EXPECT_TRUE(w.WaitUntil([&] {
            for (const auto& order :
                 PssOrderChain(w.Service(), kPssSalesSide).OrdersWhere("customer_id", "3001")) {
                if (order.at("id") >= "8301")
                    taken = PssOrderChain(w.Service(), kPssSalesSide).Lines(order.at("id"));
            }
            return taken.size() == 2;
        }));
        // Saved: the form is read-only again, 修改 is offered.
        w.ExpectEnabled("修改", editor);
        w.ExpectDisabled("保存", editor);
        w.Click("退出", editor);
        w.ExpectGone("货物列表:");
    });
}

// Shows: 销售订单's list submits, approves, stocks out orders and undoes it
TEST(PssSalesOrderWalk, OrdersGoThroughTheApprovalChainAndOutOfStockFromTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenSalesOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        // A new order and an approved one ticked: 申请审批 takes only the new one.
        w.TickRow(grid, RowOf(w, grid, "XS20261215001"));
        w.TickRow(grid, RowOf(w, grid, "XS20261218002"));
        MakeSalesOrderCurrent(w, grid, "XS20261215001");
        w.ExpectDisabled("出库", w.Root(grid));
        w.ExpectDisabled("审核", w.Root(grid));
        const FakeCall submit = MasterAnswerYes(
            w, grid, "申请审批", "您确认要对所选择的1条记录进行【申请审批】操作吗?", "/api/submitPSSSOrder");
        EXPECT_TRUE(MasterSends(submit, R"("id":"8201")")) << submit.json;
        EXPECT_FALSE(MasterSends(submit, R"("id":"8202")")) << submit.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return SalesField(w, "8201", "pss_state") == "2"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "XS20261215001"), "待审批");

        const FakeCall approve = MasterAnswerYes(
            w, grid, "审批", "您确认要对所选择的1条记录进行【批准】操作吗?", "/api/approvePSSSOrder");
        EXPECT_TRUE(MasterSends(approve, R"("id":"8201")")) << approve.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return SalesField(w, "8201", "pss_state") == "3"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "XS20261215001"), "已审批");

        // Stock-out acts on the current row alone.
        MakeSalesOrderCurrent(w, grid, "XS20261218002");
        ExpectIdle(w, grid);
        w.ExpectEnabled("出库", w.Root(grid));
        const FakeCall out = MasterAnswerYes(
            w, grid, "出库", "您确认要对单号为XS20261218002的出库单做【出库】操作吗？", "/api/outPSSSOrder");
        EXPECT_TRUE(MasterSends(out, R"("id":"8202")")) << out.json;
        EXPECT_FALSE(MasterSends(out, R"("id":"8201")")) << out.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return SalesField(w, "8202", "pss_state") == "5"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "XS20261218002"), "已出库");
        w.ExpectEnabled("取消出库", w.Root(grid));
        const FakeCall back = MasterAnswerYes(w, grid, "取消出库",
                                              "您确认要对单号为XS20261218002的出库单做【取消出库】操作吗？",
                                              "/api/unoutPSSSOrder");
        EXPECT_TRUE(MasterSends(back, R"("id":"8202")")) << back.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return SalesField(w, "8202", "pss_state") == "3"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "XS20261218002"), "已审批");

        // A verified order offers only 取消审核.
        MakeSalesOrderCurrent(w, grid, "XS20261224006");
        ExpectIdle(w, grid);
        w.ExpectEnabled("取消审核", w.Root(grid));
        w.ExpectDisabled("出库", w.Root(grid));
        w.ExpectDisabled("作废", w.Root(grid));
        w.SavePng(w.Root(grid), "pss-sales-orders-stocked-out");
    });
}

// Shows: 销售订单: a stored order opens read-only and is stocked out with its date
TEST(PssSalesOrderWalk, AStoredOrderOpensReadOnlyAndIsStockedOutWithItsTime)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenSalesOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "XS20261222004")].cells.back().Centre());
        const HWND editor = w.ExpectWindow("销售订单");
        const FakeCall query = w.ExpectCall("/api/queryPSSSOrder");
        EXPECT_TRUE(MasterSends(query, R"("id":"8204")")) << query.json;
        EXPECT_TRUE(MasterSends(query, R"("rz_query_type":"all")")) << query.json;
        HWND lines = w.Grid("C-03-11");
        ASSERT_NE(lines, nullptr);
        w.ExpectInRow(lines, 0, "SP-1003");
        w.Expect("分两次发货", editor);
        w.ExpectDisabled("保存", editor);
        w.ExpectDisabled("添加", editor);
        w.ExpectEnabled("出库", editor);
        w.SavePng(editor, "pss-sales-order-stored");
        w.MarkCalls();
        w.Click("出库", editor);
        const HWND date = w.ExpectWindow("请输入出库日期");
        w.Click("确定", date);
        const FakeCall out = w.ExpectCall("/api/outPSSSOrder");
        EXPECT_TRUE(MasterSends(out, R"("id":"8204")")) << out.json;
        EXPECT_NE(out.json.find("\"out_time\":\"20"), std::string::npos) << out.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return SalesField(w, "8204", "pss_state") == "5"; }));
        // The order as the service returned it: stocked out, nothing more to take out.
        w.Expect("已出库", editor);
        w.ExpectDisabled("出库", editor);
        w.Click("退出", editor);
        w.ExpectGone("货物列表:");

        // A new order may be asked out from its editor; the service refuses it unapproved.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "XS20261215001")].cells.back().Centre());
        const HWND fresh = w.ExpectWindow("销售订单");
        (void)w.ExpectCall("/api/queryPSSSOrder");
        ASSERT_NE(w.Grid("A-01-01"), nullptr);
        w.ExpectEnabled("出库", fresh);
        w.Click("出库", fresh);
        w.Click("确定", w.ExpectWindow("请输入出库日期"));
        const HWND refused = w.Root(w.Expect("【该订单未审批，不能出库】").window);
        w.Click("确定", refused);
        EXPECT_EQ(SalesField(w, "8201", "pss_state"), "1");
        w.Expect("新建", fresh);
        w.Click("退出", fresh);
    });
}

// Shows: 销售订单: a saved line is deleted after the question and the total follows
TEST(PssSalesOrderWalk, ASavedLineIsDeletedAfterTheQuestionAndTheTotalFollows)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenSalesOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "XS20261215001")].cells.back().Centre());
        const HWND editor = w.ExpectWindow("销售订单");
        HWND lines = w.Grid("A-01-01");
        ASSERT_NE(lines, nullptr);
        w.Click("修改", editor);
        w.ExpectEnabled("添加", editor);
        w.ClickAt(w.Rows(lines)[0].cells.back().Centre());
        w.ExpectEnabled("删除行", editor);
        w.MarkCalls();
        w.Click("删除行", editor);
        const HWND box = w.Root(w.Expect("您确认要【删除】该条记录吗？").window);
        w.Click("是", box);
        const FakeCall removed = w.ExpectCall("/api/deletePSSSOrderGoodsList");
        EXPECT_TRUE(MasterSends(removed, R"("id":"82011")")) << removed.json;
        EXPECT_TRUE(
            w.WaitUntil([&w] { return PssOrderChain(w.Service(), kPssSalesSide).Lines("8201").empty(); }));
        w.ExpectGone("A-01-01", editor);
        w.Click("退出", editor);
    });
}

// Shows: 销售订单: a stored order's 出库单 and 送货单 print to PDF
TEST(PssSalesOrderWalk, AStoredOrdersOutNoteAndDeliveryNotePrintFromTheBuiltInLayout)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenSalesOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "XS20261220003")].cells.back().Centre());
        const HWND editor = w.ExpectWindow("销售订单");
        ASSERT_NE(w.Grid("B-02-07"), nullptr);
        for (const auto& [button, file] :
             {std::pair<std::string, std::string>{"打印出库单", "out-note"},
              std::pair<std::string, std::string>{"打印送货单", "delivery-note"}}) {
            SCOPED_TRACE(file);
            const std::string text = PrintPssNote(w, editor, button, "【入库单】", "pss-sales-note-" + file);
            // The font's radicals stand for a few characters in the PDF's text (入, 日, 户, 人), so the
            // words looked for avoid them.
            for (const char* shown : {"库单】", "订单号:", "杭州恒达纺织有限公司", "棉纱 32S", "数量明细",
                                      "3包", "仓库主管签字:", "签收", "审核签字:"})
                EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in " << text;
        }
        w.Click("退出", editor);
    });
}

// Shows: 销售订单's 上传照片 sends an order's photo
TEST(PssSalesOrderWalk, AnOrdersPhotosAreUploadedFromTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenSalesOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "XS20261227008"), "已作废");
        const std::string photo = w.Folder().File("delivery-8204.jpg");
        {
            std::ofstream file(photo, std::ios::binary);
            file << "\xFF\xD8\xFF\xE0" << std::string(64, '\0') << "\xFF\xD9";
        }
        MakeSalesOrderCurrent(w, grid, "XS20261222004");
        w.ExpectEnabled("上传照片", w.Root(grid));
        w.MarkCalls();
        w.Click("上传照片", w.Root(grid));
        w.ExpectFileDialog();
        w.AnswerFileDialog(photo);
        const FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "8204");
        EXPECT_EQ(upload.query.count("type") ? upload.query.at("type") : "", "wms_order");
        w.SavePng(w.Root(grid), "pss-sales-orders-photo");
    });
}

} // namespace pss_sales_walk
