// The pick of a document by number and the customer order numbers: the path and table chosen
// by the kind of document, the making date of each kind, 确定 only with a current row, a double
// click that confirms; the numbers split at "," or "/", trimmed, empty rows dropped, joined
// again, and left as they were by 取消.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillNotesHarness.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/waybills/RZOrderListByNumberDlg.h"
#include "Tavo/tms/waybills/RZOrderNumberInfoDlg.h"

#include <gtest/gtest.h>

namespace
{

// Checks two dialogs that hand a value back to their opener. The picker reads its search from
// m_record and writes the chosen document into the same record; the numbers dialog gets its text
// through DialogOpenArgs and returns it in a result table. OpenPicker shows the picker without a
// modal loop, so a test can act on it directly. For a modal run the action is queued first,
// because the opening call returns only when the dialog has ended.
class NumberPickTest : public WaybillNotesTest
{
  protected:
    void CloseDialogs() override
    {
        // The numbers test never creates a picker, and a finished modal run may leave one without
        // a window, so pointer and handle are both checked.
        if (picker && picker->GetSafeHwnd())
            picker->DestroyWindow();
        picker.reset();
    }
    CRZOrderListByNumberDlg& OpenPicker(const char* billType, const char* number, int rows)
    {
        picker = std::make_unique<CRZOrderListByNumberDlg>(&host);
        picker->m_record.SetValue("bill_type", billType);
        picker->m_record.SetValue("bill_number", number);
        // Two departments in one value: the search passes it on as it is, and confirming a row
        // replaces it with that row's own department.
        picker->m_record.SetValue("department_id", "7|9");
        Show(*picker, 400, 400, rows);
        return *picker;
    }
    // Runs the numbers dialog on the text: the rows it showed (GBK cells as UTF-8), then the
    // edit (row index, text; -1 types into a row made by Enter in the last one), then 确定
    // or 取消; returns what the opener reads back.
    std::string RunNumbers(const char8_t* text, std::vector<std::pair<int, const char8_t*>> edits, bool ok,
                           std::vector<std::string>* shown)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 360;
        args.height = 500;
        args.SetField("order_numbers", Utf8(text));
        CRZTable result;
        // Queued before the dialog exists and run once its window is up. It may capture locals by
        // reference because the modal call below returns before this function does.
        platform::test::PushModalAction([&](HWND window) {
            auto* dialog = dynamic_cast<CRZOrderNumberInfoDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(dialog, nullptr);
            CMyListCtrl* grid = dialog->GetMainListControl();
            // Read before any edit, so shown holds the rows as the dialog split them, the empty
            // ones included.
            for (int pos = 0; shown != nullptr && pos < grid->GetItemCount(); ++pos)
                shown->push_back(
                    platform::GbkToUtf8String(grid->GetItemTextByName(grid->GetRowId(pos), "number").str()));
            if (edits.empty() && std::string(Utf8(text)) == "A1,B2")
                SavePicture(*dialog, "order_numbers.png");
            for (const auto& [row, typed] : edits) {
                int pos = row;
                if (row < 0) {
                    // The new row is the last one: with the two empty rows of an empty text it
                    // gets position 2. It must also be the selected row, or the user's typing
                    // would land elsewhere.
                    dialog->OnListEditNextRow(0, dialog->FindItem(CRZOrderNumberInfoDlg::kNumberList)->id);
                    pos = grid->GetItemCount() - 1;
                    EXPECT_EQ(grid->GetRowIndex(grid->GetSelectedItem()), pos);
                }
                // Cells hold GBK, so the typed text is converted on its way in, as the shown text
                // is on its way out.
                grid->SetItemTextByName(grid->GetRowId(pos), "number",
                                        CString(platform::Utf8ToGbkString(Utf8(typed)).c_str()));
            }
            dialog->OnCommandId(0, ok ? 1911 : 1905);
        });
        const INT_PTR code = OpenDialogModal("CRZOrderNumberInfoDlg", args, &result);
        EXPECT_EQ(code, ok ? IDOK : IDCANCEL);
        return result.GetValue("order_numbers").str();
    }

    std::unique_ptr<CRZOrderListByNumberDlg> picker;
};

TEST_F(NumberPickTest, TheKindOfDocumentChoosesPathTableAndDate)
{
    // The first two kinds share path and table, and their number belongs to two documents. The
    // last two share a table but differ in path, so the table alone does not tell the kinds apart.
    const struct {
        const char* billType;
        const char* number;
        const char* path;
        const char* table;
        int rows;
        const char* making;
    } cases[] = {
        {"shipping_order", "HZ2611280031", "/api/queryRZSOrder", "RZ_SHIPPING_ORDER", 2,
         "2026-11-28 10:12:00"},
        {"distribution", "HZ2611280031", "/api/queryRZSOrder", "RZ_SHIPPING_ORDER", 2, "2026-11-28 10:12:00"},
        {"transport_order", "YS2612150003", "/api/queryRZTransportOrder", "RZ_TRANSPORT_ORDER", 1,
         "2026-12-15 18:20:00"},
        {"transfer_order", "ZZ2612160002", "/api/queryRZTransferOrder", "RZ_TRANSFER_ORDER", 1,
         "2026-12-16 07:40:00"},
        {"pickup_order", "TH2612170005", "/api/queryRZDrayageOrder", "RZ_DRAYAGE_ORDER", 1,
         "2026-12-17 13:05:00"},
        {"drayage_d", "DY2612170008", "/api/v1/queryRZDrayageOrder", "RZ_DRAYAGE_ORDER", 1,
         "2026-12-17 16:30:00"},
    };
    for (const auto& c : cases) {
        CRZOrderListByNumberDlg& dialog = OpenPicker(c.billType, c.number, c.rows);
        EXPECT_EQ(LastParam(c.path, "number"), c.number) << c.billType;
        EXPECT_EQ(LastParam(c.path, "strict"), "1");
        EXPECT_EQ(LastParam(c.path, "department_id"), "7|9");
        EXPECT_EQ(dialog.m_tableName, CString(c.table)) << c.billType;
        CMyListCtrl* grid = dialog.GetMainListControl();
        ASSERT_EQ(grid->GetItemCount(), c.rows) << c.billType;
        // Each kind's date is read under the one name making_time, which the grid uses whatever
        // the table.
        EXPECT_EQ(grid->GetItemData(grid->GetRowId(0))->GetValue("making_time"), CString(c.making))
            << c.billType;
        if (std::string(c.billType) == "shipping_order")
            SavePicture(dialog, "order_list_by_number.png");
        CloseDialogs();
    }

    // A kind the picker does not know asks nothing and offers nothing to confirm.
    const size_t before = fake.Calls().size();
    CRZOrderListByNumberDlg& unknown = OpenPicker("stock_order", "HZ2611280031", 0);
    // Gives a request that should not exist the time to show up before the calls are counted
    // again.
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.Calls().size(), before);
    EXPECT_EQ(unknown.GetMainListControl()->GetItemCount(), 0);
    EXPECT_FALSE(Enabled(unknown, 1911));
}

TEST_F(NumberPickTest, OkTakesTheCurrentRowAndADoubleClickConfirmsAtOnce)
{
    CRZOrderListByNumberDlg& dialog = OpenPicker("shipping_order", "HZ2611280031", 2);
    // Two rows are listed but none is current, and rows alone must not enable 确定.
    EXPECT_FALSE(Enabled(dialog, 1911));
    CMyListCtrl* grid = dialog.GetMainListControl();
    grid->SetCurSel(grid->GetRowIndex(RowWith(dialog, "id", "63031")));
    platform::test::ProcessEvents();
    // Called by hand after the selection, so that the check below does not depend on when the
    // dialog would refresh its buttons itself.
    dialog.UpdateButtons();
    EXPECT_TRUE(Enabled(dialog, 1911));
    EXPECT_TRUE(dialog.ValidateForm());
    EXPECT_EQ(dialog.m_record.GetValue("id"), CString("63031"));
    // ValidateForm has copied the current row into the record: the "7|9" of the search is now "9",
    // the department of document 63031.
    EXPECT_EQ(dialog.m_record.GetValue("department_id"), CString("9"));
    CloseDialogs();

    // Modal, as the list pages run it: a double click on the first row ends it with OK.
    picker = std::make_unique<CRZOrderListByNumberDlg>(&host);
    picker->SetDialogSize(400, 400);
    picker->m_record.SetValue("bill_type", "transfer_order");
    picker->m_record.SetValue("bill_number", "ZZ2612160002");
    picker->m_record.SetValue("department_id", "7|9");
    platform::test::PushModalAction([&](HWND) {
        // The rows arrive only after the dialog has opened, so they are awaited inside the modal
        // loop.
        ASSERT_TRUE(WaitForRows(*picker, 1));
        CMyListCtrl* rows = picker->GetMainListControl();
        const int rowId = rows->GetRowId(0);
        // Takes a row id, not a position, together with the id of the list item.
        picker->OpenRow(static_cast<WPARAM>(rowId),
                        picker->FindItem(CRZOrderListByNumberDlg::kOrderList)->id);
    });
    EXPECT_EQ(picker->DoModal(), IDOK);
    EXPECT_EQ(picker->m_record.GetValue("id"), CString("72002"));
    // The opener gets the kind of transport along with the id, here "transfer" for a
    // transfer_order.
    EXPECT_EQ(picker->m_record.GetValue("transport_type"), CString("transfer"));
}

TEST_F(NumberPickTest, NumbersAreSplitTrimmedAndJoinedAgain)
{
    // Each text is shown with one empty row added, and an empty text as two empty rows. The
    // separator found in the text is used again, "/" where there is none: "A1" with "C3" typed
    // below gives "A1/C3". Empty rows fall away only when joining, so "A1,,B2" shows its gap but
    // returns "A1,B2". Trimming comes before that test: "  A9 " becomes "A9", and a row of blanks
    // is dropped.
    const struct {
        const char8_t* text;
        std::vector<std::pair<int, const char8_t*>> edits;
        std::vector<std::string> shown;
        const char8_t* result;
    } cases[] = {
        {u8"A1,B2", {}, {"A1", "B2", ""}, u8"A1,B2"},
        {u8"A1/B2", {}, {"A1", "B2", ""}, u8"A1/B2"},
        {u8"A1", {{1, u8"C3"}}, {"A1", ""}, u8"A1/C3"},
        {u8"A1,,B2", {}, {"A1", "", "B2", ""}, u8"A1,B2"},
        {u8"A1,B2", {{0, u8"  A9 "}, {1, u8"   "}}, {"A1", "B2", ""}, u8"A9"},
        {u8"", {}, {"", ""}, u8""},
        {u8"", {{1, u8"PO-1"}, {-1, u8"PO-2"}}, {"", ""}, u8"PO-1/PO-2"},
        {u8"订单一,订单二", {}, {Utf8(u8"订单一"), Utf8(u8"订单二"), ""}, u8"订单一,订单二"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> shown;
        EXPECT_EQ(RunNumbers(c.text, c.edits, true, &shown), Utf8(c.result)) << Utf8(c.text);
        EXPECT_EQ(shown, c.shown) << Utf8(c.text);
    }
    // 取消 leaves the text as it came, edits and all.
    EXPECT_EQ(RunNumbers(u8" A1 ,,B2", {{0, u8"Z"}}, false, nullptr), " A1 ,,B2");
}

} // namespace
