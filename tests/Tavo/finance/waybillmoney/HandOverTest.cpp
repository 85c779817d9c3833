// The waybill money hand-over against the stand-in's record store: a new sheet's waybills and exact
// totals, its insert with fresh rows, a saved sheet's relations after mixed removal (only its own
// ids, the whole set, also when empty), the states by user, the row cap, 只选现付 on a saved sheet,
// and the save and the close booked once whatever becomes of their replies.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/waybillmoney/HandOverDlg.h"
#include "Tavo/finance/waybillmoney/HandOverListDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/FrameworkPickerCreators.h"
#include "Tavo/framework/pickers/SelectAccountSetAndVerificationInfoDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceWaybillMoneyChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The window context that the dialogs under test ask for control ids, change counts and constant
// groups. It knows one group, the hand-over states, and answers null for any other type.
class CHandOverTestWindows : public CItemWindowsContext
{
  public:
    CHandOverTestWindows()
    {
        for (const auto& [code, descr] : {std::pair{"draft", u8"草稿"}, std::pair{"waiting", u8"待结账"},
                                          std::pair{"done", u8"已结账"}}) {
            CAPPParamItem* row = states.AddObject("item");
            row->AddChild("code", code);
            // In C++20 a u8 literal is made of char8_t, which does not convert to const char*, so
            // the cast hands its UTF-8 bytes over unchanged.
            row->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
    }
    // Hands out the dialog's current number and moves its counter on, so two controls of one
    // dialog never get the same id from here.
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        // The pointer leads into this object's own member, so it is good only as long as the
        // context lives.
        return std::string(type) == "hand_over_state" ? &states : nullptr;
    }
    CAPPParamItem states;
};

// Drives the real sheet and list dialogs against the fake service, as user "demo" of department 7.
// Commands go in by number: 1901 saves, 1903 removes the current row, 1667 submits, 1650 takes the
// submission back, 1357 closes and 1937 invalidates. Replies come in through the message loop, so
// tests pump messages until a state is reached and only then look at what was sent or stored.
class HandOverTest : public ListPageSampleTest
{
  protected:
    ItemWindowsScope itemWindows;
    CHandOverTestWindows windows;

    static void SetUpTestSuite()
    {
        // The table definitions are global and are loaded once for the suite. If the grid layout
        // is already there they are kept; otherwise the container is emptied before loading, so
        // the new definitions do not meet older ones.
        if (theTableContainer.FindUITable(CHandOverDlg::kGridLayout) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
        // The requests name this department, so the expected department_id=7 in the tests below
        // depends on it.
        session.departmentId = "7";
        // Puts the stored sheets and their relations back to the same start for each test, which
        // is why fixed ids such as 7101 and counts such as six sheets can be expected.
        ResetWaybillMoneyChain(fake.RecordStore());
        AcceptTheClerksSampleWaybillsToday(fake.RecordStore());
        RegisterFrameworkPickerCreators();
    }
    static int Rows(CMyDialog& dialog)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        // A dialog without a grid gives -1, so it cannot be taken for an empty grid by a wait for
        // zero rows.
        return grid != nullptr ? grid->GetItemCount() : -1;
    }
    // A new sheet (no id) or the stored one, with its waybills shown.
    std::unique_ptr<CHandOverDlg> OpenSheet(const char* id, int rows)
    {
        auto sheet = std::make_unique<CHandOverDlg>(&host);
        sheet->SetDialogSize(1200, 700);
        if (id != nullptr) {
            sheet->SetRecordId(id);
            // Marks the sheet as a stored one. It is set together with the id before Create, so
            // that the dialog comes up as that sheet and not as a new one.
            sheet->m_editNew = 0;
        }
        EXPECT_TRUE(sheet->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // For a stored sheet the row count is not enough: the number has to be there too, which
        // shows that the header has been read. The long limit is for the row cap test, which loads
        // thousands of rows through this helper.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return Rows(*sheet) == rows && (id == nullptr || !Value(*sheet, "number").empty()); },
            60000))
            << Rows(*sheet);
        EXPECT_TRUE(WaitUntilDone());
        return sheet;
    }
    std::unique_ptr<CHandOverListDlg> OpenRecords()
    {
        auto list = std::make_unique<CHandOverListDlg>(&host);
        list->SetDialogSize(1200, 760);
        EXPECT_TRUE(list->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The reset store holds six sheets and the list shows them all.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Rows(*list) == 6; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return list;
    }
    static std::string Value(CMyDialog& dialog, const char* name)
    {
        return dialog.GetItemValue(CHandOverDlg::kTable, name).str();
    }
    static bool Enabled(CMyDialog& dialog, int id)
    {
        // An item that is missing, has no window or is disabled gives false alike. A false result
        // therefore does not show that the button exists; where that matters, the tests also
        // expect it enabled at another moment.
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Makes the row showing the waybill (or sheet) number current.
    static void MakeCurrent(CMyDialog& dialog, const char* number)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        // The grid counts by position but keeps its records by row id, so each position is turned
        // into an id to read the record, while the selection takes the position itself. If no row
        // has the number, the selection stays as it was.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("number") == number)
                grid->SetCurSel(pos);
        platform::test::ProcessEvents();
        dialog.UpdateButtons();
    }
    // Picks a receiver as a user would. The asserts end this helper alone, so a test that calls it
    // goes on after a failure here.
    static void ChooseReceiver(CHandOverDlg& sheet, const char* username)
    {
        CControlItem* item = sheet.FindItemIn(CHandOverDlg::kTable, "approval_name");
        CMyComboBox* box = item_windows::LiveComboOf(item);
        ASSERT_NE(box, nullptr);
        // The box is filled from a reply, so the choice waits until at least three entries are
        // there.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() >= 3; }, 10000));
        (void)box->SelectCode(username, TRUE);
        // The test makes the change notification itself after selecting the code; the sheet then
        // copies the choice into its approver field.
        sheet.OnItemChanged(0, item->id);
    }
    // Queues answers for up to count message boxes, one for each. Every answer closes its box with
    // OK and, if it is a warning, keeps its text. Answers that were not used stay queued until
    // ClearModalScript drops them.
    void CatchWarnings(int count)
    {
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                // A box of another kind gives null here: it is closed all the same, but its text
                // is not recorded.
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warnings.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // The relation items of the last request to the path, "name=value" per field.
    SentItems RelationsSentTo(const std::string& path)
    {
        // An empty result can mean that no request went out or that the request held an empty set,
        // so callers wait for the post before they read it. Just the first entry of "items" is
        // looked at, as these saves send one sheet at a time.
        SentItems sent;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return sent;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* node = items != nullptr && !items->children.empty()
                                        ? items->children.front()->FindChild(CHandOverDlg::kGrid)
                                        : nullptr;
        if (node == nullptr) {
            // A request without the relation node gets this marker row, which keeps it apart from
            // a request that names the node with nothing in it. The second tells the service to
            // drop all rows.
            sent.push_back({"no node"});
            return sent;
        }
        for (const auto& item : node->children) {
            std::vector<std::string> fields;
            for (const auto& field : item->children)
                fields.push_back(field->name + "=" + field->value);
            sent.push_back(fields);
        }
        return sent;
    }
    std::vector<FakeRecordStore::Record> Lines(const std::string& sheetId)
    {
        return WaybillMoneySheetLines(fake.RecordStore(), sheetId);
    }
    // The sheet's state as the service holds it.
    std::string HeldState(const std::string& sheetId)
    {
        // Read from the store and not from a dialog, so a test can tell what was booked from what
        // is shown.
        const auto held = fake.RecordStore().Find(kWaybillMoneySheetRecords, sheetId);
        return held ? held->at("hand_over_state") : std::string("(none)");
    }
    std::vector<std::string> warnings;
};

// A new sheet fills itself with the waybills its clerk has not handed over yet, and removing a row
// works on the sheet alone: the totals are worked out again without a request.
TEST_F(HandOverTest, ANewSheetGathersTheClerksWaybillsAndItsTotalsFollowEveryRemovedRow)
{
    auto sheet = OpenSheet(nullptr, 6);
    const auto asked = fake.CallsTo(CHandOverDlg::kWaybillPath);
    ASSERT_FALSE(asked.empty());
    // The query starts and stops on the same day, so its limits are checked against the sheet's
    // own start date and not against a fixed one.
    const std::string today = Value(*sheet, "start_date");
    for (const std::string& field :
         std::vector<std::string>{R"("department_id":"7")", R"("rz_start_date":")" + today + "\"",
                                  R"("rz_stop_date":")" + today + "\"", R"("is_hand_over":"0")",
                                  R"("op":"demo")", R"("rz_query_type":"fee|hand_over")"})
        EXPECT_NE(asked.back().json.find(field), std::string::npos) << field << "\n" << asked.back().json;
    // Without the tick the field is left out of the query altogether; it is not sent as "0".
    EXPECT_EQ(asked.back().json.find("only_prepay"), std::string::npos);
    EXPECT_EQ(Value(*sheet, "hand_over_state"), "draft");
    EXPECT_EQ(Value(*sheet, "amount"), "675.00");
    EXPECT_EQ(Value(*sheet, "total_rebate"), "17.50");
    // Each removed row takes exactly its own amounts off.
    const struct {
        const char* number;
        const char* amount;
        const char* rebate;
    } removals[] = {{"HZ2612170007", "345.00", "5.00"},
                    {"HZ2612170002", "345.00", "5.00"},
                    {"HZ2612170001", "225.00", "0.00"},
                    {"HZ2612170004", "0.00", "0.00"}};
    // The amounts expected are those after the removal. From 675.00 and 17.50, the first row takes
    // 330.00 and 12.50 and leaves 345.00 and 5.00. The second has no amounts and changes nothing,
    // the third takes 120.00 and 5.00, and the fourth takes the last 225.00.
    for (const auto& removal : removals) {
        MakeCurrent(*sheet, removal.number);
        ASSERT_TRUE(Enabled(*sheet, 1903)) << removal.number;
        (void)sheet->OnCommandId(0, 1903);
        EXPECT_EQ(Value(*sheet, "amount"), removal.amount) << removal.number;
        EXPECT_EQ(Value(*sheet, "total_rebate"), removal.rebate) << removal.number;
    }
    EXPECT_EQ(Rows(*sheet), 2);
    // Nothing was asked of the service for a local removal.
    EXPECT_EQ(fake.CallsTo("/api/updateRZHandOver").size() + fake.CallsTo("/api/insertRZHandOver").size(),
              0U);
    sheet->DestroyWindow();
}

// Follows one sheet from the refused save without a receiver, through the insert, to its
// submission.
TEST_F(HandOverTest, ANewSheetIsInsertedWithFreshRowsOnceAndThenHoldsItsOwnRelations)
{
    auto sheet = OpenSheet(nullptr, 6);
    // A sheet that has not been saved cannot be submitted.
    EXPECT_FALSE(Enabled(*sheet, 1667));
    // Without a receiver nothing goes out.
    CatchWarnings(1);
    (void)sheet->OnCommandId(0, 1901);
    platform::test::ClearModalScript();
    // Asserted because the next line reads the first warning.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "【收账人:】的内容不能为空，请输入正确内容后再保存!");
    EXPECT_TRUE(fake.CallsTo("/api/insertRZHandOver").empty());
    ChooseReceiver(*sheet, "zhangkj");
    EXPECT_EQ(Value(*sheet, "approver"), "zhangkj");
    ASSERT_TRUE(Enabled(*sheet, 1901));
    // This row carries no amounts, so the header below still expects 675.00 and 17.50 although
    // five rows are left.
    MakeCurrent(*sheet, "HZ2612170002");
    (void)sheet->OnCommandId(0, 1903);
    // A double click: the second press meets the first in flight.
    (void)sheet->OnCommandId(0, 1901);
    // The sheet is busy as soon as the first press returns, before any message is pumped, and that
    // is what turns the second press away.
    EXPECT_TRUE(sheet->IsBusy());
    EXPECT_FALSE(Enabled(*sheet, 1901));
    (void)sheet->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertRZHandOver"));
    // After the insert the sheet has to show its rows as saved ones. Waiting for the post alone
    // would look at the grid too early.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return sheet->RowsAreSaved() && Rows(*sheet) == 5; }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/insertRZHandOver").size(), 1U);
    // Fresh rows name their waybill only, numbered in the sheet's order.
    const SentItems sent = RelationsSentTo("/api/insertRZHandOver");
    // Numbering runs without a gap over the rows that are left: waybill 61003 goes out as 2
    // because the second row was removed. There is no id field, since the service has yet to give
    // the relations theirs.
    const SentItems expected = {{"shipping_order_id=61001", "iseq=1"},
                                {"shipping_order_id=61003", "iseq=2"},
                                {"shipping_order_id=61004", "iseq=3"},
                                {"shipping_order_id=61007", "iseq=4"},
                                {"shipping_order_id=61010", "iseq=5"}};
    EXPECT_EQ(sent, expected);
    const SentItems header = ItemsSentTo("/api/insertRZHandOver");
    ASSERT_EQ(header.size(), 1U);
    // Whole fields are compared, so "id=" matches only an id that is sent empty, which is how a
    // new sheet goes out.
    for (const char* field : {"amount=675.00", "total_rebate=17.50", "approver=zhangkj", "id="})
        EXPECT_NE(std::find(header[0].begin(), header[0].end(), field), header[0].end()) << field;
    // Stored, and from now on the sheet's own: its saved rows, and 交账 for its clerk.
    const std::string id = Value(*sheet, "id");
    // The id comes from the service's reply and is the one the submission below must name.
    EXPECT_EQ(id, "7301");
    EXPECT_EQ(Lines(id).size(), 5U);
    EXPECT_EQ(sheet->m_editNew, 0);
    EXPECT_TRUE(Enabled(*sheet, 1667));
    (void)sheet->OnCommandId(0, 1667);
    ASSERT_TRUE(AwaitPost("/api/submitRZHandOver"));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Value(*sheet, "hand_over_state") == "waiting"; }, 10000));
    EXPECT_EQ(ItemsSentTo("/api/submitRZHandOver"), (SentItems{{"department_id=7", "id=7301"}}));
    // Once submitted, the clerk can take the sheet back but not close it, because the receiver is
    // another user.
    EXPECT_FALSE(Enabled(*sheet, 1667));
    EXPECT_TRUE(Enabled(*sheet, 1650));
    EXPECT_FALSE(Enabled(*sheet, 1357));
    // The window is taken down while the dialog object still exists; the unique_ptr frees the
    // object afterwards.
    sheet->DestroyWindow();
}

// An update carries the complete set of relations, so a row that is not in it is dropped by the
// service. Rows that stay must keep the relation ids they were stored with.
TEST_F(HandOverTest, ASavedSheetSendsOnlyItsOwnRelationIdsAndItsWholeSetEvenWhenEmpty)
{
    auto sheet = OpenSheet("7101", 2);
    ASSERT_TRUE(sheet->RowsAreSaved());
    // A saved sheet asks for its waybills by its own id on a separate path, not by day and clerk
    // as a new one does.
    EXPECT_NE(fake.CallsTo(CHandOverDlg::kSheetWaybillPath).back().json.find(R"("hand_over_id":"7101")"),
              std::string::npos);
    EXPECT_EQ(Value(*sheet, "amount"), "870.00");
    // Nothing has changed yet, so there is nothing to save.
    EXPECT_FALSE(Enabled(*sheet, 1901));
    // Removing a row is a change that can be saved; the other row keeps its relation id.
    MakeCurrent(*sheet, "HZ2612170009");
    (void)sheet->OnCommandId(0, 1903);
    // The removed waybill carried 400.00: 870.00 - 400.00 = 470.00.
    EXPECT_EQ(Value(*sheet, "amount"), "470.00");
    ASSERT_TRUE(Enabled(*sheet, 1901));
    (void)sheet->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateRZHandOver"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !sheet->IsBusy() && Rows(*sheet) == 1; }, 10000));
    // The row that stays keeps relation id 7202 but moves up to number 1.
    EXPECT_EQ(RelationsSentTo("/api/updateRZHandOver"),
              (SentItems{{"id=7202", "shipping_order_id=61011", "iseq=1"}}));
    EXPECT_EQ(Lines("7101"), (std::vector<FakeRecordStore::Record>{
                                 {{"id", "7202"}, {"shipping_order_id", "61011"}, {"iseq", "1"}}}));
    // The last row goes: the update still names the set, now empty, and the service keeps none.
    MakeCurrent(*sheet, "HZ2612170011");
    (void)sheet->OnCommandId(0, 1903);
    EXPECT_EQ(Value(*sheet, "amount"), "0.00");
    (void)sheet->OnCommandId(0, 1901);
    // The second update is waited for by its count, as the first one would already satisfy a wait
    // for a single post.
    ASSERT_TRUE(AwaitPost("/api/updateRZHandOver", 2));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !sheet->IsBusy(); }, 10000));
    // An empty list is right only because a request without the node would have come back as the
    // marker row.
    EXPECT_EQ(RelationsSentTo("/api/updateRZHandOver"), SentItems{});
    EXPECT_TRUE(Lines("7101").empty());
    EXPECT_EQ(ItemsSentTo("/api/updateRZHandOver")[0].front(), "id=7101");
    sheet->DestroyWindow();
}

// Checks the fake service itself, without a dialog, so that the tests above can rely on it to turn
// wrong relations away. Sending a waybill's id in place of a relation's, for instance, must fail
// here and not pass unnoticed.
TEST(HandOverStandInTest, RelationIdsOfAnotherSheetAndForeignWaybillsAreRefused)
{
    // In the answers, 409 is a relation or waybill that belongs elsewhere, 404 a waybill that is
    // not held, 400 a row that names no waybill, and 0 a booked save.
    const struct {
        const char* label;
        const char* path;
        const char* sheet;
        const char* relation;
        const char* waybill;
        const char* code;
    } cases[] = {
        // A waybill's own id sent as a relation id on a new sheet.
        {"waybill id as relation id", "/api/insertRZHandOver", "", "61001", "61001", "409"},
        {"relation of another sheet", "/api/updateRZHandOver", "7101", "7203", "61005", "409"},
        {"own relation, other waybill", "/api/updateRZHandOver", "7101", "7201", "61011", "409"},
        {"waybill on another sheet", "/api/updateRZHandOver", "7101", "", "61006", "409"},
        {"another clerk's waybill", "/api/insertRZHandOver", "", "", "61005", "409"},
        {"a waybill the service does not hold", "/api/insertRZHandOver", "", "", "69999", "404"},
        {"a row without its waybill", "/api/updateRZHandOver", "7101", "", "", "400"},
        {"own relation", "/api/updateRZHandOver", "7101", "7201", "61009", "0"},
        {"fresh waybill", "/api/insertRZHandOver", "", "", "61001", "0"},
    };
    FakeService fake;
    for (const auto& c : cases) {
        // A booked case changes the store, so each case starts from a reset one; the counts of two
        // lines, one line and six sheets below rest on this.
        ResetWaybillMoneyChain(fake.RecordStore());
        CAPPParamItem params;
        CAPPParamItem* item = params.AddArray("items")->AddObject("item");
        item->AddChild("id", c.sheet);
        item->AddChild("approver", "zhangkj");
        CAPPParamItem* relation = item->AddArray(CHandOverDlg::kGrid)->AddObject("item");
        // An empty relation id leaves the field out, as a fresh row does. The waybill field is
        // always sent, even when empty, which is what the 400 case needs.
        if (*c.relation != '\0')
            relation->AddChild("id", c.relation);
        relation->AddChild("shipping_order_id", c.waybill);
        FakeCall call;
        call.path = c.path;
        CAPPParamItem reply;
        const std::string answer = WaybillMoneyChainAnswer(fake, call, params);
        ASSERT_TRUE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()))) << c.label;
        EXPECT_EQ(reply.GetChildValue("code"), c.code) << c.label;
        // A refused save changes no sheet and no sheet's waybills.
        if (std::string(c.code) != "0") {
            EXPECT_EQ(WaybillMoneySheetLines(fake.RecordStore(), "7101").size(), 2U) << c.label;
            EXPECT_EQ(WaybillMoneySheetLines(fake.RecordStore(), "7102").size(), 1U) << c.label;
            EXPECT_EQ(fake.RecordStore().Query(kWaybillMoneySheetRecords, {}).size(), 6U) << c.label;
        }
    }
}

TEST_F(HandOverTest, TheSheetsActionsFollowItsStateAsTheServiceReturnsIt)
{
    // 7102 waits for this user as its receiver: 结账 sends the department and id only.
    {
        // The user is this sheet's receiver but not its clerk, so closing is offered while taking
        // back and invalidating are not. The two presses in a row must end in one request.
        auto sheet = OpenSheet("7102", 1);
        EXPECT_TRUE(Enabled(*sheet, 1357));
        EXPECT_FALSE(Enabled(*sheet, 1650));
        EXPECT_FALSE(Enabled(*sheet, 1937));
        (void)sheet->OnCommandId(0, 1357);
        (void)sheet->OnCommandId(0, 1357);
        ASSERT_TRUE(AwaitPost("/api/closeRZHandOver"));
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return Value(*sheet, "hand_over_state") == "done"; }, 10000));
        EXPECT_EQ(fake.CallsTo("/api/closeRZHandOver").size(), 1U);
        EXPECT_EQ(ItemsSentTo("/api/closeRZHandOver"), (SentItems{{"department_id=7", "id=7102"}}));
        // A closed sheet takes no further action. The check of 1998 after the loop shows that the
        // buttons have not simply all gone dead.
        for (int id : {1357, 1938, 1667, 1650, 1937, 1903})
            EXPECT_FALSE(Enabled(*sheet, id)) << id;
        EXPECT_TRUE(Enabled(*sheet, 1998));
        sheet->DestroyWindow();
    }
    // 7103 is the clerk's own and waits for another receiver.
    {
        // Here the roles are turned round: the clerk may take the sheet back but may not close it.
        // Back in draft, it can be submitted or invalidated again.
        auto sheet = OpenSheet("7103", 1);
        EXPECT_FALSE(Enabled(*sheet, 1357));
        EXPECT_TRUE(Enabled(*sheet, 1650));
        (void)sheet->OnCommandId(0, 1650);
        ASSERT_TRUE(AwaitPost("/api/unsubmitRZHandOver"));
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return Value(*sheet, "hand_over_state") == "draft"; }, 10000));
        EXPECT_TRUE(Enabled(*sheet, 1667));
        // The answer is set before the command, because the command puts its question in a box
        // that holds up the call until it is answered.
        AnswerQuestion(true);
        (void)sheet->OnCommandId(0, 1937);
        ASSERT_TRUE(AwaitPost("/api/invalidRZHandOver"));
        // Invalidating is shown by a flag of its own on the record, separate from the hand-over
        // state.
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return sheet->m_record.GetValue("is_invalid") == "1"; }, 10000));
        EXPECT_EQ(questions, (std::vector<std::string>{"您确认要作废该条记录吗？"}));
        for (int id : {1357, 1938, 1667, 1650, 1937, 1903})
            EXPECT_FALSE(Enabled(*sheet, id)) << id;
        sheet->DestroyWindow();
    }
}

// On a new sheet the setting decides which waybills are gathered. On a saved sheet the rows are
// its stored relations, and gathering again would replace them.
TEST_F(HandOverTest, OnlyPrepayQueriesANewSheetAgainAndOnASavedSheetOnlyStoresTheSetting)
{
    auto fresh = OpenSheet(nullptr, 6);
    CControlItem* box = fresh->FindItem("only_prepay");
    ASSERT_NE(box, nullptr);
    box->SetValue("1");
    // The test reports the change itself after setting the value, and the sheet answers it with a
    // new query.
    fresh->OnItemModified(0, box->id);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Rows(*fresh) == 3; }, 10000));
    EXPECT_NE(fake.CallsTo(CHandOverDlg::kWaybillPath).back().json.find(R"("only_prepay":"1")"),
              std::string::npos);
    // Three rows went, but the total stays: the three that are left hold the 120.00, 225.00 and
    // 330.00 that make up 675.00.
    EXPECT_EQ(Value(*fresh, "amount"), "675.00");
    fresh->DestroyWindow();

    auto saved = OpenSheet("7101", 2);
    // Taken after the saved sheet has opened, so that any later query for new waybills would raise
    // the count.
    const size_t asked = fake.CallsTo(CHandOverDlg::kWaybillPath).size();
    box = saved->FindItem("only_prepay");
    box->SetValue("0");
    saved->OnItemModified(0, box->id);
    // Gives a query that should not happen the time to go out before the calls are counted.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo(CHandOverDlg::kWaybillPath).size(), asked);
    EXPECT_EQ(Rows(*saved), 2);
    EXPECT_TRUE(saved->RowsAreSaved());
    saved->DestroyWindow();
}

// A sheet cut off at the cap shows just part of the clerk's waybills, so it may be looked at but
// never saved.
TEST_F(HandOverTest, AtTheRowCapTheTotalsStillRunWithAWarningAndTheSheetIsNotSaved)
{
    AddTodaysPrepaidWaybills(fake.RecordStore(), 4100, "1.00");
    // Queued before the sheet opens, since the warning comes up while the rows are still loading.
    CatchWarnings(1);
    auto sheet = OpenSheet(nullptr, 4000);
    // The sheet pages through all 4,100 waybills, forty at a time: a loaded machine takes a while.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return sheet->IsCapped(); }, 60000));
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], kHandOverCappedText);
    // The 4000 rows shown: the six samples (675.00) and 3994 at one yuan each.
    EXPECT_EQ(Value(*sheet, "amount"), "4669.00");
    // With a receiver chosen, a missing receiver can no longer be the reason why the save stays
    // off.
    ChooseReceiver(*sheet, "zhangkj");
    EXPECT_FALSE(Enabled(*sheet, 1901));
    (void)sheet->OnCommandId(0, 1901);
    // Lets anything the press may have started finish, so that the empty call list below means
    // something.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertRZHandOver").empty());
    sheet->DestroyWindow();
}

// One way a booking can go: the reply arrives or is spoilt by a fault, with or without a second
// press while the first is under way.
struct FaultCase {
    const char* label;
    std::optional<FakeFault> fault; // none: the service answers
    bool secondClick;
};

// Shared by the three tests below. In every case the request itself is booked by the service; a
// fault spoils only what comes back, so sending again would book twice.
const FaultCase kFaultCases[] = {
    {"double click", std::nullopt, true},
    {"time-out", FakeFault::GatewayPage, false},
    {"malformed reply", FakeFault::Malformed, false},
    {"reply lost after booking", FakeFault::CutConnection, false},
};

// When the reply to an insert is spoilt, the sheet does not know whether it was stored and has no
// id to ask by. It has to warn and keep its save off for good instead of trying again.
TEST_F(HandOverTest, ASheetsSaveIsBookedOnceWhateverBecomesOfTheReply)
{
    for (const FaultCase& c : kFaultCases) {
        ResetWaybillMoneyChain(fake.RecordStore());
        fake.ClearFailures();
        if (c.fault)
            fake.FailPath("/api/insertRZHandOver", *c.fault, 1);
        // The fake keeps its calls over all cases, so each case counts from where the last one
        // ended.
        const size_t before = fake.CallsTo("/api/insertRZHandOver").size();
        auto sheet = OpenSheet(nullptr, 6);
        ChooseReceiver(*sheet, "zhangkj");
        CatchWarnings(3);
        (void)sheet->OnCommandId(0, 1901);
        if (c.secondClick) {
            EXPECT_TRUE(sheet->IsBusy()) << c.label;
            (void)sheet->OnCommandId(0, 1901);
        }
        ASSERT_TRUE(AwaitPost("/api/insertRZHandOver", before + 1)) << c.label;
        // A clean reply shows itself by the new id, a spoilt one by a warning; waiting for the
        // wrong one would run into the time limit.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return c.fault ? !warnings.empty() : !Value(*sheet, "id").empty(); }, 10000))
            << c.label;
        // Pressed again after the outcome: nothing more goes.
        (void)sheet->OnCommandId(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/insertRZHandOver").size(), before + 1) << c.label;
        // The six sheets of the reset store and the new one. An eighth would mean that the save
        // was booked twice.
        EXPECT_EQ(fake.RecordStore().Query(kWaybillMoneySheetRecords, {}).size(), 7U) << c.label;
        if (c.fault) {
            EXPECT_FALSE(Enabled(*sheet, 1901)) << c.label;
            EXPECT_NE(std::find(warnings.begin(), warnings.end(), kHandOverInsertUnknownText), warnings.end())
                << c.label;
        }
        // The wait above ends at the first warning, so one left over from this case would end the
        // next wait too early.
        warnings.clear();
        sheet->DestroyWindow();
    }
}

// Closing differs from inserting in that the sheet has an id: after a spoilt reply it can be read
// again, and the stored state settles what happened.
TEST_F(HandOverTest, TheSheetsOwnClosingIsBookedOnceAndAnUnknownOutcomeIsReadAgain)
{
    for (const FaultCase& c : kFaultCases) {
        ResetWaybillMoneyChain(fake.RecordStore());
        fake.ClearFailures();
        if (c.fault)
            fake.FailPath("/api/closeRZHandOver", *c.fault, 1);
        const size_t before = fake.CallsTo("/api/closeRZHandOver").size();
        auto sheet = OpenSheet("7102", 1);
        // Counted after the sheet has opened, so that its own loading is not taken for the reading
        // that must follow a fault.
        const size_t read = fake.CallsTo("/api/queryRZHandOver").size();
        ASSERT_TRUE(Enabled(*sheet, 1357)) << c.label;
        CatchWarnings(2);
        (void)sheet->OnCommandId(0, 1357);
        if (c.secondClick) {
            EXPECT_TRUE(sheet->IsBusy()) << c.label;
            EXPECT_FALSE(Enabled(*sheet, 1357)) << c.label;
            (void)sheet->OnCommandId(0, 1357);
        }
        ASSERT_TRUE(AwaitPost("/api/closeRZHandOver", before + 1)) << c.label;
        // Whatever the reply was, the sheet ends up showing what the service holds: closed.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return !sheet->IsBusy() && Value(*sheet, "hand_over_state") == "done"; }, 10000))
            << c.label;
        platform::test::ClearModalScript();
        if (c.fault) {
            EXPECT_GT(fake.CallsTo("/api/queryRZHandOver").size(), read) << c.label;
        }
        EXPECT_FALSE(Enabled(*sheet, 1357)) << c.label;
        (void)sheet->OnCommandId(0, 1357);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/closeRZHandOver").size(), before + 1) << c.label;
        // The store is asked as well, since the sheet's display alone would not prove that the
        // closing was booked.
        EXPECT_EQ(HeldState("7102"), "done") << c.label;
        warnings.clear();
        sheet->DestroyWindow();
    }
}

// The same rule for closing from the records list, which goes through the write-off form and then
// has to show the stored state.
TEST_F(HandOverTest, AClosingIsBookedOnceWhateverBecomesOfTheReply)
{
    for (const FaultCase& c : kFaultCases) {
        ResetWaybillMoneyChain(fake.RecordStore());
        fake.ClearFailures();
        if (c.fault)
            fake.FailPath("/api/closeRZHandOver", *c.fault, 1);
        const size_t before = fake.CallsTo("/api/closeRZHandOver").size();
        // Counted before the list opens. Its first loading makes one query, so after a fault there
        // must be more than listed + 1.
        const size_t listed = fake.CallsTo("/api/queryRZHandOver").size();
        auto list = OpenRecords();
        MakeCurrent(*list, "JZ2612270002");
        ASSERT_TRUE(Enabled(*list, 1357)) << c.label;
        // The write-off form: a voucher typed, OK.
        platform::test::PushModalAction([](HWND window) {
            // The cast is not checked, so the write-off form has to be the first modal window that
            // comes up after the command.
            auto& form = *static_cast<CSelectAccountSetAndVerificationInfoDlg*>(CWnd::FromHandle(window));
            form.FindItem("accounting_voucher")->window->SetWindowText("JZ-2026-1229");
            platform::test::ProcessEvents();
            form.OnCommandId(0, 1911);
        });
        // Queued after the form's action, because modal windows use up the answers in the order
        // they were pushed: the form first, then any warnings.
        CatchWarnings(2);
        (void)list->OnCommandId(0, 1357);
        if (c.secondClick) {
            EXPECT_TRUE(list->IsBusy()) << c.label;
            EXPECT_FALSE(Enabled(*list, 1357)) << c.label;
            (void)list->OnCommandId(0, 1357);
        }
        ASSERT_TRUE(AwaitPost("/api/closeRZHandOver", before + 1)) << c.label;
        // Busy ends only when the closing and any reading after it are done, so the row is looked
        // up again after that.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !list->IsBusy(); }, 20000)) << c.label;
        platform::test::ClearModalScript();
        // Whatever the reply was, the list shows the sheet closed and offers 结账 no more.
        MakeCurrent(*list, "JZ2612270002");
        EXPECT_FALSE(Enabled(*list, 1357)) << c.label;
        (void)list->OnCommandId(0, 1357);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/closeRZHandOver").size(), before + 1) << c.label;
        EXPECT_EQ(HeldState("7102"), "done") << c.label;
        if (c.fault) {
            EXPECT_GT(fake.CallsTo("/api/queryRZHandOver").size(), listed + 1) << c.label;
        }
        const SentItems sent = ItemsSentTo("/api/closeRZHandOver");
        ASSERT_EQ(sent.size(), 1U) << c.label;
        // The list sends nine fields, where the sheet's own closing sends just the department and
        // the id. The size is asserted because the checks below index them.
        ASSERT_EQ(sent[0].size(), 9U) << c.label;
        const std::vector<std::string> names = {"department_id",
                                                "id",
                                                "accounting_voucher",
                                                "is_prepay_closed",
                                                "prepay_closed_remark",
                                                "remark",
                                                "account_set_id",
                                                "prepay_closed_date",
                                                "op_time"};
        // Compares the part before the equals sign, so both the names and their order are fixed
        // while most values are left open.
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(sent[0][i].substr(0, sent[0][i].find('=')), names[i]) << c.label;
        EXPECT_EQ(sent[0][2], "accounting_voucher=JZ-2026-1229");
        // The chosen date goes twice.
        EXPECT_EQ(sent[0][7].substr(sent[0][7].find('=')), sent[0][8].substr(sent[0][8].find('=')));
        warnings.clear();
        list->DestroyWindow();
    }
}

} // namespace
