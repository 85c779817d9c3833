// The drayage editor with its windows against the fake service: each run kind's form, goods
// grid, print type, caption and stock query; the save tree of a new and of a saved run; a fee
// keystroke's share pass counted; lines removed with and without their question; the per-line
// buttons by kind and line state; and the return trip.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceDrayage.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/drayage/DrayageCreators.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// The fixture sets up one department and the drayage dialog creators, so a test can open the real
// editor by its registered name. A typical test opens a run, waits until the waybill's stock row
// is in the goods grid, drives the editor through the handlers the window would call, and then
// compares grid, record and counters with the requests the fake service kept. The fake keeps its
// calls for the length of a test, so tests that loop over cases read a count first and compare
// against it. Replies arrive later than the command that asked for them, hence the waits between a
// command and its checks.
class DrayageOrderEditorTest : public TOrderPageTest
{
  protected:
    // The base builds env, login and host, so it runs first. The department is set on both env and
    // login, and later checks rely on the value "7": the return trip's department_id, the oil card
    // lookup and the stored templates. The creators have to be registered before
    // CreateDialogByName can find the editor.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        RegisterDrayageCreators();
    }
    // Scripted answers that a test left unused are dropped before the base is taken down, so they
    // can't answer a dialog of a later test.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Opens an unsaved run of the given kind and returns it once its first requests are done. The
    // stock row may still be on its way, so callers that need it pump until the grid holds one
    // line. A null result means the creator made no drayage editor, which is why callers check the
    // pointer first.
    std::unique_ptr<CRZTMSDrayageOrderDlg> OpenRun(const char* kind, const char* waybill = "61003")
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 700;
        args.newRecord = true;
        args.SetField("transport_type", kind);
        if (waybill != nullptr)
            args.SetField("shipping_order_id", waybill);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSDrayageOrderDlg", args);
        // The factory returns the base type. Ownership moves in two steps: the cast is checked
        // while made still owns the dialog, and only after it succeeds is made released and the
        // pointer given to owned. A failed cast therefore still frees the dialog through made.
        auto* editor = dynamic_cast<CRZTMSDrayageOrderDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZTMSDrayageOrderDlg> owned(editor);
        // EXPECT is used here because the ASSERT macros return without a value and can't stand in
        // a function that returns one.
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    // Reads the freight column in display order, going from position to row id to the named cell.
    // A missing grid gives an empty vector, so a comparison with expected shares fails instead of
    // crashing.
    static std::vector<std::string> Freights(CRZTMSDrayageOrderDlg& editor)
    {
        std::vector<std::string> cells;
        CMyListCtrl* grid = editor.GoodsGrid();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            cells.push_back(grid->GetItemTextByName(grid->GetRowId(pos), "d_freight").str());
        return cells;
    }
    // Two more waybills from stock as lines of the run.
    static void AddStockLines(CRZTMSDrayageOrderDlg& editor)
    {
        CAPPParamItem rows;
        // The two rows weigh 10 kg each, and tests that share by weight compute with that figure.
        // Their numbers become HZ64001 and HZ64002.
        for (const char* id : {"64001", "64002"}) {
            CAPPParamItem* row = rows.AddObject("item");
            row->AddChild("id", id);
            row->AddChild("number", std::string("HZ") + id);
            row->AddChild("piece", "2");
            row->AddChild("weight", "10");
            row->AddChild("unit_of_weight", "kg");
        }
        // The rows take the same way into the grid as a service reply, so they get whatever line
        // fields the editor adds to stock rows. They stay unsaved until the run is saved.
        editor.FillListFromReply(editor.Goods(), &rows, 0);
    }
    // Sets a run field and reports the change as a user's choice would be. The value has to be
    // written first, since the handler is given just the item's id. A missing field ends this
    // helper but not the test that called it.
    void Choose(CRZTMSDrayageOrderDlg& editor, const char* name, const char* value)
    {
        CControlItem* item = editor.RunField(name);
        ASSERT_NE(item, nullptr) << name;
        editor.SetItemValue(CRZTMSDrayageOrderDlg::kTable, name, value);
        editor.OnItemChanged(0, item->id);
    }
    // Parses the body of the latest call to the path. The caller owns the tree, and node pointers
    // taken from it live no longer than the returned object. Without a call the expectation fails
    // and an empty tree comes back.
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
};

// Opens one editor per kind and compares what was chosen at opening. The empty kind falls back to
// the delivery form and sends no stock query, while "transport" shares the delivery form but has
// its own caption.
TEST_F(DrayageOrderEditorTest, EachRunKindGetsItsFormGridPrintTypeCaptionAndStockQuery)
{
    const struct {
        const char* kind;
        const char* list;
        const char* printType;
        const char* caption;
        const char* stockType; // null: no stock query
        const char* wms;
    } cases[] = {
        {"pickup", CRZTMSDrayageOrderDlg::kPickupList, "pickup_bill", "新建提货单", "fee|pickup", "pickup"},
        {"pickup_2", CRZTMSDrayageOrderDlg::kPickupList, "pickup_bill", "新建提货单", "pickup|fee",
         "pickup_2"},
        {"delivery", CRZTMSDrayageOrderDlg::kDeliveryList, "delivery_bill", "新建送货单",
         "receipt|delivery|fee", "delivery"},
        {"delivery_2", CRZTMSDrayageOrderDlg::kDeliveryList, "delivery_bill", "新建送货单",
         "receipt|delivery|fee", "delivery_2"},
        {"transport", CRZTMSDrayageOrderDlg::kDeliveryList, "delivery_bill", "新建转库单",
         "receipt|delivery|fee", "delivery"},
        {"", CRZTMSDrayageOrderDlg::kDeliveryList, "delivery_bill", "新建送货单", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Earlier cases have already added calls to this path, so a case is judged by the
        // difference, not by the total.
        const size_t before = fake.CallsTo("/api/queryRZSOrderInventory").size();
        auto editor = OpenRun(c.kind);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->m_mainListName, c.list);
        EXPECT_EQ(editor->m_printType, c.printType);
        EXPECT_EQ(editor->GetCaptionText().str(), c.caption);
        ASSERT_NE(editor->GoodsGrid(), nullptr);
        // These defaults are expected for every kind in the table, the empty one included.
        EXPECT_EQ(editor->RunField("shared_type")->default_value, "manual");
        EXPECT_EQ(editor->RunField("is_dest")->default_value, "0");
        const std::vector<FakeCall> stock = fake.CallsTo("/api/queryRZSOrderInventory");
        if (c.stockType == nullptr) {
            EXPECT_EQ(stock.size(), before);
        } else {
            // Exactly one query per opened run: a second one would mean that the stock is loaded
            // twice.
            ASSERT_EQ(stock.size(), before + 1);
            // The search text includes the closing quote, so a value can't match as the beginning
            // of a longer one: "wms":"pickup" isn't found in "wms":"pickup_2".
            EXPECT_NE(stock.back().json.find(std::string(R"("rz_query_type":")") + c.stockType + "\""),
                      std::string::npos)
                << stock.back().json;
            EXPECT_NE(stock.back().json.find(std::string(R"("wms":")") + c.wms + "\""), std::string::npos);
            // The query is sent during opening, but its row reaches the grid with the reply, so
            // the row is waited for before it is read.
            ASSERT_TRUE(
                platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
            // The stock row is a line of the waybill, not a line of its own yet.
            const CRZTable* line = editor->GoodsGrid()->GetRowRecord(0);
            EXPECT_EQ(line->GetValue("shipping_order_id"), "61003");
            EXPECT_EQ(line->GetValue("id"), "");
            EXPECT_EQ(line->GetValue("d_freight"), "0");
            // The run's own piece count starts as the waybill's full count, so a new line takes
            // the whole waybill.
            EXPECT_EQ(line->GetValue("r_piece"), line->GetValue("piece"));
        }
        editor->DestroyWindow();
    }
}

// Saves the same run twice. The first save must use the insert path and turn the editor into one
// for a saved run; the second must use the update path and carry the line ids that came back from
// the first.
TEST_F(DrayageOrderEditorTest, ANewRunIsInsertedWithItsLinesAndASavedOneUpdatedWithTheirIds)
{
    auto editor = OpenRun("pickup");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
    AddStockLines(*editor);
    ASSERT_EQ(editor->GoodsGrid()->GetItemCount(), 3);
    // Sharing by "bill" gives every waybill the same part whatever its weight: 100 over three
    // lines is 33 each, and the last line takes what is left, 100 - 33 - 33 = 34. The shares thus
    // add up to the run's freight.
    Choose(*editor, "shared_type", "bill");
    editor->SetItemValue(CRZTMSDrayageOrderDlg::kTable, "d_freight", "100");
    // SetItemValue is followed by an explicit share here, so the result doesn't depend on any
    // change notification.
    editor->ShareFreight();
    EXPECT_EQ(Freights(*editor), (std::vector<std::string>{"33", "33", "34"}));
    editor->OnCommandId(0, 1901);
    // m_editNew falls to 0 once the insert has been answered, so this waits for the reply to be
    // taken in and not just for the request to leave.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    auto sent = LastSent("/api/insertRZDrayageOrder");
    const CAPPParamItem* run = sent->FindChild("items")->FindChild("item");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetChildValue("transport_type"), "pickup");
    const CAPPParamItem* lines = run->FindChild(CRZTMSDrayageOrderDlg::kLineTable);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 3u);
    // Collects the field names of the second line in the order they are sent. Comparing whole
    // vectors fails on a missing, an additional or a moved field, so a change to the line shape
    // has to be made here too.
    const std::vector<std::string> keys = [&] {
        std::vector<std::string> names;
        for (const auto& child : lines->children[1]->children)
            names.push_back(child->name);
        return names;
    }();
    // The service's own line shape: no id yet, "settlementtype" without an underscore, and the
    // fees that reach it only through the run's totals left out.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "shipping_order_id", "unit_of_weight",     "unit_of_volume", "split_type",
                        "r_piece",           "r_weight",           "r_volume",       "d_forklift_fee",
                        "d_loading_fee",     "d_warehouse_in_fee", "d_other_fee",    "damaged_fee",
                        "d_freight",         "d_total_fee",        "c_collect",      "c_collection_fee",
                        "d_remark",          "d_other_fee_remark", "settlementtype", "iseq"}));
    // iseq counts from 1 while children counts from 0, so the third line carries "3".
    EXPECT_EQ(lines->children[2]->GetChildValue("iseq"), "3");
    // The line has no settlement choice of its own here: it repeats the run's settlement_type
    // under the line's spelling.
    EXPECT_EQ(lines->children[0]->GetChildValue("settlementtype"), run->GetChildValue("settlement_type"));

    // The saved run comes back with its lines' ids; modified and saved again, it is updated.
    ASSERT_EQ(editor->GoodsGrid()->GetItemCount(), 3);
    EXPECT_FALSE(editor->GoodsGrid()->GetRowRecord(0)->GetValue("id").IsEmpty());
    // Command 1938 puts the saved run into modification, and 1901 then saves it. The same save
    // command led to an insert above, so the path follows from the editor's state.
    editor->OnCommandId(0, 1938);
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateRZDrayageOrder").empty(); }, 10000));
    // Assigning to sent frees the first tree, and with it the nodes that run and lines point to.
    // That is why lines is looked up again, and run must not be used from here on.
    sent = LastSent("/api/updateRZDrayageOrder");
    lines = sent->FindChild("items")->FindChild("item")->FindChild(CRZTMSDrayageOrderDlg::kLineTable);
    ASSERT_NE(lines, nullptr);
    // Without an id the service couldn't tell a saved line from a new one, so each line of the
    // update must have one.
    for (const auto& line : lines->children)
        EXPECT_FALSE(line->GetChildValue("id").empty());
    editor->DestroyWindow();
}

// Uses the editor's pass counters to show that one notification leads to one share pass, and that
// writing the shares into the grid doesn't set off another round of totals.
TEST_F(DrayageOrderEditorTest, AFeeKeystrokeOnTheRunSharesTheFreightInOnePass)
{
    auto editor = OpenRun("pickup");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
    AddStockLines(*editor);
    // The share rule is chosen before the counters are read, so passes caused by this choice
    // aren't counted as the keystroke's.
    Choose(*editor, "shared_type", "weight");
    CControlItem* freight = editor->RunField("d_freight");
    ASSERT_NE(freight, nullptr);
    const int shares = editor->m_sharePasses;
    const int totals = editor->m_totalPasses;
    // The typed text as the edit reports it: one change notification.
    {
        // Writing the text could itself notify the editor. With the lock held that doesn't count
        // as typing, so the explicit OnItemModified below is the single notification under test.
        ++editor->m_changeLock;
        // The shares of 107 over 107.5 kg: 107 * 87.5 / 107.5 = 87.09 is cut to 87, 107 * 10 /
        // 107.5 = 9.95 is cut to 9, and the last line takes the rest, 107 - 87 - 9 = 11. Rounding
        // to the nearest would give 10 for the second line.
        freight->SetValue("107");
        --editor->m_changeLock;
    }
    editor->OnItemModified(25, freight->id);
    EXPECT_TRUE(WaitUntilDone());
    // Counted as a difference because opening the run and choosing the share rule may already have
    // shared.
    EXPECT_EQ(editor->m_sharePasses - shares, 1);
    // The run totals are not recomputed by the shares written into the grid.
    EXPECT_EQ(editor->m_totalPasses, totals);
    // 87.5 kg (the sample waybill), 10 kg and 10 kg.
    EXPECT_EQ(Freights(*editor), (std::vector<std::string>{"87", "9", "11"}));
    editor->DestroyWindow();
}

// Removes an unsaved line first, then saves and removes a saved one, once with each answer. A
// fresh editor per answer keeps the two outcomes apart.
TEST_F(DrayageOrderEditorTest, AnUnsavedLineGoesWithoutAQuestionAndASavedOneOnlyOnYes)
{
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        auto editor = OpenRun("pickup");
        ASSERT_TRUE(editor);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
        AddStockLines(*editor);
        CMyListCtrl* grid = editor->GoodsGrid();
        // An unsaved line: no question, nothing sent.
        const size_t calls = fake.Calls().size();
        // Row 2 is the last of the three lines and has no id yet, so it exists on the page alone.
        grid->SetCurSel(2);
        editor->OnCommandId(0, 1903);
        EXPECT_EQ(grid->GetItemCount(), 2);
        // Waiting before the count is compared gives a request sent by mistake the time to show
        // up.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.Calls().size(), calls);

        // Saving gives the two remaining lines their ids, which is what makes the next removal
        // ask.
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
        ASSERT_EQ(grid->GetItemCount(), 2);
        CString question;
        // The action is queued before the command because OnCommandId doesn't return until the
        // question has been closed. It runs inside that call and captures question and answer by
        // reference, so both have to outlive it.
        platform::test::PushModalAction([&](HWND box) {
            auto* asked = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(asked, nullptr);
            question = asked->m_text;
            // The question dialog ends with 1 for yes and 0 for no, not with the IDYES and IDNO
            // that the loop runs over.
            asked->EndDialog(answer == IDYES ? 1 : 0);
        });
        // Read before the removal, so that an update sent because of the answer can be told from
        // earlier ones.
        const size_t updates = fake.CallsTo("/api/updateRZDrayageOrder").size();
        grid->SetCurSel(1);
        editor->OnCommandId(0, 1903);
        // The modal action has already run by now, so question holds the text the user would have
        // seen.
        EXPECT_EQ(question.str(), "您真的要删除单号为【HZ2612150021】的记录吗? \r\n删除后将不能恢复!");
        if (answer == IDNO) {
            EXPECT_EQ(grid->GetItemCount(), 2);
            // No leaves the run unmodified: a refused removal must not make the editor ask for
            // saving.
            EXPECT_EQ(editor->m_editModify, 0);
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/updateRZDrayageOrder").size(), updates);
        } else {
            EXPECT_EQ(grid->GetItemCount(), 1);
            // No save command is given here: confirming the removal sends the update by itself.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return fake.CallsTo("/api/updateRZDrayageOrder").size() > updates; }, 20000));
            const auto sent = LastSent("/api/updateRZDrayageOrder");
            // The update carries the lines that remain, not the removed one. One line in the tree
            // shows that the list was built after the row had left the grid.
            EXPECT_EQ(sent->FindChild("items")
                          ->FindChild("item")
                          ->FindChild(CRZTMSDrayageOrderDlg::kLineTable)
                          ->children.size(),
                      1u);
        }
        editor->DestroyWindow();
    }
}

// Checks visibility and enabling separately: the run kind decides which pair of buttons is shown,
// and the current line's state decides which of the pair can be pressed.
TEST_F(DrayageOrderEditorTest, TheLineButtonsFollowTheRunKindAndTheCurrentLinesState)
{
    // All four rights are granted, so a hidden or disabled button can be due only to kind or state
    // and not to a missing right.
    for (const char* right : {"rz_drayage_order_cancel", "rz_drayage_order_uncancel",
                              "rz_drayage_order_reject", "rz_drayage_order_unreject"})
        env.Grant(right);
    // The position in this array is the index into shown and enabled below, so the three have to
    // be kept in the same order. 1600 and 1599 are the pickup pair, 1384 and 1385 the delivery
    // pair.
    const int ids[] = {1600, 1599, 1384, 1385};
    // In each pair the first button needs a "working" line and the second takes the step back:
    // 1599 needs "cancelled", 1385 needs "rejected". An "arrived" delivery line keeps its pair
    // visible but enables neither.
    const struct {
        const char* kind;
        const char* lineState;
        bool shown[4];
        bool enabled[4];
    } cases[] = {
        {"pickup", "working", {true, true, false, false}, {true, false, false, false}},
        {"pickup_2", "cancelled", {true, true, false, false}, {false, true, false, false}},
        {"delivery", "working", {false, false, true, true}, {false, false, true, false}},
        {"delivery_2", "rejected", {false, false, true, true}, {false, false, false, true}},
        {"delivery", "arrived", {false, false, true, true}, {false, false, false, false}},
        // A transfer between stations shows none of the four, whatever the rights.
        {"transport", "working", {false, false, false, false}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.lineState);
        auto editor = OpenRun(c.kind);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
        // The state is written straight into the row, so the case doesn't depend on what the fake
        // service returned for the line.
        editor->GoodsGrid()->GetRowRecord(0)->SetValue("drayage_order_state", c.lineState);
        editor->GoodsGrid()->SetCurSel(0);
        // The row was changed behind the editor's back, so layout and button state are brought up
        // to date explicitly, after the state and the current line are set.
        editor->OnLayout();
        editor->UpdateButtons();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(ids[i]);
            const CControlItem* button = editor->FindItemById(ids[i]);
            ASSERT_NE(button, nullptr);
            ASSERT_NE(button->window, nullptr);
            // The style bit belongs to the button itself. IsWindowVisible would also require every
            // parent window to be visible and could report a shown button as hidden.
            EXPECT_EQ((button->window->GetStyle() & WS_VISIBLE) != 0, c.shown[i]);
            EXPECT_EQ(button->window->IsWindowEnabled() != FALSE, c.enabled[i]);
        }
        editor->DestroyWindow();
    }
}

// Writes recognisable values into the record, starts the return trip and checks which were
// swapped, kept, cleared or set anew.
TEST_F(DrayageOrderEditorTest, TheReturnTripSwapsTheStationsKeepsTheCrewAndStartsEmpty)
{
    env.Grant("rz_drayage_order_cancel");
    auto editor = OpenRun("pickup");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
    editor->m_record.SetValue("dispatch_station_name", "A");
    editor->m_record.SetValue("dest_station_name", "B");
    editor->m_record.SetValue("driver_name", "D");
    editor->m_record.SetValue("number", "TH1");
    // Makes the run count as a saved one without sending it, so the change of m_editNew back to 1
    // can be seen below.
    editor->m_editNew = 0;
    editor->StartReturnTrip();
    EXPECT_EQ(editor->m_record.GetValue("dispatch_station_name"), "B");
    EXPECT_EQ(editor->m_record.GetValue("dest_station_name"), "A");
    EXPECT_EQ(editor->m_record.GetValue("driver_name"), "D");
    // The number belongs to the first trip. If it stayed, the new run would carry the number of a
    // run that already exists.
    EXPECT_EQ(editor->m_record.GetValue("number"), "");
    EXPECT_EQ(editor->m_record.GetValue("department_id"), "7");
    EXPECT_EQ(editor->m_record.GetValue("drayage_order_state"), "working");
    EXPECT_EQ(editor->m_editNew, 1);
    // The waybills of the first trip don't travel back with the vehicle, so the new run starts
    // without lines.
    EXPECT_EQ(editor->GoodsGrid()->GetItemCount(), 0);
    // A second return trip starts from a run that is itself new and swaps the stations again: B
    // and A become A and B.
    editor->StartReturnTrip();
    EXPECT_EQ(editor->m_record.GetValue("dispatch_station_name"), "A");
    editor->DestroyWindow();
}

// Sends the same notification with and without the lock. Under the lock it must neither share the
// freight nor schedule a lookup.
TEST_F(DrayageOrderEditorTest, AChangeTheProgramWritesUnderTheChangeLockIsNotTakenForTyping)
{
    auto editor = OpenRun("pickup");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
    AddStockLines(*editor);
    Choose(*editor, "shared_type", "weight");
    // The first write is to a fee, which would share the freight; the other two are to the driver
    // and the vehicle, where typing could schedule a lookup.
    const struct {
        const char* field;
        const char* text;
    } writes[] = {{"d_freight", "107"}, {"driver_name", "刘"}, {"vehicle_number", "浙A"}};
    for (const auto& write : writes) {
        SCOPED_TRACE(write.field);
        CControlItem* item = editor->RunField(write.field);
        ASSERT_NE(item, nullptr);
        const int shares = editor->m_sharePasses;
        const std::vector<std::string> freights = Freights(*editor);
        // Cleared before the write, so that any value other than 0 afterwards was set by this
        // notification.
        editor->m_lookupDue = 0;
        // The notification of a write the program makes while it holds the lock.
        ++editor->m_changeLock;
        // The notification has to come before the lock is released, because the editor looks at
        // the lock while it handles the notification. The lock is a counter, so every increment
        // needs its decrement.
        item->SetValue(write.text);
        editor->OnItemModified(25, item->id);
        --editor->m_changeLock;
        EXPECT_EQ(editor->m_sharePasses, shares);
        EXPECT_EQ(Freights(*editor), freights);
        EXPECT_EQ(editor->m_lookupDue, 0);
    }
    // The same notification without the lock is the user's typing: the freight is shared again.
    const int shares = editor->m_sharePasses;
    // The field still holds the 107 written in the loop. The text doesn't change here, so what
    // makes the difference is the lock alone.
    editor->OnItemModified(25, editor->RunField("d_freight")->id);
    EXPECT_EQ(editor->m_sharePasses, shares + 1);
    editor->DestroyWindow();
}

// Varies two independent switches: the v1_drayage_mg right selects the save path, and the login's
// drayageType selects the dispatch model with its additional lookup and, for a delivery, its
// return button.
TEST_F(DrayageOrderEditorTest, TheModelAndTheDrayageTypeChooseTheSavePathTheFormAndTheStartLookups)
{
    const struct {
        bool v1;
        const char* drayageType;
        const char* kind;
        const char* insertPath;
        bool returnButton; // the dispatch delivery note's 返程
        bool supercargo;   // the supercargo lookup of the dispatch model
    } cases[] = {
        {false, "", "delivery", "/api/insertRZDrayageOrder", false, false},
        {true, "", "pickup", "/api/v1/insertRZDrayageOrder", false, false},
        {true, "", "delivery", "/api/v1/insertRZDrayageOrder", false, false},
        {false, "dispatch", "delivery", "/api/insertRZDrayageOrder", true, true},
        // A pickup keeps its pickup note in the dispatch model.
        {false, "dispatch", "pickup", "/api/insertRZDrayageOrder", false, true},
    };
    // Drivers and supercargos are both asked for on /api/queryEmployee, so counting calls by path
    // isn't enough: this counts those whose body contains the given words.
    const auto sentWith = [this](const char* path, const char* words) {
        size_t count = 0;
        for (const FakeCall& call : fake.CallsTo(path))
            count += call.json.find(words) != std::string::npos;
        return count;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.v1 ? " v1 " : " classic ") + c.drayageType);
        // Rights add up from case to case, so they are cleared first. Otherwise the v1 right would
        // stay in force for the classic cases that follow.
        env.rights.children.clear();
        env.Grant("rz_carrier_query");
        if (c.v1)
            env.Grant("v1_drayage_mg");
        // Has to be set before the run is opened, because the form and the start lookups are
        // chosen during opening.
        login->drayageType = c.drayageType;
        const size_t drivers = sentWith("/api/queryEmployee", R"("position":"driver")");
        const size_t supercargos = sentWith("/api/queryEmployee", R"("position":"supercargo")");
        const size_t vehicles = fake.CallsTo("/api/queryVehicle").size();
        const size_t carriers = fake.CallsTo("/api/queryRZCarrier").size();
        auto editor = OpenRun(c.kind);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
        // The start lookups: drivers, vehicles and carriers, supercargos in the dispatch model.
        EXPECT_EQ(sentWith("/api/queryEmployee", R"("position":"driver")"), drivers + 1);
        EXPECT_EQ(fake.CallsTo("/api/queryVehicle").size(), vehicles + 1);
        // The carrier lookup is checked for the forms without the return button; for the dispatch
        // delivery note nothing is claimed about it.
        if (!c.returnButton) {
            EXPECT_EQ(fake.CallsTo("/api/queryRZCarrier").size(), carriers + 1);
        }
        EXPECT_EQ(sentWith("/api/queryEmployee", R"("position":"supercargo")"),
                  supercargos + (c.supercargo ? 1 : 0));
        // Checks whether the form has the button at all, not whether it is visible: the other
        // forms have no item 1980.
        EXPECT_EQ(editor->FindItemById(1980) != nullptr, c.returnButton);
        // Saved on the model's path, and only there.
        const char* other = c.v1 ? "/api/insertRZDrayageOrder" : "/api/v1/insertRZDrayageOrder";
        const size_t before = fake.CallsTo(c.insertPath).size();
        // Both paths are counted before the save, so that a save sent to both would be noticed.
        const size_t otherBefore = fake.CallsTo(other).size();
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return fake.CallsTo(c.insertPath).size() > before; }, 10000));
        EXPECT_EQ(fake.CallsTo(other).size(), otherBefore);
        const auto sent = LastSent(c.insertPath);
        const CAPPParamItem* run = sent->FindChild("items")->FindChild("item");
        EXPECT_EQ(run->GetChildValue("transport_type"), c.kind);
        // One line node, of the lines as the service takes them: not the grid's waybill rows too.
        size_t lineNodes = 0;
        for (const auto& child : run->children)
            lineNodes += child->name == CRZTMSDrayageOrderDlg::kLineTable;
        EXPECT_EQ(lineNodes, 1u);
        const CAPPParamItem* lines = run->FindChild(CRZTMSDrayageOrderDlg::kLineTable);
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->children.size(), 1u);
        // With the single stock line the numbering starts at 1 here too, on either save path.
        EXPECT_EQ(lines->children[0]->GetChildValue("iseq"), "1");
        // consignee_name is the waybill's field and not among those a line is sent with. Finding
        // it would mean that the grid row was sent as it stands.
        EXPECT_EQ(lines->children[0]->FindChild("consignee_name"), nullptr);
        // The save's reply is taken in while the editor still has its window, and before the next
        // case takes its counts.
        EXPECT_TRUE(WaitUntilDone());
        editor->DestroyWindow();
    }
    login->drayageType = "";
}

// Presses the cancel and uncancel commands on lines in different states and checks both that a
// request goes out and that it names just the current line.
TEST_F(DrayageOrderEditorTest, ALinesEmptyRunIsPostedForTheCurrentSavedLineInItsState)
{
    env.Grant("rz_drayage_order_cancel");
    env.Grant("rz_drayage_order_uncancel");
    auto editor = OpenRun("pickup");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
    AddStockLines(*editor);
    // The service knows a line by its id, which it gets with the first save, so the run is saved
    // before its lines can be cancelled.
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    CMyListCtrl* grid = editor->GoodsGrid();
    ASSERT_EQ(grid->GetItemCount(), 3);
    // The position is the row's position in the grid, and the cases below refer to it through
    // line: 0 is working, 1 cancelled, 2 arrived.
    const char* states[] = {"working", "cancelled", "arrived"};
    // The lines stand in these states on the service as on the page.
    for (int pos = 0; pos < 3; ++pos) {
        grid->GetRowRecord(pos)->SetValue("drayage_order_state", states[pos]);
        (void)fake.RecordStore().Update(kDrayageLineRecords, grid->GetRowRecord(pos)->GetValue("id").str(),
                                        FakeRecordStore::Record{{"drayage_order_state", states[pos]}});
    }
    // Returns the ids in the latest call to the path, or nothing if there was none. Comparing the
    // whole list with one id also catches a request that names further lines.
    const auto idsSent = [this](const char* path) {
        std::vector<std::string> ids;
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (calls.empty())
            return ids;
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        if (const CAPPParamItem* items = sent.FindChild("items"))
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
        return ids;
    };
    const struct {
        int line;
        int command;
        const char* path;
        bool sent;
    } cases[] = {
        {0, 1600, "/api/cancelRZDrayageOrderRelateGoods", true},
        // An arrived line may still be emptied; a cancelled one only taken back.
        {2, 1600, "/api/cancelRZDrayageOrderRelateGoods", true},
        {1, 1600, "/api/cancelRZDrayageOrderRelateGoods", false},
        {1, 1599, "/api/uncancelRZDrayageOrderRelateGoods", true},
        {0, 1599, "/api/uncancelRZDrayageOrderRelateGoods", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " line " + std::to_string(c.line));
        grid->SetCurSel(c.line);
        // Lets the editor handle the change of the current line before the command arrives, as it
        // would for a user's click.
        platform::test::ProcessEvents();
        const size_t before = fake.CallsTo(c.path).size();
        editor->OnCommandId(0, c.command);
        // For a refused command the wait comes before the count, so that a request sent late would
        // still be seen.
        if (!c.sent) {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
            continue;
        }
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 10000));
        // Read after the request was seen and compared with the id that was sent. An empty id
        // would make the comparison below worthless, so it is ruled out first.
        const std::string lineId = grid->GetRowRecord(c.line)->GetValue("id").str();
        EXPECT_FALSE(lineId.empty());
        EXPECT_EQ(idsSent(c.path), (std::vector<std::string>{lineId}));
        // The reply has to be taken in before the states are set again, or it could overwrite them
        // during the next case.
        EXPECT_TRUE(WaitUntilDone());
        // The service's answer may move the line; the case's state is set again.
        for (int pos = 0; pos < grid->GetItemCount() && pos < 3; ++pos)
            grid->GetRowRecord(pos)->SetValue("drayage_order_state", states[pos]);
    }
    editor->DestroyWindow();
}

// The waybill dialog isn't really shown: RecordDialogs notes its name and arguments in opened,
// which is what the test compares.
TEST_F(DrayageOrderEditorTest, EnterOnALineOpensItsWaybillThroughTheCreatorSeam)
{
    RecordDialogs({"CRZTMSShippingOrderDlg"});
    auto editor = OpenRun("pickup");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
    AddStockLines(*editor);
    CMyListCtrl* grid = editor->GoodsGrid();
    // No current line: nothing opens.
    grid->SetCurSel(-1);
    // An answer is ready in case a dialog opens by mistake, so the test would fail on the check
    // below instead of waiting for a user.
    platform::test::PushModalAnswer(2);
    editor->OnListActivate(0, 0);
    EXPECT_TRUE(opened.empty());
    // The answer above wasn't used. Left in the script it would come before the one meant for the
    // next step.
    platform::test::ClearModalScript();
    grid->SetCurSel(1);
    platform::test::ProcessEvents();
    platform::test::PushModalAnswer(2);
    editor->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back().name, "CRZTMSShippingOrderDlg");
    // Row 1 is the first line from AddStockLines. The id handed over is the waybill's, since the
    // line itself is still unsaved.
    EXPECT_EQ(opened.back().args.GetField("id"), "64001");
    EXPECT_EQ(opened.back().args.owner, editor.get());
    editor->DestroyWindow();
}

// Rectangles and fonts of every item below the form, each with the item's name.
void CollectDesignedSizes(const CControlItem& item, std::vector<std::pair<std::string, long>>& sizes)
{
    // Both rectangles give four sides each, so with the two fonts an item adds ten entries. The
    // suffixes " side" and " font" matter: the test picks the limit for a value by them.
    for (const CRect* rect : {&item.name_rc, &item.value_rc})
        for (const long v : {rect->left, rect->top, rect->right, rect->bottom})
            sizes.emplace_back(item.name.str() + " side", v);
    for (const int font : {item.name_font_size, item.value_font_size})
        sizes.emplace_back(item.name.str() + " font", font);
    // Goes down through all levels, since lists and fields may lie inside other items of the form.
    for (const CControlItem* child : item.GetChildren())
        CollectDesignedSizes(*child, sizes);
}

// A template of the kind stored for the login's company and branch.
void StoreNoteTemplate(const char* id, const char* type, const std::string& items)
{
    CAPPParamItem row;
    row.AddChild("id", id);
    // Company and department have to match the login's for the template to be picked: the test
    // sets the company to 1001, and SetUp sets the department to 7.
    row.AddChild("company_id", "1001");
    row.AddChild("department_id", "7");
    row.AddChild("type", type);
    row.AddChild("name", "designed");
    row.AddChild("version", "1");
    row.AddChild("is_used", "1");
    // The items are placed inside a root table whose own sides are also far too large. With an
    // empty items string the content is still a valid form, but one without fields.
    row.AddChild("content", "<item><name>IFRAME</name><type>table</type><name_rc><left>0</left><top>0</top>"
                            "<right>2000000000</right><bottom>30</bottom></name_rc><value_rc><left>0</left>"
                            "<top>0</top><right>2000000000</right><bottom>1999999999</bottom></value_rc>" +
                                items + "</item>");
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
}

// Stores a template for each kind before opening it. The first has items and replaces the built-in
// note; the second has none, so the note is used.
TEST_F(DrayageOrderEditorTest, AUserTemplateWithItemsIsTheRunsFormHeldOnTheScreenAndAnEmptyOneLeavesTheNote)
{
    env.companyId = "1001";
    // A hostile delivery form: sides of two thousand million pixels, a font of 99,999 points.
    StoreNoteTemplate(
        "7741", "delivery_ui",
        "<item><name>d_freight</name><type>edit</type><displayname>DESIGNED FREIGHT</displayname>"
        "<name_rc><left>-2000000000</left><top>10</top><right>90</right><bottom>40</bottom></name_rc>"
        "<value_rc><left>90</left><top>10</top><right>2000000000</right><bottom>40</bottom>"
        "</value_rc><value_font_size>99999</value_font_size></item>"
        "<item><name>RZ_DRAYAGE_ORDER_DELIVERY_GOODS_LIST</name><type>list</type>"
        "<value_rc><left>10</left><top>60</top><right>1180</right><bottom>1999999999</bottom>"
        "</value_rc></item>");
    // Opened after the template is stored, because the form is built during opening.
    auto editor = OpenRun("delivery");
    ASSERT_TRUE(editor);
    CControlItem* form = editor->FindItem(CRZTMSDrayageOrderDlg::kTable);
    ASSERT_NE(form, nullptr);
    // The designed form, not the note: its own caption, no note title; the goods grid its list.
    EXPECT_EQ(form->FindItemSz("title"), nullptr);
    ASSERT_NE(form->FindItemSz("d_freight"), nullptr);
    EXPECT_EQ(form->FindItemSz("d_freight")->displayname, "DESIGNED FREIGHT");
    // The editor finds its goods grid by the list's name, so a designed form needs a list of that
    // name to receive the lines.
    EXPECT_EQ(editor->m_mainListName, CRZTMSDrayageOrderDlg::kDeliveryList);
    ASSERT_NE(editor->GoodsGrid(), nullptr);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->GoodsGrid()->GetItemCount() == 1; }, 10000));
    std::vector<std::pair<std::string, long>> sizes;
    CollectDesignedSizes(*form, sizes);
    for (const auto& [what, v] : sizes) {
        // The limits apply to every item of the form: the freight caption's left side of
        // -2000000000 must come out at 0 or more, its box's right side of 2000000000 at 4000 or
        // less, and the font of 99999 at 200 or less.
        EXPECT_GE(v, 0) << what;
        EXPECT_LE(v, what.find(" font") != std::string::npos ? 200 : 4000) << what;
    }
    editor->DestroyWindow();

    // A pickup template without items: the pickup note, and the stored template stays.
    StoreNoteTemplate("7742", "pickup_ui", "");
    auto pickup = OpenRun("pickup");
    ASSERT_TRUE(pickup);
    ASSERT_NE(pickup->FindItem(CRZTMSDrayageOrderDlg::kTable), nullptr);
    // The title item is what tells the built-in note from a designed form, the reverse of the
    // check on the delivery form above.
    EXPECT_NE(pickup->FindItem(CRZTMSDrayageOrderDlg::kTable)->FindItemSz("title"), nullptr);
    EXPECT_EQ(pickup->m_mainListName, CRZTMSDrayageOrderDlg::kPickupList);
    EXPECT_FALSE(theLogisticsDB.GetPrintTemplateContent("7742").IsEmpty());
    pickup->DestroyWindow();
}

TEST_F(DrayageOrderEditorTest, ATypedOilCardIsLookedUpOnTheNextTickOnceForEachNewText)
{
    // The timers on the test's clock for this test only, whatever fails in it.
    struct ManualClock {
        // The clock is switched before the editor is opened, so the editor's timers start on it.
        // The destructor switches it back even when a failed ASSERT leaves the test early, and as
        // clock is declared before editor, it does so after the editor is gone.
        ManualClock() { platform::test::UseManualClock(true); }
        ~ManualClock() { platform::test::UseManualClock(false); }
    } clock;
    auto editor = OpenRun("pickup");
    ASSERT_TRUE(editor);
    CControlItem* card = editor->RunField("oil_card_number");
    ASSERT_NE(card, nullptr);
    // The steps build on each other and can't be reordered: the repeated YK0012 and the one with
    // blanks around it count as the text already looked up, YK00 is a new text, and clearing the
    // field asks again without a number.
    const struct {
        const char* typed;
        const char* asked; // the number looked up on the tick; null: no lookup; "": without a number
    } steps[] = {
        {"YK0012", "YK0012"}, {"YK0012", nullptr}, {" YK0012 ", nullptr}, {"YK00", "YK00"}, {"", ""}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string("typed '") + step.typed + "'");
        // Taken for each step, so the checks below concern this step's lookup alone.
        const size_t before = fake.CallsTo("/api/queryOilCard").size();
        card->SetValue(step.typed);
        editor->OnItemModified(25, card->id);
        // Nothing goes out while the user is typing: only on the lookup timer's tick.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/queryOilCard").size(), before);
        // Moves the test's clock far enough for the lookup timer to tick; real time plays no part
        // in it.
        platform::test::AdvanceClock(200);
        const auto asked = [&] { return fake.CallsTo("/api/queryOilCard").size() > before; };
        if (step.asked == nullptr) {
            // Waiting first makes sure that the tick's work is finished before the absence of a
            // call is taken as the result.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_FALSE(asked());
            continue;
        }
        ASSERT_TRUE(platform::test::PumpUntil(asked, 10000));
        // One tick may send one lookup; a second call for the same text would show here.
        EXPECT_EQ(fake.CallsTo("/api/queryOilCard").size(), before + 1);
        const auto sent = LastSent("/api/queryOilCard");
        EXPECT_EQ(sent->GetChildValue("number"), step.asked);
        // The lookup is narrowed by state, card type and the user's department, whatever number
        // was typed, also when there is none.
        EXPECT_EQ(sent->GetChildValue("state"), "take_back|hold");
        EXPECT_EQ(sent->GetChildValue("oil_card_type"), "single");
        EXPECT_EQ(sent->GetChildValue("department_id"), "7");
    }
    editor->DestroyWindow();
}

} // namespace

// An opener that hands only the run's id (查货, the statement by order) gets the form of
// the run the service keeps, not the delivery note's.
TEST_F(DrayageOrderEditorTest, ARunOpenedByItsIdAloneShowsTheFormOfItsStoredKind)
{
    const struct {
        const char* id;
        const char* caption;
        const char* list;
        const char* partyColumn;
    } cases[] = {
        {"80101", "提货单信息【TH2612180001】", CRZTMSDrayageOrderDlg::kPickupList, "consignor_name"},
        {"80102", "送货单信息【SH2612180002】", CRZTMSDrayageOrderDlg::kDeliveryList, "consignee_name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // OpenRun isn't used here because it marks the run as new and names its kind. These
        // arguments leave both out, so the editor has to learn the kind from the record it loads.
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 700;
        args.SetField("id", c.id);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSDrayageOrderDlg", args);
        auto* editor = dynamic_cast<CRZTMSDrayageOrderDlg*>(made.get());
        ASSERT_NE(editor, nullptr);
        (void)made.release();
        std::unique_ptr<CRZTMSDrayageOrderDlg> owned(editor);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The record has to be loaded before the checks, since caption, list and columns depend on
        // the kind it brings.
        ASSERT_TRUE(WaitUntilDone());
        EXPECT_EQ(editor->GetCaptionText().str(), c.caption);
        EXPECT_EQ(editor->m_mainListName, c.list);
        CMyListCtrl* grid = editor->GoodsGrid();
        ASSERT_NE(grid, nullptr);
        // The party column tells the two grids apart by content: a pickup lists who hands the
        // goods over, a delivery who receives them.
        EXPECT_NE(grid->FindColumnByName(c.partyColumn), nullptr);
        EXPECT_GT(grid->GetItemCount(), 0);
        editor->DestroyWindow();
    }
}

namespace
{

// A run opened at the tab area of a 1366x768 screen shows its own number whole in its box, at
// every font setting, on the pickup and the delivery note alike.
TEST_F(DrayageOrderEditorTest, ARunsOwnNumberShowsWholeInItsBoxOnASmallScreenAtEveryFontSetting)
{
    // The host is made small before any editor is opened, and the arguments below give no width or
    // height of their own as OpenRun's do.
    host.MoveWindow(0, 0, 1340, 620);
    for (const int fontSetting : {0, 1, 2}) {
        // The font setting is changed before the editor is created, so its windows are built with
        // it.
        login->fontSize = fontSetting;
        for (const char* id : {"80101", "80102"}) {
            SCOPED_TRACE(std::string(id) + " at font setting " + std::to_string(fontSetting));
            DialogOpenArgs args;
            args.owner = &host;
            args.SetField("id", id);
            std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSDrayageOrderDlg", args);
            auto* editor = dynamic_cast<CRZTMSDrayageOrderDlg*>(made.get());
            ASSERT_NE(editor, nullptr);
            (void)made.release();
            std::unique_ptr<CRZTMSDrayageOrderDlg> owned(editor);
            ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
            ASSERT_TRUE(WaitUntilDone());
            editor->ShowWindow(SW_SHOW);
            const CControlItem* number = editor->RunField("number");
            ASSERT_NE(number, nullptr);
            ASSERT_NE(number->window, nullptr);
            // The number as the box draws it: in the box's font, inside its client area and the
            // edit's margins of a pixel or two at each side.
            const CString shown = editor->m_record.GetValue("number");
            ASSERT_FALSE(shown.IsEmpty());
            CWnd* box = number->window;
            CRect client;
            box->GetClientRect(&client);
            // The text is measured on the box's own device context with the box's font selected. A
            // fresh context holds the system default font, which would give a different width.
            CDC* dc = box->GetDC();
            ASSERT_NE(dc, nullptr);
            CFont* old = dc->SelectObject(box->GetFont());
            // The 4 pixels stand for margins of 2 on either side: a number 100 pixels wide needs a
            // client area of at least 104.
            const int needed = static_cast<int>(dc->GetTextExtent(shown).cx) + 4;
            // The earlier font goes back before the context is released, so the box's font isn't
            // left selected in it.
            dc->SelectObject(old);
            box->ReleaseDC(dc);
            EXPECT_GE(client.Width(), needed) << shown.str();
            // Within the form, beside its caption.
            CRect place;
            box->GetWindowRect(&place);
            // GetWindowRect gives screen coordinates while the editor's client rectangle starts at
            // 0, so the box is converted before the right edges are compared.
            editor->ScreenToClient(&place);
            CRect form;
            editor->GetClientRect(&form);
            EXPECT_LE(place.right, form.right) << shown.str();
            editor->DestroyWindow();
        }
    }
    // Puts the login back to font setting 0 after the loop has ended on 2.
    login->fontSize = 0;
}

} // namespace
