// The list-page base with a sample statement page against the fake service: the first query
// and paging, buttons by the states of the ticked rows, row and fee-cell colours, the batch and
// workflow actions with their questions and prompts, and the editors a page opens from rows.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceStatementChain.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{

using ListPageBaseTest = ListPageSampleTest;

TEST_F(ListPageBaseTest, FirstQueryFillsThePageAndThePageBarStepsThroughIt)
{
    auto page = OpenPage();
    CRZPaginationSubDlg& bar = page->m_pageBar;
    ASSERT_TRUE(bar.GetSafeHwnd());
    // Opening the page must send exactly one query by itself, so a duplicate start-up query fails
    // here.
    const auto queries = fake.CallsTo("/api/queryRZSOrderStatement");
    ASSERT_EQ(queries.size(), 1u);
    CAPPParamItem params;
    (void)ParseJsonText(&params, queries[0].json.c_str(), 0);
    EXPECT_EQ(params.GetChildValue("offset"), "0");
    EXPECT_EQ(params.GetChildValue("rows"), "40");
    EXPECT_EQ(params.GetChildValue("department_id"), "12"); // the query bar shows the session's
    // Every stored statement: the list's samples and the write-off's agreed ones.
    int stored = 0;
    (void)fake.RecordStore().Query(kCustomerStatementRecords, {}, 0, 0, &stored);
    // The expected total is read from the store instead of being written as a number, so added
    // sample statements do not break the test.
    EXPECT_EQ(ItemText(bar, "total_rows"), Utf8Text(u8"共") + std::to_string(stored) + Utf8Text(u8"条记录"));
    EXPECT_EQ(page->GetPageSize(), 40);

    // The bar sits along the bottom edge; the list stretches down to it.
    CRect barRect;
    // GetWindowRect gives screen coordinates, so they are converted to the page's before they are
    // compared.
    bar.GetWindowRect(&barRect);
    page->ScreenToClient(&barRect);
    // The page is 620 high and the bar 32, so the bar starts at 588, which is also the bottom of
    // the list's rectangle below.
    EXPECT_EQ(barRect.top, 620 - 32);
    EXPECT_EQ(barRect.Height(), 32);
    const CRect listRect = page->list->value_rc;
    EXPECT_EQ(std::vector<LONG>({listRect.left, listRect.top, listRect.right, listRect.bottom}),
              std::vector<LONG>({4, 40, 1180 - 4, 620 - 32}));

    // With 40 rows to a page the second one shows stored - 40 rows. This holds while the store has
    // more than 40 and at most 80 statements; beyond that the second page would be full and the
    // wait would run out.
    bar.OnCommandId(30, kCmdNextPage);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->Grid()->GetItemCount() == stored - 40; }, 10000));
    EXPECT_EQ(ItemText(bar, "cur_page"), "2");
    EXPECT_NE(page->RowOf("DZ2026120045"), 0);
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, WithoutAutoQueryOrPagingThePageWaitsAndUsesItsOwnRows)
{
    // The page is built by hand because these settings have to be in place before Create, which is
    // where the first query would start.
    auto page = std::make_unique<CSampleStatementPage>(&host);
    page->m_autoQuery = 0;
    page->m_pagingMode = 0;
    page->m_pageSize = 400;
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    // Work still under way is finished first; without this wait an empty call list could just mean
    // that a query had not gone out yet.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryRZSOrderStatement").empty());
    EXPECT_FALSE(page->m_pageBar.GetSafeHwnd());
    // Without a page bar the page's own m_pageSize counts, here 400 instead of the 40 seen with
    // paging.
    EXPECT_EQ(page->GetPageSize(), 400);
    EXPECT_EQ(page->Grid()->GetItemCount(), 0);
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, ButtonsFollowTheStatesOfTheTickedRows)
{
    auto page = OpenPage();
    // Rows whose flags each case sets: A to D.
    const char* rows[] = {"DZ2026120001", "DZ2026120002", "DZ2026120004", "DZ2026120005"};
    // A flag not named for a row is "0". The enabled set is complete for the buttons checked: an
    // id missing from it must be off.
    struct Case {
        const char* name;
        std::vector<std::map<std::string, std::string>> flags; // per ticked row
        bool deleteOnlyInvalid;
        const char* stateField;
        std::set<int> enabled;
    };
    // Buttons add up over the ticked rows. In the third case the done row brings 1358 and the open
    // one 1977 and 1548. An invalid flag hides the others of its row: in the second case is_done
    // brings neither 1358 nor 1357, and 1903 alone stays on. On the is_disabled page 1903 and 1671
    // appear only once a ticked row has the flag set to "1".
    const Case cases[] = {
        {"invalid and verified",
         {{{"is_invalid", "1"}}, {{"is_verified", "1"}}},
         true,
         "statement_state",
         {1903, 1544, 1357, 1670}},
        {"invalid and done counts only as invalid",
         {{{"is_invalid", "1"}, {"is_done", "1"}}},
         true,
         "statement_state",
         {1903}},
        {"two open rows, one done",
         {{{"is_done", "1"}}, {}},
         false,
         "statement_state",
         {1977, 1903, 1548, 1357, 1358, 1670}},
        {"disabled page: delete needs a disabled row",
         {{{"is_disabled", "0"}}, {}},
         false,
         "is_disabled",
         {1977, 1548, 1357, 1670}},
        {"disabled page with a disabled row",
         {{{"is_disabled", "1"}}, {}},
         false,
         "is_disabled",
         {1977, 1903, 1548, 1357, 1671, 1670}},
        {"all verified: delete off when not only invalid",
         {{{"is_verified", "1"}}, {{"is_verified", "1"}}},
         false,
         "statement_state",
         {1544, 1357, 1670}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One page serves all cases, so both settings are written each time, even where they do
        // not change.
        page->m_deleteInvalidOnly = c.deleteOnlyInvalid;
        page->m_stateField = c.stateField;
        std::vector<const char*> ticked;
        for (size_t i = 0; i < c.flags.size(); ++i) {
            CRZTable* record = page->RecordOf(rows[i]);
            // All four flags are reset first, so values from an earlier case on the same row
            // cannot leak into this one.
            for (const char* flag : {"is_invalid", "is_verified", "is_done", "is_disabled"})
                record->SetValue(flag, "0");
            for (const auto& [flag, value] : c.flags[i])
                record->SetValue(flag.c_str(), value.c_str());
            ticked.push_back(rows[i]);
        }
        CMyListCtrl* grid = page->Grid();
        grid->UncheckAll();
        for (const char* number : ticked)
            grid->SetCheck(page->RowOf(number), 0, 1);
        page->UpdateButtons();
        for (const int id : kRuledButtons) {
            // The table says nothing about these two buttons; the next test covers them.
            if (id == 1446 || id == 1447)
                continue;
            // IsButtonEnabled gives a BOOL, so it is turned into a bool before being compared with
            // the set lookup.
            EXPECT_EQ(page->IsButtonEnabled(id) != FALSE, c.enabled.count(id) == 1) << "button " << id;
        }
    }
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, NoTickAndNoCurrentRowDisablesTheRowButtons)
{
    auto page = OpenPage();
    page->Grid()->UncheckAll();
    // Clearing the ticks is not enough: a current row stands in for missing ticks, as the second
    // half of this test shows.
    page->Grid()->SetCurSel(-1);
    page->UpdateButtons();
    for (const int id : {1357, 1670, 1548, 1544, 1358, 1671, 1446, 1447, 1977})
        EXPECT_FALSE(page->IsButtonEnabled(id)) << "button " << id;
    MakeCurrent(*page, "DZ2026120001"); // waiting, open
    page->UpdateButtons();
    // The row is waiting and open, so 1544, 1358 and 1671 are left out here: they need a verified,
    // done or disabled row.
    for (const int id : {1446, 1447, 1977, 1548, 1357, 1670})
        EXPECT_TRUE(page->IsButtonEnabled(id)) << "button " << id;
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, RowsAndFeeCellsTakeTheirColours)
{
    auto page = OpenPage();
    CMyListCtrl* grid = page->Grid();
    // Goes from the statement number to its row and from the column name to the cell index. Row
    // and column must exist, as both pointers are used unchecked.
    auto cellOf = [&](const char* number, const char* column) {
        return grid->FindRow(page->RowOf(number))->Cell(grid->FindColumnByName(column)->m_index);
    };
    // A changed record or session setting does not repaint anything here, so the row is formatted
    // again before its cells are read.
    auto format = [&](const char* number) {
        page->FormatRow(grid, page->RowOf(number), page->RecordOf(number));
    };
    // DZ...03 is closed with a positive "c_collect"; DZ...19 is closed and invalid.
    page->RecordOf("DZ2026120003")->SetValue("c_collect", "83.00");
    // A closed row is grey, but its positive fee of 83.00 gets the colours of a closed fee, and
    // the department cell keeps a colour of its own.
    format("DZ2026120003");
    EXPECT_EQ(cellOf("DZ2026120003", "number")->m_bkColor, RGB(204, 204, 204));
    EXPECT_EQ(cellOf("DZ2026120003", "c_collect")->m_bkColor, RGB(132, 66, 0));
    EXPECT_EQ(cellOf("DZ2026120003", "c_collect")->m_textColor, RGB(255, 255, 255));
    EXPECT_EQ(cellOf("DZ2026120003", "department_name")->m_bkColor, RGB(220, 226, 241));
    format("DZ2026120019");
    // This row is closed as well, yet shows the colours of an invalid one: invalid wins over
    // closed.
    EXPECT_EQ(cellOf("DZ2026120019", "number")->m_bkColor, RGB(250, 250, 250));
    EXPECT_EQ(cellOf("DZ2026120019", "number")->m_textColor, RGB(128, 128, 128));

    // A closed row whose fee is zero keeps the row's colours in that cell.
    page->RecordOf("DZ2026120003")->SetValue("c_collect", "0.00");
    // "0.00" is compared as an amount, not as text, so the cell counts as having no fee.
    format("DZ2026120003");
    EXPECT_EQ(cellOf("DZ2026120003", "c_collect")->m_bkColor, RGB(204, 204, 204));

    // An open fee: its table colour, or red while fees not written off are marked.
    format("DZ2026120001");
    EXPECT_EQ(cellOf("DZ2026120001", "c_collect")->m_bkColor, RGB(224, 255, 234));
    // The mark is read from the session when the row is formatted, so the same record turns from
    // its table colour to red without any change of data.
    session.markNotVerification = true;
    format("DZ2026120001");
    EXPECT_EQ(cellOf("DZ2026120001", "c_collect")->m_bkColor, RGB(200, 20, 20));
    EXPECT_EQ(cellOf("DZ2026120001", "c_collect")->m_textColor, RGB(240, 250, 250));
    // Its own closing flag closes one fee of an open row.
    page->RecordOf("DZ2026120001")->SetValue("is_collect_closed", "1");
    page->RecordOf("DZ2026120001")->SetValue("collect", "101.50");
    format("DZ2026120001");
    EXPECT_NE(grid->FindColumnByName("collect"), nullptr);
    // The mark for fees not written off is still on at this point, so this also shows that a
    // closed fee is not painted red.
    EXPECT_EQ(cellOf("DZ2026120001", "collect")->m_bkColor, RGB(132, 66, 0));

    // Without background colours and without marks only the row colours of state remain.
    session.markNotVerification = false;
    session.rowColoringOff = true;
    // An otherwise unused colour serves as a marker: cells that still show it after formatting
    // were not painted over.
    grid->SetRowBkColor(page->RowOf("DZ2026120002"), RGB(1, 2, 3));
    format("DZ2026120002");
    EXPECT_EQ(cellOf("DZ2026120002", "department_name")->m_bkColor, RGB(1, 2, 3));
    EXPECT_EQ(cellOf("DZ2026120002", "c_collect")->m_bkColor, RGB(1, 2, 3));

    // The T-order pages paint the cost total plainly and leave "total_fee" to the fee rules.
    session.rowColoringOff = false;
    // The table name is looked at on each formatting, so changing it on the open page is enough to
    // get the other rules.
    page->m_tableName = "RZ_T_ORDER";
    page->RecordOf("DZ2026120002")->SetValue("p_total_fee", "10");
    format("DZ2026120002");
    EXPECT_EQ(cellOf("DZ2026120002", "p_total_fee")->m_bkColor, RGB(204, 204, 255));
    EXPECT_EQ(cellOf("DZ2026120002", "total_fee")->m_bkColor, RGB(220, 240, 255));
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, BatchActionAsksWithTheCountAndPostsRowsInTheState)
{
    auto page = OpenPage();
    // 01 waiting (department 12), 06 reject, 13 waiting; 06 is of department 15.
    page->RecordOf("DZ2026120013")->SetValue("department_id", "15");
    // The filter by state leaves two of the three ticked rows, 01 and 13, which is the 2 shown in
    // the question.
    Tick(*page, {"DZ2026120001", "DZ2026120006", "DZ2026120013"});
    AnswerQuestion(false);
    page->RunBatchAction("waiting", "/api/verifyRZSOrderStatement", "审核");
    // A refused question must send nothing, so the page is given time to finish before the call
    // list is checked.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/verifyRZSOrderStatement").empty());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要对所选择的2条记录进行【审核】操作吗?");

    AnswerQuestion(true);
    page->RunBatchAction("waiting", "/api/verifyRZSOrderStatement", "审核");
    ASSERT_TRUE(AwaitPost("/api/verifyRZSOrderStatement"));
    // Row 13 goes out with department 12 although its record says 15: the department sent is not
    // taken from the row.
    EXPECT_EQ(ItemsSentTo("/api/verifyRZSOrderStatement"),
              (SentItems{{"id=61001", "department_id=12"}, {"id=61013", "department_id=12"}}));
    // The service's answer updates the rows.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("DZ2026120013")->GetValue("statement_state") == "verified"; }, 5000));

    // Nothing ticked and the current row in another state: no question, nothing sent.
    page->Grid()->UncheckAll();
    MakeCurrent(*page, "DZ2026120002");
    page->RunBatchAction("Waiting", "/api/verifyRZSOrderStatement", "");
    // The count is still the two questions from above, so an empty selection is dropped before the
    // user is asked.
    EXPECT_EQ(questions.size(), 2u);
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, RowsMatchingConditionsArePostedWithTheirExtraFields)
{
    auto page = OpenPage();
    struct Case {
        const char* name;
        const char* field;
        const char* value;
        const char* type;
        const char* op;
        std::vector<const char*> expected; // ids posted from rows 01..04
    };
    // fleet_id of rows 01..04: "0", "5", "", "x".
    const Case cases[] = {
        {"text equal", "fleet_id", "5", "", "", {"61002"}},
        {"number equal to 0 takes an empty field", "fleet_id", "0", "id", "", {"61001", "61003"}},
        {"number greater than 0", "fleet_id", "0", "id", ">", {"61002"}},
    };
    const char* numbers[] = {"DZ2026120001", "DZ2026120002", "DZ2026120003", "DZ2026120004"};
    const char* fleets[] = {"0", "5", "", "x"};
    for (int i = 0; i < 4; ++i)
        page->RecordOf(numbers[i])->SetValue("fleet_id", fleets[i]);
    // The fake service keeps the calls of earlier cases, so the number to wait for grows with each
    // post.
    int posts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case closes statements the service holds open.
        for (const char* id : {"61001", "61002", "61003", "61004"})
            ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, id,
                                                  FakeRecordStore::Record{{"is_closed", "0"}}));
        Tick(*page, {numbers[0], numbers[1], numbers[2], numbers[3]});
        CAPPParamItem conditions;
        CAPPParamItem* condition = conditions.AddChild(c.field, c.value, c.type);
        // The operator is added only when a case names one; without it the condition tests for
        // equality.
        if (*c.op)
            condition->AddChild("op", c.op);
        CAPPParamItem extra;
        // The extra field has the same name as the condition's. The items carry 88, so the value
        // given here is sent and not the one the row was matched by.
        extra.AddChild("fleet_id", "88");
        AnswerQuestion(true);
        // The question is a format string: %d is replaced by the number of rows that meet the
        // conditions, not of those ticked.
        page->PostRowsMatching("/api/closeRZSOrderStatement", &conditions, &extra,
                               "您确认要对%d条订单进行【订单分配】操作吗？");
        ASSERT_TRUE(AwaitPost("/api/closeRZSOrderStatement", ++posts));
        SentItems expected;
        for (const char* id : c.expected)
            expected.push_back({std::string("id=") + id, "fleet_id=88"});
        EXPECT_EQ(ItemsSentTo("/api/closeRZSOrderStatement"), expected);
        EXPECT_EQ(questions.back(),
                  "您确认要对" + std::to_string(c.expected.size()) + "条订单进行【订单分配】操作吗？");
    }
    // With no question the rows go at once; with no qualifying row nothing happens.
    Tick(*page, {numbers[3]});
    // Null conditions accept any ticked row, and null extra fields leave the id alone in the item.
    // No answer is queued, because an empty question opens no box.
    page->PostRowsMatching("/api/closeRZSOrderStatement", nullptr, nullptr, "");
    ASSERT_TRUE(AwaitPost("/api/closeRZSOrderStatement", ++posts));
    EXPECT_EQ(ItemsSentTo("/api/closeRZSOrderStatement"), (SentItems{{"id=61004"}}));
    CAPPParamItem none;
    none.AddChild("fleet_id", "1", "id");
    // Row 04 holds "x", which does not equal 1, so the call ends before the question; again no
    // answer is queued for one.
    page->PostRowsMatching("/api/closeRZSOrderStatement", &none, nullptr, "%d");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/closeRZSOrderStatement").size(), static_cast<size_t>(posts));
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, WorkflowActionsTakeTheirStatesAndRemarks)
{
    auto page = OpenPage();
    // Fixture states: 01 waiting, 02 verified, 03 done, 04 reject, 05 approved, 06 w_approve.
    page->RecordOf("DZ2026120004")->SetValue("statement_state", "1");
    ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, "61004",
                                          FakeRecordStore::Record{{"statement_state", "1"}}));
    // A null remark and an empty one differ: with null no prompt may appear, with "" the prompt is
    // confirmed without text and the item carries no remark field, as in the reject case.
    struct Case {
        const char* name;
        int command;
        const char* path;
        const char* remark; // typed into the prompt; null: no prompt
        SentItems expected;
    };
    // All six rows are ticked in each case, so the expected ids show which states an action
    // accepts. Taking back a submission, for example, picks "1" (61004) and "w_approve" (61006),
    // while verify takes "waiting" but not "1".
    const Case cases[] = {
        {"approve takes waiting and 1",
         kCmdApprove,
         "/api/approveRZSOrderStatement",
         "同意",
         {{"id=61001", "approve_remark=同意", "department_id=12"},
          {"id=61004", "approve_remark=同意", "department_id=12"}}},
        {"reject takes the rows approve takes",
         kCmdReject,
         "/api/rejectRZSOrderStatement",
         "",
         {{"id=61001", "department_id=12"}, {"id=61004", "department_id=12"}}},
        {"done takes verified",
         kCmdDone,
         "/api/doneRZSOrderStatement",
         nullptr,
         {{"id=61002", "department_id=12"}}},
        {"undone takes done",
         kCmdUndone,
         "/api/undoneRZSOrderStatement",
         nullptr,
         {{"id=61003", "department_id=12"}}},
        {"take back the approval",
         1383,
         "/api/unapproveRZSOrderStatement",
         nullptr,
         {{"id=61005", "department_id=12"}}},
        {"take back the submission",
         kCmdCancelSubmission,
         "/api/unsubmitRZSOrderStatement",
         nullptr,
         {{"id=61004", "department_id=12"}, {"id=61006", "department_id=12"}}},
        {"submit with a remark",
         kCmdSubmitForApproval,
         "/api/submitRZSOrderStatement",
         "请审批",
         {{"id=61002", "remark=请审批", "department_id=12"}}},
        {"verify on a statement page goes by state",
         kCmdVerify,
         "/api/verifyRZSOrderStatement",
         nullptr,
         {{"id=61001", "department_id=12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tick(*page, {"DZ2026120001", "DZ2026120002", "DZ2026120003", "DZ2026120004", "DZ2026120005",
                     "DZ2026120006"});
        // An answer is queued only for actions that prompt; an unused one would be taken by the
        // next modal window.
        if (c.remark)
            AnswerPrompt(c.remark);
        // The count is taken before the command, so the wait cannot be met by an earlier post to
        // the same path.
        const size_t before = fake.CallsTo(c.path).size();
        page->OnCommandId(0, c.command);
        ASSERT_TRUE(AwaitPost(c.path, before + 1));
        // Typed remarks reach the service as UTF-8.
        SentItems expected = c.expected;
        // The whole "name=value" text is converted; the ASCII part stays the same and only the
        // typed remark changes.
        for (auto& item : expected) {
            for (auto& field : item)
                field = platform::GbkToUtf8String(field);
        }
        EXPECT_EQ(ItemsSentTo(c.path), expected);
        // The service changed the states; put them back for the next case, on the page and in
        // the service's store.
        const char* states[] = {"waiting", "verified", "done", "1", "approved", "w_approve"};
        for (int i = 0; i < 6; ++i) {
            // The index gives both keys: i = 3 is DZ2026120004 with id 61004. The prefix leaves
            // room for a single digit, so this works for up to nine rows.
            const std::string number = "DZ202612000" + std::to_string(i + 1);
            page->RecordOf(number.c_str())->SetValue("statement_state", states[i]);
            ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, std::to_string(61001 + i),
                                                  FakeRecordStore::Record{{"statement_state", states[i]}}));
        }
    }
    // The three prompts are those of approve, reject and submit, in table order; none of the
    // actions on ticked rows asked a question.
    EXPECT_EQ(prompts, (std::vector<std::string>{"审批意见", "审批意见", "申请说明"}));
    EXPECT_TRUE(questions.empty());

    // Nothing ticked: done takes the current row whatever its state, undone only when done.
    page->Grid()->UncheckAll();
    // Row 05 is "approved", so 1358 has nothing to undo, while 1357 sends it although the ticked
    // rows above needed "verified".
    MakeCurrent(*page, "DZ2026120005");
    const size_t undone = fake.CallsTo("/api/undoneRZSOrderStatement").size();
    page->OnCommandId(0, 1358);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/undoneRZSOrderStatement").size(), undone);
    page->OnCommandId(0, 1357);
    // The second post to this path: the first came from the table above.
    ASSERT_TRUE(AwaitPost("/api/doneRZSOrderStatement", 2));
    EXPECT_EQ(ItemsSentTo("/api/doneRZSOrderStatement"), (SentItems{{"id=61005", "department_id=12"}}));
    // A prompt that is cancelled sends nothing.
    platform::test::PushModalAnswer(IDCANCEL);
    const size_t approvals = fake.CallsTo("/api/approveRZSOrderStatement").size();
    page->OnCommandId(0, 1382);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/approveRZSOrderStatement").size(), approvals);
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, VerificationGoesByTheFlagOutsideStatementTables)
{
    auto page = OpenPage();
    // Only the table name changes; the API paths stay those of the statement page, which is why
    // the requests below still go to the statement calls.
    page->m_tableName = "RZ_SHIPPING_ORDER";
    // The service holds the two to verify waiting and the first verified.
    for (const auto& [id, state] :
         {std::pair{"61001", "verified"}, std::pair{"61002", "waiting"}, std::pair{"61003", "waiting"}})
        ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, id,
                                              FakeRecordStore::Record{{"statement_state", state}}));
    page->RecordOf("DZ2026120001")->SetValue("is_verified", "1");
    page->RecordOf("DZ2026120002")->SetValue("is_verified", "0");
    page->RecordOf("DZ2026120003")->SetValue("is_verified", "");
    Tick(*page, {"DZ2026120001", "DZ2026120002", "DZ2026120003"});
    // An empty flag counts as not verified, so rows 02 and 03 go and 01, already "1", stays
    // behind.
    page->OnCommandId(0, 32929);
    ASSERT_TRUE(AwaitPost("/api/verifyRZSOrderStatement"));
    EXPECT_EQ(ItemsSentTo("/api/verifyRZSOrderStatement"),
              (SentItems{{"id=61002", "department_id=12"}, {"id=61003", "department_id=12"}}));
    // The service verified them; take its answer, then put the flags back.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("DZ2026120003")->GetValue("is_verified") == "1"; }, 5000));
    // The flags may be put back only after the answer has arrived; an answer coming later would
    // overwrite them.
    page->RecordOf("DZ2026120002")->SetValue("is_verified", "0");
    page->RecordOf("DZ2026120003")->SetValue("is_verified", "");
    Tick(*page, {"DZ2026120001", "DZ2026120002", "DZ2026120003"});
    page->OnCommandId(0, 32930);
    ASSERT_TRUE(AwaitPost("/api/unverifyRZSOrderStatement"));
    EXPECT_EQ(ItemsSentTo("/api/unverifyRZSOrderStatement"), (SentItems{{"id=61001", "department_id=12"}}));
    // An empty verify path sends nothing.
    page->m_apiPaths[kPathVerify] = "";
    // 1548 is another id of the verify action. The total of 1 below is the post made earlier in
    // this test.
    page->OnCommandId(0, 1548);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/verifyRZSOrderStatement").size(), 1u);
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, FleetDispatchEditorsAreKeptPerRowAndTheOldestCloses)
{
    std::vector<DialogOpenArgs> opened;
    // The creator replaces the real dialog with a recording one and notes the arguments of each
    // opening, so opened counts dialogs created, not those still open.
    RegisterDialogCreator("CRZFleetDispatchDlg", [&](const DialogOpenArgs& args) {
        opened.push_back(args);
        auto editor = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*editor, args);
        return std::unique_ptr<CMyDialog>(std::move(editor));
    });
    session.dispatchUi = "d1";
    auto page = OpenPage();
    // A reference to the page's own list, so its size can be read again after each step.
    const auto& editors = page->GetEditors(CRZMainClientSubDlg::kFleetDispatchEditors);

    // Mode 1 opens a new order without looking at the rows; mode 2, used below, opens the current
    // row.
    page->OpenFleetDispatchDlg(1);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_TRUE(opened[0].newRecord);
    EXPECT_EQ(opened[0].height, 740);
    // A second new order brings the first back.
    page->OpenFleetDispatchDlg(1);
    EXPECT_EQ(editors.size(), 1u);
    EXPECT_EQ(opened.size(), 1u);

    MakeCurrent(*page, "DZ2026120002");
    page->OpenFleetDispatchDlg(2);
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_EQ(editors.back()->m_record.GetValue("id"), "61002");
    // The editor browses the page's last query from the row's position.
    EXPECT_EQ(editors.back()->m_browsePosition, 2);
    EXPECT_EQ(editors.back()->m_browseParams.GetChildValue("department_id"), "12");
    // The same row again replaces its unchanged editor at once; one with unsaved input goes
    // only when the user says so, and stays otherwise.
    page->OpenFleetDispatchDlg(2);
    // The list stays at two while the number of dialogs created rises to three: the old editor of
    // the row was replaced, not kept beside the new one.
    EXPECT_EQ(editors.size(), 2u);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(questions.empty());
    // Setting the mark by hand stands for unsaved input. A refusal has to keep this very editor,
    // so the mark is still 1 and no dialog is created; after consent the new editor starts at 0.
    editors.back()->m_dirty = 1;
    AnswerQuestion(false);
    page->OpenFleetDispatchDlg(2);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？");
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(editors.back()->m_dirty, 1);
    AnswerQuestion(true);
    page->OpenFleetDispatchDlg(2);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(editors.size(), 2u);
    EXPECT_EQ(editors.back()->m_dirty, 0); // the fresh editor

    // A fourth editor makes the oldest close through its own close path.
    MakeCurrent(*page, "DZ2026120003");
    // The list now holds the new order, 02 and 03, which is the limit of three. Opening 04 makes
    // it four, and the oldest, the new order, has to go, leaving 02 in front. The close finishes
    // through the message loop, so the size is waited for.
    page->OpenFleetDispatchDlg(2);
    MakeCurrent(*page, "DZ2026120004");
    page->OpenFleetDispatchDlg(2);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editors.size() == 3; }, 5000));
    EXPECT_EQ(editors.front()->m_record.GetValue("id"), "61002");

    // A close of an editor no list holds changes nothing; a held one leaves its list.
    page->OnEditorClosed(999999, 0);
    EXPECT_EQ(editors.size(), 3u);
    // Editors are found by their dialog id; 999999 above matches none and is ignored.
    page->OnEditorClosed(editors.front()->GetDialogId(), 0);
    EXPECT_EQ(editors.size(), 2u);
    // Rows without a positive id open nothing.
    page->RecordOf("DZ2026120005")->SetValue("id", "0");
    MakeCurrent(*page, "DZ2026120005");
    page->OpenFleetDispatchDlg(2);
    EXPECT_EQ(editors.size(), 2u);
    page->DestroyWindow();
    // The registration outlives the test and its creator refers to the local vector opened, so it
    // is removed before that goes away.
    RegisterDialogCreator("CRZFleetDispatchDlg", {});
}

TEST_F(ListPageBaseTest, ServiceAccountQueryFollowsThePagesTableAndTheLocationServices)
{
    struct Case {
        const char* table;
        const char* bds;
        const char* lbs;
        const char* sent; // "department_id|service_type" as sent; null: nothing is sent
    };
    // For a vehicle page BDS is tried before LBS, so with both enabled BDS is asked. Only
    // "enabled" counts: "disabled" and an empty state are treated alike. The statement table sends
    // nothing even with both services on.
    const Case cases[] = {
        {"POLICY_BILL", "", "", "12|POLICY_ORDER"},
        {"SMS", "", "", "12|SMS"},
        {"RZ_VEHICLE", "enabled", "enabled", "12|BDS"},
        {"RZ_VEHICLE", "", "enabled", "|LBS"}, // the LBS account is asked without a department
        {"RZ_VEHICLE", "disabled", "", nullptr},
        {"RZ_VEHICLE", "", "", nullptr},
        {"RZ_SHIPPING_ORDER_STATEMENT", "enabled", "enabled", nullptr},
    };
    auto page = OpenPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " BDS=" + c.bds + " LBS=" + c.lbs);
        page->m_tableName = c.table;
        session.locationStates = {{"BDS", c.bds}, {"LBS", c.lbs}};
        const size_t before = fake.CallsTo("/api/queryServiceAccount").size();
        // The command reports itself as handled even when the table or the services leave nothing
        // to send.
        EXPECT_EQ(page->OnCommandId(0, 1505), 1);
        if (c.sent == nullptr) {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/queryServiceAccount").size(), before);
            continue;
        }
        ASSERT_TRUE(AwaitPost("/api/queryServiceAccount", before + 1));
        CAPPParamItem params;
        const std::string json = fake.CallsTo("/api/queryServiceAccount").back().json;
        (void)ParseJsonText(&params, json.c_str(), static_cast<int>(json.size()));
        // The department may be missing from the request altogether, so the child is looked up as
        // a pointer; a missing one reads as empty text, which gives "|LBS".
        const CAPPParamItem* department = params.FindChild("department_id");
        EXPECT_EQ((department ? department->value : std::string()) + "|" +
                      params.GetChildValue("service_type"),
                  c.sent);
        EXPECT_EQ(params.GetChildValue("offset"), "0");
        EXPECT_EQ(params.GetChildValue("rows"), "1");
    }
    page->DestroyWindow();
}

TEST_F(ListPageBaseTest, RightClickShowsThePageMenuAtTheCursor)
{
    auto page = OpenPage(false);
    // The handler is called directly, without a real mouse event; the sample page notes each menu
    // it would show in menuAt, so no menu has to be dismissed.
    page->OnNotify111(48, 0);
    EXPECT_EQ(page->menuAt.size(), 1u);
    page->DestroyWindow();
}

} // namespace
