// The 3PL transport editor with its windows against the fake service: the header freight shared
// over the order rows by each share type so that they add up to it to the cent, picked orders
// taken in with their quantities, the save trees of a run with and without rows, the caption,
// and the row actions taking only the rows in their states.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/dispatch/RowsEditorBottomRow.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"
#include "Tavo/tms/threepl/ThreePLCreators.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A 3PL order as the picker hands it over.
struct PickedOrder {
    // Ids and quantities are kept as text, so that a test can hand over an id such as "x1" that is
    // no number, or a weight such as "37.0" whose trailing zero has to survive.
    const char* orderId;
    const char* piece;
    const char* weight;
    // The share by weight needs the unit beside the figure: 1000 with kg and 1 with t have to
    // count the same.
    const char* unit;
    const char* volume;
};

// A test puts share types on the fake service, Open builds the editor and waits for them, Add
// brings in rows, and commands then run against that editor. What went out is read back through
// LastSent and SentRun. The host window, the fake service, the environment and the login are the
// base fixture's.
class ThreePLTransportEditorTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first, so that it cannot overwrite the department given below. The
        // environment and the login get the same value and so cannot disagree.
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        // Open asks for the editor by its name, which needs the creators to be registered by then.
        RegisterThreePLCreators();
    }
    void TearDown() override
    {
        // A test that stops half-way can leave scripted answers behind. They are dropped here so
        // that the first dialog of the next test does not take one of them.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Takes pairs of fee field and share type and answers the query with them. Call it before
    // Open, which waits for the share rows. An empty list still gives a complete reply, with code
    // 0, no items and rows "0", which stands for a service without share types.
    void ServeShareTypes(std::vector<std::pair<std::string, std::string>> types)
    {
        // The pairs are captured by copy because the handler runs later, when the argument of this
        // function is gone.
        fake.ServePath("/api/queryFeeShareType", [types](const CAPPParamItem&) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            for (const auto& [fee, share] : types) {
                CAPPParamItem* item = items->AddObject("item");
                item->AddChild("fee_type", fee);
                item->AddChild("share_type", share);
            }
            reply.AddChild("offset", "0");
            reply.AddChild("rows", std::to_string(types.size()));
            return reply.ToJson();
        });
    }
    // Opens the editor on a new run and returns it once its share rows are there. With a null
    // outType the field is not set at all, rather than set to an empty text. If the dialog is
    // missing or of another class the result is null, so a test checks the pointer before using
    // it.
    std::unique_ptr<CRZTMS3PLTransportDlg> Open(const char* outType = nullptr)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 740;
        args.newRecord = true;
        if (outType != nullptr)
            args.SetField("out_type", outType);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMS3PLTransportDlg", args);
        // The cast is checked before ownership moves. If it fails, made still owns the dialog and
        // deletes it; if it succeeds, made lets go and owned takes over, so that one pointer
        // deletes it.
        auto* editor = dynamic_cast<CRZTMS3PLTransportDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZTMS3PLTransportDlg> owned(editor);
        // Failures are noted with EXPECT because ASSERT leaves by a plain return, which a function
        // with a result does not allow.
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The holder of the share rows is not counted on right after Create, so messages are
        // pumped until it exists. It has to appear for an empty reply too, since tests without
        // share types open the editor the same way.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->FindHolderRows(CRZTMS3PLTransportDlg::kShareHolder) != nullptr; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    // Finds the list of order rows by its name and gives its window, or null when the control or
    // its window is missing. Cells copes with null; the tests that use the grid directly rely on
    // Open having created it.
    static CMyListCtrl* Grid(CRZTMS3PLTransportDlg& editor)
    {
        CControlItem* list = editor.FindItemIn("", CRZTMS3PLTransportDlg::kOrders);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // Reads one column from top to bottom. Positions are turned into row ids first, because the
    // cell text is asked for by row id. Without a grid the result is empty, so a comparison fails
    // instead of crashing.
    static std::vector<std::string> Cells(CRZTMS3PLTransportDlg& editor, const char* column)
    {
        std::vector<std::string> cells;
        CMyListCtrl* grid = Grid(editor);
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            cells.push_back(grid->GetItemTextByName(grid->GetRowId(pos), column).str());
        return cells;
    }
    // Builds a record per order, as the picker would, and hands them over for good. The result is
    // the number of rows the editor took, which can be smaller than the number given: three orders
    // with the id "x1" among them give 2.
    static int Add(CRZTMS3PLTransportDlg& editor, const std::vector<PickedOrder>& orders)
    {
        std::vector<std::unique_ptr<CRZTable>> picked;
        for (const PickedOrder& order : orders) {
            auto record = std::make_unique<CRZTable>();
            record->SetValue("order_id", order.orderId);
            // The number is derived from the id, so 7301 becomes SD26127301 and two orders with
            // different ids never share a number.
            record->SetValue("number", std::string("SD2612") + order.orderId);
            record->SetValue("piece", order.piece);
            record->SetValue("weight", order.weight);
            record->SetValue("unit_of_weight", order.unit);
            record->SetValue("volume", order.volume);
            record->SetValue("unit_of_volume", "m3");
            // The save test expects this value back in the row it sends, so it has to travel from
            // the picked record through the grid into the post.
            record->SetValue("split_type", "not");
            picked.push_back(std::move(record));
        }
        return editor.AddPickedRows(std::move(picked));
    }
    // Fills the fields the tests need before a save goes out. With none of them set, the save
    // command sends no insert.
    static void FillRequired(CRZTMS3PLTransportDlg& editor)
    {
        editor.SetItemValue(CRZTMS3PLTransportDlg::kTable, "project_name", "华东仓配项目");
        editor.SetItemValue(CRZTMS3PLTransportDlg::kTable, "project_type", "干线");
        editor.SetItemValue(CRZTMS3PLTransportDlg::kTable, "supplier", "浙江顺程物流有限公司");
    }
    // Parses the body of the latest post to the path. Without a call, or with text that does not
    // parse, the test is marked as failed but a tree is still returned, so the caller has no null
    // pointer to handle at this point.
    std::unique_ptr<CAPPParamItem> LastSent(const char* path)
    {
        auto sent = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        EXPECT_FALSE(calls.empty()) << path;
        if (!calls.empty()) {
            EXPECT_TRUE(ParseJsonText(sent.get(), calls.back().json.c_str(),
                                      static_cast<int>(calls.back().json.size())));
        }
        return sent;
    }
    // The run is the first "item" below "items". The pointer leads into the tree passed in, so
    // that tree has to outlive it; null means that the post did not have this shape.
    static const CAPPParamItem* SentRun(const CAPPParamItem& sent)
    {
        const CAPPParamItem* items = sent.FindChild("items");
        return items != nullptr ? items->FindChild("item") : nullptr;
    }
};

TEST_F(ThreePLTransportEditorTest, TheBottomRowHoldsTheRunsButtonsWithoutInsuranceAndExitAtTheRight)
{
    auto editor = Open();
    ASSERT_NE(editor, nullptr);
    // The buttons are asked for in the order they should stand in, because the loop below compares
    // each one with its left neighbour.
    const std::vector<BottomRowButton> row =
        BottomRow(*editor, {kCmdAdd, kCmdDelete, kCmdModify, kCmdSave, kCmdInvalidateForm, kCmdPrint});
    const char* const expected[] = {"添加", "删除", "修改", "保存", "作废", "打印"};
    ASSERT_EQ(row.size(), std::size(expected));
    for (size_t n = 0; n < row.size(); ++n) {
        EXPECT_EQ(row[n].caption, expected[n]) << n;
        EXPECT_EQ(row[n].box.Width(), 72) << row[n].caption;
        EXPECT_EQ(row[n].box.top, row[0].box.top) << row[n].caption;
        // The first button starts at 20, and each next one 18 after the right edge of the one
        // before. With a width of 72 the left edges are 20, 110, 200, 290, 380 and 470.
        EXPECT_EQ(row[n].box.left, n == 0 ? 20 : row[n - 1].box.right + 18) << row[n].caption;
    }
    // The insurance buttons must not exist as controls at all; hiding them would not pass.
    EXPECT_EQ(editor->FindItemById(kCmdInsuranceHelp), nullptr);
    EXPECT_EQ(editor->FindItemById(kCmdBuyInsurance), nullptr);
    const std::vector<BottomRowButton> exit = BottomRow(*editor, {kCmdExit});
    EXPECT_EQ(exit[0].caption, "退出");
    EXPECT_EQ(exit[0].box.top, row[0].box.top);
    editor->DestroyWindow();
}

TEST_F(ThreePLTransportEditorTest, TheSharedFreightAddsUpToTheHeaderToTheCent)
{
    const std::vector<PickedOrder> three = {
        {"7301", "3", "1000", "kg", "1.5"}, {"7302", "1", "2", "t", "0.5"}, {"7303", "5", "0.5", "t", "2"}};
    // Rows before the last get whole amounts and the last one takes what is left. By bill, 100.01
    // over three rows is 33.33 each, so 33, 33 and 34.01. By weight, 350.35 over 3.5 t is 100.1
    // per tonne, so 100, 200 and 50.35. By piece, 90.09 over 9 pieces is 10.01 each, so 30, 10 and
    // 50.09. By volume, 0.07 leaves less than one for the first two rows, so the last one gets it
    // whole.
    const struct {
        const char* shareType;
        const char* amount;
        std::vector<std::string> cells;
    } cases[] = {
        {"bill", "100.01", {"33", "33", "34.01"}},
        // 1000 kg weigh as much as 1 t: shares 1 : 2 : 0.5.
        {"weight", "350.35", {"100", "200", "50.35"}},
        {"piece", "90.09", {"30", "10", "50.09"}},
        {"volume", "0.07", {"0", "0", "0.07"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shareType) + " " + c.amount);
        // The reply is set before the editor opens, and each case has an editor of its own, so no
        // share type or row of an earlier case is left in it.
        ServeShareTypes({{"r_freight", c.shareType}});
        auto editor = Open();
        ASSERT_TRUE(editor);
        ASSERT_EQ(Add(*editor, three), 3);
        // The header amount and the rows both have to be there before ShareFee runs, as it divides
        // the one over the other.
        editor->SetItemValue(CRZTMS3PLTransportDlg::kTable, "r_freight", c.amount);
        editor->ShareFee("r_freight");
        const std::vector<std::string> cells = Cells(*editor, "r_freight");
        EXPECT_EQ(cells, c.cells);
        // The cells are added up as whole cents, so no rounding of binary fractions can hide a
        // missing cent: 3300 + 3300 + 3401 is 10001, the same as 100.01 parsed with two places.
        INT64 sum = 0;
        for (const std::string& cell : cells)
            sum += ParseFixedPoint(cell, 2);
        EXPECT_EQ(sum, ParseFixedPoint(c.amount, 2));
        editor->DestroyWindow();
    }
}

TEST_F(ThreePLTransportEditorTest, WithoutAShareTypeTheHeaderFollowsTheRowsAndManualLocksIt)
{
    // The empty text stands for a fee without a share row, which is why the reply below is then an
    // empty list and not a row with an empty share type.
    for (const char* shareType : {"", "manual", "bill"}) {
        SCOPED_TRACE(shareType);
        ServeShareTypes(std::string(shareType).empty()
                            ? std::vector<std::pair<std::string, std::string>>{}
                            : std::vector<std::pair<std::string, std::string>>{{"r_freight", shareType}});
        auto editor = Open();
        ASSERT_TRUE(editor);
        ASSERT_EQ(Add(*editor, {{"7301", "3", "1", "t", "1"}, {"7302", "1", "2", "t", "1"}}), 2);
        CMyListCtrl* grid = Grid(*editor);
        // The amounts go straight into the cells, and the sum is asked for by hand afterwards.
        grid->SetItemTextByName(grid->GetRowId(0), "r_freight", "120");
        grid->SetItemTextByName(grid->GetRowId(1), "r_freight", "80.5");
        editor->SumRowFeesToHeader();
        // 120 and 80.5 give "200.5", without a padding zero. The sum reaches the header in all
        // three cases, so manual affects what the user can type, not what the rows add up to.
        EXPECT_EQ(editor->GetItemValue(CRZTMS3PLTransportDlg::kTable, "r_freight"), "200.5");
        // This puts the share types onto the header fields, so it has to run before the style of
        // the window is read.
        editor->ApplyFeeShareTypes();
        const CControlItem* freight = editor->FindItemIn(CRZTMS3PLTransportDlg::kTable, "r_freight");
        ASSERT_TRUE(freight != nullptr && freight->window != nullptr);
        // Without a row it stays open; manual closes it; a real share type opens it.
        EXPECT_EQ((freight->window->GetStyle() & ES_READONLY) == 0, std::string(shareType) != "manual");
        editor->DestroyWindow();
    }
}

TEST_F(ThreePLTransportEditorTest, PickedOrdersComeInWithTheirQuantitiesAndNoFreight)
{
    ServeShareTypes({});
    auto editor = Open();
    ASSERT_TRUE(editor);
    // An order without a valid id is dropped.
    EXPECT_EQ(Add(*editor, {{"7301", "12", "37.0", "kg", "0.72"},
                            {"x1", "1", "1", "t", "1"},
                            {"7304", "2", "3", "t", "1.1"}}),
              2);
    // A row without freight shows "0" and not an empty cell.
    EXPECT_EQ(Cells(*editor, "r_freight"), (std::vector<std::string>{"0", "0"}));
    CMyListCtrl* grid = Grid(*editor);
    // The record behind the row is read, not the cell, because the picked quantities have to
    // arrive under the r_ names there. The weight stays "37.0" as it was handed over and is not
    // rewritten as "37".
    const CRZTable* first = grid->GetItemData(grid->GetRowId(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetValue("r_piece"), "12");
    EXPECT_EQ(first->GetValue("r_weight"), "37.0");
    EXPECT_EQ(first->GetValue("r_volume"), "0.72");
    editor->DestroyWindow();
}

TEST_F(ThreePLTransportEditorTest, AMissingProjectStopsTheSaveAndARunWithoutRowsSendsNoRowSet)
{
    UseProgramWindows();
    ServeShareTypes({});
    // The out type is given at opening, and the same value is expected in the saved run below.
    auto editor = Open("self");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->m_captionText.str(), "运输节点信息");
    // Own carriage: the carrier is the department, read-only.
    const CControlItem* carrier = editor->FindItemIn(CRZTMS3PLTransportDlg::kTable, "carrier_name");
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->type, "edit");
    // The answer is queued before the command because the message is modal: the command does not
    // come back until something closes it.
    platform::test::PushModalAnswer(IDOK);
    editor->OnCommandId(0, 1901);
    // There is no post to wait for here, so pending work is finished first; a post that came late
    // would otherwise be missed by the check.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/transport/insert").empty());

    // The same editor is used again, which shows that a refused save leaves it open and able to
    // save.
    FillRequired(*editor);
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/transport/insert").empty(); }, 10000));
    const auto sent = LastSent("/api/v1/transport/insert");
    const CAPPParamItem* run = SentRun(*sent);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetChildValue("out_type"), "self");
    // The row set is left out altogether when there are no rows; an empty array would fail here.
    EXPECT_EQ(run->FindChild(CRZTMS3PLTransportDlg::kOrders), nullptr);
    editor->DestroyWindow();
}

TEST_F(ThreePLTransportEditorTest, ASavedRunCarriesItsRowsInOrderAndItsCaptionNamesIt)
{
    UseProgramWindows();
    ServeShareTypes({{"r_freight", "bill"}});
    auto editor = Open();
    ASSERT_TRUE(editor);
    FillRequired(*editor);
    ASSERT_EQ(Add(*editor, {{"7301", "2", "1", "t", "1"}, {"7302", "4", "3", "t", "1"}}), 2);
    // A header of 90 shared by bill over two rows gives 45 each, which the sent rows have to show
    // without another edit in between.
    editor->SetItemValue(CRZTMS3PLTransportDlg::kTable, "r_freight", "90");
    editor->ShareFee("r_freight");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/transport/insert").empty(); }, 10000));
    const auto sent = LastSent("/api/v1/transport/insert");
    const CAPPParamItem* run = SentRun(*sent);
    ASSERT_NE(run, nullptr);
    // The same constant names the list in the editor and the row set in the post, so renaming one
    // renames the other.
    const CAPPParamItem* rows = run->FindChild(CRZTMS3PLTransportDlg::kOrders);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->children.size(), 2u);
    const char* orders[] = {"7301", "7302"};
    for (size_t i = 0; i < 2; ++i) {
        const CAPPParamItem& row = *rows->children[i];
        EXPECT_EQ(row.GetChildValue("order_id"), orders[i]);
        // A row that was not stored before has no id child at all, not an empty one.
        EXPECT_EQ(row.FindChild("id"), nullptr);
        EXPECT_EQ(row.GetChildValue("split_type"), "not");
        EXPECT_EQ(row.GetChildValue("r_freight"), "45");
        EXPECT_EQ(row.GetChildValue("r_piece"), i == 0 ? "2" : "4");
        EXPECT_EQ(row.GetChildValue("unit_of_weight"), "t");
        // The sequence counts from 1 in grid order, so the rows at positions 0 and 1 send "1" and
        // "2".
        EXPECT_EQ(row.GetChildValue("iseq"), std::to_string(i + 1));
    }
    // The editor leaves its new state after the insert was seen by the service, so this is waited
    // for separately before the record is changed by hand.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    // A stored run is named by its number once it has one.
    editor->m_record.SetValue("number", "YS2612190001");
    editor->UpdateCaption();
    EXPECT_EQ(editor->m_captionText.str(), "运输节点信息【YS2612190001】");
    editor->DestroyWindow();
}

// The run's rows as a user has them: its form filled through the program's windows, and a row
// acted on by making it the current one (the editor's list, as every editor's, has no tick boxes).
TEST_F(ThreePLTransportEditorTest, RowActionsTakeTheRowsInTheirStatesOnly)
{
    UseProgramWindows();
    // All the rights are granted, so that an action which sends nothing below was stopped by the
    // state of its row and not by a missing right.
    for (const char* right : {"tms_dispatch_arrived", "tms_dispatch_unarrived", "tms_dispatch_cancel",
                              "tms_dispatch_uncancel", "tms_dispatch_reject", "tms_dispatch_unreject"})
        env.Grant(right);
    ServeShareTypes({});
    auto editor = Open();
    ASSERT_TRUE(editor);
    FillRequired(*editor);
    ASSERT_EQ(Add(*editor,
                  {{"7301", "2", "1", "t", "1"}, {"7302", "4", "3", "t", "1"}, {"7303", "1", "1", "t", "1"}}),
              3);
    // Rows never saved have no id: no action takes them.
    CMyListCtrl* grid = Grid(*editor);
    grid->SetCurSel(0);
    editor->OnCommandId(0, kCmdConfirmArrival);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/transport/order/arrived").empty());

    editor->OnCommandId(0, kCmdSave);
    // The save has to be finished and the rows present before the next wait, because that one
    // reads the record of the first row without checking that there is one.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0 && grid->GetItemCount() == 3; },
                                          10000));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !grid->GetItemData(grid->GetRowId(0))->GetValue("id").IsEmpty(); }, 10000));
    // One working, one arrived, one invalidated.
    grid->GetItemData(grid->GetRowId(1))->SetValue("t_s", "arrived");
    grid->GetItemData(grid->GetRowId(2))->SetValue("is_invalid", "1");
    // The ids are given out during the save, so they are read only now. They serve as keys into
    // the service's store and as the ids expected in the posts.
    std::string ids[3];
    for (int pos = 0; pos < 3; ++pos)
        ids[pos] = grid->GetItemData(grid->GetRowId(pos))->GetValue("id").str();
    // The service holds the lines as the rows show them.
    ASSERT_TRUE(fake.RecordStore().Update(kTransportLineRecords, ids[0],
                                          FakeRecordStore::Record{{"t_s", "working"}}));
    ASSERT_TRUE(fake.RecordStore().Update(kTransportLineRecords, ids[1],
                                          FakeRecordStore::Record{{"t_s", "arrived"}}));
    ASSERT_TRUE(fake.RecordStore().Update(kTransportLineRecords, ids[2],
                                          FakeRecordStore::Record{{"is_invalid", "1"}}));
    // Arrival takes the working row and its reversal the arrived one. The empty run takes both,
    // but not the invalidated row, and its reversal does not take a row in its normal state. Row 2
    // is not accepted by any case, so its state needs no restoring in the loop.
    const struct {
        int current;
        int command;
        const char* path;
        bool sent;
    } cases[] = {{0, kCmdConfirmArrival, "/api/v1/transport/order/arrived", true},
                 {1, kCmdConfirmArrival, "/api/v1/transport/order/arrived", false},
                 {2, kCmdConfirmArrival, "/api/v1/transport/order/arrived", false},
                 {1, kCmdCancelArrival, "/api/v1/transport/order/unarrived", true},
                 {0, kCmdCancelArrival, "/api/v1/transport/order/unarrived", false},
                 {0, kCmdRunEmpty, "/api/v1/transport/order/cancel", true},
                 {1, kCmdRunEmpty, "/api/v1/transport/order/cancel", true},
                 {2, kCmdRunEmpty, "/api/v1/transport/order/cancel", false},
                 {0, kCmdCancelRunEmpty, "/api/v1/transport/order/uncancel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " on row " + std::to_string(c.current));
        grid->SetCurSel(c.current);
        // Several cases share a path and the calls pile up, so the count before the command is
        // what tells a new post from an old one.
        const size_t before = fake.CallsTo(c.path).size();
        editor->OnCommandId(0, c.command);
        if (!c.sent) {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
            continue;
        }
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 10000));
        const auto sent = LastSent(c.path);
        std::vector<std::string> posted;
        for (const auto& item : sent->FindChild("items")->children)
            posted.push_back(item->GetChildValue("id"));
        // One id is expected, that of the current row, although other rows may be in a fitting
        // state too.
        EXPECT_EQ(posted, std::vector<std::string>{ids[c.current]});
        // The rows keep the states this test gave them for the next case.
        EXPECT_TRUE(WaitUntilDone());
        // An accepted action can change the state of its row. Row 1, for example, goes through the
        // reversal of its arrival and still has to count as arrived when the empty run is tried on
        // it.
        grid->GetItemData(grid->GetRowId(0))->SetValue("t_s", "working");
        grid->GetItemData(grid->GetRowId(1))->SetValue("t_s", "arrived");
        // And so does the service.
        ASSERT_TRUE(fake.RecordStore().Update(kTransportLineRecords, ids[0],
                                              FakeRecordStore::Record{{"t_s", "working"}}));
        ASSERT_TRUE(fake.RecordStore().Update(kTransportLineRecords, ids[1],
                                              FakeRecordStore::Record{{"t_s", "arrived"}}));
    }

    // 拒收: a cancelled remark sends nothing; an empty one sends the row without a remark.
    grid->SetCurSel(0);
    platform::test::PushModalAnswer(IDCANCEL);
    editor->OnCommandId(0, kCmdReject);
    EXPECT_TRUE(WaitUntilDone());
    // This is checked before the second attempt, since one post afterwards could otherwise have
    // come from either.
    EXPECT_TRUE(fake.CallsTo("/api/v1/transport/order/reject").empty());
    platform::test::PushModalAnswer(IDOK);
    editor->OnCommandId(0, kCmdReject);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/transport/order/reject").empty(); }, 10000));
    const auto rejected = LastSent("/api/v1/transport/order/reject");
    ASSERT_EQ(rejected->FindChild("items")->children.size(), 1u);
    EXPECT_EQ(rejected->FindChild("items")->children[0]->GetChildValue("id"), ids[0]);
    // An empty remark is left out of the item, not sent as an empty text.
    EXPECT_EQ(rejected->FindChild("items")->children[0]->FindChild("reject_remark"), nullptr);
    editor->DestroyWindow();
}

} // namespace
