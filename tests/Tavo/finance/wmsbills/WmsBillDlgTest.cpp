// The bill dialog on the fake service's sample bills: the title, grid and layout by bill type,
// the item query only after a good header and by the charging rules, 20,000 items in 200 chunks
// with one notice at the cap, the cell colours by option and the export menu by charging.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/wmsbills/WmsBillHarness.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Menu.h"
#include "tests/support/StoreStatements.h"

#include <gtest/gtest.h>

namespace
{

// Each case rewrites the stored type and opens a fresh dialog, then checks the title, the grid's
// name, the layout behind that grid and the item request that followed.
TEST_F(WmsBillTest, TheBillTypeNamesTheTitleTheGridAndItsLayout)
{
    // Grid name and layout are separate columns because they vary separately: types 2, 3 and 4
    // each have their own grid name but share one layout.
    const struct {
        const char* id;
        const char* billType;
        const char* title;
        const char* grid;
        const char* layout;
    } cases[] = {
        {"73101", "1", "仓储账单信息", "ui_table_wms_bill_item", "ui_table_wms_bill_item"},
        {"73102", "2", "入库费账单信息", "wms_bill_in_list", "ui_table_wms_order_fee_list"},
        {"73103", "3", "出库费账单信息", "wms_bill_out_list", "ui_table_wms_order_fee_list"},
        {"73105", "4", "进出库过户费账单信息", "wms_bill_in_out_list", "ui_table_wms_order_fee_list"},
        // An unknown type keeps the storage title and grid name, with the fee list's layout.
        {"73106", "9", "仓储账单信息", "ui_table_wms_bill_item", "ui_table_wms_order_fee_list"},
    };
    for (const auto& c : cases) {
        // Must come before OpenBill, which copies the stored bill_type into the dialog's record
        // before creating the window.
        PutBill(c.id, "bill_type", c.billType);
        auto bill = OpenBill(c.id);
        EXPECT_EQ(bill->m_captionText.str(), c.title) << c.billType;
        const CControlItem* grid = bill->FindItem(c.grid);
        ASSERT_NE(grid, nullptr) << c.billType;
        EXPECT_EQ(grid->ui_table.str(), c.layout) << c.billType;
        // OpenBill returned only after a new item request, so the last one sent belongs to this
        // bill and not to the previous case.
        EXPECT_EQ(LastSent(CRZWMSBillListDlg::kItemPath, "wms_bill_id"), c.id);
        EXPECT_EQ(LastSent(CRZWMSBillListDlg::kItemPath, "bill_type"), c.billType);
        // The fee bills list the order's fee columns, the storage bill the stock columns.
        CMyListCtrl* rows = bill->GetMainListControl();
        ASSERT_NE(rows, nullptr);
        EXPECT_GT(rows->GetItemCount(), 0) << c.billType;
        bill->DestroyWindow();
    }
}

TEST_F(WmsBillTest, ItemsAreAskedByGoodsByTheChargingOfTheBill)
{
    // The two flags are kept apart because the dialog's own item query and CollectQueryParams can
    // disagree: for r_day the query sends an empty rz_query_type while the form gives "goods".
    const struct {
        const char* billType;
        const char* cType;
        const char* qType;
        const char* rType;
        const char* feeChargeType;
        bool itemsByGoods;
        bool formByGoods;
    } cases[] = {
        {"1", "piece", "1", "1", "simple", true, true},
        {"1", "zone_day", "1", "1", "goods", false, false},
        {"1", "piece", "2", "1", "goods", false, false},
        {"1", "piece", "3", "1", "goods", false, false},
        // The item query also leaves out r_day and the monthly detail; the form's parameters
        // (re-query and detail export) do not.
        {"1", "r_day", "1", "1", "simple", false, true},
        {"1", "piece", "1", "2", "simple", false, true},
        // Fee bills follow the in/out fee option whatever their charging.
        {"2", "zone_day", "2", "2", "goods", true, true},
        {"3", "piece", "1", "1", "simple", false, false},
        {"4", "", "", "", "goods", true, true},
    };
    for (const auto& c : cases) {
        // One bill serves all the cases, so each round writes all four of its fields; a value left
        // from the round before would otherwise decide the result.
        const char* id = "73101";
        PutBill(id, "bill_type", c.billType);
        PutBill(id, "c_type", c.cType);
        PutBill(id, "q_type", c.qType);
        PutBill(id, "r_type", c.rType);
        bills.feeChargeType = c.feeChargeType;
        // The fake keeps its calls across rounds, so requests are counted as a difference from
        // this point.
        const size_t before = fake.CallsTo(CRZWMSBillListDlg::kItemPath).size();
        auto bill = OpenBill(id);
        EXPECT_EQ(fake.CallsTo(CRZWMSBillListDlg::kItemPath).size(), before + 1);
        EXPECT_EQ(LastSent(CRZWMSBillListDlg::kItemPath, "rz_query_type"), c.itemsByGoods ? "goods" : "")
            << c.billType << " " << c.cType << " " << c.qType << " " << c.rType;
        EXPECT_EQ(LastSent(CRZWMSBillListDlg::kItemPath, "department_id"), "12");
        EXPECT_EQ(LastSent(CRZWMSBillListDlg::kItemPath, "rows"), "100");
        CAPPParamItem form;
        EXPECT_EQ(bill->CollectQueryParams(&form), 1);
        EXPECT_EQ(form.GetChildValue("rz_query_type"), c.formByGoods ? "goods" : "")
            << c.billType << " " << c.cType << " " << c.qType << " " << c.rType;
        EXPECT_EQ(form.GetChildValue("wms_bill_id"), id);
        bill->DestroyWindow();
    }
}

TEST_F(WmsBillTest, NoItemsAreAskedWithoutAGoodHeaderOrAnId)
{
    // A refused header.
    fake.FailPath("/api/queryWMSBill", FakeFault::ServiceError, 1);
    // Passing false skips OpenBill's wait for items, which would run its full 60 seconds and fail,
    // since no item request is expected here.
    auto refused = OpenBill("73101", false);
    // The header request has to go out first and the program then settle; checked any earlier, the
    // empty item list would prove nothing.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWMSBill").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo(CRZWMSBillListDlg::kItemPath).empty());
    refused->DestroyWindow();

    // No positive id: an empty form and no request at all.
    const size_t asked = fake.Calls().size();
    auto empty = OpenBill("0", false);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), asked);
    empty->DestroyWindow();
}

TEST_F(WmsBillTest, TwentyThousandItemsArriveInTwoHundredChunksAndTheCapIsToldOnce)
{
    // Both counts need 200 requests of 100 rows. 20500 stops at 20000 shown with 500 left out and
    // one notice; 19950 ends with a chunk of 50 and gets none, so the number of requests alone
    // does not bring up the notice.
    const struct {
        const char* count;
        size_t chunks;
        int shown;
        size_t notices;
    } cases[] = {
        {"20500", 200, 20000, 1},
        {"19950", 200, 19950, 0},
    };
    for (const auto& c : cases) {
        PutBill("73102", "item_count", c.count);
        const size_t before = fake.CallsTo(CRZWMSBillListDlg::kItemPath).size();
        warnings.clear();
        // Queued before the dialog opens because the notice can come up while OpenBill is still
        // pumping messages, and the box needs an answer to close.
        CatchWarning();
        auto bill = OpenBill("73102");
        const auto calls = fake.CallsTo(CRZWMSBillListDlg::kItemPath);
        ASSERT_EQ(calls.size() - before, c.chunks) << c.count;
        // Offsets restart at 0 for each bill: the first new call asks for 0, the 200th for 19900,
        // which rules out gaps, repeats and a changed order.
        for (size_t k = before; k < calls.size(); ++k) {
            CAPPParamItem sent;
            (void)ParseJsonText(&sent, calls[k].json.c_str(), static_cast<int>(calls[k].json.size()));
            EXPECT_EQ(sent.GetChildValue("offset"), std::to_string((k - before) * 100));
            EXPECT_EQ(sent.GetChildValue("rows"), "100");
        }
        EXPECT_EQ(bill->GetMainListControl()->GetItemCount(), c.shown) << c.count;
        EXPECT_EQ(bill->AreLinesCapped(), c.notices == 1) << c.count;
        // The notice may follow the last chunk, so the program settles before the warnings are
        // counted.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(warnings.size(), c.notices) << c.count;
        if (!warnings.empty()) {
            EXPECT_EQ(warnings.front(), CRZWMSBillListDlg::kCapNotice);
        }
        // The 19950 round never uses its queued answer; left in place, it could reply to a later
        // box.
        platform::test::ClearModalScript();
        bill->DestroyWindow();
    }
}

TEST_F(WmsBillTest, StorageCellsAreColouredUnlessTheOptionTurnsColoursOff)
{
    for (const bool plain : {false, true}) {
        bills.plainRows = plain;
        auto bill = OpenBill("73101");
        CMyListCtrl* grid = bill->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->GetItemCount(), 0);
        const int rowId = grid->GetRowId(0);
        // Columns are found by name, and -1 marks one not found; the assertions below stop the
        // test before such an index reaches Cell.
        int stock = -1;
        int name = -1;
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            if (grid->GetColumn(index)->Name() == "stock")
                stock = index;
            if (grid->GetColumn(index)->Name() == "name")
                name = index;
        }
        ASSERT_GE(stock, 0);
        ASSERT_GE(name, 0);
        RowInfo* row = grid->FindRow(rowId);
        ASSERT_NE(row, nullptr);
        // One comparison covers both rounds: with colours on the cell must have this background,
        // with plain rows it must not.
        EXPECT_EQ(row->Cell(stock)->m_bkColor == RGB(251, 160, 195), !plain) << plain;
        // The name cell lacks the colour in both rounds, so the stock cell is coloured by itself
        // and not with its whole row.
        EXPECT_NE(row->Cell(name)->m_bkColor, RGB(251, 160, 195));
        if (!plain) {
            EXPECT_EQ(row->Cell(stock)->m_textColor, RGB(10, 10, 10));
        }
        bill->DestroyWindow();
    }
}

TEST_F(WmsBillTest, OnlyAZoneAndDayBillOffersTheDetailExport)
{
    for (const char* cType : {"zone_day", "piece"}) {
        PutBill("73101", "c_type", cType);
        auto bill = OpenBill("73101");
        CMenu menu;
        ASSERT_TRUE(bill->BuildExportMenu(menu));
        CMenu* popup = menu.GetSubMenu(0);
        bool detail = false;
        bool server = false;
        // Without a submenu the loop is skipped and both flags stay false, so the server check
        // below fails instead of a null pointer being used.
        for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
            detail = detail || popup->GetMenuItemID(static_cast<int>(pos)) == 33093;
            server = server || popup->GetMenuItemID(static_cast<int>(pos)) == 32892;
        }
        menu.DestroyMenu();
        EXPECT_EQ(detail, std::string(cType) == "zone_day") << cType;
        EXPECT_TRUE(server) << cType;
        bill->DestroyWindow();
    }
}

// 后台导出明细 of a bill charged by zone and day: the bill's own conditions and id to the items
// path, and no column list (the service lays the details out); 从后台导出 still lists columns.
TEST_F(WmsBillTest, TheDetailExportSendsTheBillsConditionsWithoutAColumnList)
{
    PutBill("73101", "c_type", "zone_day");
    auto bill = OpenBill("73101");
    // The grid's ordinary queries use the same path, so exports are picked out by the operation
    // type in the raw JSON.
    const auto exports = [&] {
        std::vector<FakeCall> found;
        for (const FakeCall& call : fake.CallsTo(CRZWMSBillListDlg::kItemPath))
            if (call.json.find(R"("rz_op_type":"to_excel")") != std::string::npos)
                found.push_back(call);
        return found;
    };
    // The file answer and the box action are queued first because SendMessage returns only when
    // the command's handler has finished, boxes included.
    platform::test::PushFileAnswer({::testing::TempDir() + "bill-73101-detail.xls"});
    // Runs while the box is open: it waits for the export request to reach the fake and only then
    // cancels, so closing the box cannot come before the request.
    platform::test::PushModalAction([&](HWND box) {
        (void)platform::test::PumpUntil([&] { return !exports().empty(); }, 20000);
        ::SendMessage(box, WM_COMMAND, IDCANCEL, 0);
    });
    bill->SendMessage(WM_COMMAND, 33093, 0);
    platform::test::ClearModalScript();
    const std::vector<FakeCall> sent = exports();
    // Stops the test here if nothing was sent, as sent[0] is read next; it also rules out a second
    // export request.
    ASSERT_EQ(sent.size(), 1U);
    CAPPParamItem params;
    (void)ParseJsonText(&params, sent[0].json.c_str(), static_cast<int>(sent[0].json.size()));
    EXPECT_EQ(params.GetChildValue("id"), "73101");
    EXPECT_EQ(params.GetChildValue("wms_bill_id"), "73101");
    EXPECT_EQ(params.GetChildValue("bill_type"), fake.Statements().Field("WMS_BILL", "73101", "bill_type"));
    EXPECT_EQ(params.FindChild("table_item"), nullptr) << sent[0].json;
    // The grid's own exports go on describing its columns.
    CAPPParamItem request;
    // Calls the column step directly, showing that the missing table_item above belongs to the
    // detail export and not to this bill's grid.
    bill->AddExportColumns(&request);
    EXPECT_NE(request.FindChild("table_item"), nullptr);
    bill->DestroyWindow();
}

} // namespace
