// The write-off records of a document against the stand-in: the path and grid each document
// table picks, what the query names, and the colours of income, expense and invalidated rows.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/TmsOrderDialogCreators.h"
#include "Tavo/tms/drilldown/RZTMSVerificationListDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Opens the verification list dialog for one document at a time and checks the query it sends, the
// grid it shows and the colours of its cells. Open passes the document's keys as dialog arguments
// and creates the window. The tests then pump events until the fake service has recorded a call or
// the grid holds its row, because the answer arrives after Open returns. The fake's call record
// grows through a test, so calls are judged by their increase and not by their total. Each
// dialog's window is destroyed by the test that opened it.
class VerificationRecordsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        // The grids are the program's, column bands included.
        itemWindows.Install(&fieldWindows);
        // The item windows are installed before the base set-up, so whatever it creates already
        // uses them. The creators are registered after it, and must be in place before Open, which
        // asks for the dialog by name.
        TOrderPageTest::SetUp();
        RegisterTmsOrderDialogCreators();
    }
    // An empty statementId or orderId means the key is left out of the arguments altogether, not
    // passed as an empty value. order_type is set even when empty, and the case without a table
    // relies on that to find "order_type":"" in the query. The caller owns the dialog and destroys
    // its window.
    std::unique_ptr<CMyDialog> Open(const char* orderType, const char* statementId, const char* orderId)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 700;
        args.SetField("order_type", orderType);
        if (*statementId != '\0')
            args.SetField("statement_order_id", statementId);
        if (*orderId != '\0')
            args.SetField("order_id", orderId);
        std::unique_ptr<CMyDialog> records = CreateDialogByName("CRZTMSVerificationListDlg", args);
        EXPECT_TRUE(records->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return records;
    }
    // Adds up both paths, so a query that goes to the wrong one, or a second query beside the
    // right one, still changes the total.
    size_t Asked()
    {
        return fake.CallsTo("/api/queryRZVerification").size() +
               fake.CallsTo("/api/v1/verification/query").size();
    }
    // Declared before itemWindows because SetUp hands over its address: members are destroyed in
    // reverse order, so this one outlives the scope that refers to it.
    CTestMadeWindows<CItemWindowsContext, &CreatePageControls> fieldWindows;
    ItemWindowsScope itemWindows;
};

} // namespace

TEST_F(VerificationRecordsTest, TheDocumentsTablePicksPathAndGridAndTheQueryNamesOneKey)
{
    struct VariantCase {
        const char* orderType;
        const char* statementId;
        const char* orderId;
        const char* path; // null: nothing asked
        // Looked up in each case, including the one that sends no query: the grid follows from the
        // document's table alone.
        const char* grid;
        // Raw pieces of the JSON text, so they match only while the query is written without
        // spaces around the colon.
        std::vector<std::string> sent;
        // The key is given with its quotes and without a value, so it is caught whatever it holds.
        // "order_id" in quotes does not match inside "statement_order_id", where an underscore
        // stands in front of it and not a quote.
        std::vector<std::string> unsent;
    };
    const VariantCase cases[] = {
        {"RZ_T_SUPPLIER_STATEMENT",
         "5301",
         "",
         "/api/v1/verification/query",
         "ui_table_rz_verification",
         {R"("statement_order_id":"5301")", R"("order_type":"RZ_T_SUPPLIER_STATEMENT")"},
         {R"("order_id")"}},
        {"RZ_TRANSPORT_ORDER",
         "",
         "96101",
         "/api/queryRZVerification",
         "ui_table_rz_verification_list",
         {R"("order_id":"96101")", R"("order_type":"RZ_TRANSPORT_ORDER")"},
         {R"("statement_order_id")"}},
        {"WMS_BILL",
         "",
         "4410",
         "/api/v1/verification/query",
         "ui_table_rz_verification",
         {R"("order_id":"4410")"},
         {}},
        {"RZ_T_ORDER", "", "88101", "/api/v1/verification/query", "ui_table_rz_verification", {}, {}},
        // The five tables are told apart exactly: written small, the classic path.
        {"rz_t_order",
         "",
         "88101",
         "/api/queryRZVerification",
         "ui_table_rz_verification_list",
         {R"("order_type":"rz_t_order")"},
         {}},
        // Both keys: only the statement's goes.
        {"RZ_T_ORDER_STATEMENT",
         "5302",
         "88101",
         "/api/v1/verification/query",
         "ui_table_rz_verification",
         {R"("statement_order_id":"5302")"},
         {R"("order_id")"}},
        {"",
         "",
         "70002",
         "/api/queryRZVerification",
         "ui_table_rz_verification_list",
         {R"("order_type":"")"},
         {}},
        {"RZ_TRANSPORT_ORDER", "", "", nullptr, "ui_table_rz_verification_list", {}, {}},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(std::string(c.orderType) + " " + c.statementId + " " + c.orderId);
        // Both counts are taken before Open, since creating the window may already send the query.
        // When the fifth case starts, the four before it have sent one query each: before is 4,
        // but onPath is 1, as only the second case used the classic path.
        const size_t before = Asked();
        const size_t onPath = c.path != nullptr ? fake.CallsTo(c.path).size() : 0;
        auto records = Open(c.orderType, c.statementId, c.orderId);
        EXPECT_NE(records->FindItem(c.grid), nullptr);
        if (c.path == nullptr) {
            // Pending work has to finish first. Compared at once, the count would also be
            // unchanged for a query that was merely late.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(Asked(), before);
            records->DestroyWindow();
            continue;
        }
        // Waits on the expected path only. A query on the other path runs into the five-second
        // limit and ends the test here, before back() is called on what could be an empty list.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > onPath; }, 5000));
        // Exactly one query on the two paths together, so the dialog neither asks twice nor tries
        // both.
        EXPECT_EQ(Asked(), before + 1);
        // The newest call on the path belongs to this case, as the wait has just seen the count
        // rise.
        const std::string json = fake.CallsTo(c.path).back().json;
        for (const std::string& part : c.sent)
            EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
        for (const std::string& part : c.unsent)
            EXPECT_EQ(json.find(part), std::string::npos) << part << " in " << json;
        records->DestroyWindow();
    }
}

namespace
{

// The documents holding the sample records of each colour, with the one record each lists.
struct RecordOfDocument {
    const char* orderType;
    const char* orderId;
    // Ties a document to its expectations: the colour test picks the cells whose id equals this
    // one.
    const char* recordId;
};

// Each document must list exactly one record, because both colour tests wait for a row count of 1
// and then read the first row.
constexpr RecordOfDocument kColouredRecords[] = {
    {"RZ_SHIPPING_ORDER", "61003", "91001"},  // income
    {"RZ_TRANSPORT_ORDER", "71101", "91003"}, // expense
    {"RZ_TRANSFER_ORDER", "98004", "91004"},  // invalidated
};

} // namespace

TEST_F(VerificationRecordsTest, IncomeIsRedExpenseGreenAndInvalidatedRowsGreyWhateverTheirDirection)
{
    struct CellCase {
        const char* id;
        const char* column;
        COLORREF text;
        COLORREF back;
    };
    const CellCase cells[] = {
        // 91001 is income: the red pair, with the cells of their own.
        {"91001", "bill_number", RGB(10, 10, 10), RGB(255, 204, 204)},
        {"91001", "accounting_dir", RGB(10, 10, 10), RGB(155, 200, 150)},
        {"91001", "in", RGB(10, 10, 10), RGB(128, 252, 128)},
        {"91001", "out", RGB(10, 10, 10), RGB(252, 128, 128)},
        // 91003 is expense: the green pair.
        {"91003", "bill_number", RGB(10, 10, 10), RGB(152, 245, 152)},
        {"91003", "in", RGB(10, 10, 10), RGB(128, 252, 128)},
        // 91004 was invalidated: grey throughout, its amount cells too.
        {"91004", "bill_number", RGB(128, 128, 128), RGB(250, 250, 250)},
        {"91004", "in", RGB(128, 128, 128), RGB(250, 250, 250)},
        {"91004", "out", RGB(128, 128, 128), RGB(250, 250, 250)},
        {"91004", "accounting_dir", RGB(128, 128, 128), RGB(250, 250, 250)},
    };
    for (const RecordOfDocument& document : kColouredRecords) {
        SCOPED_TRACE(document.recordId);
        auto records = Open(document.orderType, "", document.orderId);
        CMyListCtrl* grid = records->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        // The document's own record alone.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 1; }, 5000));
        // A count of one does not tell which record arrived, so the id is checked before its
        // colours are. GetItemData takes a row id, hence the step from position 0 through
        // GetRowId.
        ASSERT_EQ(grid->GetItemData(grid->GetRowId(0))->GetValue("id"), CString(document.recordId));
        RowInfo* row = grid->FindRow(grid->GetRowId(0));
        ASSERT_NE(row, nullptr);
        for (const CellCase& c : cells) {
            // Made a std::string so that the text is compared; two plain char pointers would be
            // compared by address. For document 71101 this leaves the two cells of 91003.
            if (std::string(c.id) != document.recordId)
                continue;
            const RowItem* cell = grid->FindCellByName(row, c.column);
            // The test grid shows the band as one column; the program's shows its two.
            if (cell == nullptr && (std::string(c.column) == "in" || std::string(c.column) == "out"))
                continue;
            ASSERT_NE(cell, nullptr) << c.column;
            EXPECT_EQ(cell->m_textColor, c.text) << c.id << " " << c.column;
            EXPECT_EQ(cell->m_bkColor, c.back) << c.id << " " << c.column;
        }
        records->DestroyWindow();
    }
}

TEST_F(VerificationRecordsTest, WithRowColoursOffNothingIsColoured)
{
    // Set before the dialogs are opened, so the rows are filled with colouring already off.
    env.rowColoringOff = true;
    // The six backgrounds that the colour test expects: income, expense and invalidated rows, then
    // the direction, in and out cells. Each cell is held against all six, so a colour that belongs
    // to another kind of row is noticed too.
    const COLORREF painted[] = {RGB(255, 204, 204), RGB(152, 245, 152), RGB(250, 250, 250),
                                RGB(155, 200, 150), RGB(128, 252, 128), RGB(252, 128, 128)};
    for (const RecordOfDocument& document : kColouredRecords) {
        SCOPED_TRACE(document.recordId);
        auto records = Open(document.orderType, "", document.orderId);
        CMyListCtrl* grid = records->GetMainListControl();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 1; }, 5000));
        RowInfo* row = grid->FindRow(grid->GetRowId(0));
        for (const char* column : {"bill_number", "fee_name", "accounting_dir"}) {
            const RowItem* cell = grid->FindCellByName(row, column);
            ASSERT_NE(cell, nullptr) << column;
            for (const COLORREF colour : painted)
                EXPECT_NE(cell->m_bkColor, colour) << column;
            // Grey text is the mark of an invalidated row and is checked apart from the
            // background, which could be plain while the text was still grey.
            EXPECT_NE(cell->m_textColor, RGB(128, 128, 128)) << column;
        }
        records->DestroyWindow();
    }
    env.rowColoringOff = false;
}

TEST_F(VerificationRecordsTest, TheAmountIsABandOverIncomeAndExpense)
{
    auto records = Open("RZ_TRANSPORT_ORDER", "", "96101");
    const CControlItem* list = records->FindItem("ui_table_rz_verification_list");
    ASSERT_NE(list, nullptr);
    const CControlItem* amount = list->FindItemSz("amount");
    ASSERT_NE(amount, nullptr);
    // An assertion and not an expectation, because the next lines index the two children directly.
    ASSERT_EQ(amount->GetChildCount(), 2);
    EXPECT_EQ(amount->GetChildren()[0]->name, "in");
    EXPECT_EQ(amount->GetChildren()[1]->name, "out");
    // The v1 table has neither a department nor a carrier's number.
    auto v1 = Open("WMS_BILL", "", "4410");
    const CControlItem* v1List = v1->FindItem("ui_table_rz_verification");
    ASSERT_NE(v1List, nullptr);
    EXPECT_EQ(v1List->FindItemSz("department_name"), nullptr);
    EXPECT_EQ(v1List->FindItemSz("c_bill_number"), nullptr);
    // A column that is there shows that the two missing ones above are absent from a filled table,
    // not from an empty one.
    EXPECT_NE(v1List->FindItemSz("bill_customer"), nullptr);
    v1->DestroyWindow();
    records->DestroyWindow();
}
