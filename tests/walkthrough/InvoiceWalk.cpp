// Invoices as a clerk records them: 客户对账 → 开票 on the 恒达 statement opens a new invoice with
// the customer's titles, the second title brings its taxpayer number, the invoice is saved once
// and its lines asked; 发票记录 lists the statement's invoices with the new one. The page
// 开票信息 invalidates the current invoice, filters by state, deletes an invalidated one and opens
// a stored invoice by Enter or a double click. 应收管理's 费用调整 adjusts a charge, and
// 发车记录's 查看代开票信息 shows an order's invoicing application.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/FakeServiceInvoiceChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

namespace invoice_walk
{

bool Sends(const FakeCall& call, const std::string& gbkField)
{
    return call.json.find(platform::GbkToUtf8String(gbkField)) != std::string::npos;
}

// Clicks the drop-down right of the caption in the window and picks the entry in its list,
// until the box shows it.
void Pick(Walkthrough& w, HWND window, const std::string& caption, const std::string& entry, int offset = 60)
{
    const Spot label = w.Expect(caption, window);
    EXPECT_TRUE(w.WaitUntilDone());
    w.ChooseFromDropDownAt(window, caption, POINT{label.box.right + offset, label.Centre().y}, entry);
}

// Shows: 客户对账's 开票 opens an invoice showing the statement's number and books it with the chosen title's taxpayer number; 发票记录 lists it
TEST(InvoiceWalk, AnInvoiceIsRecordedForAStatementAndListedWithItsInvoices)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        for (const char* right :
             {"rz_invoice_mg", "rz_invoice_invalid", "rz_invoice_delete", "rz_invoice_update"})
            w.Service().GrantRight(right);
        w.LogIn("finance");
        OpenNthTile(w, "客户对账", 0);
        const HWND list = w.Grid("对账单号");
        w.ExpectInRow(list, 0, "DZ2026120001");
        ExpectIdle(w, list);
        const HWND page = w.Root(list);
        w.ClickAt(w.Rows(list)[0].cells[4].Centre());

        // 开票: a new invoice of the statement, with the customer's stored titles.
        w.MarkCalls();
        w.Click("开票", page);
        const HWND editor = w.ExpectWindow("开票信息");
        const FakeCall customer = w.ExpectCall("/api/queryRZCustomer");
        EXPECT_TRUE(Sends(customer, "\"name\":\"杭州恒达纺织有限公司\"")) << customer.json;
        w.Expect("杭州恒达纺织有限公司", editor);
        // The statement's number shows as 账单单号 before anything is saved.
        walk_picture::ExpectBesideCaption(w, editor, "账单单号:", "DZ2026120001");
        w.TypeInto("开票金额:", "76.50");
        Pick(w, editor, "发票类型:", "增值税专用发票");
        // The title is typed or picked: the arrow at the box's right end opens its list.
        Pick(w, editor, "发票抬头:", "杭州恒达纺织有限公司萧山分公司", 364);
        w.Expect("91330109MA2KD61E3N", editor);
        w.TypeInto("发票编号:", "FP33012600009");
        w.TypeInto("备注:", "十二月中旬运费");
        w.SavePng(editor, "invoice-editor-new");
        walk_picture::ExpectBesideCaption(w, editor, "纳税人识别号:", "91330109MA2KD61E3N");
        walk_picture::ExpectBesideCaption(w, editor, "开票金额:", "76.50");
        for (const char* button : {"保存", "退出", "发票明细", "上传照片"})
            walk_picture::ExpectButtonClear(w, editor, button);
        walk_picture::ExpectTextsInside(w, editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZInvoice");
        for (const char* field :
             {R"("order_id":"61001")", R"("order_type":"SST")", R"("inv_amt":"76.5")", R"("inv_type":"zp")",
              R"("tax_code":"91330109MA2KD61E3N")", "杭州恒达纺织有限公司萧山分公司", R"("id":"")"})
            EXPECT_TRUE(Sends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        // A second 保存 sends nothing: the stored invoice is read-only here.
        w.Click("保存", editor);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZInvoice").size(), 1U);
        // Its lines: the service links none yet.
        w.MarkCalls();
        w.Click("发票明细", editor);
        const HWND none = w.ExpectWindow("发票明细");
        const FakeCall lines = w.ExpectCall("/api/queryRZInvoiceItem");
        EXPECT_TRUE(Sends(lines, R"("invoice_id":"9801")")) << lines.json;
        w.Key(VK_ESCAPE);
        w.ExpectGone("发票明细:");
        (void)none;
        w.Click("退出", editor);
        w.ExpectGone("开票信息");

        // 发票记录: the statement's invoices, the new one beside the two it had.
        w.MarkCalls();
        w.Click("发票记录", page);
        const HWND records = w.ExpectWindow("账单开票记录");
        const FakeCall asked = w.ExpectCall("/api/queryRZInvoice");
        EXPECT_TRUE(Sends(asked, R"("order_id":"61001")")) << asked.json;
        EXPECT_TRUE(Sends(asked, R"("order_type":"SST")")) << asked.json;
        const HWND recorded = w.Grid("FP33012600009");
        ASSERT_NE(recorded, nullptr);
        w.ExpectRows(recorded, 3);
        w.Expect("FP33012600001", records);
        w.SavePng(records, "invoice-records-of-statement");
        w.Click("×", records);
        w.ExpectGone("账单开票记录");
    });
}

// Shows: 开票信息 filters invoices, voids the current one and deletes the voided ones
TEST(InvoiceWalk, ThePageInvalidatesFiltersAndDeletesInvoices)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        for (const char* right :
             {"rz_invoice_mg", "rz_invoice_invalid", "rz_invoice_delete", "rz_invoice_update"})
            w.Service().GrantRight(right);
        w.LogIn("finance");
        // 开票信息: every invoice; 状态 作废 narrows to the invalidated one.
        w.MarkCalls();
        OpenFarTile(w, "开票信息");
        (void)w.ExpectCall("/api/queryRZInvoice");
        HWND grid = w.Grid("FP33012600004");
        ASSERT_NE(grid, nullptr);
        const HWND invoices = w.Root(grid);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 4);
        w.Expect("增值税专用发票", invoices);
        w.SavePng(invoices, "invoice-page");
        walk_picture::ExpectButtonClear(w, invoices, "查询");
        walk_picture::ExpectButtonClear(w, invoices, "删除");

        // 作废 of the current invoice, after its question.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "FP33012600004")].cells[3].Centre());
        w.MarkCalls();
        w.Click("作废", invoices);
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall invalid = w.ExpectCall("/api/invalidRZInvoice");
        EXPECT_TRUE(Sends(invalid, R"("id":"9704")")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            const auto rows = w.Service().RecordStore().Query(kInvoiceRecords, {});
            return std::any_of(rows.begin(), rows.end(), [](const auto& row) {
                return row.at("id") == "9704" && row.at("is_invalid") == "1";
            });
        }));

        // 状态 作废 narrows the list to the invalidated ones; 删除 takes one of them.
        ExpectIdle(w, grid);
        Pick(w, invoices, "状态:", "作废", 40);
        w.MarkCalls();
        w.Click("查询", invoices);
        const FakeCall narrowed = w.ExpectCall("/api/queryRZInvoice");
        EXPECT_TRUE(Sends(narrowed, R"("is_invalid":"1")")) << narrowed.json;
        EXPECT_TRUE(w.WaitFor([&] { return !w.Find("FP33012600001", invoices); }));
        w.Expect("FP33012600003", invoices);
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "FP33012600003"));
        w.MarkCalls();
        w.Click("删除", invoices);
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZInvoice");
        EXPECT_TRUE(Sends(deleted, R"("id":"9703")")) << deleted.json;
        EXPECT_FALSE(Sends(deleted, R"("id":"9704")")) << deleted.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            const auto left = w.Service().RecordStore().Query(kInvoiceRecords, {});
            return std::none_of(left.begin(), left.end(),
                                [](const auto& row) { return row.at("id") == "9703"; });
        }));
    });
}

// 开票信息's rows open their stored invoice: Enter on a row whose number cell was clicked (its
// 发票明细 lists the waybill on it), and a double click on another row's number; each editor
// shows what the service keeps of it.
// Shows: 开票信息 opens a stored invoice by Enter and by a double click on its number
TEST(InvoiceWalk, AStoredInvoiceOpensFromThePageByEnterAndByADoubleClickOnItsNumber)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        for (const char* right :
             {"rz_invoice_mg", "rz_invoice_invalid", "rz_invoice_delete", "rz_invoice_update"})
            w.Service().GrantRight(right);
        w.LogIn("finance");
        OpenFarTile(w, "开票信息");
        HWND grid = w.Grid("FP33012600002");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);

        // Enter on the row whose 发票编号 was clicked: the posted invoice with its address.
        w.ClickAt(CellShowing(w.Rows(grid)[RowOf(w, grid, "FP33012600002")], "FP33012600002").Centre());
        ASSERT_TRUE(w.WaitUntilDone());
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("开票信息");
        ASSERT_NE(editor, page);
        FakeCall read = w.ExpectCall("/api/queryRZInvoice");
        EXPECT_TRUE(Sends(read, R"("id":"9702")")) << read.json;
        w.Expect("FP33012600002", editor);
        w.Expect("林晓燕", editor);
        walk_picture::ExpectBesideCaption(w, editor, "开票金额:", "360.5");
        walk_picture::ExpectBesideCaption(w, editor, "纳税人识别号:", "91330104MA2H3K7Q5X");
        w.SavePng(editor, "invoice-stored-by-enter");
        // Its lines: the waybill the service links to it.
        w.MarkCalls();
        w.Click("发票明细", editor);
        const HWND lines = w.ExpectWindow("发票明细");
        const FakeCall asked = w.ExpectCall("/api/queryRZInvoiceItem");
        EXPECT_TRUE(Sends(asked, R"("invoice_id":"9702")")) << asked.json;
        w.Expect("HZ2612030021", lines);
        w.Expect("化纤布", lines);
        w.SavePng(lines, "invoice-stored-lines");
        w.Key(VK_ESCAPE);
        w.ExpectGone("发票明细:");
        w.Click("退出", editor);
        w.ExpectGone("纳税人识别号:");

        // A double click on another row's number opens that invoice.
        w.MarkCalls();
        w.DoubleClickAt(CellShowing(w.Rows(grid)[RowOf(w, grid, "FP33012600004")], "FP33012600004").Centre());
        editor = w.ExpectWindow("开票信息");
        read = w.ExpectCall("/api/queryRZInvoice");
        EXPECT_TRUE(Sends(read, R"("id":"9704")")) << read.json;
        w.Expect("FP33012600004", editor);
        walk_picture::ExpectBesideCaption(w, editor, "开票金额:", "3200");
        walk_picture::ExpectBesideCaption(w, editor, "纳税人识别号:", "91330602MA2BT5W08K");
        w.SavePng(editor, "invoice-stored-by-double-click");
        walk_picture::ExpectTextsInside(w, editor);
        w.Click("退出", editor);
        w.ExpectGone("纳税人识别号:");
        // Opening read the invoices and changed none of them.
        EXPECT_TRUE(w.Service().CallsTo("/api/updateRZInvoice").empty());
    });
}

// Shows: 应收管理's 费用调整 adjusts a charge by an amount and a reason
TEST(InvoiceWalk, AChargeIsAdjustedFromTheChargeList)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "应收管理");
        HWND grid = w.Grid("SF2612103");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "SF2612103")].cells[3].Centre());
        w.MarkCalls();
        w.Click("费用调整", w.Root(grid));
        const HWND adjust = w.ExpectWindow("费用调整");
        const FakeCall read = w.ExpectCall("/api/queryCharge");
        EXPECT_TRUE(Sends(read, R"("id":"88103")")) << read.json;
        w.Expect("宁波港城五金制品厂", adjust);
        w.TypeInto("调整金额:", "-33.60");
        w.TypeInto("调整原因:", "按合同价调整");
        w.SavePng(adjust, "charge-adjust");
        walk_picture::ExpectTextsInside(w, adjust);
        w.MarkCalls();
        w.Click("保存", adjust);
        const FakeCall saved = w.ExpectCall("/api/adjustCharge");
        for (const char* field :
             {R"("id":"88103")", R"("charge_adjust":"-33.6")", "按合同价调整", R"("charge_no":"SF2612103")"})
            EXPECT_TRUE(Sends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        EXPECT_TRUE(w.WaitUntil([&w] {
            return StoredCharge(w.Service().RecordStore(), "88103").at("charge_adjust") == "-33.6";
        }));
        w.Click("退出", adjust);
        w.ExpectGone("调整原因:");
    });
}

// Shows: 发车记录's row menu 查看代开票信息 shows an order's invoicing application with its cities
TEST(InvoiceWalk, AnOrdersInvoicingApplicationIsShownFromItsRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND grid = w.Grid("YS202612170004");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const POINT at = w.Rows(grid)[RowOf(w, grid, "YS202612170004")].cells[3].Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        w.MarkCalls();
        w.ChooseMenuItem("查看代开票信息");
        const HWND shown = w.ExpectWindow("代开发票信息");
        const FakeCall read = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_TRUE(Sends(read, R"("rz_query_type":"invoice|fee")")) << read.json;
        EXPECT_TRUE(Sends(read, R"("id":"71004")")) << read.json;
        w.Expect("已开票", shown);
        w.Expect("苏州", shown);
        w.Expect("2289", shown);
        EXPECT_FALSE(w.Find("保存", shown));
        w.SavePng(shown, "invoice-order-view");
        walk_picture::ExpectBesideCaption(w, shown, "目的城市:", "苏州");
        walk_picture::ExpectTextsInside(w, shown);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/invoice/order/insert").empty());
        w.Click("确定", shown);
        w.ExpectGone("代开发票信息");
    });
}

} // namespace invoice_walk
