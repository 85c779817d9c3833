// The LTL direct dispatch note with its windows against the fake service: a note made for a
// waybill loads it as a direct load, picked waybills (normal and return cargo) load once, the
// save bodies of new and saved notes, a saved note read with its goods, additions saved at once
// and removals on the service, the profit and the load gauges from the form's totals, the
// buttons of locked notes, and the layout by the session's options.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "Tavo/tms/ltldirect/LtlDirectCreators.h"
#include "Tavo/tms/ltldirect/RZTMSTransportOrderLTLDirectDlg.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeServiceTransportChain.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Note = CRZTMSTransportOrderLTLDirectDlg;

// Fixture for the direct dispatch note. A test opens the note through Open, drives it with typed
// fields and command ids, and then reads either the form and grid or the request bodies the fake
// service recorded. Modal windows block inside the call that opens them, so Save and PickAll queue
// their answer before the command is given. Replies arrive only while messages are pumped, so
// results that depend on the service are awaited with PumpUntil.
class LtlDirectNoteTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The oil card lookup test expects this same department id in its request body, so the two
        // have to change together.
        env.departmentId = "12";
        login->departmentId = "12";
        login->departmentName = "杭州分公司";
        for (const char* right :
             {"rz_transport_order_new", "rz_transport_order_update", "rz_transport_order_invalid"})
            env.Grant(right);
        // Open creates the note by its class name and PickAll expects the goods picker as a
        // window, so both sets of creators are registered before a test body runs.
        RegisterGoodsPickerCreators();
        RegisterLtlDirectCreators();
    }
    void TearDown() override
    {
        // A queued modal action that no window consumed would otherwise be left for the next
        // test's first window.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Opens a note and returns it owned by the caller. A null id opens a new record; otherwise the
    // id is set and the stored record is read. The fields are handed over as opening arguments, as
    // a calling window would do. It returns a value, so it can only use EXPECT checks; on a wrong
    // or missing dialog it returns null, which callers assert on.
    std::unique_ptr<Note> Open(const char* id, std::map<std::string, std::string> fields = {}, int dcMode = 0,
                               int width = 1400)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = width;
        args.height = 800;
        args.newRecord = id == nullptr;
        args.dcMode = dcMode;
        for (const auto& [name, value] : fields)
            args.SetField(name.c_str(), value.c_str());
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderLTLDirectDlg", args);
        // The cast only borrows the pointer. Ownership moves to the typed pointer after the null
        // check, so a dialog of another class is still destroyed by its first owner.
        auto* note = dynamic_cast<Note*>(made.get());
        EXPECT_NE(note, nullptr);
        if (note == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Note> owned(note);
        // The id has to be in place before Create. Tests that need the loaded rows still pump for
        // them after Open returns.
        if (id != nullptr)
            owned->SetRecordId(id);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    // Gives -1 when there is no grid, so that a missing grid can't pass for a note with no
    // waybills.
    static int Rows(Note& note)
    {
        return note.GoodsGrid() != nullptr ? note.GoodsGrid()->GetItemCount() : -1;
    }
    // Goes from the visible position to the row id and from there to the record. Neither the grid
    // nor the position is checked, so callers establish the row count first.
    static CRZTable* RecordAt(Note& note, int pos)
    {
        return note.GoodsGrid()->GetItemData(note.GoodsGrid()->GetRowId(pos));
    }
    static std::string Field(Note& note, const char* name)
    {
        const CControlItem* item = note.FindItemIn(Note::kTable, name);
        return item != nullptr ? std::string(item->GetValue()) : std::string("<none>");
    }
    // Imitates a user's edit: the value is set, the item marked as modified, and the note told
    // through OnItemModified, which sets off its recalculations. A missing item ends only this
    // helper, but the failure is still recorded for the test.
    static void Type(Note& note, const char* name, const char* value)
    {
        CControlItem* item = note.FindItemIn(Note::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
        item->SetModified(TRUE);
        note.OnItemModified(0, item->id);
    }
    // Three answers: "absent" when the item or its window doesn't exist, otherwise "on" or "off"
    // by the enabled state. Absent and disabled are different results, and tests rely on both.
    static std::string Button(Note& note, int id)
    {
        CControlItem* button = note.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    // The fields a save needs that a test does not care about.
    static void FillRequired(Note& note)
    {
        Type(note, "dest_station_name", "宁波");
        Type(note, "settlement_type", "prepay");
    }
    // Saves as 保存 does; a warning the save shows instead is answered and returned.
    static std::string Save(Note& note)
    {
        std::string warned;
        // Queued before SaveForm because a warning box would run inside that call. The action
        // holds a reference to the local string, so the script must be cleared before this
        // function returns; a save without a warning leaves the action unused.
        platform::test::PushModalAction([&warned](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warned = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        // Returns without waiting for the service's reply, so callers pump until SavePending is
        // false before looking at the outcome.
        note.SaveForm(0, 1901);
        platform::test::ClearModalScript();
        return warned;
    }
    // Queues the answer to the next goods picker; call it before the command that opens the
    // picker. The offered count is a minimum to wait for, not the number picked, and with 0 the
    // wait ends as soon as the stock grid exists.
    void PickAll(size_t offered)
    {
        // The count is captured by value because the action runs after PickAll has returned.
        platform::test::PushModalAction([offered](HWND window) {
            auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(picker, nullptr);
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return picker->StockGrid() &&
                           picker->StockGrid()->GetItemCount() >= static_cast<int>(offered);
                },
                10000));
            picker->OnCommandId(0, 1946);
            picker->OnCommandId(0, 1911);
        });
    }
    // Parses the recorded body of one call to the path, counted from 0. The result is not null:
    // when the call is missing the check fails and an empty tree comes back, so callers must still
    // check the nodes they look up.
    std::unique_ptr<CAPPParamItem> Sent(const char* path, size_t index)
    {
        auto tree = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        EXPECT_GT(calls.size(), index) << path;
        if (calls.size() > index) {
            EXPECT_TRUE(ParseJsonText(tree.get(), calls[index].json.c_str(),
                                      static_cast<int>(calls[index].json.size())));
        }
        return tree;
    }
    // Finds the note's node under items/item, or null if either level is missing. The pointer
    // belongs to the tree passed in, so callers keep the result of Sent in a variable for as long
    // as they use it.
    static const CAPPParamItem* SentNote(const CAPPParamItem& sent)
    {
        const CAPPParamItem* items = sent.FindChild("items");
        return items != nullptr ? items->FindChild("item") : nullptr;
    }
};

TEST_F(LtlDirectNoteTest, ANoteOpenedForAWaybillLoadsItAsADirectLoadAndSavesItOnce)
{
    UseProgramWindows();
    // The opener names the waybill and no transport type.
    auto note = Open(nullptr, {{"shipping_order_id", "61001"}});
    ASSERT_TRUE(note);
    EXPECT_EQ(std::string(note->GetCaptionText()), "派车单信息");
    // The row comes with the reply to the stock query, so it isn't there yet when Open returns.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Rows(*note) == 1; }, 10000));
    const std::string stock = fake.CallsTo("/api/queryRZSOrderInventory").at(0).json;
    for (const char* part : {R"("id":"61001")", R"("wms":"throuth")", R"("rz_query_type":"fee")"})
        EXPECT_NE(stock.find(part), std::string::npos) << stock;
    // The stock row is the waybill, loaded whole with the truck delivering it.
    const CRZTable& loaded = *RecordAt(*note, 0);
    EXPECT_EQ(std::string(loaded.GetValue("shipping_order_id")), "61001");
    EXPECT_TRUE(loaded.GetValue("id").IsEmpty()) << "a stock row is no saved row of the note";
    EXPECT_EQ(std::string(loaded.GetValue("is_truck_delivery")), "1");
    EXPECT_EQ(std::string(loaded.GetValue("r_weight")), std::string(loaded.GetValue("weight")));
    // Its fee is the stored waybill's (运单管理's 120).
    EXPECT_EQ(std::string(loaded.GetValue("s_total_fee")), "120.00");
    // The empty form fields take the waybill's parties and stations.
    EXPECT_EQ(Field(*note, "consignee_address"), std::string(loaded.GetValue("consignee_address")));
    EXPECT_EQ(Field(*note, "dest_station_name"), std::string(loaded.GetValue("dest_station")));
    // Open was given no transport type, so this value was filled in by the note itself. The same
    // string is expected in the stock query and in the saved body.
    EXPECT_EQ(Field(*note, "transport_type"), "throuth");
    EXPECT_EQ(Button(*note, 1901), "on");
    // The destination was already taken from the waybill, so only the settlement type is typed
    // here instead of calling FillRequired.
    Type(*note, "settlement_type", "prepay");
    ASSERT_EQ(Save(*note), "");
    // Nothing is pumped between the two saves, so the second meets the first one still waiting for
    // its reply. It is dropped without a warning, and the count of one insert below confirms it.
    ASSERT_EQ(Save(*note), "");
    EXPECT_EQ(Button(*note, 1901), "off") << "no second save while one is in flight";
    // Both conditions matter: the request has to be finished, and the note must have stopped
    // counting as new.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return note->m_editNew == 0 && !note->SavePending(); }, 10000));
    ASSERT_EQ(fake.CallsTo("/api/insertRZTransportOrder").size(), 1u);
    const auto sent = Sent("/api/insertRZTransportOrder", 0);
    const CAPPParamItem* item = SentNote(*sent);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->GetChildValue("id").empty());
    EXPECT_EQ(item->GetChildValue("transport_type"), "throuth");
    const CAPPParamItem* goods = item->FindChild(Note::kGoodsList);
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->children.size(), 1u);
    const CAPPParamItem& row = *goods->children[0];
    EXPECT_EQ(row.GetChildValue("shipping_order_id"), "61001");
    EXPECT_EQ(row.GetChildValue("is_truck_delivery"), "1");
    EXPECT_EQ(row.GetChildValue("iseq"), "1");
    // FindChild shows that the node itself is left out of the body, which is stricter than finding
    // its value empty.
    EXPECT_EQ(row.FindChild("id"), nullptr);
    EXPECT_EQ(row.FindChild("is_back"), nullptr);
    EXPECT_EQ(row.FindChild("r_remark"), nullptr);
    // The reply gives the note its id and the waybill its row on the service.
    const std::string id = note->m_record.GetValue("id").str();
    EXPECT_FALSE(id.empty());
    // Checks the service's own store as well as the window, so a note that merely looked saved
    // would fail.
    EXPECT_EQ(LoadedWaybillIds(fake.RecordStore(), id), (std::vector<std::string>{"61001"}));
    ASSERT_EQ(Rows(*note), 1);
    EXPECT_FALSE(RecordAt(*note, 0)->GetValue("id").IsEmpty());
    note->DestroyWindow();
}

// One way of adding waybills: the command that opens the picker, and whether the rows it loads are
// marked as return cargo.
struct CargoCase {
    int command;
    bool back;
};

class LtlDirectCargo : public LtlDirectNoteTest, public ::testing::WithParamInterface<CargoCase>
{
};

// Each kind of cargo on a stand-in of its own: a saved note takes its waybills out of the stock.
TEST_P(LtlDirectCargo, PickedWaybillsLoadOnceAndReturnCargoGoesOutMarkedBack)
{
    UseProgramWindows();
    const CargoCase& c = GetParam();
    // The number of inserts so far serves twice: as the baseline showing that picking alone sends
    // nothing, and as the index of this note's own insert.
    const size_t before = fake.CallsTo("/api/insertRZTransportOrder").size();
    auto note = Open(nullptr);
    ASSERT_TRUE(note);
    PickAll(8);
    // The picker runs and closes inside this call, so the rows can be counted straight after it
    // without pumping.
    note->OnCommandId(0, c.command);
    ASSERT_EQ(Rows(*note), 8) << c.command;
    // What is on the note is not offered again; nothing is loaded twice.
    PickAll(0);
    // The second round takes whatever the picker lists, so an unchanged count of 8 shows that no
    // loaded waybill was added again.
    note->OnCommandId(0, c.command);
    EXPECT_EQ(Rows(*note), 8);
    for (int pos = 0; pos < 8; ++pos) {
        EXPECT_EQ(std::string(RecordAt(*note, pos)->GetValue("is_back")), c.back ? "1" : "") << pos;
        EXPECT_EQ(std::string(RecordAt(*note, pos)->GetValue("is_truck_delivery")), "1");
    }
    EXPECT_EQ(Field(*note, "total_orders"), "8");
    // A new note keeps its waybills until 保存.
    EXPECT_EQ(fake.CallsTo("/api/insertRZTransportOrder").size(), before);
    FillRequired(*note);
    ASSERT_EQ(Save(*note), "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !note->SavePending(); }, 10000));
    const auto sent = Sent("/api/insertRZTransportOrder", before);
    const CAPPParamItem* goods =
        SentNote(*sent) != nullptr ? SentNote(*sent)->FindChild(Note::kGoodsList) : nullptr;
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->children.size(), 8u);
    for (size_t i = 0; i < goods->children.size(); ++i) {
        const CAPPParamItem& row = *goods->children[i];
        // The sequence number follows the row's place in the list and starts at 1, so the eight
        // rows carry 1 to 8.
        EXPECT_EQ(row.GetChildValue("iseq"), std::to_string(i + 1));
        // Ordinary cargo holds an empty mark in the grid but has no node for it in the body; only
        // return cargo sends one.
        EXPECT_EQ(row.FindChild("is_back") != nullptr, c.back) << i;
        if (c.back) {
            EXPECT_EQ(row.GetChildValue("is_back"), "1");
        }
    }
    note->DestroyWindow();
}

// The last argument names the two runs by kind. Such names must be unique within the suite and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, LtlDirectCargo,
                         ::testing::Values(CargoCase{kCmdAdd, false}, CargoCase{kCmdReturnCargo, true}),
                         [](const ::testing::TestParamInfo<CargoCase>& info) {
                             return std::string(info.param.back ? "ReturnCargo" : "Cargo");
                         });

TEST_F(LtlDirectNoteTest, ASavedNoteIsReadWithItsGoodsSavesAdditionsAtOnceAndRemovesOnTheService)
{
    UseProgramWindows();
    auto note = Open("71001");
    ASSERT_TRUE(note);
    // The stored order 71001 has three waybills, and the counts and row positions below build on
    // that.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Rows(*note) == 3; }, 10000));
    const std::string query = fake.CallsTo("/api/queryRZTransportOrder").at(0).json;
    EXPECT_NE(query.find(R"("rz_query_type":"fee|goods|s_order|s_fee")"), std::string::npos) << query;
    EXPECT_NE(query.find(R"("id":"71001")"), std::string::npos) << query;
    // Opened from a list, the note waits for 修改.
    EXPECT_EQ(note->m_editModify, 0);
    EXPECT_EQ(Button(*note, 1938), "on");
    EXPECT_EQ(Button(*note, 1901), "off");

    // A waybill added to a saved note is saved with it at once, without 保存 (the sample order
    // lacks two fields a save needs; 修改 lets them be given first).
    note->OnCommandId(0, 1938);
    EXPECT_EQ(Button(*note, 1938), "off");
    Type(*note, "out_type", "self");
    Type(*note, "settlement_type", "prepay");
    // Typing into a saved note sends nothing by itself, so the update awaited next can only come
    // from the added waybills.
    EXPECT_TRUE(fake.CallsTo("/api/updateRZTransportOrder").empty());
    // At least one waybill must be offered, but all that are listed get picked. The total is
    // therefore taken from the request body further down instead of being a fixed number.
    PickAll(1);
    note->OnCommandId(0, kCmdAdd);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/updateRZTransportOrder").empty(); }, 10000));
    EXPECT_TRUE(fake.CallsTo("/api/insertRZTransportOrder").empty());
    const auto sent = Sent("/api/updateRZTransportOrder", 0);
    const CAPPParamItem* item = SentNote(*sent);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChildValue("id"), "71001");
    const CAPPParamItem* goods = item->FindChild(Note::kGoodsList);
    ASSERT_NE(goods, nullptr);
    ASSERT_GE(goods->children.size(), 4u);
    // The saved rows come first and the additions after them, so the first three have ids and the
    // last has none.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(goods->children[i]->GetChildValue("id").empty()) << "the saved rows keep their ids";
    EXPECT_TRUE(goods->children.back()->GetChildValue("id").empty());
    const size_t loaded = goods->children.size();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !note->SavePending() && Rows(*note) == static_cast<int>(loaded); }, 10000));

    // A saved row goes back to stock on the service, and the note is read again.
    CMyListCtrl& grid = *note->GoodsGrid();
    grid.SetCurSel(0);
    // The id and the number of reads are taken before the command, because removing the row leads
    // to a new read that refills the grid.
    const std::string removed = RecordAt(*note, 0)->GetValue("id").str();
    ASSERT_FALSE(removed.empty());
    const size_t reads = fake.CallsTo("/api/queryRZTransportOrder").size();
    note->OnCommandId(0, Note::kReturnToStockCommand);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return fake.CallsTo("/api/queryRZTransportOrder").size() > reads &&
                   Rows(*note) == static_cast<int>(loaded - 1);
        },
        10000));
    const std::string deleted = fake.CallsTo("/api/deleteRZTransportOrderRelateGoods").at(0).json;
    EXPECT_NE(deleted.find(R"("id":")" + removed + "\""), std::string::npos) << deleted;
    EXPECT_EQ(LoadedWaybillIds(fake.RecordStore(), "71001").size(), loaded - 1);
    note->DestroyWindow();
}

TEST_F(LtlDirectNoteTest, TheProfitIsTheIncomeLessRebatesAndFreightAndNoWaybillsLeaveNoStaleSums)
{
    UseProgramWindows();
    auto note = Open(nullptr);
    ASSERT_TRUE(note);
    // Two stock rows as a reply brings them: a piece split and a whole waybill.
    CAPPParamItem rows;
    // The split row's fee is expected as 20, a fifth of its 100, with piece 1 and s_piece 4. Its
    // rebate of 20 is not divided and counts in full in the profit.
    CAPPParamItem* split = rows.AddObject("item");
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{{"id", "65001"},
                                                                                      {"split_type", "piece"},
                                                                                      {"s_piece", "4"},
                                                                                      {"piece", "1"},
                                                                                      {"weight", "2"},
                                                                                      {"total_fee", "100"},
                                                                                      {"rebate", "20"},
                                                                                      {"advanced_fee", "0"}})
        split->AddChild(name, value);
    CAPPParamItem* whole = rows.AddObject("item");
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{{"id", "65002"},
                                                                                      {"split_type", "not"},
                                                                                      {"piece", "3"},
                                                                                      {"weight", "6"},
                                                                                      {"total_fee", "260"},
                                                                                      {"rebate", "10"}})
        whole->AddChild(name, value);
    // Hands the rows to the note's list as if a reply had brought them, so neither a picker nor a
    // request is involved.
    note->FillListFromReply(note->GoodsList(), &rows, 0);
    ASSERT_EQ(Rows(*note), 2);
    EXPECT_EQ(std::string(RecordAt(*note, 0)->GetValue("s_total_fee")), "20");
    EXPECT_EQ(std::string(RecordAt(*note, 1)->GetValue("s_total_fee")), "260");
    Type(*note, "freight", "100");
    // 20 + 260 − (20 + 10) − 100.
    EXPECT_EQ(ParseFixedPoint(Field(*note, "profit").c_str(), 2), 15000) << Field(*note, "profit");
    EXPECT_EQ(ParseFixedPoint(Field(*note, "total_weight").c_str(), 4), 80000);

    // Removing the unsaved rows sends nothing; the sums fall to zero.
    for (int i = 0; i < 2; ++i) {
        // Position 0 is selected both times because the remaining row moves up after the first
        // removal.
        note->GoodsGrid()->SetCurSel(0);
        note->DeleteRecord(0, 1903);
    }
    EXPECT_EQ(Rows(*note), 0);
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZTransportOrderRelateGoods").empty());
    // The typed freight of 100 stays on the form, so with no income the profit is 0 − 100, which
    // is -10000 in hundredths.
    EXPECT_EQ(ParseFixedPoint(Field(*note, "profit").c_str(), 2), -10000) << Field(*note, "profit");
    EXPECT_EQ(ParseFixedPoint(Field(*note, "total_weight").c_str(), 4), 0);
    // A note without waybills is saved without a goods node.
    FillRequired(*note);
    ASSERT_EQ(Save(*note), "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !note->SavePending(); }, 10000));
    const auto sent = Sent("/api/insertRZTransportOrder", 0);
    ASSERT_NE(SentNote(*sent), nullptr);
    EXPECT_EQ(SentNote(*sent)->FindChild(Note::kGoodsList), nullptr);
    note->DestroyWindow();
}

// A capacity typed into the form with the text and bar position expected for it. They are separate
// because the text may exceed 100% while the bar stops at 100.
struct GaugeCase {
    const char* capacity;
    const char* loaded; // the waybill's weight, in tonnes
    const char* shown;
    int bar;
};

TEST_F(LtlDirectNoteTest, TheWeightGaugeShowsTheFormsLoadAgainstTheTrucksCapacity)
{
    // A capacity of zero or an empty one gives 0% instead of a division. A load of 5 on 10 gives
    // 50, 15 on 10 reads 150% with the bar held at 100, and 1 on 3 gives 33 without decimals.
    const GaugeCase cases[] = {
        {"0", "5", "0%", 0},       {"", "5", "0%", 0},    {"10", "5", "50%", 50},
        {"10", "15", "150%", 100}, {"3", "1", "33%", 33},
    };
    for (const GaugeCase& c : cases) {
        // A new note for each case keeps the loads from adding up across cases.
        auto note = Open(nullptr);
        ASSERT_TRUE(note);
        CAPPParamItem rows;
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", "65001");
        row->AddChild("weight", c.loaded);
        // The weight is given in tonnes, and 5 against a capacity of 10 is half, so the capacity
        // counts in tonnes too.
        row->AddChild("unit_of_weight", "t");
        note->FillListFromReply(note->GoodsList(), &rows, 0);
        // The gauge follows a typed capacity; the load is the form's, not the last one saved.
        Type(*note, "max_weight", c.capacity);
        const CControlItem* percent = note->FindItem("percent_weight");
        ASSERT_NE(percent, nullptr);
        EXPECT_EQ(std::string(percent->GetValue()), c.shown) << c.capacity << " " << c.loaded;
        EXPECT_EQ(note->WeightGauge().GetPos(), c.bar) << c.capacity << " " << c.loaded;
        note->DestroyWindow();
    }
}

// Sets one record field and lists the button states to expect. Buttons left out of the map are not
// checked for that case.
struct LockCase {
    const char* field;
    const char* value;
    std::map<int, std::string> buttons;
};

TEST_F(LtlDirectNoteTest, TheButtonsFollowTheNotesStateAndLocks)
{
    // The state shared by the lock flags and the invalid order state: adding, saving, changing,
    // invalidating and deleting are all off.
    const std::map<int, std::string> locked = {{kCmdAdd, "off"},    {1980, "off"},
                                               {kCmdSave, "off"},   {kCmdInvalidateForm, "off"},
                                               {kCmdModify, "off"}, {kCmdDelete, "off"}};
    const LockCase cases[] = {
        {"is_verified", "1", locked},
        {"is_closed", "1", locked},
        {"is_invalid", "1", locked},
        {"transport_order_state", "invalid", locked},
        {"transport_order_state",
         "arrived",
         {{kCmdAdd, "on"}, {kCmdInvalidateForm, "off"}, {kCmdDelete, "on"}, {kCmdBuyInsurance, "off"}}},
        {"transport_order_state",
         "working",
         {{kCmdAdd, "on"},
          {1980, "on"},
          {kCmdInvalidateForm, "on"},
          {kCmdDelete, "off"},
          {kCmdBuyInsurance, "on"}}},
        {"transport_order_state",
         "loaded",
         {{kCmdInvalidateForm, "on"}, {kCmdBuyInsurance, "on"}, {kCmdExit, "on"}, {kCmdSendSms, "off"}}},
    };
    for (const LockCase& c : cases) {
        auto note = Open(nullptr);
        ASSERT_TRUE(note);
        // Giving the record an id makes the note count as a saved one without reading it from the
        // service. The values go straight into the record, so UpdateButtons has to be called by
        // hand.
        note->m_record.SetValue("id", "71009");
        note->m_record.SetValue(c.field, c.value);
        note->UpdateButtons();
        for (const auto& [id, state] : c.buttons)
            EXPECT_EQ(Button(*note, id), state) << c.field << "=" << c.value << " button " << id;
        note->DestroyWindow();
    }
}

// With every button of the bottom bar shown, its totals start after the last of them and the
// profit still ends before 退出, at the widths the note is opened at.
TEST_F(LtlDirectNoteTest, TheBottomBarsTotalsStandBetweenTheButtonsAndTheExit)
{
    for (const int width : {1366, 1400, 1540, 1680}) {
        SCOPED_TRACE(width);
        auto note = Open(nullptr, {}, 0, width);
        ASSERT_TRUE(note);
        const CControlItem* weight = note->FindItemIn(Note::kTable, "total_weight");
        const CControlItem* profit = note->FindItemIn(Note::kTable, "profit");
        const CControlItem* insurance = note->FindItemById(kCmdBuyInsurance);
        const CControlItem* exit = note->FindItemById(kCmdExit);
        ASSERT_TRUE(weight && profit && insurance && exit);
        // Compares the left edge of the first total's label with the right edge of the last
        // button, and below it the end of the profit's value with the exit. The comparisons are
        // strict, so edges that touch fail as well.
        EXPECT_GT(weight->name_rc.left, insurance->name_rc.right);
        EXPECT_LT(profit->value_rc.right, exit->name_rc.left);
        note->DestroyWindow();
    }
}

TEST_F(LtlDirectNoteTest, TheDriverAndVehicleRowsFollowTheDispatchTypeAndTheDispatchTimeItsClock)
{
    struct LayoutCase {
        const char* dispatchType;
        bool withTime;
        int driverTop;
        int vehicleTop;
    };
    // The two rows trade places: 48 is the upper one and 76 the lower. The row named by the
    // dispatch type is expected on top.
    for (const LayoutCase& c : {LayoutCase{"driver", false, 48, 76}, LayoutCase{"vehicle", true, 76, 48}}) {
        // The session's options are set before the note is opened, and each case opens a new one,
        // because the layout is checked right after opening.
        login->dispatchType = c.dispatchType;
        login->dispatchingHasTime = c.withTime;
        auto note = Open(nullptr);
        ASSERT_TRUE(note);
        const CControlItem* driver = note->FindItemIn(Note::kTable, "driver_name");
        const CControlItem* vehicle = note->FindItemIn(Note::kTable, "vehicle_number");
        const CControlItem* time = note->FindItemIn(Note::kTable, "dispatch_time");
        const CControlItem* arrival = note->FindItemIn(Note::kTable, "expect_arrived_time");
        ASSERT_TRUE(driver && vehicle && time && arrival);
        EXPECT_EQ(driver->value_rc.top, c.driverTop) << c.dispatchType;
        EXPECT_EQ(vehicle->value_rc.top, c.vehicleTop) << c.dispatchType;
        EXPECT_EQ(time->type.str(), c.withTime ? "datetime" : "date");
        // The arrival field serves as the measure, so the check needs no absolute width: the
        // dispatch time is 80 wider when it includes the clock and equally wide when it doesn't.
        EXPECT_EQ(time->value_rc.Width() - arrival->value_rc.Width(), c.withTime ? 80 : 0);
        note->DestroyWindow();
    }
}

TEST_F(LtlDirectNoteTest, InTheDistributionCentreTheNoteShowsOnlyItsExitAndReadsTheCentresStock)
{
    auto note = Open(nullptr, {{"shipping_order_id", "61001"}}, 1);
    ASSERT_TRUE(note);
    // In this mode these buttons have no window at all, which is more than being disabled.
    for (const int id : {1912, 1980, 1903, 1938, 1901, 1937, 1417})
        EXPECT_EQ(Button(*note, id), "absent") << id;
    EXPECT_EQ(Button(*note, 1936), "on");
    // The same opening waybill leads to a query on the centre's own path. Waiting for it first
    // gives the check that the ordinary stock was not asked some meaning.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/queryDCSOrderInventory").empty(); }, 10000));
    const std::string stock = fake.CallsTo("/api/queryDCSOrderInventory").at(0).json;
    EXPECT_EQ(stock.find("rz_query_type"), std::string::npos) << stock;
    EXPECT_TRUE(fake.CallsTo("/api/queryRZSOrderInventory").empty());
    note->DestroyWindow();
}

TEST_F(LtlDirectNoteTest, AnEmptyDestinationIsRefusedAndTheLastOneShownAgain)
{
    auto note = Open(nullptr);
    ASSERT_TRUE(note);
    CControlItem* dest = note->FindItemIn(Note::kTable, "dest_station_name");
    ASSERT_NE(dest, nullptr);
    dest->SetValue("宁波");
    // This accepted change gives the note the value it has to return to when the next one is
    // refused.
    note->OnItemChanged(0, dest->id);
    std::string warned;
    platform::test::PushModalAction([&warned](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warned = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // Two blanks, not an empty string: a name made only of spaces has to be refused too.
    dest->SetValue("  ");
    note->OnItemChanged(0, dest->id);
    EXPECT_EQ(warned, "目的网点名称不能为空!");
    EXPECT_EQ(Field(*note, "dest_station_name"), "宁波");
    note->DestroyWindow();
}

} // namespace

namespace
{

// A picked driver, truck or truck type fills the rest of its group: each picker's list shows the
// columns the group is filled from.
TEST_F(LtlDirectNoteTest, ThePickersListTheColumnsTheirGroupIsFilledFrom)
{
    auto note = Open(nullptr);
    ASSERT_TRUE(note);
    const struct {
        const char* field;
        const char* columns;
    } pickers[] = {{"driver_name", "driver_name|vehicle_number"},
                   {"vehicle_number", "vehicle_number|driver_name"},
                   {"vehicle_type", "name|spec|max_weight|max_volume"}};
    for (const auto& picker : pickers) {
        const CControlItem* item = note->FindItemIn(Note::kTable, picker.field);
        ASSERT_NE(item, nullptr) << picker.field;
        EXPECT_EQ(item->type.str(), "combo") << picker.field;
        // The format is a set of bits, so only the column list flag is tested and other flags may
        // be set alongside it.
        EXPECT_NE(item->fmt & kFmtColumnList, 0U) << picker.field;
        // For these pickers the default value holds the column list, joined by bars. The whole
        // string is compared, so the order of the columns counts too.
        EXPECT_EQ(std::string(item->default_value), picker.columns) << picker.field;
    }
    note->DestroyWindow();
}

TEST_F(LtlDirectNoteTest, AnOilCardTypedTwiceIsLookedUpOnce)
{
    // The lookup goes on the note's timer: the test moves the clock past each tick.
    struct ManualClock {
        // The clock is released in the destructor, so a failed ASSERT that leaves the test early
        // doesn't keep it manual for later tests. Declared before the note, it also outlives it.
        ManualClock() { platform::test::UseManualClock(true); }
        ~ManualClock() { platform::test::UseManualClock(false); }
    } clock;
    auto note = Open(nullptr);
    ASSERT_TRUE(note);
    // Keeps only the requests that carry a number, so other queries on the same path don't disturb
    // the count.
    const auto lookups = [&] {
        std::vector<std::string> numbers;
        for (const FakeCall& call : fake.CallsTo("/api/queryOilCard"))
            if (call.json.find(R"("number":)") != std::string::npos)
                numbers.push_back(call.json);
        return numbers;
    };
    // Four entries lead to two lookups: the first number is sent, the same number with blanks
    // around it is not sent again, the second number is sent, and clearing the field sends
    // nothing.
    for (const char* typed : {"8800120", " 8800120 ", "8800121", ""}) {
        Type(*note, "oil_card_number", typed);
        // Moved on after each entry so that the lookup's timer falls due before the next one is
        // typed; otherwise several entries could share one tick.
        platform::test::AdvanceClock(1000);
        EXPECT_TRUE(WaitUntilDone());
    }
    const std::vector<std::string> sent = lookups();
    ASSERT_EQ(sent.size(), 2u);
    for (const char* part : {R"("number":"8800120")", R"("state":"take_back|hold")",
                             R"("oil_card_type":"single")", R"("department_id":"12")"})
        EXPECT_NE(sent[0].find(part), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find(R"("number":"8800121")"), std::string::npos) << sent[1];
    note->DestroyWindow();
}

} // namespace
