// The two pages of write-off records against the fake service: their query bars and columns,
// 作废 by right and by the current row's state, the invalidation sent once and shown, and the
// row colours by booking direction.

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/writeoff/WriteOffRecordPage.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

namespace
{

// The tests open either record page as a child of the shared host window and wait until the fake
// service's rows are in the grid. Records are then addressed by their id, which the helpers turn
// into grid rows. Rights are granted before a page is opened, because the tests expect the
// invalidate button to be present or absent from the start. Invalidation is checked from both
// ends: what was posted to the service and what the grid shows afterwards.
class WriteOffRecordPagesTest : public ListPageSampleTest
{
  protected:
    template <class Page> std::unique_ptr<Page> OpenRecords(int rows = 8)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The page counts as open only when its list control exists and holds exactly the expected
        // number of rows. The control is tested for null first because the condition is polled
        // from the moment the page is created.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        return page;
    }
    // Returns the grid's row id, not the position. The two are different numbers, so a caller that
    // needs a position has to convert it with GetRowIndex.
    static int RowOfId(CMyListCtrl* grid, const char* id)
    {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (record && record->GetValue("id") == id)
                return rowId;
        }
        // 0 stands for a record that was not found.
        return 0;
    }
    static void MakeCurrent(CWriteOffRecordPage& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // The selection is set by position, so the row id is turned back into one here.
        grid->SetCurSel(grid->GetRowIndex(RowOfId(grid, id)));
        platform::test::ProcessEvents();
        // The buttons are updated explicitly, so that InvalidEnabled reads the state for the new
        // current row.
        page.UpdateButtons();
    }
    static bool InvalidEnabled(CWriteOffRecordPage& page)
    {
        const CControlItem* button = page.FindItemById(kCmdInvalidate);
        // A missing button also gives false. A test that needs to tell missing from disabled has
        // to look the button up itself.
        return button && button->window && button->window->IsWindowEnabled();
    }
    static std::vector<std::string> Columns(CWriteOffRecordPage& page)
    {
        std::vector<std::string> names;
        // The names come in the order of the page's columns, without seq, so a comparison with a
        // full list also checks the order.
        for (const CControlItem* column : page.FindItem(page.Def()->uiTable)->GetChildren())
            if (column->name != "seq")
                names.push_back(column->name.str());
        return names;
    }
};

TEST_F(WriteOffRecordPagesTest, EachPageQueriesItsTableWithItsOwnBarAndColumns)
{
    auto list = OpenRecords<CRZFinanceVerificationListMgSubDlg>();
    EXPECT_FALSE(fake.CallsTo("/api/queryRZVerification").empty());
    const std::vector<std::string> listColumns = {"account_set_name",
                                                  "s_number",
                                                  "bill_number",
                                                  "bill_type",
                                                  "bill_time",
                                                  "bill_customer",
                                                  "op_time",
                                                  "fee_name",
                                                  "in",
                                                  "out",
                                                  "accounting_dir",
                                                  "payment_type",
                                                  "accounting_voucher",
                                                  "receiver_name",
                                                  "remark",
                                                  "op_name",
                                                  "c_bill_number"};
    // The whole vectors are compared, so a column that is added, dropped or moved fails here.
    EXPECT_EQ(Columns(*list), listColumns);
    const CString bar = list->m_queryContainerName;
    for (const char* name : {"rz_start_date", "rz_stop_date", "bill_customer", "bill_type", "fee_type",
                             "is_invalid", "department_id"})
        EXPECT_NE(list->FindItemIn(bar, name), nullptr) << name;
    const CControlItem* state = list->FindItemIn(bar, "is_invalid");
    // The state filter offers two choices. The second is named 1, the same value is_invalid holds
    // in an invalidated record.
    ASSERT_EQ(state->GetChildCount(), 2);
    EXPECT_EQ(state->GetChild(0)->displayname, "有效");
    EXPECT_EQ(state->GetChild(1)->name, "1");
    EXPECT_EQ(list->FindItemIn(bar, "bill_type")->displayname, "单据类型:");
    list->DestroyWindow();

    auto records = OpenRecords<CRZFinanceVerificationMgSubDlg>();
    EXPECT_FALSE(fake.CallsTo("/api/v1/verification/query").empty());
    const std::vector<std::string> columns = Columns(*records);
    // These two columns belong to the other page's list, which has 17 columns. Without them 15
    // remain.
    EXPECT_EQ(std::count(columns.begin(), columns.end(), "s_number"), 0);
    EXPECT_EQ(std::count(columns.begin(), columns.end(), "c_bill_number"), 0);
    // The written-off amount shows as its two directions.
    EXPECT_EQ(columns.size(), 15u);
    const CControlItem* number = records->FindItemIn(records->m_queryContainerName, "bill_number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(records->FindItemIn(records->m_queryContainerName, "bill_customer"), nullptr);
    // The number's label is half as wide as the type's (to the pixel below, where the type's is odd).
    const CControlItem* type = records->FindItemIn(records->m_queryContainerName, "bill_type");
    EXPECT_EQ(number->name_rc.Width(), type->name_rc.Width() / 2);
    records->DestroyWindow();
}

TEST_F(WriteOffRecordPagesTest, InvalidationNeedsThePagesRightAndAValidCurrentRecord)
{
    struct Case {
        bool newer;
        const char* right;
        bool shown;
    };
    // Each page is tried with its own right and with the other page's right, so neither right may
    // open the button on both pages.
    const Case cases[] = {{false, "rz_verification_invalid", true},
                          {false, "verification_invalid", false},
                          {true, "verification_invalid", true},
                          {true, "rz_verification_invalid", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.right) + (c.newer ? " newer" : " list"));
        // The right of the previous case is removed first. Otherwise the cases that expect no
        // button would still hold a right that shows it.
        session.rights.children.clear();
        session.Grant(c.right);
        // The base pointer holds either page. The two unique_ptr types have no common type for a
        // conditional expression, hence the if and else.
        std::unique_ptr<CWriteOffRecordPage> page;
        if (c.newer)
            page = OpenRecords<CRZFinanceVerificationMgSubDlg>();
        else
            page = OpenRecords<CRZFinanceVerificationListMgSubDlg>();
        EXPECT_EQ(page->FindItemById(kCmdInvalidate) != nullptr, c.shown);
        if (c.shown) {
            // Records 91001 and 92001 are valid, 91004 and 92004 already invalidated, each pair in
            // the list of its own page.
            MakeCurrent(*page, c.newer ? "92001" : "91001");
            EXPECT_TRUE(InvalidEnabled(*page));
            // An invalidated record offers no second invalidation.
            MakeCurrent(*page, c.newer ? "92004" : "91004");
            EXPECT_FALSE(InvalidEnabled(*page));
        }
        page->DestroyWindow();
    }
}

TEST_F(WriteOffRecordPagesTest, TheCheckedValidRecordsAreInvalidatedOnceAndShowAsInvalid)
{
    session.Grant("rz_verification_invalid");
    auto page = OpenRecords<CRZFinanceVerificationListMgSubDlg>();
    CMyListCtrl* grid = page->GetMainListControl();
    // Any checks already set are cleared, so exactly the two records below are checked: 91002,
    // which is valid, and 91004, which is not.
    grid->UncheckAll();
    for (const char* id : {"91002", "91004"})
        grid->SetCheck(RowOfId(grid, id), 0, 1);
    // The answer is prepared before the command, because the question comes up while the command
    // is running.
    AnswerQuestion(true);
    page->OnCommandId(0, 1450);
    ASSERT_TRUE(AwaitPost("/api/invalidRZVerification"));
    // The record already invalid is left out.
    EXPECT_EQ(ItemsSentTo("/api/invalidRZVerification"), (SentItems{{"id=91002"}}));
    ASSERT_EQ(questions.size(), 1u);
    // Two records are checked but the question speaks of one, so the invalid record is left out
    // before the user is asked, not only before the post.
    EXPECT_NE(questions[0].find("1条"), std::string::npos);
    // The row is looked up again on every pass, so the check holds even if the record has moved to
    // another row meanwhile.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemData(RowOfId(grid, "91002"))->GetValue("is_invalid") == "1"; }, 10000));
    MakeCurrent(*page, "91002");
    EXPECT_FALSE(InvalidEnabled(*page));
    page->DestroyWindow();
}

// A missing button does not stop a command from reaching the window. This test sends the command
// directly and expects the page to refuse it without a question and without a post.
TEST_F(WriteOffRecordPagesTest, InvalidationWithoutThePagesRightIsRefusedFromAPost)
{
    const struct {
        bool newer;
        const char* otherRight; // the other page's right, which does not do
        const char* record;
        const char* queryPath;
        const char* invalidPath;
    } cases[] = {
        {false, "verification_invalid", "91002", "/api/queryRZVerification", "/api/invalidRZVerification"},
        {true, "rz_verification_invalid", "92001", "/api/v1/verification/query",
         "/api/v1/verification/invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invalidPath);
        // The questions of the previous case are dropped, because the check at the end expects
        // none at all.
        questions.clear();
        session.rights.children.clear();
        session.Grant(c.otherRight);
        std::unique_ptr<CWriteOffRecordPage> page;
        if (c.newer)
            page = OpenRecords<CRZFinanceVerificationMgSubDlg>();
        else
            page = OpenRecords<CRZFinanceVerificationListMgSubDlg>();
        ASSERT_EQ(page->FindItemById(kCmdInvalidate), nullptr);
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        // A valid record is checked, so that the missing right is what holds the invalidation back
        // and not an empty selection.
        grid->SetCheck(RowOfId(grid, c.record), 0, 1);
        // Yes is prepared although no question is expected. If one did come up, the invalidation
        // would go ahead and show in the calls.
        AnswerQuestion(true);
        page->SendMessage(WM_COMMAND, kCmdInvalidate, 0);
        // The query after it is answered once a refused invalidation would have been sent.
        const size_t queries = fake.CallsTo(c.queryPath).size();
        page->SendMessage(WM_COMMAND, kCmdQuery, 0);
        ASSERT_TRUE(AwaitPost(c.queryPath, queries + 1));
        // The prepared answer was not used and must not be left for the next case.
        platform::test::ClearModalScript();
        EXPECT_TRUE(fake.CallsTo(c.invalidPath).empty());
        EXPECT_TRUE(questions.empty());
        page->DestroyWindow();
    }
}

TEST_F(WriteOffRecordPagesTest, RowsAreColouredByBookingDirectionAndInvalidRowsAreGrey)
{
    auto page = OpenRecords<CRZFinanceVerificationListMgSubDlg>();
    CMyListCtrl* grid = page->GetMainListControl();
    // The cell is found by record id and column name on each call, so the cases do not depend on
    // row or column order.
    auto cell = [&](const char* id, const char* column) {
        return grid->FindRow(RowOfId(grid, id))->Cell(grid->FindColumnByName(column)->m_index);
    };
    // The row is formatted by a direct call, so the colours can be read without the grid being
    // painted.
    auto format = [&](const char* id) {
        const int rowId = RowOfId(grid, id);
        page->FormatRow(grid, rowId, grid->GetItemData(rowId));
    };
    struct Case {
        const char* id; // 91001 books in, 91003 out, 91004 is invalid
        const char* column;
        COLORREF background;
    };
    // The direction colours the whole row, and in, out and accounting_dir have colours of their
    // own on top. For 91003, bill_number takes the row's green while out is red. Being invalid
    // overrides both: 91004 has the same grey in the in column as in bill_number.
    const Case cases[] = {
        {"91001", "bill_number", RGB(255, 204, 204)},
        {"91003", "bill_number", RGB(152, 245, 152)},
        {"91003", "in", RGB(128, 252, 128)},
        {"91003", "out", RGB(252, 128, 128)},
        {"91003", "accounting_dir", RGB(155, 200, 150)},
        {"91004", "in", RGB(250, 250, 250)},
        {"91004", "bill_number", RGB(250, 250, 250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.column);
        format(c.id);
        EXPECT_EQ(cell(c.id, c.column)->m_bkColor, c.background);
    }
    EXPECT_EQ(cell("91004", "bill_number")->m_textColor, RGB(128, 128, 128));
    // Without background colours the grid's own stay.
    session.rowColoringOff = true;
    // The row first gets a colour that the page does not use itself. If formatting still coloured
    // rows, out would turn to 252, 128, 128 instead of keeping 1, 2, 3.
    grid->SetRowBkColor(RowOfId(grid, "91003"), RGB(1, 2, 3));
    format("91003");
    EXPECT_EQ(cell("91003", "out")->m_bkColor, RGB(1, 2, 3));
    page->DestroyWindow();
}

TEST_F(WriteOffRecordPagesTest, BothPagesOpenThroughTheFactoryAndAreDrawn)
{
    // CreateDialogByName finds the pages by their class names, so the finance creators have to be
    // registered first.
    RegisterFinanceCreators();
    session.Grant("rz_verification_invalid");
    for (const char* name : {"CRZFinanceVerificationListMgSubDlg", "CRZFinanceVerificationMgSubDlg"}) {
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> page = CreateDialogByName(name, args);
        // The cast to the shared base gives null both when nothing was created and when the name
        // led to some other kind of dialog.
        ASSERT_NE(dynamic_cast<CWriteOffRecordPage*>(page.get()), nullptr) << name;
    }
    auto page = OpenRecords<CRZFinanceVerificationListMgSubDlg>();
    // The page is a child of the host, and a child window is not visible while its parent is
    // hidden, so the host is shown as well.
    host.ShowWindow(SW_SHOW);
    page->ShowWindow(SW_SHOW);
    EXPECT_TRUE(WaitUntilDone());
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->m_hWnd);
    // As with the info form, the picture is saved only on request, and a failed save does not
    // count against the test.
    if (const char* keep = std::getenv("TAVO_KEEP_RECORDS_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_GT(shot.width, 0);
    page->DestroyWindow();
}

} // namespace
