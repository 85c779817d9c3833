// The fleet's claims against the fake service: the fee arithmetic at each scaling, a new claim
// filled from fee items without their keys and saved as header, lines and dispatch orders, the
// dispatch mode's lines alone (nothing sent without one), stored lines and dispatch orders
// removed after the question, and the picker's exclusions by key.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"
#include "tests/Tavo/fleet/records/FleetBoxes.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/claims/FleetAddFeeItemDlg.h"
#include "Tavo/fleet/claims/FleetExpenseDlg.h"
#include "Tavo/fleet/claims/FleetFeeAmount.h"
#include "Tavo/fleet/claims/FleetInputExpenseDlg.h"
#include "Tavo/fleet/claims/FleetSelectDispatchDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include "src/json/Json.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Each factor is text plus the number of decimals it is read at, and the product comes back as an
// integer in units of the fee's last decimal: 4 x 2.5 is 10, which at two fee decimals is 1000.
TEST(FleetFeeAmountTest, ProductsAtEachScaling)
{
    struct Case {
        const char* a;
        int ad;
        const char* b;
        int bd;
        int fee;
        INT64 amount;
    };
    // Halves round away from zero: 0.335 x 1 is 33.5 hundredths and gives 34, its negative gives
    // -34, while 33.3 gives 33. Where the factors carry fewer decimals than the fee, the product
    // is multiplied up: 3 x 2.0 is 60 at one decimal and 6000 at three. Empty text counts as zero
    // and is not an error.
    const Case cases[] = {
        // management fee: quantity at 4, price at 3, fee at 2
        {"4", 4, "2.5", 3, 2, 1000},
        {"3", 4, "12.5", 3, 2, 3750},
        // the claim's line: price at 3, quantity at 4
        {"12.5", 3, "3", 4, 2, 3750},
        {"0.333", 3, "1", 4, 2, 33},
        {"0.335", 3, "1", 4, 2, 34},
        {"-0.335", 3, "1", 4, 2, -34},
        // fewer decimals than the fee shows: scaled up, not shown unscaled
        {"3", 0, "2", 0, 2, 600},
        {"3", 0, "2", 1, 3, 6000},
        {"", 4, "2.5", 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        // No case expects -99, so a call that returns true without writing the amount is caught.
        INT64 amount = -99;
        ASSERT_TRUE(FleetFeeAmount({c.a, c.ad}, {c.b, c.bd}, c.fee, amount));
        EXPECT_EQ(amount, c.amount);
    }
}

// A refused amount is told by the return value alone. The output keeps what it held, so a caller
// that ignores the result goes on with the old number.
TEST(FleetFeeAmountTest, AnAmountBeyondSixtyFourBitsIsRefusedAndLeftAlone)
{
    INT64 amount = 777;
    // Both factors fit into 64 bits at four decimals, about 10^16 each. Their product of about
    // 10^32 is still about 10^26 after scaling down to two decimals, far above the limit of
    // roughly 9.2 x 10^18.
    EXPECT_FALSE(FleetFeeAmount({"999999999999", 4}, {"999999999999", 4}, 2, amount));
    EXPECT_EQ(amount, 777);
    // Here the first factor is already too large by itself: twenty digits do not fit into 64 bits
    // even before scaling.
    EXPECT_FALSE(FleetFeeAmount({"99999999999999999999", 3}, {"1", 4}, 2, amount));
    EXPECT_EQ(amount, 777);
    // Large but exact: 10^6 x 10^6 at four decimals each still fits once scaled.
    EXPECT_TRUE(FleetFeeAmount({"1000000", 4}, {"1000000", 4}, 2, amount));
    // At four decimals each factor is 10^10, so the raw product of 10^20 would overflow 64 bits.
    // Dropping six decimals leaves 10^14, so the limit applies to the scaled result and not to the
    // step before it.
    EXPECT_EQ(amount, 100000000000000LL);
}

// Opens one claim dialog per test and gives access to its grids, to typing in them and to the
// bodies it posts. The dialog takes part as in the program: tests send commands and notices, then
// wait for the fake service's replies.
class FleetClaimTest : public FleetDispatchTest
{
  protected:
    // The window goes before its object, and both go before the base fixture takes down what it
    // set up. Left-over box answers are dropped first, so that none reaches a later test.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        // A saved claim may have closed itself already, as in dispatch mode, so the window is
        // checked first.
        if (claim && claim->GetSafeHwnd())
            claim->DestroyWindow();
        claim.reset();
        FleetDispatchTest::TearDown();
    }
    // A null id opens a new claim, otherwise the stored one with that id. Mode, record and size
    // are all set before Create, so the dialog has them when it builds its form.
    CFleetInputExpenseDlg& OpenClaim(const char* id, bool dispatchMode = false)
    {
        claim = std::make_unique<CFleetInputExpenseDlg>(nullptr);
        claim->m_dispatchMode = dispatchMode;
        if (id != nullptr)
            claim->SetRecordId(id);
        else
            claim->m_editNew = 1;
        // Dispatch mode works for a single dispatch order; each line it posts carries this id.
        if (dispatchMode)
            claim->m_record.SetValue("dispatch_id", "73002");
        claim->SetDialogSize(dispatchMode ? 800 : 1200, dispatchMode ? 700 : 760);
        EXPECT_TRUE(claim->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        return *claim;
    }
    // Null when the form lacks the list, as with the dispatch list in dispatch mode. The window is
    // cast without a check, so the name has to be that of a list.
    CMyListCtrl* ClaimGrid(const char* list) const
    {
        CControlItem* item = claim->FindItemIn(CFleetInputExpenseDlg::kTable, list);
        return item != nullptr ? static_cast<CMyListCtrl*>(item->window) : nullptr;
    }
    // Returns a row id, not a position, and 0 when nothing matches; the first match wins. The
    // comparison is with the text the grid shows, for which the tests pass plain literals, while
    // posted text is checked against u8 ones.
    int RowNamed(CMyListCtrl* grid, const char* column, const char* gbkText) const
    {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemTextByName(grid->GetRowId(pos), column) == gbkText)
                return grid->GetRowId(pos);
        return 0;
    }
    // Types into the cell as the in-place edit does, with the grid's change notice.
    void TypeCell(CMyListCtrl* grid, int rowId, const char* column, const char* text)
    {
        (void)grid->SetItemTextByName(rowId, column, text);
        // The notice packs the column's index with the row id, so the column name has to be
        // resolved first.
        const ColumnInfo* info = grid->FindColumnByName(column);
        // The notice names the sending list by its control id, and that is fixed to the expense
        // list here; TypeCell is therefore of use for that grid only.
        const CControlItem* list =
            claim->FindItemIn(CFleetInputExpenseDlg::kTable, CFleetInputExpenseDlg::kExpenseList);
        claim->OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(info->m_index, rowId));
    }
    // The body of the latest call to the path, or an empty tree when there was none, so wait for
    // the call before reaching into it. The children belong to the returned tree: whoever keeps a
    // pointer to one must keep the tree as well.
    std::unique_ptr<CAPPParamItem> LastPosted(const char* path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
    // The fake keeps its calls for the whole test, so waiting for a second request on a path takes
    // a count of 2; with 1 the first request would satisfy it at once.
    bool Waits(const char* path, std::size_t count = 1)
    {
        return platform::test::PumpUntil([&] { return fake.CallsTo(path).size() >= count; }, 10000);
    }

    // Held by the fixture and not by the test, so TearDown still closes the window when an ASSERT
    // leaves the test early.
    std::unique_ptr<CFleetInputExpenseDlg> claim;
};

// A line's id marks it as stored. The fee items arrive with keys of their own, and a line that
// kept one would look stored: removing it would ask and send a delete for a key that is no claim
// line's.
TEST_F(FleetClaimTest, ANewClaimStartsWithTheOperatingFeeItemsWithoutTheirKeys)
{
    OpenClaim(nullptr);
    CMyListCtrl* grid = ClaimGrid(CFleetInputExpenseDlg::kExpenseList);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 4; }, 10000));
    // The claim asks with 3 here, the management fee dialog further down with 1; the value
    // separates the two sets of fee items.
    EXPECT_EQ(LastPosted("/api/queryFeeItem")->GetChildValue("expense_type"), "3");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->GetValue("id").IsEmpty()) << record->GetValue("fee_name").str();
        EXPECT_FALSE(record->GetValue("fee_type").IsEmpty());
    }
    // A line never stored goes without a question and without a request.
    const std::size_t before = fake.Calls().size();
    // The answer has to be in place before the command, because a box would appear while the
    // command runs. The returned text stays empty as long as no box is shown.
    const auto asked = AnswerFleetBox(2);
    grid->SetCurSel(0);
    (void)claim->OnCommandId(0, 1903);
    EXPECT_EQ(grid->GetItemCount(), 3);
    EXPECT_TRUE(WaitUntilDone());
    for (std::size_t n = before; n < fake.Calls().size(); ++n)
        EXPECT_EQ(fake.Calls()[n].path.find("delete"), std::string::npos) << fake.Calls()[n].path;
    EXPECT_TRUE(asked->empty()) << "no question is asked";
    platform::test::ClearModalScript();
}

// Of four lines two are sent: fuel at 7.25 x 100 = 725 and parking at 2 x 10 = 20. Handling has an
// amount too small to count, and the fourth is never filled in.
TEST_F(FleetClaimTest, ANewClaimPostsItsHeaderAsItemWithTheQualifyingLinesNumbered)
{
    OpenClaim(nullptr);
    CMyListCtrl* grid = ClaimGrid(CFleetInputExpenseDlg::kExpenseList);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return grid != nullptr && grid->GetItemCount() == 4; }, 10000));
    // Rows are addressed by id from here on, so they are looked up once by the fee name they show.
    const int parking = RowNamed(grid, "fee_name", "停车费");
    const int handling = RowNamed(grid, "fee_name", "装卸费");
    const int fuel = RowNamed(grid, "fee_name", "柴油");
    ASSERT_NE(parking, 0);
    ASSERT_NE(handling, 0);
    TypeCell(grid, fuel, "price", "7.25");
    TypeCell(grid, fuel, "quantity", "100");
    EXPECT_EQ(grid->GetItemTextByName(fuel, "amount"), "725");
    // Only the quantity is typed; the price of 10 came with the fee item, which makes 20.
    TypeCell(grid, parking, "quantity", "2");
    EXPECT_EQ(grid->GetItemTextByName(parking, "amount"), "20");
    // 0.00004 reads as zero at four decimals: not sent.
    TypeCell(grid, handling, "amount", "0.00004");
    // The header's amount follows the lines without a save: 725 + 20, and the 0.00004 adds
    // nothing.
    EXPECT_EQ(claim->FindItemIn(CFleetInputExpenseDlg::kTable, "amount")->GetValue(), "745");
    claim->SaveForm(0, 1901);
    ASSERT_TRUE(Waits("/api/insertOperation"));
    const auto sent = LastPosted("/api/insertOperation");
    const CAPPParamItem* items = sent->FindChild("items");
    ASSERT_NE(items, nullptr);
    // One header goes out, with its lines nested inside it.
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem* header = items->children.front().get();
    EXPECT_EQ(header->name, "item");
    EXPECT_EQ(header->GetChildValue("department_id"), "12");
    // The two grids are controls of the same form as the header fields, so this makes sure that
    // neither is posted under its control name beside DISPATCH_EXPENSE.
    EXPECT_EQ(header->FindChild(CFleetInputExpenseDlg::kExpenseList), nullptr);
    EXPECT_EQ(header->FindChild(CFleetInputExpenseDlg::kDispatchList), nullptr);
    const CAPPParamItem* lines = header->FindChild("DISPATCH_EXPENSE");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    std::vector<std::string> seen;
    // Lines of a new claim must go out without an id, and without a dispatch order, which belongs
    // to dispatch mode alone.
    for (const auto& line : lines->children) {
        EXPECT_EQ(line->FindChild("id"), nullptr);
        EXPECT_EQ(line->FindChild("dispatch_id"), nullptr);
        seen.push_back(line->GetChildValue("fee_type") + "=" + line->GetChildValue("amount") + "#" +
                       line->GetChildValue("iseq"));
    }
    // iseq counts only the lines sent, so the skipped ones leave no gap in the numbers.
    EXPECT_EQ(seen, (std::vector<std::string>{"fuel_fee=725#1", "parking_fee=20#2"}));
    // Posted text is UTF-8, hence the u8 literal. Under C++20 such a literal is made of char8_t,
    // which std::string does not accept without the cast.
    EXPECT_EQ(lines->children.back()->GetChildValue("fee_name"),
              std::string(reinterpret_cast<const char*>(u8"停车费")));
    // Saved: the claim got its id and its lines come back from the service.
    ASSERT_TRUE(Waits("/api/queryExpense"));
    // The claim was opened without an id, so one that is filled in here was obtained by saving.
    EXPECT_FALSE(LastPosted("/api/queryExpense")->GetChildValue("fleet_operation_id").empty());
}

// In this mode the same dialog serves one dispatch order and has no header: it shows neither
// claimant nor dispatch list, and saves through another path.
TEST_F(FleetClaimTest, TheDispatchModePostsTheLinesAloneOrNothing)
{
    OpenClaim(nullptr, true);
    CMyListCtrl* grid = ClaimGrid(CFleetInputExpenseDlg::kExpenseList);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return grid != nullptr && grid->GetItemCount() == 4; }, 10000));
    EXPECT_EQ(claim->FindItemIn(CFleetInputExpenseDlg::kTable, "claimant"), nullptr);
    EXPECT_EQ(ClaimGrid(CFleetInputExpenseDlg::kDispatchList), nullptr);
    // No line qualifies: a warning and no request.
    const auto warned = AnswerFleetBox(IDOK);
    claim->SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    // The empty call list is meaningful only after the wait above, since a request could still
    // have been on its way.
    EXPECT_TRUE(fake.CallsTo("/api/insertExpense").empty());
    EXPECT_EQ(*warned, CFleetInputExpenseDlg::kNothingToSave);

    // Three at the fee item's price of 10 gives the 30 expected below, and one qualifying line is
    // enough to save.
    TypeCell(grid, RowNamed(grid, "fee_name", "停车费"), "quantity", "3");
    claim->SaveForm(0, 1901);
    ASSERT_TRUE(Waits("/api/insertExpense"));
    const auto sent = LastPosted("/api/insertExpense");
    // The lines are the only thing at the top of the body; a header field sent beside them would
    // raise this count.
    ASSERT_EQ(sent->children.size(), 1u);
    const CAPPParamItem* lines = sent->FindChild("items");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 1u);
    const CAPPParamItem* line = lines->children.front().get();
    // The id that OpenClaim put into the record before the form was created.
    EXPECT_EQ(line->GetChildValue("dispatch_id"), "73002");
    EXPECT_EQ(line->GetChildValue("claimant"), "");
    EXPECT_EQ(line->GetChildValue("amount"), "30");
    EXPECT_EQ(line->GetChildValue("iseq"), "1");
    // The reply is the order's lines, never the header's: the dialog closes and reloads nothing.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !claim->GetSafeHwnd() || !claim->IsWindowVisible(); }, 10000));
    // An ordinary claim reads its lines again after saving, which would show up here as a call to
    // this path.
    EXPECT_TRUE(fake.CallsTo("/api/queryExpense").empty());
}

// Both lists remove a row in the same steps: ask, send the request, and drop the row once the
// reply is in. What is sent differs: a line goes by its own id, a dispatch order is only unlinked
// from the claim.
TEST_F(FleetClaimTest, AStoredClaimLoadsItsLinesAndDispatchesAndRemovesThemAfterAsking)
{
    OpenClaim("76001");
    CMyListCtrl* lines = ClaimGrid(CFleetInputExpenseDlg::kExpenseList);
    CMyListCtrl* dispatches = ClaimGrid(CFleetInputExpenseDlg::kDispatchList);
    // Lines and dispatch orders come from separate requests, so both counts are awaited together
    // whichever reply is first.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return lines->GetItemCount() == 2 && dispatches->GetItemCount() == 1; }, 10000));
    EXPECT_EQ(LastPosted("/api/queryExpense")->GetChildValue("fleet_operation_id"), "76001");
    EXPECT_EQ(LastPosted("/api/queryDispatch")->GetChildValue("fleet_operation_id"), "76001");

    // A stored line: No keeps it; Yes sends its id and the row goes with the reply.
    lines->SetCurSel(0);
    // Copied before the deletion, because the record goes away with its row.
    const CString id = lines->GetItemData(lines->GetRowId(0))->GetValue("id");
    // Box answers use the Windows numbers: 2 is IDCANCEL and refuses, 1 is IDOK and agrees.
    const auto refused = AnswerFleetBox(2);
    (void)claim->OnCommandId(0, 1903);
    EXPECT_TRUE(fake.CallsTo("/api/deleteExpense").empty());
    EXPECT_EQ(*refused, "    您真的要删除该条记录吗? 删除后将不能恢复!");
    (void)AnswerFleetBox(1);
    (void)claim->OnCommandId(0, 1903);
    ASSERT_TRUE(Waits("/api/deleteExpense"));
    EXPECT_EQ(LastPosted("/api/deleteExpense")->FindChild("items")->children.front()->GetChildValue("id"),
              id.str());
    // The row leaves the grid later than the request is sent, so the count is awaited and not read
    // straight away.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return lines->GetItemCount() == 1; }, 10000));

    dispatches->SetCurSel(0);
    const auto removed = AnswerFleetBox(1);
    (void)claim->OnCommandId(0, 1476);
    ASSERT_TRUE(Waits("/api/deleteOperationDispatch"));
    const auto unlinked = LastPosted("/api/deleteOperationDispatch");
    const CAPPParamItem* item = unlinked->FindChild("items")->children.front().get();
    std::vector<std::string> fields;
    for (const auto& child : item->children)
        fields.push_back(child->name + "=" + child->value);
    // Names, values and order are compared, so no other field may go along. The id is that of the
    // dispatch order, and together with the claim's id it names the link to remove.
    EXPECT_EQ(fields, (std::vector<std::string>{"fleet_operation_id=76001", "id=73001", "department_id=12"}));
    EXPECT_EQ(*removed, "您确认要把该条派车记录从报销单里删除吗？");
    EXPECT_TRUE(platform::test::PumpUntil([&] { return dispatches->GetItemCount() == 0; }, 10000));
}

// Everything else that the two buttons need is put in place first, so that is_closed alone decides
// whether they are enabled.
TEST_F(FleetClaimTest, AVerifiedClaimOffersNeitherDeletingNorSaving)
{
    OpenClaim("76002");
    CMyListCtrl* lines = ClaimGrid(CFleetInputExpenseDlg::kExpenseList);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return lines->GetItemCount() == 1; }, 10000));
    // Set on the loaded form and not stored, so the test needs no closed claim from the service.
    claim->FindItemIn(CFleetInputExpenseDlg::kTable, "is_closed")->SetValue("1");
    (void)claim->OnCommandId(0, 1938);
    lines->SetCurSel(0);
    // Without a change to save and a selected line the buttons might be off for that reason, and
    // the checks below would prove nothing.
    claim->FindItemIn(CFleetInputExpenseDlg::kTable, "remark")->SetModified(TRUE);
    claim->UpdateButtons();
    // A button that is missing or has no window counts as disabled. The two EXPECT_TRUE at the end
    // therefore also show that both buttons exist.
    const auto on = [&](int id) {
        CControlItem* button = claim->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    };
    EXPECT_FALSE(on(1901));
    EXPECT_FALSE(on(1903));
    // Only the flag changes between the two pairs of checks; selection and modified mark stay as
    // they were.
    claim->FindItemIn(CFleetInputExpenseDlg::kTable, "is_closed")->SetValue("0");
    claim->UpdateButtons();
    EXPECT_TRUE(on(1901));
    EXPECT_TRUE(on(1903));
}

TEST_F(FleetClaimTest, ThePickerNeverOffersDispatchOrdersTheClaimHolds)
{
    CRZTableContainer existing;
    // A repeated key and an empty one are mixed in on purpose for the exclusion to cope with.
    // 73002 is absent, so it has to be offered.
    const char* ids[] = {"73001", "73001", "", "73003"};
    for (const char* id : ids) {
        auto* record = new CRZTable;
        record->SetValue("id", id);
        existing.AddTable(record);
    }
    CFleetSelectDispatchDlg picker(nullptr);
    picker.SetExistingRows(&existing, "id", 0);
    // The keys were copied: the opener's records may go while the picker runs.
    existing.Clear();
    picker.SetDialogSize(1200, 700);
    ASSERT_TRUE(picker.Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    EXPECT_TRUE(WaitUntilDone());
    // Opening sends no query of its own; the list is filled only when command 1978 asks for it.
    EXPECT_TRUE(fake.CallsTo("/api/queryDispatch").empty());
    // The second round shows that the exclusion outlasts a new search. The round number serves as
    // the call count to wait for, since earlier calls stay on record.
    for (int round = 1; round <= 2; ++round) {
        (void)picker.OnCommandId(0, 1978);
        ASSERT_TRUE(Waits("/api/queryDispatch", static_cast<std::size_t>(round)));
        EXPECT_EQ(LastPosted("/api/queryDispatch")->GetChildValue("rz_query_type"), "operation");
        CMyListCtrl* source = ListGridOf(picker.FindItem(CFleetSelectDispatchDlg::kSourceList));
        ASSERT_NE(source, nullptr);
        // In the second round the first round's rows may already satisfy this, so the wait that
        // follows is needed before the list is read.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return source->GetItemCount() > 0; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        std::vector<std::string> listed;
        for (int pos = 0; pos < source->GetItemCount(); ++pos)
            listed.push_back(source->GetItemData(source->GetRowId(pos))->GetValue("id").str());
        EXPECT_EQ(std::count(listed.begin(), listed.end(), "73001"), 0);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), "73003"), 0);
        // Exactly one, also in the second round: a new search replaces the rows and does not add
        // to them.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), "73002"), 1);
    }
    picker.DestroyWindow();
}

} // namespace

namespace management_fee_test
{

// Drives the single-fee dialog, which has fields in place of the claim's grids. The same dialog
// serves new management fees and stored fees, and a test sets the mode before it creates the
// window.
class ManagementFeeTest : public FleetDispatchTest
{
  protected:
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (fee && fee->GetSafeHwnd())
            fee->DestroyWindow();
        fee.reset();
        FleetDispatchTest::TearDown();
    }
    // Callers use the result directly, so the name has to be a field of the form and the dialog
    // has to be created already.
    CControlItem* Field(const char* name) const { return fee->FindItemIn(CFleetExpenseDlg::kTable, name); }
    // Setting the value is not enough: the notice after it is what the dialog gets from a real
    // edit, and the amount is worked out in response.
    void Type(const char* name, const char* text)
    {
        Field(name)->SetValue(text);
        fee->OnItemModified(0, Field(name)->id);
    }
    std::unique_ptr<CFleetExpenseDlg> fee;
};

TEST_F(ManagementFeeTest, ANewFeeFollowsPriceTimesQuantityAndIsPostedAsAManagementFee)
{
    fee = std::make_unique<CFleetExpenseDlg>(nullptr);
    fee->m_editNew = 1;
    // Called before Create; caption, fee query and the posted is_manage_fee are all checked
    // against it below.
    fee->SetManageFee(true);
    fee->SetDialogSize(320, 400);
    ASSERT_TRUE(fee->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    EXPECT_EQ(fee->m_captionText, "管理费录入");
    // The maker is the login's name as the session keeps it (UTF-8), not converted once more.
    EXPECT_EQ(Field("op_name")->GetValue(), session.employeeName);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFeeItem").empty(); }, 10000));
    CAPPParamItem asked;
    const std::string json = fake.CallsTo("/api/queryFeeItem").back().json;
    (void)ParseJsonText(&asked, json.c_str(), static_cast<int>(json.size()));
    EXPECT_EQ(asked.GetChildValue("expense_type"), "1");
    // 2.5 x 4 at the default precisions; a zero quantity keeps what the amount shows.
    Type("price", "2.5");
    Type("quantity", "4");
    EXPECT_EQ(Field("amount")->GetValue(), "10");
    Type("quantity", "0");
    EXPECT_EQ(Field("amount")->GetValue(), "10");
    Type("quantity", "3");
    // Set without the change notice, since the amount does not depend on the kind of fee.
    Field("fee_type")->SetValue("gps_fee");
    Field("fee_name")->SetValue("GPS");
    fee->SaveForm(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertExpense").empty(); }, 10000));
    CAPPParamItem sent;
    const std::string posted = fake.CallsTo("/api/insertExpense").back().json;
    (void)ParseJsonText(&sent, posted.c_str(), static_cast<int>(posted.size()));
    const CAPPParamItem* item = sent.FindChild("items")->children.front().get();
    EXPECT_EQ(item->GetChildValue("is_manage_fee"), "1");
    EXPECT_EQ(item->GetChildValue("department_id"), "12");
    EXPECT_EQ(item->GetChildValue("fee_type"), "gps_fee");
    // Only the presence of the amount is checked here; how it is worked out and shown is left to
    // the next test.
    EXPECT_NE(posted.find("\"amount\""), std::string::npos) << posted;
}

// Rounding comes first, filling second. 2.5 x 3 is 7.5 and shows 8 at no decimals; 0.25 x 3 is
// 0.75 and shows 0.8 at one; 0.125 x 3 is 0.375 and shows 0.38 at two, filled or not. Filling only
// appends: 10 becomes 10.00 and 0.6 becomes 0.600.
TEST_F(ManagementFeeTest, TheAmountShowsTheFeeDecimalsPaddedWithZerosOnlyWhenTheOptionIsOn)
{
    const struct {
        int decimals;
        bool fillZero;
        const char* price;
        const char* quantity;
        const char* amount;
    } cases[] = {
        {2, true, "2.5", "4", "10.00"},   {2, false, "2.5", "4", "10"},   {3, true, "2.5", "4", "10.000"},
        {0, true, "2.5", "3", "8"},       {1, true, "0.25", "3", "0.8"},  {2, true, "0.125", "3", "0.38"},
        {2, false, "0.125", "3", "0.38"}, {1, false, "1.25", "2", "2.5"}, {3, true, "1.2", "0.5", "0.600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " x " + c.quantity + " at " + std::to_string(c.decimals) +
                     (c.fillZero ? " filled" : ""));
        // The options are set before the dialog is made, and each row gets a new dialog, so it
        // does not matter how early the dialog reads them.
        env.feeDecimals = c.decimals;
        env.feeFillZero = c.fillZero;
        fee = std::make_unique<CFleetExpenseDlg>(nullptr);
        fee->m_editNew = 1;
        fee->SetManageFee(true);
        fee->SetDialogSize(320, 400);
        ASSERT_TRUE(fee->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        Type("price", c.price);
        Type("quantity", c.quantity);
        EXPECT_EQ(Field("amount")->GetValue(), c.amount);
        fee->DestroyWindow();
        // Leaves nothing for TearDown to close after the last row, which its null check allows
        // for.
        fee.reset();
    }
}

TEST_F(ManagementFeeTest, AStoredFeeOpensLockedAndKeepsItsKind)
{
    fee = std::make_unique<CFleetExpenseDlg>(nullptr);
    fee->SetRecordId("77004");
    fee->SetDialogSize(320, 400);
    ASSERT_TRUE(fee->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    // The stored values arrive after Create, so the fee type is awaited before anything is read or
    // typed.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("fee_type")->GetValue() == "insurance_b"; }, 10000));
    EXPECT_EQ(fee->m_captionText, "添加费用");
    // SetManageFee is not called here, and the caption is the general one. The mark comes from the
    // stored record, so opening a fee this way does not change its kind.
    EXPECT_EQ(Field("is_manage_fee")->GetValue(), "1");
    CAPPParamItem asked;
    const std::string json = fake.CallsTo("/api/queryExpense").back().json;
    (void)ParseJsonText(&asked, json.c_str(), static_cast<int>(json.size()));
    EXPECT_EQ(asked.GetChildValue("rz_query_type"), "manage_fee");
    // Typing is dropped until 修改.
    Type("quantity", "2");
    // The typed quantity had no effect: the amount is still the stored one.
    EXPECT_EQ(Field("amount")->GetValue(), "5200");
    (void)fee->OnCommandId(0, 1938);
    Type("quantity", "2");
    Type("price", "2650");
    // After the command the same typing counts: 2 x 2650.
    EXPECT_EQ(Field("amount")->GetValue(), "5300");
}

} // namespace management_fee_test

namespace fee_type_chooser_test
{

// The company's count fee items, one page at a time as the service pages them.
std::string FeeItemsPaged(const CAPPParamItem& params, int count)
{
    // atoi gives 0 for blank text, so a request without a row count would get an empty page.
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // Stops at whichever comes first, the end of the items or the end of the page. For 7 items
    // asked for by 50 that is a page of 7.
    for (int i = offset; i < count && i < offset + rows; ++i) {
        CAPPParamItem* item = items->AddObject("item");
        // The id follows the position in the list, so position 2 is 91002; the expected ids below
        // rest on this.
        item->AddChild("id", std::to_string(91000 + i));
        item->AddChild("fee_name", "fee " + std::to_string(i));
        item->AddChild("price", "10");
    }
    reply.AddChild("offset", std::to_string(offset));
    // The number of rows really given, not the number asked for, so a short last page can be
    // recognised.
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

using FeeTypeChooserTest = FleetDispatchTest;

TEST_F(FeeTypeChooserTest, FeeItemsComeInChunksUpToTheCapAndTheTickedOnesLeaveInListOrder)
{
    // Seven items fit into one chunk; 4100 go past the cap and stop at 4000, which is 80 chunks of
    // 50.
    const struct {
        int offered;
        int shown;
    } cases[] = {{7, 7}, {4100, 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        // A copy for the handler to capture by value: the fake keeps the handler beyond this
        // round, when c is gone.
        const int offered = c.offered;
        fake.ServePath("/api/queryGlobalFeeItem",
                       [offered](const CAPPParamItem& params) { return FeeItemsPaged(params, offered); });
        // Calls of the previous round are still on record, so the check of the chunk size starts
        // behind them.
        const size_t asked = fake.CallsTo("/api/queryGlobalFeeItem").size();
        CFleetAddFeeItemDlg chooser(nullptr);
        chooser.SetDialogSize(800, 600);
        ASSERT_TRUE(chooser.Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        CMyListCtrl* grid = ListGridOf(chooser.FindItem(CFleetAddFeeItemDlg::kList));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == c.shown; }, 60000))
            << grid->GetItemCount();
        EXPECT_TRUE(WaitUntilDone());
        // Checked again once everything has settled: a chunk loaded past the cap would only show
        // now.
        EXPECT_EQ(grid->GetItemCount(), c.shown);
        const std::vector<FakeCall> calls = fake.CallsTo("/api/queryGlobalFeeItem");
        for (size_t i = asked; i < calls.size(); ++i)
            EXPECT_NE(calls[i].json.find(R"("rows":"50")"), std::string::npos) << calls[i].json;

        // Nothing ticked, nothing to take.
        EXPECT_FALSE(chooser.FindItemById(kCmdOk)->window->IsWindowEnabled());
        // The later row is ticked first, so the result cannot have the right order by following
        // the ticks.
        const int later = grid->GetRowId(5);
        const int earlier = grid->GetRowId(2);
        // Kept for its address alone, to search the list's store for it afterwards.
        CRZTable* laterRecord = grid->GetItemData(later);
        grid->SetCheck(later, 0, 1);
        grid->SetCheck(earlier, 0, 1);
        chooser.UpdateButtons();
        EXPECT_TRUE(chooser.FindItemById(kCmdOk)->window->IsWindowEnabled());

        CAPPParamItem handed;
        // The chooser hands its choice over twice, as records in m_result and as a tree for the
        // opener; ValidateForm fills both.
        chooser.m_resultTree = &handed;
        EXPECT_TRUE(chooser.ValidateForm());
        // In the list's order, whichever was ticked first.
        std::vector<std::string> taken;
        for (const CRZTable* record : chooser.m_result.Records())
            taken.push_back(record->GetValue("id").str());
        EXPECT_EQ(taken, (std::vector<std::string>{"91002", "91005"}));
        ASSERT_EQ(handed.children.size(), 2u);
        EXPECT_EQ(handed.children[0]->GetChildValue("id"), "91002");
        EXPECT_EQ(handed.children[1]->GetChildValue("id"), "91005");
        // The taken records belong to the result, no longer to the list's own store.
        const auto& own = chooser.FindTableContainer(CFleetAddFeeItemDlg::kList)->Records();
        // The search is by address, because a record held by both stores would have two owners.
        EXPECT_EQ(std::find(own.begin(), own.end(), laterRecord), own.end());
        // handed is declared after the chooser and is destroyed before it, so the chooser must not
        // keep the pointer.
        chooser.m_resultTree = nullptr;
        chooser.DestroyWindow();
    }
}

} // namespace fee_type_chooser_test
