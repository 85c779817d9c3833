// 采购订单 of the purchase-sales-stock ledger: an order entered through the supplier picker with
// goods picked from the supplier's catalogue, quantities and prices typed into its lines and
// saved; orders taken through the approval chain and stocked in from the list; a stocked-in order
// taken back out, another verified and unverified, one invalidated, the invalidated one deleted; a
// stored order
// opened read-only and stocked in from its editor with a stock-in time; a stored order's
// receiving and stock-in notes printed from the built-in layout to PDF and read back; an order
// taken back through 取消审批 and 取消申请, an invalidated order's state as a word, photos of an
// order uploaded; in the editor a line copied and the copy deleted, goods and pallet labels asked
// for, and a saved line deleted after its question.

#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/PssNoteWalkSteps.h"

#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace pss_order_walk
{

HWND OpenPurchaseOrders(Walkthrough& w)
{
    // The demo account's 进销存 group, as the demo grants it.
    for (const char* right : kPssOrderRights)
        w.Service().GrantRight(right);
    w.LogIn("pssclerk");
    w.MarkCalls();
    w.OpenTile("采购订单");
    const FakeCall first = w.ExpectCall("/api/queryPSSPOrder");
    // The orders are the stock-in notes: the list always asks for "in".
    EXPECT_TRUE(MasterSends(first, R"("order_type":"in")")) << first.json;
    HWND grid = w.Grid("CG20261201001");
    if (grid != nullptr)
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261201001"), "浙江通途运输有限公司");
    return grid;
}

// Makes the order's row the current one by a click on its number.
void ClickPurchaseOrderNumber(Walkthrough& w, HWND grid, const std::string& number)
{
    const size_t row = RowOf(w, grid, number);
    const std::vector<GridRow> rows = w.Rows(grid);
    if (row >= rows.size()) {
        ADD_FAILURE() << "no row " << number;
        return;
    }
    const std::vector<Spot>& cells = rows[row].cells;
    w.ClickAt(cells[cells.size() > 1 ? 1 : 0].Centre());
}

std::string OrderField(Walkthrough& w, const char* id, const char* field)
{
    return PssOrderChain(w.Service(), kPssPurchaseSide).Order(id)[field];
}

// The cell of the row (in display order) under the column's header, clicked twice, typed into
// and committed.
void TypeIntoLineCell(Walkthrough& w, HWND editor, HWND grid, size_t row, const std::string& column,
                      const std::string& text)
{
    const Spot header = w.Expect(column, editor);
    const std::vector<GridRow> rows = w.Rows(grid);
    ASSERT_LT(row, rows.size());
    ASSERT_FALSE(rows[row].cells.empty());
    w.DoubleClickAt(POINT{header.Centre().x, rows[row].cells.front().Centre().y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// Shows: 采购订单: 新建 picks a supplier and its goods, and 保存 stores the order with its lines
TEST(PssPurchaseOrderWalk, ANewOrderTakesTheSuppliersGoodsAndIsSavedWithItsLines)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND list = OpenPurchaseOrders(w);
        ASSERT_NE(list, nullptr);
        w.SavePng(w.Root(list), "pss-purchase-orders");
        ExpectIdle(w, list);
        w.Click("新建", w.Root(list));
        const HWND suppliers = w.ExpectWindow("选择供应商");
        HWND supplierGrid = w.Grid("上海申联物流有限公司");
        ASSERT_NE(supplierGrid, nullptr);
        w.MarkCalls();
        w.DoubleClickAt(
            w.Rows(supplierGrid)[RowOf(w, supplierGrid, "上海申联物流有限公司")].cells.back().Centre());
        w.ExpectGone("选择供应商");
        (void)suppliers;

        const HWND editor = w.ExpectWindow("采购订单");
        w.Expect("上海申联物流有限公司", editor);
        // A new order: lines may be added and the order saved; nothing to modify or stock in yet.
        w.ExpectEnabled("添加", editor);
        w.ExpectEnabled("保存", editor);
        w.ExpectDisabled("修改", editor);
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("客户商品挑选");
        const FakeCall goodsQuery = w.ExpectCall("/api/queryPSSGoods");
        EXPECT_TRUE(MasterSends(goodsQuery, R"("supplier_id":"4203")")) << goodsQuery.json;
        HWND offered = w.Grid("SL-3001");
        ASSERT_NE(offered, nullptr);
        for (const char* number : {"SL-3001", "SL-3002"})
            w.DoubleClickAt(w.Rows(offered)[RowOf(w, offered, number)].cells.back().Centre());
        w.SavePng(picker, "pss-purchase-goods-picker");
        w.Click("确定", picker);
        w.ExpectGone("客户商品挑选");

        HWND lines = w.Grid("SL-3002", editor);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(w.Root(lines), editor);
        w.ExpectRows(lines, 2);
        // The picked goods in the order picked: the rice first.
        w.ExpectInRow(lines, 0, "SL-3001");
        // The goods' purchase price came with them: the quantity gives the purchase subtotal.
        TypeIntoLineCell(w, editor, lines, 0, "采数量", "100");
        w.ExpectInRow(lines, 0, "580.00000000");
        TypeIntoLineCell(w, editor, lines, 1, "采数量", "12");
        w.SavePng(editor, "pss-purchase-order-new");
        ExpectReadablePicture(w, editor, "pss-purchase-order-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertPSSPOrder");
        for (const char* field :
             {R"("supplier_id":"4203")", R"("pss_state":"1")", R"("i_type":"1")", R"("p_total_fee":"1648")",
              R"("number":"SL-3001")", R"("number":"SL-3002")", R"("iseq":"1")", R"("iseq":"2")"})
            EXPECT_TRUE(MasterSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        EXPECT_TRUE(MasterSends(saved, R"("p_subtotal":"580.00000000")")) << saved.json;
        std::vector<FakeRecordStore::Record> taken;
        EXPECT_TRUE(w.WaitUntil([&] {
            for (const auto& order :
                 PssOrderChain(w.Service(), kPssPurchaseSide).OrdersWhere("supplier_id", "4203")) {
                if (order.at("id") >= "6301")
                    taken = PssOrderChain(w.Service(), kPssPurchaseSide).Lines(order.at("id"));
            }
            return taken.size() == 2;
        }));
        w.Click("退出", editor);
    });
}

// Shows: 采购订单: 新建's 选择供应商 lists the suppliers to take one from; 取消 opens no order, 确定 takes the clicked supplier into the new order
TEST(PssPurchaseOrderWalk, TheSupplierPickerOpensNothingOnCancelAndTakesTheClickedSupplierOnConfirm)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND list = OpenPurchaseOrders(w);
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.MarkCalls();
        w.Click("新建", w.Root(list));
        HWND suppliers = w.ExpectWindow("选择供应商");
        const FakeCall query = w.ExpectCall("/api/queryRZSupplier");
        EXPECT_TRUE(MasterSends(query, R"("department_id")")) << query.json;
        // One supplier is taken: the list is the suppliers' own, with no ticks to set.
        w.Expect("供应商列表:", suppliers);
        EXPECT_FALSE(w.Find("服务商列表:", suppliers));
        HWND grid = w.Grid("金华速达货运代理部", suppliers);
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.SavePng(suppliers, "pss-supplier-picker");
        w.Click("取消", suppliers);
        w.ExpectGone("选择供应商");
        ExpectIdle(w, list);
        EXPECT_EQ(w.Window("采购订单"), nullptr) << w.TopWindows();

        w.Click("新建", w.Root(list));
        suppliers = w.ExpectWindow("选择供应商");
        grid = w.Grid("金华速达货运代理部", suppliers);
        ASSERT_NE(grid, nullptr);
        ClickPurchaseOrderNumber(w, grid, "金华速达货运代理部");
        w.Click("确定", suppliers);
        w.ExpectGone("选择供应商");
        const HWND editor = w.ExpectWindow("采购订单");
        w.Expect("金华速达货运代理部", editor);
        // The supplier's id came with its name: the goods offered are that supplier's.
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("客户商品挑选");
        const FakeCall goodsQuery = w.ExpectCall("/api/queryPSSGoods");
        EXPECT_TRUE(MasterSends(goodsQuery, R"("supplier_id":"4202")")) << goodsQuery.json;
        w.Click("取消", picker);
        w.ExpectGone("客户商品挑选");
        w.Click("退出", editor);
    });
}

// Shows: 采购订单's list submits, approves and stocks in orders
TEST(PssPurchaseOrderWalk, OrdersGoThroughTheApprovalChainAndIntoStockFromTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPurchaseOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        // A new order and an approved one ticked: 申请审批 takes only the new one.
        w.TickRow(grid, RowOf(w, grid, "CG20261201001"));
        w.TickRow(grid, RowOf(w, grid, "CG20261203002"));
        ClickPurchaseOrderNumber(w, grid, "CG20261201001");
        const FakeCall submit = MasterAnswerYes(
            w, grid, "申请审批", "您确认要对所选择的1条记录进行【申请审批】操作吗?", "/api/submitPSSPOrder");
        EXPECT_TRUE(MasterSends(submit, R"("id":"6201")")) << submit.json;
        EXPECT_FALSE(MasterSends(submit, R"("id":"6202")")) << submit.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6201", "pss_state") == "2"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261201001"), "待审批");

        const FakeCall approve = MasterAnswerYes(
            w, grid, "审批", "您确认要对所选择的1条记录进行【批准】操作吗?", "/api/approvePSSPOrder");
        EXPECT_TRUE(MasterSends(approve, R"("id":"6201")")) << approve.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6201", "pss_state") == "3"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261201001"), "已审批");
        ExpectIdle(w, grid);

        // Stock-in acts on the current row alone.
        ClickPurchaseOrderNumber(w, grid, "CG20261203002");
        ExpectIdle(w, grid);
        w.ExpectEnabled("入库", w.Root(grid));
        const FakeCall in = MasterAnswerYes(
            w, grid, "入库", "您确认要对单号为CG20261203002的入库单做【入库】操作吗？", "/api/inPSSPOrder");
        EXPECT_TRUE(MasterSends(in, R"("id":"6202")")) << in.json;
        EXPECT_FALSE(MasterSends(in, R"("id":"6201")")) << in.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6202", "pss_state") == "4"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261203002"), "已入库");
        w.ExpectEnabled("取消入库", w.Root(grid));
        w.SavePng(w.Root(grid), "pss-purchase-orders-stocked");
    });
}

// Answers the question the last click raised with 是 (the framework's own wording, not the page's).
void AnswerYes(Walkthrough& w, HWND page)
{
    Spot yes;
    const bool asked = w.WaitFor([&] {
        yes = w.Find("是");
        return yes && w.Root(yes.window) != page;
    });
    ASSERT_TRUE(asked) << "no question answered with 是";
    w.Click("是", w.Root(yes.window));
}

// Shows: 采购订单's list takes an order back out of stock, verifies, voids and deletes orders
TEST(PssPurchaseOrderWalk, OrdersAreTakenBackOutOfStockVerifiedInvalidatedAndDeletedFromTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPurchaseOrders(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);

        // 取消入库 of a stocked-in order: back to approved.
        ClickPurchaseOrderNumber(w, grid, "CG20261207004");
        ExpectIdle(w, grid);
        w.ExpectEnabled("取消入库", page);
        const FakeCall back = MasterAnswerYes(w, grid, "取消入库",
                                              "您确认要对单号为CG20261207004的入库单做【取消入库】操作吗？",
                                              "/api/uninPSSPOrder");
        EXPECT_TRUE(MasterSends(back, R"("id":"6204")")) << back.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6204", "pss_state") == "3"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261207004"), "已审批");

        // 审核 of the same order, then 取消审核.
        ExpectIdle(w, grid);
        ClickPurchaseOrderNumber(w, grid, "CG20261207004");
        ExpectIdle(w, grid);
        w.ExpectEnabled("审核", page);
        w.MarkCalls();
        // Verifying asks nothing.
        w.Click("审核", page);
        const FakeCall verify = w.ExpectCall("/api/verifyPSSPOrder");
        EXPECT_TRUE(MasterSends(verify, R"("id":"6204")")) << verify.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6204", "is_verified") == "1"; }));
        ExpectIdle(w, grid);
        ClickPurchaseOrderNumber(w, grid, "CG20261207004");
        ExpectIdle(w, grid);
        w.ExpectEnabled("取消审核", page);
        w.ExpectDisabled("取消入库", page);
        w.MarkCalls();
        w.Click("取消审核", page);
        const FakeCall unverify = w.ExpectCall("/api/unverifyPSSPOrder");
        EXPECT_TRUE(MasterSends(unverify, R"("id":"6204")")) << unverify.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6204", "is_verified") == "0"; }));

        // 作废 of a new order: it turns invalid and only 删除 is left for it.
        ExpectIdle(w, grid);
        ClickPurchaseOrderNumber(w, grid, "CG20261201001");
        ExpectIdle(w, grid);
        w.ExpectEnabled("作废", page);
        const FakeCall invalid =
            MasterAnswerYes(w, grid, "作废", "您确认要作废该条记录吗？", "/api/invalidPSSPOrder");
        EXPECT_TRUE(MasterSends(invalid, R"("id":"6201")")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6201", "is_invalid") == "1"; }));
        ExpectIdle(w, grid);
        ClickPurchaseOrderNumber(w, grid, "CG20261201001");
        ExpectIdle(w, grid);
        w.ExpectEnabled("删除", page);
        w.ExpectDisabled("作废", page);
        w.SavePng(page, "pss-purchase-orders-invalidated");

        // 删除 of the invalidated order: it leaves the service and the list.
        w.MarkCalls();
        w.Click("删除", page);
        AnswerYes(w, page);
        // The framework may ask a second time before it deletes.
        if (!w.WaitUntil([&w] { return !w.Service().CallsTo("/api/deletePSSPOrder").empty(); }, 1500))
            AnswerYes(w, page);
        const FakeCall removed = w.ExpectCall("/api/deletePSSPOrder");
        EXPECT_TRUE(MasterSends(removed, R"("id":"6201")")) << removed.json;
        EXPECT_TRUE(
            w.WaitUntil([&w] { return PssOrderChain(w.Service(), kPssPurchaseSide).Order("6201").empty(); }));
        w.ExpectGone("CG20261201001", page);
    });
}

// Shows: 采购订单: a stored order opens read-only and is stocked in with its date
TEST(PssPurchaseOrderWalk, AStoredOrderOpensReadOnlyAndIsStockedInWithItsTime)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPurchaseOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "CG20261205003")].cells.back().Centre());
        const HWND editor = w.ExpectWindow("采购订单");
        const FakeCall query = w.ExpectCall("/api/queryPSSPOrder");
        EXPECT_TRUE(MasterSends(query, R"("id":"6203")")) << query.json;
        EXPECT_TRUE(MasterSends(query, R"("rz_query_type":"all")")) << query.json;
        HWND lines = w.Grid("JH-2001");
        ASSERT_NE(lines, nullptr);
        w.ExpectInRow(lines, 0, "竹木砧板 40cm");
        // Read-only until 修改; a saved order in state 6 may be stocked in.
        w.ExpectDisabled("保存", editor);
        w.ExpectDisabled("添加", editor);
        w.ExpectEnabled("入库", editor);
        w.SavePng(editor, "pss-purchase-order-stored");
        w.MarkCalls();
        w.Click("入库", editor);
        const HWND date = w.ExpectWindow("请输入入库日期");
        w.Click("确定", date);
        const FakeCall in = w.ExpectCall("/api/inPSSPOrder");
        EXPECT_TRUE(MasterSends(in, R"("id":"6203")")) << in.json;
        EXPECT_NE(in.json.find("\"in_time\":\"20"), std::string::npos) << in.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6203", "pss_state") == "4"; }));
        w.Click("退出", editor);
    });
}

// Shows: 采购订单: a stored order's 收货单 and 入库单 print to PDF
TEST(PssPurchaseOrderWalk, AStoredOrdersReceivingAndStockInNotesPrintFromTheBuiltInLayout)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPurchaseOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "CG20261205003")].cells.back().Centre());
        const HWND editor = w.ExpectWindow("采购订单");
        ASSERT_NE(w.Grid("JH-2001"), nullptr);
        const struct {
            const char* button;
            const char* title;
            const char* png;
            const char* titleInText; // without 入, which the PDF's text gives as its radical
        } notes[] = {{"打印收货单", "【收货单】", "pss-purchase-note-receiving", "收货单】"},
                     {"打印入库单", "【入库单】", "pss-purchase-note-stock-in", "库单】"}};
        for (const auto& note : notes) {
            SCOPED_TRACE(note.png);
            const std::string text = PrintPssNote(w, editor, note.button, note.title, note.png);
            // The font's radicals stand for a few characters (入, 日, 山, 一, 竹, 木): the words looked
            // for avoid them.
            for (const char* shown : {note.titleInText, "订单号:", "号仓", "砧板", "块", "JH-2001", "B-02-01",
                                      "数量明细", "陈晓", "仓库主管签字:", "审核签字:"})
                EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in " << text;
            // One goods row: the other orders' goods are not on this note.
            EXPECT_EQ(text.find(Utf8("不锈钢")), std::string::npos) << text;
        }
        w.Click("退出", editor);
    });
}

// Shows: 采购订单: 取消审批 and 取消申请 take orders back, and 上传照片 sends a photo
TEST(PssPurchaseOrderWalk, OrdersAreTakenBackThroughTheApprovalChainAndTheirPhotosUploaded)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPurchaseOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        // The invalidated order shows its state as a word.
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261213007"), "已作废");

        // An approved order back to waiting (取消审批), then back to new (取消申请).
        ClickPurchaseOrderNumber(w, grid, "CG20261203002");
        ExpectIdle(w, grid);
        w.ExpectEnabled("取消审批", w.Root(grid));
        const FakeCall unapprove =
            MasterAnswerYes(w, grid, "取消审批", "您确认要对所选择的1条记录进行【取消批准】操作吗?",
                            "/api/unapprovePSSPOrder");
        EXPECT_TRUE(MasterSends(unapprove, R"("id":"6202")")) << unapprove.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6202", "pss_state") == "2"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261203002"), "待审批");
        ExpectIdle(w, grid);
        ClickPurchaseOrderNumber(w, grid, "CG20261203002");
        ExpectIdle(w, grid);
        w.ExpectEnabled("取消申请", w.Root(grid));
        const FakeCall unsubmit =
            MasterAnswerYes(w, grid, "取消申请", "您确认要对所选择的1条记录进行【取消申请】操作吗?",
                            "/api/unsubmitPSSPOrder");
        EXPECT_TRUE(MasterSends(unsubmit, R"("id":"6202")")) << unsubmit.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return OrderField(w, "6202", "pss_state") == "1"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "CG20261203002"), "新建");
        w.SavePng(w.Root(grid), "pss-purchase-orders-taken-back");

        // 上传照片: the chosen picture goes up for the current order.
        const std::string photo = w.Folder().File("pallets-6201.jpg");
        {
            std::ofstream file(photo, std::ios::binary);
            file << "\xFF\xD8\xFF\xE0" << std::string(64, '\0') << "\xFF\xD9";
        }
        ExpectIdle(w, grid);
        ClickPurchaseOrderNumber(w, grid, "CG20261201001");
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("上传照片", w.Root(grid));
        w.ExpectFileDialog();
        w.AnswerFileDialog(photo);
        const FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "6201");
        EXPECT_EQ(upload.query.count("type") ? upload.query.at("type") : "", "wms_order");
    });
}

// Clicks the line of the row (in display order) in its first cell: it becomes the selected line.
void ClickLine(Walkthrough& w, HWND lines, size_t row)
{
    const std::vector<GridRow> rows = w.Rows(lines);
    ASSERT_LT(row, rows.size());
    const std::vector<Spot>& cells = rows[row].cells;
    w.ClickAt(cells[cells.size() > 1 ? 1 : 0].Centre());
}

// Shows: 采购订单's editor: 复制添加, 删除行 and the label buttons work on its lines
TEST(PssPurchaseOrderWalk, ALineIsCopiedAndTheCopyDeletedLabelsAreAskedForAndASavedLineIsDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPurchaseOrders(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "CG20261201001")].cells.back().Centre());
        const HWND editor = w.ExpectWindow("采购订单");
        HWND lines = w.Grid("ZT-1001");
        ASSERT_NE(lines, nullptr);
        const size_t before = w.Rows(lines).size();
        ASSERT_GE(before, 1u);
        w.Click("修改", editor);
        w.ExpectDisabled("保存", editor);

        // 复制添加: a copy of the selected line, without its quantity or subtotal.
        ClickLine(w, lines, 0);
        w.Click("复制添加", editor);
        w.ExpectRows(lines, before + 1);
        w.SavePng(editor, "pss-purchase-line-copied");
        // 删除行 of the copy, which was never saved: it goes without a question or a request.
        ClickLine(w, lines, before);
        w.MarkCalls();
        w.Click("删除行", editor);
        w.ExpectRows(lines, before);
        EXPECT_TRUE(w.Service().CallsTo("/api/deletePSSPOrderGoodsList").empty());

        // 打商品标签 and 打托盘标签 ask how many; without a label template nothing prints.
        for (const char* button : {"打商品标签", "打托盘标签"}) {
            SCOPED_TRACE(button);
            w.Click(button, editor);
            w.Expect("打印份数:");
            const HWND labels = w.Root(w.Expect("打印份数:").window);
            ASSERT_NE(labels, editor);
            w.Click("确定", labels);
            const HWND none = w.Root(w.Expect("还未制作打印模版，请先制作打印模版后再打印！").window);
            w.Click("确定", none);
            w.ExpectGone("还未制作打印模版，请先制作打印模版后再打印！");
        }

        // A saved line goes only after its question, through the service.
        ClickLine(w, lines, 0);
        w.MarkCalls();
        w.Click("删除行", editor);
        const HWND box = w.Root(w.Expect("您确认要【删除】该条记录吗？").window);
        w.Click("是", box);
        const FakeCall deleted = w.ExpectCall("/api/deletePSSPOrderGoodsList");
        EXPECT_TRUE(MasterSends(deleted, R"("id":")")) << deleted.json;
        w.ExpectRows(lines, before - 1);
        w.Click("退出", editor);
    });
}

} // namespace pss_order_walk
