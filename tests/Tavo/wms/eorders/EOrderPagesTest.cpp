// The e-commerce order list and form against the fake service's sample orders: the buttons by
// the acting rows' states, each workflow step's request, 作废, the express numbers, the row
// colours, and the forms the page opens, saves and keeps.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/eorders/RZWMSEOrderDlg.h"
#include "Tavo/wms/eorders/RZWMSEOrderMgSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The order matters: EnabledCommands reports in it, and the expected lists are put into it before
// the two are compared. 1900 and 1902 are left out because they do not depend on the rows and are
// checked on their own.
constexpr int kEOrderCommandIds[] = {1450, 1903, 1536, 1537, 1546, 1538, 1548,
                                     1544, 1539, 1540, 1541, 1542, 1357, 1358};

class EOrderPagesTest : public WmsGridTest
{
  protected:
    // Rights have to be in place before a page is built, since a button without its right is not
    // created. A test that wants fewer clears these and grants its own before it calls OpenList.
    void SetUp() override
    {
        WmsGridTest::SetUp();
        for (const char* right : {"wms_e_order_mg",        "wms_e_order_new",       "wms_e_order_invalid",
                                  "wms_e_order_delete",    "wms_e_order_review",    "wms_e_order_unreview",
                                  "wms_e_order_picking",   "wms_e_order_unpicking", "wms_e_order_query",
                                  "wms_e_order_verify",    "wms_e_order_unverify",  "wms_e_order_packing",
                                  "wms_e_order_unpacking", "wms_e_order_out",       "wms_e_order_unout",
                                  "wms_e_order_done",      "wms_e_order_undone",    "rz_order_new",
                                  "rz_order_update",       "rz_order_invalid"})
            grids.Grant(right);
    }
    // Returns the page once its 40 sample rows are loaded, or null if the dialog is of another
    // type. A load that takes over ten seconds fails the test but still returns the page.
    std::unique_ptr<CRZWMSEOrderMgSubDlg> OpenList()
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSEOrderMgSubDlg", {});
        auto* page = dynamic_cast<CRZWMSEOrderMgSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        // Ownership moves only after the cast has succeeded; until then made still owns the dialog
        // and deletes it on this early return.
        if (page == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSEOrderMgSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->GetMainListControl()->GetItemCount() == 40; }, 10000));
        return owned;
    }
    // Gives the grid's row id, not the position, and 0 when no row holds the order. Callers that
    // need a position convert it with GetRowIndex.
    static int RowOfId(CRZWMSEOrderMgSubDlg& page, int id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == std::to_string(id).c_str())
                return grid->GetRowId(pos);
        }
        return 0;
    }
    // Look the record up again after a reply instead of keeping the pointer: the reply's row takes
    // the place of the shown one.
    static CRZTable* RecordOfId(CRZWMSEOrderMgSubDlg& page, int id)
    {
        return page.GetMainListControl()->GetItemData(RowOfId(page, id));
    }
    // Ticks exactly these orders; with none ticked, the one of current (0: none) is current.
    static void Act(CRZWMSEOrderMgSubDlg& page, std::initializer_list<int> ticked, int current = 0)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        // SetCheck takes a row id while SetCurSel takes an index, hence the conversion for the
        // current row. Events are processed before UpdateButtons, so the buttons are worked out
        // from the final ticks and selection.
        for (const int id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        (void)grid->SetCurSel(current != 0 ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static std::vector<int> EnabledCommands(CRZWMSEOrderMgSubDlg& page)
    {
        std::vector<int> on;
        for (const int id : kEOrderCommandIds) {
            if (Enabled(page, id))
                on.push_back(id);
        }
        return on;
    }
};

TEST_F(EOrderPagesTest, TheStepButtonsFollowTheStatesOfTheActingRows)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    struct Row {
        int id;
        const char* state;
        const char* invalid;
    };
    // With several acting rows the enabled set is the union of what each row allows. In the first
    // case the waiting rows give 1450 and 1536 and the reviewed one gives 1537 and 1546.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        bool tick; // false: the first row is current, nothing ticked
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {"two waiting and one reviewed",
         {{95001, "wr", "0"}, {95002, "wr", "0"}, {95003, "rv", "0"}},
         true,
         {1450, 1536, 1537, 1546}},
        {"an invalid waiting row counts as invalid only", {{95001, "wr", "1"}}, true, {1903}},
        {"the current picked row", {{95004, "pc", "0"}}, false, {1548, 1538}},
        {"the current invalid row", {{95004, "pc", "1"}}, false, {1903}},
        {"a longer code is no state", {{95002, "rvx", "0"}}, true, {}},
        {"a packed and a done row", {{95005, "pk", "0"}, {95007, "sv", "0"}}, true, {1540, 1541, 1358}},
        {"nothing ticked and no current row", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ticked;
        for (const Row& row : c.rows) {
            CRZTable* record = RecordOfId(*page, row.id);
            ASSERT_NE(record, nullptr);
            // The state is written straight into the grid's record, so a case does not depend on
            // the sample's state or on what an earlier case left there. The buttons do not count
            // as current until UpdateButtons has run.
            record->SetValue("wos", row.state);
            record->SetValue("is_invalid", row.invalid);
            ticked.push_back(row.id);
        }
        // Act takes an initializer list, which cannot be made from the vector of ids. So this call
        // only clears the ticks and sets the current row, and the ticked cases add their ticks
        // below and update the buttons a second time.
        Act(*page, {}, c.tick || c.rows.empty() ? 0 : c.rows.front().id);
        if (c.tick) {
            for (const int id : ticked)
                page->GetMainListControl()->SetCheck(RowOfId(*page, id), 0, 1);
            page->UpdateButtons();
        }
        // Puts the case's ids into the order of kEOrderCommandIds, so a case may list them freely:
        // 1548, 1538 becomes 1538, 1548. An id missing from that array would be dropped here
        // unnoticed, so a new command has to be added there too.
        std::vector<int> expected;
        for (const int id : kEOrderCommandIds) {
            if (std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end())
                expected.push_back(id);
        }
        EXPECT_EQ(EnabledCommands(*page), expected);
        // These two stay enabled in every case, even with nothing ticked and no current row.
        EXPECT_TRUE(Enabled(*page, 1900));
        EXPECT_TRUE(Enabled(*page, 1902));
    }
}

TEST_F(EOrderPagesTest, EachStepSendsOnlyTheRowsInItsStateAndAsksNothing)
{
    struct Step {
        int command;
        int orderId; // a sample order in the step's state
        const char* path;
        const char* after;
    };
    // The steps form a chain, wr, rv, pc, vf, pk, wo, sv, with one command forward and one back
    // between neighbours. Each step has an order of its own, because the reply moves the order on
    // and would leave it in the wrong state for another step.
    const Step steps[] = {
        {1536, 95001, "/api/reviewWMSEOrder", "rv"},  {1537, 95002, "/api/unreviewWMSEOrder", "wr"},
        {1546, 95009, "/api/pickingWMSEOrder", "pc"}, {1538, 95003, "/api/unpickingWMSEOrder", "rv"},
        {1548, 95010, "/api/verifyWMSEOrder", "vf"},  {1544, 95004, "/api/unverifyWMSEOrder", "pc"},
        {1539, 95011, "/api/packingWMSEOrder", "pk"}, {1540, 95005, "/api/unpackingWMSEOrder", "vf"},
        {1541, 95019, "/api/outWMSEOrder", "wo"},     {1542, 95006, "/api/unoutWMSEOrder", "pk"},
        {1357, 95020, "/api/doneWMSEOrder", "sv"},    {1358, 95007, "/api/undoneWMSEOrder", "wo"},
    };
    auto page = OpenList();
    ASSERT_TRUE(page);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path);
        // The order in the step's state, with an invalid one ticked beside it.
        Act(*page, {step.orderId, 95013});
        // An answer is queued although none should be needed: a question that did appear would be
        // recorded in questions and fail the check below.
        questions.clear();
        AnswerQuestion(true);
        page->OnCommandId(0, step.command);
        ASSERT_TRUE(AwaitPost(step.path));
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        // Only the order in the step's state is sent; 95013, ticked as well, is left out because
        // it is invalid.
        EXPECT_EQ(ItemsSentTo(step.path),
                  (SentItems{{"id=" + std::to_string(step.orderId), "department_id=12"}}));
        // The reply's row takes the place of the shown one.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return RecordOfId(*page, step.orderId)->GetValue("wos") == step.after; }, 5000));
    }
    // A row without a department goes without one; no eligible row sends nothing.
    RecordOfId(*page, 95008)->SetValue("department_id", "");
    Act(*page, {95008});
    page->OnCommandId(0, 1536);
    // The loop has already posted this path once, for 95001, so the wait is for the second call.
    ASSERT_TRUE(AwaitPost("/api/reviewWMSEOrder", 2));
    EXPECT_EQ(ItemsSentTo("/api/reviewWMSEOrder"), (SentItems{{"id=95008"}}));
    // The unpicking step above brought 95003 back to rv, so review has no eligible row here and
    // the count of calls stays at two.
    Act(*page, {95003});
    page->OnCommandId(0, 1536);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/reviewWMSEOrder").size(), 2u);
}

TEST_F(EOrderPagesTest, WithoutItsRightAStepIsNeitherShownNorRunByItsCommand)
{
    // The rights from SetUp are replaced before the page is built. The review right is the one
    // missing between delete and unreview.
    grids.rights.Clear();
    for (const char* right : {"wms_e_order_mg", "wms_e_order_new", "wms_e_order_invalid",
                              "wms_e_order_delete", "wms_e_order_unreview", "wms_e_order_picking"})
        grids.Grant(right);
    auto page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindItemById(1536), nullptr);
    // The buttons after the missing one close up: 6 px apart whatever is left out.
    const CControlItem* remove = page->FindItemById(kCmdDelete);
    const CControlItem* unreview = page->FindItemById(1537);
    ASSERT_NE(remove, nullptr);
    ASSERT_NE(unreview, nullptr);
    // Unreview follows delete directly, with no gap where the review button would stand.
    EXPECT_EQ(unreview->name_rc.left, remove->name_rc.right + 6);
    // 95001 is a waiting order that review would accept, so the missing right is the only thing
    // that stops the command. Hiding the button is not enough, because the command id can also
    // arrive without it.
    Act(*page, {95001});
    page->OnCommandId(0, 1536);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/reviewWMSEOrder").empty());
}

TEST_F(EOrderPagesTest, ExpressNumbersAreAskedForTheTickedOrdersOnly)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // The current row alone is not enough.
    Act(*page, {}, 95001);
    // Differs from the step commands, which also act on the current row when nothing is ticked.
    page->OnCommandId(0, 1902);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo(CRZWMSEOrderMgSubDlg::kExpressPath).empty());
    // Any state, the invalid one too, and a missing department sent empty.
    RecordOfId(*page, 95014)->SetValue("department_id", "");
    Act(*page, {95013, 95014});
    // Checks the sample itself: if 95013 were valid, the request below would no longer show that
    // invalid orders are included.
    ASSERT_EQ(RecordOfId(*page, 95013)->GetValue("is_invalid"), "1");
    page->OnCommandId(0, 1902);
    ASSERT_TRUE(AwaitPost(CRZWMSEOrderMgSubDlg::kExpressPath));
    // An empty department is sent as an empty field here, whereas the step requests leave the
    // field out altogether.
    EXPECT_EQ(ItemsSentTo(CRZWMSEOrderMgSubDlg::kExpressPath),
              (SentItems{{"id=95013", "department_id=12"}, {"id=95014", "department_id="}}));
    // The number comes with the reply and is written into the shown row, without the list being
    // opened again.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOfId(*page, 95014)->GetValue("express_number") == "SF950140001"; }, 5000));
}

TEST_F(EOrderPagesTest, RowsAreColouredByStateUnlessColouringIsOff)
{
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "colouring off" : "colouring on");
        // Set before the page is opened, so the first painting of the rows already follows it.
        // Each pass opens its own page and destroys it at the end.
        grids.rowColoringOff = off;
        auto page = OpenList();
        ASSERT_TRUE(page);
        CMyListCtrl* grid = page->GetMainListControl();
        struct Case {
            int id;
            const char* state;
            const char* invalid;
            COLORREF background;
        };
        // The states are matched whole, so vfx gets no state colour and its background is 0.
        // Invalid wins over the state: 95005 is packed, yet takes the invalid colour.
        const Case cases[] = {
            {95001, "wr", "0", RGB(255, 204, 204)},
            {95002, "rv", "0", RGB(135, 206, 250)},
            {95003, "pc", "0", RGB(152, 245, 152)},
            {95007, "sv", "0", RGB(198, 217, 241)},
            {95004, "vfx", "0", 0},
            {95005, "pk", "1", RGB(250, 250, 250)},
        };
        for (const Case& c : cases) {
            CRZTable* record = RecordOfId(*page, c.id);
            record->SetValue("wos", c.state);
            record->SetValue("is_invalid", c.invalid);
            const int rowId = RowOfId(*page, c.id);
            RowInfo* row = grid->FindRow(rowId);
            // Off: every cell keeps the grid's own colour, whatever the state.
            const COLORREF own = grid->FindCellByName(row, "seller")->m_bkColor;
            // Called directly after the record was changed, so the colours checked are those of
            // the new state. The seller column is used for the row colour because it has no tint
            // of its own, unlike the two columns checked next.
            page->PaintRowState(grid, rowId, record);
            EXPECT_EQ(grid->FindCellByName(row, "seller")->m_bkColor, off ? own : c.background) << c.state;
            // The state column and the money column carry their tints over any row colour.
            EXPECT_EQ(grid->FindCellByName(row, "wos")->m_bkColor, off ? own : RGB(251, 160, 195));
            EXPECT_EQ(grid->FindCellByName(row, "total_fee")->m_bkColor, off ? own : RGB(255, 153, 153));
        }
        page->DestroyWindow();
    }
}

TEST_F(EOrderPagesTest, FormsOpenModelessAreReusedOrRenewedAndGoWithThePage)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    page->OnNew(0, 1900);
    // The page keeps the open forms in a list it owns; the tests only borrow pointers from it.
    ASSERT_EQ(page->GetOrderEditors().size(), 1u);
    CMyDialog* fresh = page->GetOrderEditors().front().get();
    ASSERT_NE(fresh->GetSafeHwnd(), nullptr);
    // WS_EX_APPWINDOW gives the form its own taskbar button, as fits a window that stays open
    // beside the page.
    EXPECT_NE(fresh->GetExStyle() & WS_EX_APPWINDOW, 0u);
    // A second 新建 brings the same unsaved form back.
    page->OnNew(0, 1900);
    EXPECT_EQ(page->GetOrderEditors().size(), 1u);

    // Activating the list opens the order of the current row. It gets a second form, since the
    // unsaved new one does not stand for 95003.
    Act(*page, {}, 95003);
    page->OnListActivate(0, page->FindItem(CRZWMSEOrderMgSubDlg::kList)->id);
    ASSERT_EQ(page->GetOrderEditors().size(), 2u);
    auto* shown = dynamic_cast<CRZWMSEOrderDlg*>(page->GetOrderEditors().back().get());
    ASSERT_NE(shown, nullptr);
    // The first call to this path loaded the list, so the form's own load is the second. Without
    // the count the wait would be over at once and the list's request would be examined instead.
    ASSERT_TRUE(AwaitPost("/api/queryWMSEOrder", 2));
    const std::string load = fake.CallsTo("/api/queryWMSEOrder").back().json;
    for (const char* field : {"\"id\":\"95003\"", "\"rz_query_type\":\"goods\""})
        EXPECT_NE(load.find(field), std::string::npos) << field << "\n" << load;
    CMyListCtrl* lines = shown->GetMainListControl();
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return lines->GetItemCount() == 2; }, 5000));
    EXPECT_EQ(lines->GetItemTextByName(lines->GetRowId(0), "number"), "HD-DT150");
    EXPECT_EQ(shown->GetItemValue(CRZWMSEOrderDlg::kTable, "seller_code"), "S003");
    // The page goes with both forms open; they go with it.
    page->DestroyWindow();
    page.reset();
    PumpIdle();
}

TEST_F(EOrderPagesTest, ReopeningAnOrderWithUnsavedEditsAsksFirstAndNoKeepsTheForm)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    Act(*page, {}, 95003);
    const int listId = page->FindItem(CRZWMSEOrderMgSubDlg::kList)->id;
    page->OnListActivate(0, listId);
    ASSERT_EQ(page->GetOrderEditors().size(), 1u);
    CMyDialog* open = page->GetOrderEditors().front().get();
    // Without edits the open form simply makes way for a fresh one.
    questions.clear();
    page->OnListActivate(0, listId);
    EXPECT_TRUE(questions.empty());
    ASSERT_EQ(page->GetOrderEditors().size(), 1u);
    // Read again because the earlier form has been replaced; the old pointer must not be used
    // after the reopening.
    open = page->GetOrderEditors().front().get();
    // 1938 puts the form into editing, and the counter is then set by hand to stand for an unsaved
    // edit. That counter is what makes reopening ask.
    open->OnCommandId(0, 1938);
    open->m_pendingChanges = 1;
    AnswerQuestion(false);
    page->OnListActivate(0, listId);
    platform::test::ClearModalScript();
    EXPECT_EQ(questions,
              std::vector<std::string>{"该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？"});
    ASSERT_EQ(page->GetOrderEditors().size(), 1u);
    // After the refusal it must be the very same form with its window alive, not a new one showing
    // the same order.
    EXPECT_EQ(page->GetOrderEditors().front().get(), open);
    EXPECT_NE(open->GetSafeHwnd(), nullptr);
    // Yes drops the edits for a fresh form.
    questions.clear();
    AnswerQuestion(true);
    page->OnListActivate(0, listId);
    platform::test::ClearModalScript();
    EXPECT_EQ(questions.size(), 1u);
    ASSERT_EQ(page->GetOrderEditors().size(), 1u);
    // The fresh form is recognised by its empty change counter. Comparing pointers would prove
    // nothing, since a new object may be given the address of the freed one.
    EXPECT_EQ(page->GetOrderEditors().front()->m_pendingChanges, 0);
}

TEST_F(EOrderPagesTest, ANewOrderIsInsertedWithTheDepartmentAndThenUpdated)
{
    DialogOpenArgs args;
    args.width = 1200;
    args.height = 780;
    // No id is given, only the flag for a new record, so the first save has to be an insert.
    args.newRecord = true;
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSEOrderDlg", args);
    ASSERT_NE(dynamic_cast<CRZWMSEOrderDlg*>(made.get()), nullptr);
    ASSERT_TRUE(made->Create(CRZBaseDlg::kEmptyTemplate, &host));
    PumpIdle();
    made->SetItemValue(CRZWMSEOrderDlg::kTable, "seller", Utf8Text(u8"恒达纺织旗舰店").c_str());
    made->SetItemValue(CRZWMSEOrderDlg::kTable, "consignee_name", Utf8Text(u8"张丽").c_str());
    made->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertWMSEOrder"));
    const SentItems inserted = ItemsSentTo("/api/insertWMSEOrder");
    ASSERT_EQ(inserted.size(), 1u);
    const auto has = [](const std::vector<std::string>& fields, const std::string& field) {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    };
    // has compares whole fields, so this asks for an id that is sent but empty. The department was
    // never entered in the form, yet it has to be in the request.
    EXPECT_TRUE(has(inserted[0], "id=")) << ::testing::PrintToString(inserted[0]);
    EXPECT_TRUE(has(inserted[0], "department_id=12")) << ::testing::PrintToString(inserted[0]);
    EXPECT_TRUE(has(inserted[0], "seller=" + Utf8Text(u8"恒达纺织旗舰店")));
    // The id from the reply has to reach the form before the second save, because it is what turns
    // that save into an update.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return made->GetItemValue(CRZWMSEOrderDlg::kTable, "id") == "95901"; }, 5000));
    // After a save the form is no longer in editing, so 1938 is needed again before the remark can
    // be changed.
    made->OnCommandId(0, 1938);
    made->SetItemValue(CRZWMSEOrderDlg::kTable, "remark", Utf8Text(u8"周末送达").c_str());
    made->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateWMSEOrder"));
    const SentItems updated = ItemsSentTo("/api/updateWMSEOrder");
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_TRUE(has(updated[0], "id=95901")) << ::testing::PrintToString(updated[0]);
    // Still the single insert from the first save: the second did not create the order again.
    EXPECT_EQ(fake.CallsTo("/api/insertWMSEOrder").size(), 1u);
    made->DestroyWindow();
}

TEST_F(EOrderPagesTest, AStoredOrderIsSavedBackWithItsNumberedLinesAndItsShownOnlyFields)
{
    DialogOpenArgs args;
    args.width = 1200;
    args.height = 780;
    // The id alone makes the form load the stored order; its two goods lines arriving is the sign
    // that the load is finished.
    args.SetField("id", "95010");
    std::unique_ptr<CMyDialog> form = CreateDialogByName("CRZWMSEOrderDlg", args);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, &host));
    CMyListCtrl* lines = form->GetMainListControl();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return lines != nullptr && lines->GetItemCount() == 2; }, 5000));
    // Shown, not edited, until 修改.
    EXPECT_FALSE(Enabled(*form, 1901));
    form->OnCommandId(0, 1938);
    form->SetItemValue(CRZWMSEOrderDlg::kTable, "remark", Utf8Text(u8"周末送达").c_str());
    form->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateWMSEOrder"));
    CAPPParamItem sent;
    const std::string body = fake.CallsTo("/api/updateWMSEOrder").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, body.c_str(), static_cast<int>(body.size())));
    // The body is nested as items, then item, then the order's fields. A missing level gives null
    // here and the assertion below prints the body.
    const CAPPParamItem* item =
        sent.FindChild("items") ? sent.FindChild("items")->FindChild("item") : nullptr;
    ASSERT_NE(item, nullptr) << body;
    EXPECT_EQ(item->GetChildValue("id"), "95010");
    EXPECT_EQ(item->GetChildValue("remark"), Utf8Text(u8"周末送达"));
    // The test never sets this field. It has to come back as it was loaded, or saving would lose a
    // value the user can see but not edit.
    EXPECT_EQ(item->GetChildValue("wave_number"), "WV261228002");
    const CAPPParamItem* goods = item->FindChild(CRZWMSEOrderDlg::kGoodsList);
    ASSERT_NE(goods, nullptr) << body;
    std::vector<std::string> numbered;
    // The numbering starts at 1 and follows the order of the lines, so the test checks both the
    // numbers and that no line was moved or lost.
    for (const auto& line : goods->children)
        numbered.push_back(line->GetChildValue("iseq") + ":" + line->GetChildValue("number"));
    EXPECT_EQ(numbered, (std::vector<std::string>{"1:HD-DT150", "2:HD-DT300"}));
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSEOrder").empty());
    // The saved order comes back with its lines: the form keeps showing them.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Enabled(*form, 1901); }, 5000));
    PumpIdle();
    EXPECT_EQ(lines->GetItemCount(), 2);
    EXPECT_EQ(form->GetItemValue(CRZWMSEOrderDlg::kTable, "remark"), Utf8Text(u8"周末送达"));
    form->DestroyWindow();
}

TEST_F(EOrderPagesTest, TheFormsButtonsFollowTheRights)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        std::map<int, int> lefts; // button id -> left edge; ids not named must be absent
    };
    // Buttons close up when others are missing: with only the update right, 1938 moves from 229 to
    // 59, the place 1900 has when all are shown.
    const Case cases[] = {
        {"all",
         {"rz_order_new", "rz_order_update", "rz_order_invalid", "rz_order_translate"},
         {{1900, 59}, {1557, 140}, {1938, 229}, {1901, 310}, {1905, 391}, {1937, 472}, {1909, 553}}},
        {"changes only", {"rz_order_update"}, {{1938, 59}, {1901, 140}, {1905, 221}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grids.rights.Clear();
        for (const char* right : c.rights)
            grids.Grant(right);
        // A new form for each case, created after the rights are set, because they decide which
        // buttons exist.
        CRZWMSEOrderDlg form(&host);
        form.SetDialogSize(1200, 780);
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
        for (const int id : {1900, 1557, 1938, 1901, 1905, 1937, 1909}) {
            const CControlItem* button = form.FindItemById(id);
            const auto wanted = c.lefts.find(id);
            if (wanted == c.lefts.end()) {
                // An id the case does not list must have no control at all; a disabled button
                // would fail here.
                EXPECT_EQ(button, nullptr) << id;
                continue;
            }
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->name_rc.left, wanted->second) << id;
        }
        // Exit depends on none of these rights and is there even in the case without any.
        EXPECT_NE(form.FindItemById(kCmdExit), nullptr);
        form.DestroyWindow();
    }
}

} // namespace

// 作废 takes every valid ticked row whatever its state (waiting enables it), asks with their
// count and posts their ids; 否 sends nothing.
TEST_F(EOrderPagesTest, InvalidateAsksWithTheCountAndSendsEveryValidTickedRowWhateverItsState)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // Waiting, picked, and an invalid one ticked beside them.
    Act(*page, {95001, 95003, 95013});
    ASSERT_TRUE(Enabled(*page, 1450));
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1450);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSEOrder"));
    platform::test::ClearModalScript();
    // Three rows are ticked but the question says 2, because the invalid one is left out before
    // counting.
    EXPECT_EQ(questions, std::vector<std::string>{"您确认要【作废】所选的2条记录吗？"});
    std::vector<std::string> ids;
    for (const auto& fields : ItemsSentTo("/api/invalidWMSEOrder")) {
        for (const std::string& field : fields) {
            // rfind with position 0 tests for a prefix, so department_id= is not mistaken for an
            // id.
            if (field.rfind("id=", 0) == 0)
                ids.push_back(field);
        }
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"id=95001", "id=95003"}));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            return RecordOfId(*page, 95001)->GetValue("is_invalid") == "1" &&
                   RecordOfId(*page, 95003)->GetValue("is_invalid") == "1";
        },
        5000));
    // Answered 否: nothing goes.
    Act(*page, {95008});
    questions.clear();
    AnswerQuestion(false);
    page->OnCommandId(0, 1450);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(questions.size(), 1u);
    // The one call is the confirmed one from above; the refused question added none.
    EXPECT_EQ(fake.CallsTo("/api/invalidWMSEOrder").size(), 1u);
}
