// 线路管理 and 配送区域 against the stand-in: the state buttons over the acting rows (a route is
// stopped unless is_deactive is exactly "0"), deletion of stopped routes only, the per-route
// region editor (the regions after the route, six columns, asked again after a region is
// added), the region type opening its fields, and the region page working on the row's route.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/routes/RZLineDlg.h"
#include "Tavo/admin/master/routes/RZLineMgSubDlg.h"
#include "Tavo/admin/master/routes/RZLineRegionDlg.h"
#include "Tavo/admin/master/routes/RZLineRegionMgSubDlg.h"
#include "Tavo/admin/master/routes/RZRegionDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kRouteRights[] = {"rz_line_new", "line_delete", "rz_line_active", "rz_line_deactive",
                                        "dest_region"};

class RoutePagesTest : public TmsListPageTest
{
  protected:
    // The table definitions are global and may be loaded already, so they are read again just when
    // the route table is not found. Clear comes first so that loading starts from an empty
    // container.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZLineMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // The rights are granted after the base set-up and before a test opens its page, so the page
    // is built with them in place.
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* right : kRouteRights)
            tms.Grant(right);
    }
    // The row count must match exactly: 3 for the routes, 5 for the regions. A wrong count is
    // recorded as a failure after ten seconds, and the page is returned all the same.
    template <class Page> std::unique_ptr<Page> OpenPage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns the grid's row id, not the position, and 0 when no row holds the record. The delete
    // test uses that 0 to see that a row has gone. Rows without a record are passed over.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    // Old ticks are removed first so that cases do not build on each other. SetCurSel takes a
    // position, hence the step from row id to index, and -1 leaves no current row. The buttons are
    // updated last, after pending events have been handled, so they reflect the new selection.
    static void Target(CMyDialog& page, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // False stands for a missing button as well as a disabled one, so a test that needs to know a
    // button is absent asks FindItemById instead.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // What the next modal window is, by class, with its record's field; it closes at once.
    struct SeenDialog {
        std::string kind;
        std::string field;
        int width = 0;
        int height = 0;
    };
    // The action keeps a reference to seen and runs later, when a window opens, so seen must live
    // until then or until the script is cleared. If no window opens, kind stays empty, which is
    // how a test proves that nothing came up.
    static void NoteNextDialog(SeenDialog& seen, const char* field)
    {
        platform::test::PushModalAction([&seen, field](HWND box) {
            auto* dialog = dynamic_cast<CMyDialog*>(CWnd::FromHandle(box));
            ASSERT_NE(dialog, nullptr);
            seen.kind = dynamic_cast<CRZLineRegionDlg*>(dialog) ? "regions"
                        : dynamic_cast<CRZLineDlg*>(dialog)     ? "route"
                        : dynamic_cast<CRZRegionDlg*>(dialog)   ? "region"
                                                                : "other";
            seen.field = dialog->m_record.GetValue(field).str();
            CRect rect;
            dialog->GetWindowRect(&rect);
            seen.width = rect.Width();
            seen.height = rect.Height();
            dialog->EndDialog(IDCANCEL);
        });
    }
};

TEST_F(RoutePagesTest, StateButtonsCountStoppedRoutesAmongTheActingRows)
{
    auto page = OpenPage<CRZLineMgSubDlg>(3);
    // A route whose state is empty counts as stopped.
    page->GetMainListControl()->GetItemData(RowOfId(*page, "8102"))->SetValue("is_deactive", "");
    // Ticked rows take the place of the current row for the first three buttons. With 8103 ticked
    // and 8101 current, enable and remove are on because 8103 is stopped, and stop is off although
    // 8101 is active. One fitting row among several is enough: 8101, 8102 and 8103 together turn
    // on all three.
    const struct {
        std::vector<const char*> ticked;
        const char* current;
        bool enable, stop, remove, regions;
    } cases[] = {
        {{}, nullptr, false, false, false, false},
        {{}, "8101", false, true, false, true},
        {{"8102"}, nullptr, true, false, true, false},
        {{"8101", "8102", "8103"}, nullptr, true, true, true, false},
        // 配送区域 follows the current row alone, ticks or not.
        {{"8103"}, "8101", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current != nullptr ? c.current : "-");
        Target(*page, c.ticked, c.current);
        EXPECT_EQ(Enabled(*page, 1428), c.enable);
        EXPECT_EQ(Enabled(*page, 1429), c.stop);
        EXPECT_EQ(Enabled(*page, 1903), c.remove);
        EXPECT_EQ(Enabled(*page, 1515), c.regions);
    }
}

TEST_F(RoutePagesTest, DeleteSendsOnlyTheStoppedRoutes)
{
    auto page = OpenPage<CRZLineMgSubDlg>(3);
    // 8101 is active and 8103 stopped, so a single item is expected in the post although two rows
    // are ticked.
    Target(*page, {"8101", "8103"}, nullptr);
    // The answer is prepared before the command, which asks for confirmation before it posts.
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteRZLine"));
    const SentItems sent = ItemsSentTo("/api/deleteRZLine");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"id=8103"}));
    // The row disappears after the post has been answered, so this waits instead of looking once.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return RowOfId(*page, "8103") == 0; }, 5000));
    // Only active routes ticked: nothing goes out, nothing is asked.
    Target(*page, {"8101", "8102"}, nullptr);
    // In this test 8102 still has its stored, active state; the emptied value in the button test
    // belonged to that test's own page. Comparing the number of questions shows that the command
    // stops before the confirmation.
    const size_t asked = questions.size();
    page->OnCommandId(0, 1903);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/deleteRZLine").size(), 1u);
    EXPECT_EQ(questions.size(), asked);
}

TEST_F(RoutePagesTest, RegionEditorListsTheRoutesRegionsAndAsksAgainAfterAnAddition)
{
    CRZLineRegionDlg regions(&host);
    regions.SetDialogSize(1024, 700);
    // The route id is put into the record before Create, because the first region query is sent on
    // opening and names the route by it.
    regions.m_record.SetValue("id", "8101");
    ASSERT_TRUE(regions.Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return regions.GetMainListControl()->GetItemCount() == 2; }, 10000));
    const auto queries = fake.CallsTo("/api/queryDestRegion");
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_NE(queries[0].json.find(R"("line_id":"8101")"), std::string::npos);
    EXPECT_EQ(std::string(regions.FindItemIn(CRZLineRegionDlg::kTable, "name")->GetValue().str()),
              std::string(reinterpret_cast<const char*>(u8"杭州城西配送线")));
    // The six region columns only.
    std::vector<std::string> columns;
    CMyListCtrl* grid = regions.GetMainListControl();
    // The sequence column and columns without an item are left out, so the comparison covers the
    // data columns, and their order counts too.
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index);
            column != nullptr && column->m_item != nullptr && column->Name() != "seq")
            columns.push_back(column->Name().str());
    EXPECT_EQ(columns,
              (std::vector<std::string>{"type", "province", "city", "county", "dest_warehouse", "address"}));

    SeenDialog seen;
    // The window is closed with IDCANCEL, so no region is added, yet the list is expected to be
    // asked again: the query count goes from 1 to 2 and the rows stay at 2. The line_id noted here
    // shows that a new region starts out with the editor's route.
    NoteNextDialog(seen, "line_id");
    regions.OnCommandId(0, 1912);
    // Drops the action if no window used it, so that it cannot catch a later one.
    platform::test::ClearModalScript();
    EXPECT_EQ(seen.kind, "region");
    EXPECT_EQ(seen.field, "8101");
    EXPECT_EQ(seen.width, 400);
    EXPECT_EQ(seen.height, 400);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryDestRegion").size() == 2; }, 5000));
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return regions.GetMainListControl()->GetItemCount() == 2; }, 5000));
    regions.DestroyWindow();
}

TEST_F(RoutePagesTest, RegionTypeOpensItsFieldsAndKeepsTheOthersValues)
{
    CRZRegionDlg editor(&host);
    editor.SetDialogSize(400, 400);
    editor.m_editNew = 1;
    editor.m_record.SetValue("line_id", "8101");
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    const auto item = [&](const char* name) { return editor.FindItemIn(CRZRegionDlg::kTable, name); };
    const auto open = [&](const char* name) { return (item(name)->state & 0x4) != 0; };
    EXPECT_EQ(item("line_id")->value, CString("8101"));
    // Typed before the first type is applied, so the value has to survive the fields being closed
    // and opened by all the cases below.
    item("address")->SetValue("1");
    // P, C, T and A each open one address level more than the one before, while W opens the
    // warehouse alone. One editor serves all rows, so their order matters: the second P follows A
    // and shows that city, county and address are closed again, not merely left unopened.
    const struct {
        const char* type;
        bool warehouse, province, city, county, address;
    } cases[] = {
        {"W", true, false, false, false, false}, {"P", false, true, false, false, false},
        {"C", false, true, true, false, false},  {"T", false, true, true, true, false},
        {"A", false, true, true, true, true},    {"P", false, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        editor.EnableTypeFields(c.type);
        EXPECT_EQ(open("dest_warehouse"), c.warehouse);
        EXPECT_EQ(open("province"), c.province);
        EXPECT_EQ(open("city"), c.city);
        EXPECT_EQ(open("county"), c.county);
        EXPECT_EQ(open("address"), c.address);
    }
    // Closed, the address keeps what was typed.
    EXPECT_EQ(item("address")->GetValue(), CString("1"));
    editor.DestroyWindow();
}

TEST_F(RoutePagesTest, RegionPageWorksOnTheRowsRouteAndOffersNoDeadButtons)
{
    auto page = OpenPage<CRZLineRegionMgSubDlg>(5);
    const auto calls = fake.CallsTo("/api/queryDestRegion");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find(R"("rz_query_type":"line")"), std::string::npos);
    // 1428 and 1429 are the route page's enable and stop buttons. They must not exist here at all,
    // even though the fixture grants the same rights for both pages.
    for (const int id : {1900, 1428, 1429, 1933})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
    for (const int id : {1903, 1515, 1402})
        EXPECT_NE(page->FindItemById(id), nullptr) << id;
    // Region 8203 belongs to route 8102. The two ids differ, so the dialogs opened below reveal
    // which of them the page passed on.
    Target(*page, {}, "8203");
    SeenDialog regions;
    NoteNextDialog(regions, "id");
    page->OnCommandId(0, 1515);
    EXPECT_EQ(regions.kind, "regions");
    EXPECT_EQ(regions.field, "8102") << "the row's route, not the region";
    SeenDialog route;
    // The route dialog is registered under its class name before the row is activated, since
    // activation is what opens it.
    RegisterDialogClassWithOpenArgs<CRZLineDlg>("CRZLineDlg");
    recorded.emplace_back("CRZLineDlg");
    NoteNextDialog(route, "id");
    page->OnListActivate(0, page->FindItem(CRZLineRegionMgSubDlg::kList)->id);
    EXPECT_EQ(route.kind, "route");
    EXPECT_EQ(route.field, "8102");
    platform::test::ClearModalScript();
    // A row without a route opens nothing.
    page->GetMainListControl()->GetItemData(RowOfId(*page, "8203"))->SetValue("line_id", "");
    SeenDialog none;
    // One queued action covers both commands below: whichever opened a window would fill in kind.
    NoteNextDialog(none, "id");
    page->OnCommandId(0, 1515);
    page->OnListActivate(0, page->FindItem(CRZLineRegionMgSubDlg::kList)->id);
    platform::test::ClearModalScript();
    EXPECT_EQ(none.kind, "");
    // 删除 sends the regions' own ids.
    Target(*page, {"8203", "8204"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteDestRegion"));
    const SentItems sent = ItemsSentTo("/api/deleteDestRegion");
    // Asserted before the items are indexed. Here the ids sent are those of the regions, whereas
    // the dialogs above received the route's id.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].front(), "id=8203");
    EXPECT_EQ(sent[1].front(), "id=8204");
}

} // namespace
