// The wave list against the fake service's sample waves: the buttons by the current wave, the
// state commands over the ticked waves, 作废 and 删除, the goods and orders tabs of the wave
// under the cursor, the row colours, the rights, and the task assignment the menu opens.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/waves/RZWMSWaveAssignTaskDlg.h"
#include "Tavo/wms/waves/RZWMSWaveMgSubDlg.h"
#include "Tavo/wms/waves/RZWMSWaveRelateGoodsSubDlg.h"
#include "Tavo/wms/waves/RZWMSWaveRelateOrderSubDlg.h"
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

constexpr int kWaveStateCommands[] = {1977, 1903, 1986, 1621, 1357, 1358};
constexpr const char* kWaveRights[] = {
    "wms_wave_mg",    "wms_wave_invalid", "wms_wave_delete", "wms_wave_assign", "wms_wave_unassign",
    "wms_wave_print", "wms_wave_do",      "wms_wave_undo",   "wms_wave_done",   "wms_wave_undone"};

class WaveListTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        for (const char* right : kWaveRights)
            grids.Grant(right);
    }
    std::unique_ptr<CRZWMSWaveMgSubDlg> OpenList()
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSWaveMgSubDlg", {});
        auto* page = dynamic_cast<CRZWMSWaveMgSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        if (page == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSWaveMgSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->GetMainListControl()->GetItemCount() == 9; }, 10000));
        return owned;
    }
    static int RowOfId(CRZWMSWaveMgSubDlg& page, int id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == std::to_string(id).c_str())
                return grid->GetRowId(pos);
        }
        return 0;
    }
    static CRZTable* RecordOfId(CRZWMSWaveMgSubDlg& page, int id)
    {
        return page.GetMainListControl()->GetItemData(RowOfId(page, id));
    }
    // Ticks exactly these waves and makes that one (0: none) current.
    static void Act(CRZWMSWaveMgSubDlg& page, const std::vector<int>& ticked, int current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const int id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        (void)grid->SetCurSel(current != 0 ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static std::vector<int> EnabledCommands(CRZWMSWaveMgSubDlg& page)
    {
        std::vector<int> on;
        for (const int id : kWaveStateCommands) {
            if (Enabled(page, id))
                on.push_back(id);
        }
        return on;
    }
    // The plain fields of the newest request to the path (that has the field, when one is
    // named), by name.
    std::map<std::string, std::string> LastParams(const std::string& path, const std::string& having = {})
    {
        std::map<std::string, std::string> fields;
        const auto calls = fake.CallsTo(path);
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call->json.c_str(), static_cast<int>(call->json.size()));
            fields.clear();
            for (const auto& field : params.children)
                fields[field->name] = field->value;
            if (having.empty() || fields.count(having) != 0)
                return fields;
        }
        return {};
    }
    void Pause() { EXPECT_TRUE(WaitUntilDone()); }
};

TEST_F(WaveListTest, TheButtonsFollowTheCurrentWaveOnly)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    struct Case {
        const char* name;
        int current; // 0: none
        const char* state;
        const char* invalid;
        std::vector<int> ticked;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {"a waiting wave", 96101, "w", "0", {}, {1977, 1986}},
        {"an executing wave", 96102, "e", "0", {}, {1621, 1357}},
        {"a done wave", 96103, "d", "0", {}, {1358}},
        {"an invalidated waiting wave keeps its state's buttons", 96107, "w", "1", {}, {1977, 1903, 1986}},
        {"ticked waves do not count, the current one does", 96103, "d", "0", {96101, 96102}, {1358}},
        {"a longer code is no state", 96104, "wx", "0", {}, {}},
        {"no current wave", 0, "", "", {96101}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.current != 0) {
            CRZTable* record = RecordOfId(*page, c.current);
            ASSERT_NE(record, nullptr);
            record->SetValue("wvs", c.state);
            record->SetValue("is_invalid", c.invalid);
        }
        Act(*page, c.ticked, c.current);
        std::vector<int> expected;
        for (const int id : kWaveStateCommands) {
            if (std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end())
                expected.push_back(id);
        }
        EXPECT_EQ(EnabledCommands(*page), expected);
        for (const int always : {1471, 1598, 1902})
            EXPECT_TRUE(Enabled(*page, always)) << always;
    }
}

TEST_F(WaveListTest, EachStateCommandSendsTheTickedWavesInItsStateAndAsksNothing)
{
    struct Step {
        int command;
        std::vector<int> ticked; // beside the invalidated wave 96107
        int current;
        const char* path;
        std::vector<int> sent;
        const char* after;
    };
    // The sample waves: 96101, 96104 and 96108 waiting, 96102, 96105 and 96109 executing,
    // 96103 and 96106 done, 96107 waiting but invalidated.
    const Step steps[] = {
        {1986, {96101, 96104, 96102}, 96101, "/api/doWMSWave", {96101, 96104}, "e"},
        {1621, {96102}, 96102, "/api/undoWMSWave", {96102}, "w"},
        {1357, {96105, 96103}, 96105, "/api/doneWMSWave", {96105}, "d"},
        {1358, {96106}, 96106, "/api/undoneWMSWave", {96106}, "e"},
    };
    auto page = OpenList();
    ASSERT_TRUE(page);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path);
        std::vector<int> ticked = step.ticked;
        ticked.push_back(96107);
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        for (const int id : ticked)
            grid->SetCheck(RowOfId(*page, id), 0, 1);
        (void)grid->SetCurSel(grid->GetRowIndex(RowOfId(*page, step.current)));
        questions.clear();
        AnswerQuestion(true);
        page->OnCommandId(0, step.command);
        ASSERT_TRUE(AwaitPost(step.path));
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        SentItems expected;
        for (const int id : step.sent)
            expected.push_back({"id=" + std::to_string(id), "department_id=12"});
        EXPECT_EQ(ItemsSentTo(step.path), expected);
        // The reply's rows take the place of the shown ones.
        for (const int id : step.sent)
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return RecordOfId(*page, id)->GetValue("wvs") == step.after; }, 5000));
    }
    // With no ticked wave in its state a step sends nothing, whatever the current row.
    Act(*page, {96103, 96107}, 96108);
    page->OnCommandId(0, 1986);
    Pause();
    EXPECT_EQ(fake.CallsTo("/api/doWMSWave").size(), 1u);
    // A wave without a department goes without one.
    RecordOfId(*page, 96108)->SetValue("department_id", "");
    Act(*page, {}, 96108);
    page->OnCommandId(0, 1986);
    ASSERT_TRUE(AwaitPost("/api/doWMSWave", 2));
    EXPECT_EQ(ItemsSentTo("/api/doWMSWave"), (SentItems{{"id=96108"}}));
}

TEST_F(WaveListTest, InvalidatingAsksForTheCurrentWaveAndOnlyInvalidatedWavesAreDeleted)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // Ticks do not matter to 作废: the current wave goes.
    Act(*page, {96101}, 96104);
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1977);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSWave"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要作废该条记录吗？");
    EXPECT_EQ(ItemsSentTo("/api/invalidWMSWave"), (SentItems{{"id=96104"}}));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOfId(*page, 96104)->GetValue("is_invalid") == "1"; }, 5000));
    page->UpdateButtons();
    EXPECT_TRUE(Enabled(*page, 1903));

    // Declined: nothing goes.
    Act(*page, {}, 96108);
    AnswerQuestion(false);
    page->OnCommandId(0, 1977);
    Pause();
    EXPECT_EQ(fake.CallsTo("/api/invalidWMSWave").size(), 1u);

    // The current invalidated wave, by its number; then it leaves the grid.
    Act(*page, {}, 96104);
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSWave"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("WV261228004"), std::string::npos) << questions[0];
    EXPECT_EQ(ItemsSentTo("/api/deleteWMSWave"), (SentItems{{"id=96104"}}));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return RowOfId(*page, 96104) == 0; }, 5000));
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), 8);

    // Of the ticked waves only the invalidated one is offered for deletion.
    Act(*page, {96101, 96107}, 96101);
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSWave", 2));
    EXPECT_EQ(ItemsSentTo("/api/deleteWMSWave"), (SentItems{{"id=96107"}}));
}

TEST_F(WaveListTest, TheWaveUnderTheCursorFillsTheGoodsAndOrdersTabs)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_NE(page->GoodsPage(), nullptr);
    ASSERT_NE(page->OrdersPage(), nullptr);
    const size_t goodsBefore = fake.CallsTo("/api/queryWMSWaveGoods").size();
    const size_t ordersBefore = fake.CallsTo("/api/queryWMSEOrder").size();
    // Wave 8 has 46 picking lines: they come in two chunks of at most 40.
    Act(*page, {}, 96108);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GoodsPage()->GoodsGrid()->GetItemCount() == 46; }, 10000));
    const auto goodsCalls = fake.CallsTo("/api/queryWMSWaveGoods");
    ASSERT_EQ(goodsCalls.size(), goodsBefore + 2);
    auto goods = LastParams("/api/queryWMSWaveGoods");
    EXPECT_EQ(goods["wave_id"], "96108");
    EXPECT_EQ(goods["department_id"], "12");
    EXPECT_EQ(goods["offset"], "40");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->OrdersPage()->OrderGrid()->GetItemCount() == 5; }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/queryWMSEOrder").size(), ordersBefore + 1);
    auto orders = LastParams("/api/queryWMSEOrder");
    EXPECT_EQ(orders["wave_number"], "WV261228008");
    EXPECT_EQ(orders["department_id"], "12");
    EXPECT_EQ(orders["strict"], "1");

    // The last wave holds two orders.
    Act(*page, {}, 96109);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->OrdersPage()->OrderGrid()->GetItemCount() == 2; }, 10000));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GoodsPage()->GoodsGrid()->GetItemCount() == 52; }, 10000));

    // A wave without a number reloads the goods but leaves the orders tab as it was.
    RecordOfId(*page, 96101)->SetValue("number", "");
    const size_t ordersNow = fake.CallsTo("/api/queryWMSEOrder").size();
    Act(*page, {}, 96101);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->GoodsPage()->GoodsGrid()->GetItemCount() == 4; },
                                          10000));
    Pause();
    EXPECT_EQ(fake.CallsTo("/api/queryWMSEOrder").size(), ordersNow);
    EXPECT_EQ(page->OrdersPage()->OrderGrid()->GetItemCount(), 2);

    // 刷新 asks again for what each tab keeps; the orders tab keeps no number, so it asks nothing.
    const size_t goodsNow = fake.CallsTo("/api/queryWMSWaveGoods").size();
    page->GoodsPage()->OnCommandId(0, 1978);
    page->OrdersPage()->OnCommandId(0, 1978);
    ASSERT_TRUE(AwaitPost("/api/queryWMSWaveGoods", goodsNow + 1));
    EXPECT_EQ(fake.CallsTo("/api/queryWMSEOrder").size(), ordersNow);
}

TEST_F(WaveListTest, RowsAreColouredByStateUnlessColouringIsOff)
{
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "colouring off" : "colouring on");
        grids.rowColoringOff = off;
        auto page = OpenList();
        ASSERT_TRUE(page);
        CMyListCtrl* grid = page->GetMainListControl();
        struct Case {
            int id;
            const char* state;
            const char* invalid;
            COLORREF background;
            COLORREF stateCell;
        };
        const Case cases[] = {
            {96101, "w", "0", RGB(255, 204, 204), RGB(251, 160, 195)},
            {96102, "e", "0", RGB(152, 245, 152), RGB(251, 160, 195)},
            {96103, "d", "0", RGB(254, 255, 204), RGB(251, 160, 195)},
            {96104, "ww", "0", 0, RGB(251, 160, 195)},
            {96107, "w", "1", RGB(250, 250, 250), RGB(251, 160, 195)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            CRZTable* record = RecordOfId(*page, c.id);
            record->SetValue("wvs", c.state);
            record->SetValue("is_invalid", c.invalid);
            const int rowId = RowOfId(*page, c.id);
            RowInfo* row = grid->FindRow(rowId);
            ASSERT_NE(row, nullptr);
            // A fresh row: the painter's colours alone.
            grid->SetRowBkColor(rowId, 0);
            const COLORREF own = grid->FindCellByName(row, "number")->m_bkColor;
            page->PaintRowState(grid, rowId, record);
            EXPECT_EQ(grid->FindCellByName(row, "number")->m_bkColor, off ? own : c.background);
            EXPECT_EQ(grid->FindCellByName(row, "wvs")->m_bkColor, off ? own : c.stateCell);
        }
        page->DestroyWindow();
    }
}

TEST_F(WaveListTest, WithoutItsRightAButtonIsNeitherShownNorRunByItsCommand)
{
    grids.rights.Clear();
    for (const char* right : {"wms_wave_mg", "wms_wave_assign", "wms_wave_undo"})
        grids.Grant(right);
    auto page = OpenList();
    ASSERT_TRUE(page);
    for (const int absent : {1977, 1903, 1598, 1902, 1986, 1357, 1358})
        EXPECT_EQ(page->FindItemById(absent), nullptr) << absent;
    ASSERT_NE(page->FindItemById(1471), nullptr);
    ASSERT_NE(page->FindItemById(1621), nullptr);
    // The gap after 删除 stays when 作废 and 删除 are not there.
    const CControlItem* assign = page->FindItemById(1471);
    const CControlItem* undo = page->FindItemById(1621);
    EXPECT_EQ(assign->name_rc.left, page->FindItem(CRZWMSWaveMgSubDlg::kList)->value_rc.left + 10 + 8);
    EXPECT_EQ(undo->name_rc.left, assign->name_rc.right + 6);

    Act(*page, {}, 96101);
    page->OnCommandId(0, 1986);
    Act(*page, {}, 96102);
    page->OnCommandId(0, 1357);
    Pause();
    EXPECT_TRUE(fake.CallsTo("/api/doWMSWave").empty());
    EXPECT_TRUE(fake.CallsTo("/api/doneWMSWave").empty());
    page->OnCommandId(0, 1621);
    ASSERT_TRUE(AwaitPost("/api/undoWMSWave"));
}

TEST_F(WaveListTest, TheAssignmentMenuOpensTheTaskDialogOfTheCurrentWaveInItsMode)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    struct Case {
        int command;
        const char* mode;
        const char* queryType;
        const char* table;
        const char* firstColumn;
        int rows;
    };
    // Wave 9 has 52 picking lines in three zones; only the first 40 lines are offered.
    const Case cases[] = {
        {kCmdMenuAssignByZone, "z", "zone", "WMS_LOCATION", "region", 3},
        {kCmdMenuAssignByGoods, "g", "goods", "WMS_GOODS", "name", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Act(*page, {}, 96109);
        std::string mode;
        std::string table;
        std::string number;
        int candidates = -1;
        int employees = -1;
        int chosen = -1;
        bool firstColumnShown = false;
        platform::test::PushMenuAnswer(static_cast<UINT>(c.command));
        platform::test::PushModalAction([&](HWND box) {
            auto* dialog = dynamic_cast<CRZWMSWaveAssignTaskDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(dialog, nullptr);
            mode = dialog->GetMode().str();
            table = dialog->m_tableName.str();
            number = dialog->m_record.GetValue("number").str();
            CMyListCtrl* top = dialog->ListGrid(CRZWMSWaveAssignTaskDlg::kCandidateList);
            CMyListCtrl* staff = dialog->ListGrid(CRZWMSWaveAssignTaskDlg::kEmployeeList);
            ASSERT_NE(top, nullptr);
            ASSERT_NE(staff, nullptr);
            (void)platform::test::PumpUntil(
                [&] { return top->GetItemCount() >= c.rows && staff->GetItemCount() > 0; }, 20000);
            Pause();
            candidates = top->GetItemCount();
            employees = staff->GetItemCount();
            firstColumnShown = top->GetColumnCount() > 1 && top->FindColumnByName(c.firstColumn) != nullptr;
            const size_t sentBefore = fake.Calls().size();
            // The selected candidate moves down; without a selection add does nothing.
            (void)top->SetCurSel(1);
            const CRZTable* picked = top->GetItemData(top->GetRowId(1));
            const std::string pickedId = picked != nullptr ? picked->GetValue("id").str() : "";
            dialog->OnCommandId(0, kCmdAdd);
            (void)top->SetCurSel(-1);
            dialog->OnCommandId(0, kCmdAdd);
            CMyListCtrl* bottom = dialog->ListGrid(CRZWMSWaveAssignTaskDlg::kChosenList);
            chosen = bottom->GetItemCount();
            EXPECT_EQ(top->GetItemCount(), candidates - 1);
            ASSERT_EQ(chosen, 1);
            EXPECT_EQ(bottom->GetItemData(bottom->GetRowId(0))->GetValue("id").str(), pickedId);
            // Back up, then all down and all up again: the rows only change lists.
            (void)bottom->SetCurSel(0);
            dialog->OnCommandId(0, kCmdRemove);
            EXPECT_EQ(bottom->GetItemCount(), 0);
            EXPECT_EQ(top->GetItemCount(), candidates);
            EXPECT_EQ(top->GetItemData(top->GetRowId(candidates - 1))->GetValue("id").str(), pickedId);
            dialog->OnCommandId(0, kCmdAddAll);
            EXPECT_EQ(top->GetItemCount(), 0);
            EXPECT_EQ(bottom->GetItemCount(), candidates);
            dialog->OnCommandId(0, kCmdRemoveAll);
            EXPECT_EQ(bottom->GetItemCount(), 0);
            EXPECT_EQ(top->GetItemCount(), candidates);
            for (int pos = 0; pos < top->GetItemCount(); ++pos)
                EXPECT_NE(top->GetItemData(top->GetRowId(pos)), nullptr) << pos;
            EXPECT_EQ(fake.Calls().size(), sentBefore);
            EXPECT_EQ(dialog->ListGrid(CRZWMSWaveAssignTaskDlg::kTaskList)->GetItemCount(), 0);
            dialog->EndDialog(IDCANCEL);
        });
        // The menu's answer comes back as a command of its own.
        page->OnCommandId(0, 1471);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return chosen >= 0; }, 15000));
        platform::test::ClearModalScript();
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(table, c.table);
        EXPECT_EQ(number, "WV261228009");
        EXPECT_EQ(candidates, c.rows);
        EXPECT_GT(employees, 0);
        EXPECT_TRUE(firstColumnShown);
        auto sent = LastParams("/api/queryWMSWaveGoods", "rz_query_type");
        EXPECT_EQ(sent["id"], "96109");
        EXPECT_EQ(sent["department_id"], "12");
        EXPECT_EQ(sent["rz_query_type"], c.queryType);
        EXPECT_EQ(sent["rows"], "40");
        auto staff = LastParams("/api/queryEmployee");
        EXPECT_EQ(staff["rz_query_type"], "account");
        EXPECT_EQ(staff["rows"], "100");
    }
    // No current wave: nothing opens.
    Act(*page, {}, 0);
    bool opened = false;
    platform::test::PushMenuAnswer(static_cast<UINT>(kCmdMenuAssignByZone));
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        CWnd::FromHandle(box)->SendMessage(WM_CLOSE, 0, 0);
    });
    page->OnCommandId(0, 1471);
    Pause();
    platform::test::ClearModalScript();
    EXPECT_FALSE(opened);
}

TEST_F(WaveListTest, OfflineTheTaskDialogAsksForNoEmployees)
{
    grids.offline = true;
    CRZWMSWaveAssignTaskDlg dialog(&host);
    dialog.SetDialogSize(1200, 800);
    dialog.SetMode("g");
    dialog.SetRecordId("96109");
    ASSERT_TRUE(dialog.Create(CRZBaseDlg::kEmptyTemplate, &host));
    Pause();
    EXPECT_TRUE(fake.CallsTo("/api/queryEmployee").empty());
    ASSERT_NE(dialog.ListGrid(CRZWMSWaveAssignTaskDlg::kEmployeeList), nullptr);
    EXPECT_EQ(dialog.ListGrid(CRZWMSWaveAssignTaskDlg::kEmployeeList)->GetItemCount(), 0);
    // Its lists are there all the same, the task list empty.
    for (const char* list : {CRZWMSWaveAssignTaskDlg::kCandidateList, CRZWMSWaveAssignTaskDlg::kChosenList,
                             CRZWMSWaveAssignTaskDlg::kTaskList})
        EXPECT_NE(dialog.ListGrid(list), nullptr) << list;
    EXPECT_EQ(dialog.m_tableName, "WMS_GOODS");
    dialog.DestroyWindow();
}

} // namespace

// The wave number's and the state's captions show their whole text in the font the bar draws
// them with, at every font setting, each box right after its caption.
TEST_F(WaveListTest, TheQueryCaptionsShowTheirWholeTextAtEveryFontSetting)
{
    for (const int font : {0, 1, 2}) {
        SCOPED_TRACE("font " + std::to_string(font));
        grids.fontSize = font;
        auto page = OpenList();
        ASSERT_TRUE(page);
        for (const char* name : {"number", "wvs"}) {
            const CControlItem* field = page->FindItemIn(page->m_queryContainerName, name);
            ASSERT_NE(field, nullptr);
            EXPECT_GE(field->name_rc.Width(),
                      page->MeasureQueryBarText(field->displayname.str().c_str(), true).cx)
                << name;
            EXPECT_EQ(field->value_rc.left, field->name_rc.right) << name;
        }
        page->DestroyWindow();
    }
}
