// The claim editor on the fake service: a new claim starts with its type's fee items (but not
// from an incomplete set), line amounts and the claim amount follow price and quantity, the
// save tree numbers the lines it sends and refuses a line with an amount but no fee, a saved
// line edited to zero goes as zero, one save at a time and an insert whose reply was lost is
// never sent again, a locked claim offers no change, and deleting lines.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/claims/ClaimCreators.h"
#include "Tavo/finance/claims/RZExpenseDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceClaimChain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Walks the item tree and makes the windows the editor needs: combos by the page's own maker, the
// rest by the list test's maker. Children are made before their parent.
void CreateClaimEditorControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "combo") {
        CreatePageControls(item, dialog, mode);
        return;
    }
    // A list is not descended into, since it is made as one control. An item that already has a
    // window is not walked again.
    if (item.type != "list" && item.GetChildCount() > 0 && !item.window) {
        for (CControlItem* child : item.GetChildren())
            CreateClaimEditorControls(*child, dialog, mode);
        // These types are mere frames and get no window here. Another kind of parent goes on to be
        // made itself, after its children.
        if (item.type == "container" || item.type == "table" || item.type == "group")
            return;
    }
    CreateListTestControls(item, dialog, mode);
}

// A field of the claim (or line) the store holds; "(none)" when it holds none.
std::string ClaimEditorStoredField(FakeService& fake, const StoreTable& table, const char* id,
                                   const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    // A record without the field gives an empty text and a missing record gives "(none)", so a
    // failed comparison tells the two apart.
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

// The claims entered since the day began: the store numbers them from 9601 on.
size_t ClaimEditorClaimsEntered(FakeService& fake)
{
    size_t entered = 0;
    // The sample claims have lower numbers, such as 9501, and add 0; the first claim a test
    // enters, 9601, adds 1.
    for (const auto& claim : fake.RecordStore().Query(kClaimRecords, {}))
        entered += std::atoi(claim.at("id").c_str()) >= 9601 ? 1 : 0;
    return entered;
}

// In C++20 a u8 literal is made of char8_t, which std::string does not take. The bytes are copied
// unchanged, so the result is UTF-8; the pointer must not be null.
std::string ClaimU8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class ClaimEditorTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        // Loads the definitions once for the process as long as the fee line table is there, and
        // starts from an empty container otherwise.
        if (theTableContainer.FindUITable("ui_table_rz_expense_item") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        // Set after the base set-up, so this maker is the one in force when a test creates its
        // editor.
        testWindows.makeControls = &CreateClaimEditorControls;
        for (const char* right : {"fee_item_insert", "fee_item_update", "fee_item_delete"})
            session.Grant(right);
    }
    void TearDown() override
    {
        // Drops warning actions that no box has used, so they cannot answer a box in the next
        // test.
        platform::test::ClearModalScript();
        ListPageSampleTest::TearDown();
    }
    // A new claim of the travel type, or the stored claim of that id, with its lines in.
    std::unique_ptr<CRZExpenseDlg> OpenClaim(const char* id, size_t lines)
    {
        auto editor = std::make_unique<CRZExpenseDlg>(&host);
        editor->SetDialogSize(1000, 640);
        if (id == nullptr) {
            // The type goes into the record before Create, because the editor asks for the fee
            // items of that type while it opens.
            editor->m_editNew = 1;
            editor->m_record.SetValue("expense_type", "travel");
            editor->m_record.SetValue("expense_type_id", "7301");
            editor->m_record.SetValue("expense_type_name", ClaimU8Text(u8"差旅费").c_str());
        } else {
            editor->SetRecordId(id);
            editor->m_record.SetValue("department_id", "7");
        }
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // Waits for at least this many lines. With 0 the wait ends at once, so a test that expects
        // no lines has to wait for the request itself.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return LineCount(*editor) >= lines; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return editor;
    }
    static CMyListCtrl* Lines(CRZExpenseDlg& editor)
    {
        return ListGridOf(editor.FindItemIn(CRZExpenseDlg::kTable, CRZExpenseDlg::kLineList));
    }
    static size_t LineCount(CRZExpenseDlg& editor)
    {
        // The grid may not exist yet while the editor is opening. A null counts as 0 lines, which
        // lets the wait in OpenClaim poll from the start.
        CMyListCtrl* grid = Lines(editor);
        return grid != nullptr ? static_cast<size_t>(grid->GetItemCount()) : 0;
    }
    // Gives the row id of the first line with that fee name, or 0 when there is none. The id stays
    // good when the line's name is changed later, while a second search by name would fail.
    static int LineRow(CRZExpenseDlg& editor, const char8_t* fee)
    {
        CMyListCtrl* grid = Lines(editor);
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record != nullptr && record->GetValue("fee_name") == ClaimU8Text(fee).c_str())
                return grid->GetRowId(pos);
        return 0;
    }
    // The text typed into the cell, as the grid reports an edit.
    static void TypeCell(CRZExpenseDlg& editor, int rowId, const char* column, const char* text)
    {
        CMyListCtrl* grid = Lines(editor);
        // An ASSERT in a helper leaves the helper and not the calling test, which goes on with the
        // failure recorded.
        ASSERT_NE(grid, nullptr);
        // The change notice carries the column's index, not its name, so the index is looked up
        // first.
        int index = -1;
        for (int n = 0; n < grid->GetColumnCount(); ++n)
            if (const ColumnInfo* info = grid->GetColumn(n); info != nullptr && info->Name() == column)
                index = n;
        ASSERT_GE(index, 0) << column;
        (void)grid->SetItemTextByName(rowId, column, text);
        // Setting the cell's text is half of an edit. The amounts are worked out in the editor's
        // handler, which is called here with the list's id and the packed column and row.
        const CControlItem* list = editor.FindItemIn(CRZExpenseDlg::kTable, CRZExpenseDlg::kLineList);
        editor.OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(index, rowId));
    }
    static std::string Cell(CRZExpenseDlg& editor, int rowId, const char* column)
    {
        return Lines(editor)->GetItemTextByName(rowId, column).str();
    }
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Waits for the nth call to the path, then for the save to finish, then for remaining work.
    // The number counts all calls since the test began, not new ones, and the result tells only
    // whether that number was reached.
    bool Settle(const std::string& path, size_t n, CRZExpenseDlg& editor)
    {
        const bool reached = platform::test::PumpUntil([&] { return fake.CallsTo(path).size() >= n; }, 10000);
        platform::test::PumpUntil([&] { return !editor.IsSaveInFlight(); }, 10000);
        EXPECT_TRUE(WaitUntilDone());
        return reached;
    }
    // The caller must keep the result: SentHeader and FindChild return pointers into this tree,
    // which die with it.
    static std::unique_ptr<CAPPParamItem> Sent(const FakeCall& call)
    {
        auto params = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(params.get(), call.json.c_str(), static_cast<int>(call.json.size()));
        return params;
    }
    static const CAPPParamItem* SentHeader(const CAPPParamItem& params)
    {
        const CAPPParamItem* items = params.FindChild("items");
        // The claim is the first entry of items, with its lines as a child list. Null when the
        // request carried no entry.
        return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    }
    // Must be called before the step that warns, once for each warning expected, because the box
    // blocks the code that opened it.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }
    std::vector<std::string> warnings;
};

TEST_F(ClaimEditorTest, ANewClaimStartsWithItsTypesFeeItemsWithoutTheirKeys)
{
    auto editor = OpenClaim(nullptr, 3);
    ASSERT_EQ(LineCount(*editor), 3U);
    // The fee items are asked for by both the type and its id, as OpenClaim put them into the
    // record.
    const auto asked = Sent(fake.CallsTo("/api/queryFeeItem").back());
    EXPECT_EQ(asked->GetChildValue("expense_type"), "travel");
    EXPECT_EQ(asked->GetChildValue("expense_type_id"), "7301");
    CMyListCtrl* grid = Lines(*editor);
    // The key of a fee item must not become the key of a line: a line with an id counts as stored
    // and would be treated as such on saving and deleting.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        EXPECT_TRUE(grid->GetItemData(grid->GetRowId(pos))->GetValue("id").IsEmpty());
    EXPECT_EQ(Cell(*editor, LineRow(*editor, u8"住宿费"), "price"), "350");
    EXPECT_EQ(editor->m_record.GetValue("approve_state"), "0");
}

TEST_F(ClaimEditorTest, AnIncompleteSetOfFeeItemsFillsNoLines)
{
    // Forty fee items fill a whole chunk: the reply is not the last, so nothing is pre-filled.
    fake.ServePath("/api/queryFeeItem", [](const CAPPParamItem&) {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        // Forty rows starting at offset 0 make a full chunk, so more could follow. Filling in part
        // of the set would look like the whole of it.
        for (int n = 0; n < 40; ++n) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", std::to_string(9000 + n));
            item->AddChild("fee_name", "fee" + std::to_string(n));
        }
        reply.AddChild("offset", "0");
        reply.AddChild("rows", "40");
        return reply.ToJson();
    });
    // Asking for 0 lines returns without waiting for any, so the request is awaited below, and
    // then the end of the work its reply starts.
    auto editor = OpenClaim(nullptr, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFeeItem").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(LineCount(*editor), 0U);
}

TEST_F(ClaimEditorTest, LineAmountsAndTheClaimAmountFollowPriceAndQuantity)
{
    auto editor = OpenClaim(nullptr, 3);
    const int train = LineRow(*editor, u8"高铁票");
    TypeCell(*editor, train, "price", "12.5");
    TypeCell(*editor, train, "quantity", "3");
    // 12.5 x 3 = 37.5, worked out from the two cells just typed.
    EXPECT_EQ(Cell(*editor, train, "amount"), "37.5");
    const int taxi = LineRow(*editor, u8"市内交通费");
    TypeCell(*editor, taxi, "quantity", "2");
    // The price of 30 came with the fee item, so a quantity of 2 is enough for 60. The claim
    // amount is then 37.5 + 60 = 97.5, as the hotel line has no quantity yet.
    EXPECT_EQ(Cell(*editor, taxi, "amount"), "60");
    EXPECT_EQ(editor->GetItemValue(CRZExpenseDlg::kTable, "amount"), "97.5");
    // A product too large to keep leaves the amount empty, with a warning.
    CatchWarning();
    TypeCell(*editor, taxi, "price", "99999999999");
    // The product is near 10^22, while a signed 64-bit number ends near 9.2 x 10^18. The cell must
    // be emptied, not left at the earlier 60.
    TypeCell(*editor, taxi, "quantity", "99999999999");
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "金额或数量过大，无法计算！");
    EXPECT_EQ(Cell(*editor, taxi, "amount"), "");
}

TEST_F(ClaimEditorTest, TheSaveSendsTheLinesWithAmountsNumberedAndTheirTotal)
{
    auto editor = OpenClaim(nullptr, 3);
    TypeCell(*editor, LineRow(*editor, u8"高铁票"), "quantity", "2");
    TypeCell(*editor, LineRow(*editor, u8"市内交通费"), "quantity", "3");
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(Settle("/api/v1/insertExpense", 1, *editor));
    const auto sent = Sent(fake.CallsTo("/api/v1/insertExpense").back());
    const CAPPParamItem* header = SentHeader(*sent);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetChildValue("amount"), "1196");
    EXPECT_EQ(header->GetChildValue("expense_type"), "travel");
    EXPECT_EQ(header->GetChildValue("expense_type_id"), "7301");
    const CAPPParamItem* lines = header->FindChild("RZ_EXPENSE_ITEM");
    ASSERT_NE(lines, nullptr);
    // The hotel line has no amount and is left out of the request, although it stays in the grid.
    ASSERT_EQ(lines->children.size(), 2U);
    EXPECT_EQ(lines->children[0]->GetChildValue("fee_name"), ClaimU8Text(u8"高铁票"));
    EXPECT_EQ(lines->children[0]->GetChildValue("iseq"), "1");
    EXPECT_EQ(lines->children[0]->GetChildValue("amount"), "1106");
    EXPECT_EQ(lines->children[1]->GetChildValue("fee_name"), ClaimU8Text(u8"市内交通费"));
    // Numbers run over the lines sent, not over the grid: the taxi line is third on the screen but
    // goes as 2.
    EXPECT_EQ(lines->children[1]->GetChildValue("iseq"), "2");
    EXPECT_TRUE(lines->children[1]->GetChildValue("id").empty());
    // The stored claim agrees with what was sent, and its lines are read back.
    EXPECT_EQ(ClaimEditorStoredField(fake, kClaimRecords, "9601", "amount"), "1196");
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/queryExpenseItem").empty(); }, 10000));
    // The number 9601 came from the service's reply, so the editor has taken over the key of the
    // claim it has just inserted.
    EXPECT_EQ(Sent(fake.CallsTo("/api/v1/queryExpenseItem").back())->GetChildValue("expense_id"), "9601");
}

TEST_F(ClaimEditorTest, AClaimWithoutLinesSendsNoLineList)
{
    // The three lines are filled in but no quantity is typed, so none has an amount.
    auto editor = OpenClaim(nullptr, 3);
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(Settle("/api/v1/insertExpense", 1, *editor));
    const auto sent = Sent(fake.CallsTo("/api/v1/insertExpense").back());
    const CAPPParamItem* header = SentHeader(*sent);
    ASSERT_NE(header, nullptr);
    // The list is absent, not empty. The claim itself is still inserted, with amount "0".
    EXPECT_EQ(header->FindChild("RZ_EXPENSE_ITEM"), nullptr);
    EXPECT_EQ(header->FindChild("RZ_EXPENSE"), nullptr);
    EXPECT_EQ(header->GetChildValue("amount"), "0");
    EXPECT_EQ(ClaimEditorStoredField(fake, kClaimRecords, "9601", "amount"), "0");
}

TEST_F(ClaimEditorTest, ALineWithAnAmountButNoFeeStopsTheSaveNamingItsRow)
{
    auto editor = OpenClaim(nullptr, 3);
    const int taxi = LineRow(*editor, u8"市内交通费");
    TypeCell(*editor, taxi, "amount", "80");
    // The name is cleared on the record behind the row, after the row was looked up by that name.
    Lines(*editor)->GetItemData(taxi)->SetValue("fee_name", "");
    CatchWarning();
    editor->SaveForm(0, 1901);
    ASSERT_EQ(warnings.size(), 1U);
    // The row is counted from 1 as the user sees it: the taxi line at position 2 is named as row
    // 3.
    EXPECT_EQ(warnings[0], "第3行有金额但没有费用名称，请选择费用后再保存！");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/insertExpense").empty());
    // A refused save must not leave the editor marked as saving, or the corrected claim could not
    // be saved afterwards.
    EXPECT_FALSE(editor->IsSaveInFlight());
}

TEST_F(ClaimEditorTest, ASavedLineEditedToZeroIsSentAsZero)
{
    auto editor = OpenClaim("9501", 2);
    // A stored claim opens for reading, so editing has to be switched on before a cell is changed.
    editor->OnModify(0, 1938);
    const int hotel = LineRow(*editor, u8"住宿费");
    TypeCell(*editor, hotel, "quantity", "0");
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(Settle("/api/v1/updateExpense", 1, *editor));
    const auto sent = Sent(fake.CallsTo("/api/v1/updateExpense").back());
    const CAPPParamItem* header = SentHeader(*sent);
    ASSERT_NE(header, nullptr);
    const CAPPParamItem* lines = header->FindChild("RZ_EXPENSE_ITEM");
    ASSERT_NE(lines, nullptr);
    // Both lines are sent. A new line without an amount is left out, but leaving out a stored one
    // would not tell the service that its amount has changed.
    ASSERT_EQ(lines->children.size(), 2U);
    EXPECT_EQ(lines->children[1]->GetChildValue("id"), "9702");
    EXPECT_EQ(lines->children[1]->GetChildValue("amount"), "0");
    // The train line's 1106 and the hotel line's 0 remain, in the request and in the stored claim
    // alike.
    EXPECT_EQ(header->GetChildValue("amount"), "1106");
    EXPECT_EQ(ClaimEditorStoredField(fake, kClaimRecords, "9501", "amount"), "1106");
}

TEST_F(ClaimEditorTest, ANewClaimIsInsertedOnceHoweverOftenSaveIsPressed)
{
    auto editor = OpenClaim(nullptr, 3);
    TypeCell(*editor, LineRow(*editor, u8"高铁票"), "quantity", "1");
    editor->SaveForm(0, 1901);
    // No events are handled between the two presses, so the second one meets the first save still
    // in flight.
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(Settle("/api/v1/insertExpense", 1, *editor));
    // This press comes after the reply, when the editor already holds the claim's key, so it must
    // not lead to a second insert.
    editor->SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/v1/insertExpense").size(), 1U);
    // Requests and stored claims are counted separately; both must be 1.
    EXPECT_EQ(ClaimEditorClaimsEntered(fake), 1u);
    // Saved: a further save without 修改 is an update of the stored claim, never an insert.
    EXPECT_FALSE(editor->m_editNew);
    EXPECT_EQ(editor->GetItemValue(CRZExpenseDlg::kTable, "id"), "9601");
}

TEST_F(ClaimEditorTest, AnInsertWhoseReplyIsLostIsNeverSentAgain)
{
    // The service keeps its list of calls across both rounds, so the expected number rises by one
    // with each new editor.
    size_t sent = 0;
    for (const FakeFault fault : {FakeFault::CutConnection, FakeFault::Malformed}) {
        auto editor = OpenClaim(nullptr, 3);
        TypeCell(*editor, LineRow(*editor, u8"高铁票"), "quantity", "1");
        fake.FailPath("/api/v1/insertExpense", fault, 1);
        CatchWarning();
        CatchWarning();
        editor->SaveForm(0, 1901);
        ASSERT_TRUE(Settle("/api/v1/insertExpense", ++sent, *editor));
        // After a cut or unreadable reply the editor cannot know whether the claim was stored.
        // Sending it again could enter the same claim twice, so it remembers the doubt and
        // refuses.
        EXPECT_TRUE(editor->IsInsertUnknown());
        EXPECT_FALSE(Enabled(*editor, 1901));
        // Called directly, although the button is disabled, to show that the save itself refuses
        // too.
        editor->SaveForm(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/v1/insertExpense").size(), sent);
        // Two warning actions were queued above. Any left over is dropped, so it cannot answer a
        // box of the next round.
        platform::test::ClearModalScript();
    }
}

TEST_F(ClaimEditorTest, AClaimPastTheClaimantsStatesOrClosedOffersNoChange)
{
    const struct {
        const char* id;
        size_t lines;
        bool locked;
    } cases[] = {{"9502", 1, true}, {"9503", 1, true}, {"9504", 2, true}, {"9505", 1, false}};
    for (const auto& c : cases) {
        auto editor = OpenClaim(c.id, c.lines);
        EXPECT_EQ(Enabled(*editor, 1938), !c.locked) << c.id;
        // Adding a line is disabled at first even in the unlocked claim, because editing has not
        // been switched on.
        EXPECT_FALSE(Enabled(*editor, 1912)) << c.id;
        // 添加 once 修改 has opened an unlocked claim; a locked one stays as it is.
        editor->OnModify(0, 1938);
        editor->UpdateButtons();
        EXPECT_EQ(Enabled(*editor, 1912), !c.locked) << c.id;
        // 删除 goes by the current line besides.
        Lines(*editor)->SetCurSel(0);
        // The selection is handled before the buttons are worked out, since deleting needs a
        // current line as well as an unlocked claim.
        platform::test::ProcessEvents();
        editor->UpdateButtons();
        EXPECT_EQ(Enabled(*editor, 1903), !c.locked) << c.id;
    }
}

TEST_F(ClaimEditorTest, ASavedLineIsDeletedByTheServiceAndAnUnsavedOneOnlyLeavesTheGrid)
{
    auto editor = OpenClaim("9501", 2);
    // An unsaved line: gone without a request.
    auto* fresh = new CRZTable;
    // No id is set, and that is what makes this line an unsaved one.
    fresh->SetValue("fee_name", ClaimU8Text(u8"停车费").c_str());
    ASSERT_NE(editor->AddRecordToList(fresh,
                                      editor->FindItemIn(CRZExpenseDlg::kTable, CRZExpenseDlg::kLineList), 2),
              0);
    Lines(*editor)->SetCurSel(2);
    platform::test::ProcessEvents();
    (void)editor->OnCommandId(0, 1903);
    // Checked without waiting: removing an unsaved line is finished when the command returns.
    EXPECT_EQ(LineCount(*editor), 2U);
    EXPECT_TRUE(fake.CallsTo("/api/v1/deleteExpense").empty());
    // A saved line: after the question, to the service; the claim is read again.
    Lines(*editor)->SetCurSel(1);
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    // Counted before the delete, because opening the claim has already read it; the check below
    // needs a read beyond these.
    const size_t reads = fake.CallsTo("/api/v1/queryExpense").size();
    (void)editor->OnCommandId(0, 1903);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/deleteExpense").empty(); }, 10000));
    EXPECT_EQ(Sent(fake.CallsTo("/api/v1/deleteExpense").back())
                  ->FindChild("items")
                  ->children.front()
                  ->GetChildValue("id"),
              "9702");
    EXPECT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo("/api/v1/queryExpense").size() > reads; },
                                          10000));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return LineCount(*editor) == 1; }, 10000));
    // The service has taken the deleted line out of the total as well, which leaves the train
    // line's 1106.
    EXPECT_EQ(ClaimEditorStoredField(fake, kClaimRecords, "9501", "amount"), "1106");
}

} // namespace

namespace
{

TEST_F(ClaimEditorTest, ADispatchExpenseFromTheTypePickerShowsTheDispatchGridAndOneOpenedByIdDoesNot)
{
    // Built by hand, because OpenClaim would set the travel type. The type and the bill type must
    // be in the record before Create, which lays out the grids.
    auto fromPicker = std::make_unique<CRZExpenseDlg>(&host);
    fromPicker->SetDialogSize(1000, 720);
    fromPicker->m_editNew = 1;
    fromPicker->m_record.SetValue("expense_type", "3");
    fromPicker->m_record.SetValue("bill_type", "tms_dispatch");
    ASSERT_TRUE(fromPicker->Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(fromPicker->HasDispatchGrid());
    const CControlItem* orders = fromPicker->FindItemIn(CRZExpenseDlg::kTable, CRZExpenseDlg::kDispatchList);
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->table_name, "RZ_TMS_DISPATCH");
    EXPECT_GT(orders->value_rc.Height(), 0);
    const CControlItem* lines = fromPicker->FindItemIn(CRZExpenseDlg::kTable, CRZExpenseDlg::kLineList);
    // The two grids share the table's area, so a change to the height of one must move the other
    // and keep these 32 units between them.
    ASSERT_NE(lines, nullptr);
    // The lines above, the dispatch orders below, one caption strip between them.
    EXPECT_EQ(orders->value_rc.top - lines->value_rc.bottom, 32);

    auto byId = OpenClaim("9503", 1);
    EXPECT_FALSE(byId->HasDispatchGrid());
    const CControlItem* hidden = byId->FindItemIn(CRZExpenseDlg::kTable, CRZExpenseDlg::kDispatchList);
    // The item is still there without the grid, with a height of 0, so code that looks it up must
    // not take its presence for a visible grid.
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->value_rc.Height(), 0);
}

} // namespace

namespace
{

TEST_F(ClaimEditorTest, AnOpenerNamingOnlyTheClaimsIdGetsTheStoredClaimWithItsLines)
{
    // As the approvals open a claim: by class name, with the claim's id alone.
    RegisterClaimCreators();
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 1000;
    args.height = 700;
    args.SetField("id", "9507");
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZExpenseDlg", args);
    // The cast proves which class the name produced. The unique_ptr above remains the owner, and
    // claim is a second view of the same object.
    auto* claim = dynamic_cast<CRZExpenseDlg*>(dialog.get());
    ASSERT_NE(claim, nullptr);
    // The factory builds the object and fills in its arguments; the window is made here, and that
    // starts the reading of the claim.
    ASSERT_TRUE(claim->Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return LineCount(*claim) == 1; }, 10000));
    EXPECT_EQ(Sent(fake.CallsTo("/api/v1/queryExpense").back())->GetChildValue("id"), "9507");
    EXPECT_EQ(claim->GetItemValue(CRZExpenseDlg::kTable, "title"), ClaimU8Text(u8"沪宁高速").c_str());
    EXPECT_FALSE(claim->HasDispatchGrid());
    // Approved: nothing in it may change.
    EXPECT_FALSE(Enabled(*claim, 1938));
    claim->DestroyWindow();
}

} // namespace

namespace
{

// The fee chooser as the seam hands it over: on 确定 the ticked fees go into the opener's tree.
class CClaimFeeChooserFake : public CMyDialog
{
  public:
    // Notes the type asked for as soon as it is made, so the test sees the request even if the
    // dialog is never run. The template goes with a null parent, as no window is created.
    CClaimFeeChooserFake(const DialogOpenArgs& args, std::vector<std::string>& askedTypes)
        : CMyDialog(CRZBaseDlg::kEmptyTemplate, nullptr), m_tree(args.resultTree)
    {
        askedTypes.push_back(args.GetField("expense_type").str());
    }
    INT_PTR DoModal() override
    {
        // An opener that passes no tree has nowhere to receive fees, so the answer is a cancel.
        if (m_tree == nullptr)
            return IDCANCEL;
        const struct {
            const char8_t* fee;
            const char* price;
            // The middle fee has no name and must be dropped by the editor: three are handed over
            // and two join the lines.
            const char8_t* unit;
        } fees[] = {{u8"停车费", "15", u8"次"}, {u8"", "9", u8"次"}, {u8"洗车费", "40", u8"次"}};
        for (const auto& fee : fees) {
            CAPPParamItem* item = m_tree->AddObject("item");
            // All three carry the fee item's key, which the editor must not keep as the key of a
            // line.
            item->AddChild("id", "9950");
            item->AddChild("fee_name", ClaimU8Text(fee.fee));
            item->AddChild("price", fee.price);
            item->AddChild("unit", ClaimU8Text(fee.unit));
        }
        return IDOK;
    }
    // Belongs to the opener, and must stay alive until DoModal has filled it.
    CAPPParamItem* m_tree;
};

TEST_F(ClaimEditorTest, FeesChosenForTheClaimsTypeJoinTheLinesAtTheCurrentRow)
{
    // The creator holds this local by reference, so it must be unregistered before the test ends.
    std::vector<std::string> askedTypes;
    RegisterDialogCreator("CFleetAddFeeItemDlg", [&askedTypes](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(std::make_unique<CClaimFeeChooserFake>(args, askedTypes));
    });
    auto editor = OpenClaim(nullptr, 3);
    Lines(*editor)->SetCurSel(1);
    platform::test::ProcessEvents();
    (void)editor->OnCommandId(0, 1912);
    // Done before the first ASSERT of the test body, which could otherwise leave early with the
    // creator still pointing at askedTypes.
    RegisterDialogCreator("CFleetAddFeeItemDlg", {});
    ASSERT_EQ(askedTypes.size(), 1U);
    EXPECT_EQ(askedTypes[0], "travel");
    // The two named fees, before the current line, without the fee item's key.
    ASSERT_EQ(LineCount(*editor), 5U);
    CMyListCtrl* grid = Lines(*editor);
    // Reads by position, because the order of the lines is what matters here: the current hotel
    // line moves from position 1 to 3 as the two fees go in before it.
    const auto feeAt = [grid](int pos) {
        return std::string(grid->GetItemData(grid->GetRowId(pos))->GetValue("fee_name").str());
    };
    EXPECT_EQ(feeAt(0), ClaimU8Text(u8"高铁票"));
    EXPECT_EQ(feeAt(1), ClaimU8Text(u8"停车费"));
    EXPECT_EQ(feeAt(2), ClaimU8Text(u8"洗车费"));
    EXPECT_EQ(feeAt(3), ClaimU8Text(u8"住宿费"));
    EXPECT_TRUE(grid->GetItemData(grid->GetRowId(1))->GetValue("id").IsEmpty());
    EXPECT_EQ(Cell(*editor, grid->GetRowId(2), "price"), "40");
}

} // namespace
