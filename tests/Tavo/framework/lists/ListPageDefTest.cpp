// A list page made from its def: the query goes to the def's path, the def's events are heard,
// the tool buttons are placed by right with their room, enabled by their rules over the current
// row and run their handlers, the list builds the def's columns, rows take the def's state and
// cell colours, and the base lays the query bar and list out with the def's own choices.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// A null row fails the rule instead of being read. Two tools share it: ByRule asks it of the
// current row, WhenActingRule of the acting rows.
bool NumberIsA1(const CRZTable* row)
{
    return row != nullptr && row->GetValue("number") == "A1";
}

// The ids are both the buttons' lookup keys and the commands sent to OnCommandId. kAlways and
// kWithRow reappear in the tool tables of other pages below, which works because a button is
// looked up within one page.
constexpr int kAlways = 2001;
constexpr int kWithRow = 2002;
constexpr int kWhenValid = 2003;
constexpr int kByRule = 2004;
constexpr int kLeftToBase = 2005;
constexpr int kRunWithRight = 2006;
constexpr int kWhenMoving = 2007;
constexpr int kWhenVoided = 2008;
constexpr int kUnlessEveryA1 = 2009;
constexpr int kWithActingRow = 2010;

// The main query's path is the one requested while a page is being created, so tests can read it
// from the environment without asking for a query. The delete path is only compared, not
// requested.
const ApiPathDef kSamplePaths[] = {
    {kPathMainQuery, "/api/querySample"},
    {kPathDelete, "/api/deleteSample"},
};

// The order counts: the test compares the names heard with this list as a whole vector.
const char* const kSampleEvents[] = {"sample_changed", "event_department_changed"};

// The entry with a null state is the fallback for states no other entry names, wherever it stands
// in the table: "off" gets 0xCCCCCC although the null entry comes first, while "on" gets 0x98F598.
// The last number of an entry is the background.
constexpr RowColorDef kSampleRows[] = {
    {nullptr, 0x0A0A0A, 0x98F598},
    {"off", 0x808080, 0xCCCCCC},
};

// A cell colour wins over the row's background. In an "off" row the number cell is 0xCCCCCC, but
// the state cell is still 0xA4B8FF.
constexpr CellColorDef kSampleCells[] = {
    {"state", 0xA4B8FF},
};

// A name the layout lacks adds nothing.
constexpr const char* kSampleColumns[] = {"state", "missing", "number"};

// Declared ahead of its definition to break a circle: the page class takes this def as a default
// argument, the def needs the tool table, and the tool table needs a member function of the class.
extern const ListPageDef kSamplePage;

// A page that does its own layout: it builds its list by hand in the constructor and places the
// def's tools in OnLayout, then lets the base go on. Rows are put in directly through
// ShowCurrentRow, so no test needs a server's answer.
class CSampleDefPage : public CRZMainClientSubDlg
{
  public:
    // Extra flags are or-ed into the list's format before the window exists; the test of ticked
    // rows passes kFmtListCheckBoxes this way.
    explicit CSampleDefPage(const ListPageDef& def = kSamplePage, unsigned listFlags = 0)
        : CRZMainClientSubDlg(nullptr, def)
    {
        list = new CControlItem;
        list->type = "list";
        // The name has to be the def's main list. BuildListColumns gives the def's columns to a
        // list of that name and none to another, as the column tests check.
        list->name = def.mainList;
        list->fmt |= listFlags;
        list->value_rc = CRect(0, 60, 580, 300);
        // These are the fields ShowCurrentRow fills in. The tools read is_invalid, number and
        // state, and the colour test looks cells up by these names, so a field dropped here takes
        // its rule or colour with it.
        for (const char* column : {"id", "number", "is_invalid", "state"}) {
            auto* item = new CControlItem;
            item->name = column;
            item->displayname = column;
            item->db_type = "string";
            list->AddChild(item);
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        // The list's table container is made before the base initialises, so it is already there
        // when the base's own start-up work reaches the list.
        GetOrAddTableContainer(*list);
        return CRZMainClientSubDlg::OnInitDialog();
    }
    // A def with ListLayout::Own leaves the tools to the page. They are placed first, then the
    // base's pass runs with the buttons already in the page.
    void OnLayout() override
    {
        (void)PlaceToolButtons(*this, 10, 4, Def()->tools);
        CRZMainClientSubDlg::OnLayout();
    }
    void CountRuns() { ++runs; }
    // Shows a row and makes it current (null: no current row).
    void ShowCurrentRow(const char* number, const char* invalid, const char* state)
    {
        CMyListCtrl* grid = GetMainListControl();
        // With no number the selection is cleared and nothing is added. lastRow keeps the id of
        // the row added before, and earlier rows stay in the list.
        if (number == nullptr) {
            grid->SetCurSel(-1);
        } else {
            auto* record = new CRZTable;
            // Every record carries the same id, so tests must tell rows apart by the row id kept
            // in lastRow and not by this field. Each call adds another row; none is replaced.
            record->SetValue("id", "7");
            record->SetValue("number", number);
            record->SetValue("is_invalid", invalid);
            record->SetValue("state", state);
            // AddRecordToList answers with a row id, while SetCurSel wants a position, hence the
            // conversion through GetRowIndex. Tests keep the id because it is also what SetCheck
            // and FindRow take.
            lastRow = AddRecordToList(record, list, -1);
            grid->SetCurSel(grid->GetRowIndex(lastRow));
        }
        // Pending events are handled first, so that UpdateButtons judges the rules after the
        // selection change has been worked through.
        platform::test::ProcessEvents();
        UpdateButtons();
    }

    CControlItem* list = nullptr;
    // Counts the runs of CountRuns, which is the handler of both kByRule and kRunWithRight. A test
    // that uses either tool more than once resets it or allows for the sum.
    int runs = 0;
    int lastRow = 0;
};

// One tool for each way of enabling, plus two that name none. Order matters to the placing test,
// which adds up the widths between kAlways and kByRule. A value such as "working|loaded" lists
// alternatives: a row in either state enables the tool.
const ToolButtonDef kSampleTools[] = {
    {.id = kAlways, .caption = "总是", .enable = ToolEnable::Always},
    {.id = kWithRow, .caption = "有行", .right = "sample_row", .gap = 8, .enable = ToolEnable::WithRow},
    {.id = kWhenValid,
     .caption = "有效",
     .right = "sample_valid",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "0",
     .roomAfter = 16},
    {.id = kByRule,
     .caption = "规则",
     .handler = PageCommand(&CSampleDefPage::CountRuns),
     .enable = ToolEnable::ByRule,
     .rule = NumberIsA1},
    {.id = kLeftToBase, .caption = "基础"},
    {.id = kRunWithRight,
     .caption = "有权",
     .right = "sample_run",
     .handler = PageCommand(&CSampleDefPage::CountRuns)},
    {.id = kWhenMoving, .caption = "在途", .enable = ToolEnable::WhenActingState, .value = "working|loaded"},
    {.id = kWhenVoided, .caption = "已废", .enable = ToolEnable::WhenActingState, .value = "invalid"},
    {.id = kUnlessEveryA1,
     .caption = "非A1",
     .enable = ToolEnable::WhenActingFieldNot,
     .field = "number",
     .value = "A1"},
    {.id = kWithActingRow, .caption = "有选", .enable = ToolEnable::WithActingRow},
};

// Defined after the tables it points to and after the class whose handlers they name. It turns
// paging off and takes its own layout, so the base neither builds a query bar for it nor places
// its list.
const ListPageDef kSamplePage{
    .table = "SAMPLE",
    .mainList = "sample_rows",
    .uiTable = "ui_table_sample",
    .caption = "样例:",
    .stateField = "state",
    .profileSection = "/pub/sample",
    .paths = kSamplePaths,
    .events = kSampleEvents,
    .tools = kSampleTools,
    .colors = {.rows = kSampleRows, .cells = kSampleCells},
    .columns = kSampleColumns,
    .layout = ListLayout::Own,
    .paged = false,
};

// The sample's documents as a distribution centre lists them.
const ListPageDef kCentreSamplePage{
    .table = "SAMPLE",
    .mainList = "sample_rows",
    .uiTable = "ui_table_sample",
    .paths = kSamplePaths,
    .layout = ListLayout::Own,
    .paged = false,
    .centreQueryPath = "/api/queryCentreSample",
    .queryType = "fee|sum",
};

// The same number as kWhenMoving. The two never meet, since kActingPage has this tool alone and
// kSampleTools does not hold it.
constexpr int kAnyActing = 2007;

// The same rule as kByRule's, but asked of the ticked rows, or of the current row when none is
// ticked. One row that passes is enough.
const ToolButtonDef kActingTools[] = {
    {.id = kAnyActing, .caption = "任一", .enable = ToolEnable::WhenActingRule, .rule = NumberIsA1},
};

// The sample page whose one tool asks its rule of the acting rows, and whose list takes every
// column of its layout whatever columns it lists.
const ListPageDef kActingPage{
    .table = "SAMPLE",
    .mainList = "sample_rows",
    .uiTable = "ui_table_sample",
    .tools = kActingTools,
    .columns = kSampleColumns,
    .layout = ListLayout::Own,
    .paged = false,
    .columnRules = {.every = true},
};

// The session's option of places, as the page reads it when it builds its columns.
bool g_placesOption = false;

// The def holds a plain function, which can carry no state of its own, so the answer comes from a
// variable at file scope.
bool PlacesOption()
{
    // Read afresh at each call: a test has to set the option before the page builds its columns,
    // and put it back to false afterwards.
    return g_placesOption;
}

// The two stations stand between other columns, so the test can see that the places take over the
// stations' position instead of being added at the end.
constexpr const char* kPlacesColumns[] = {"number", "origin_station", "dest_station", "remark"};

// The layout has a name of its own because registered layouts outlive a test. Under the shared
// name "ui_table_sample" this page could find the three columns of another test and none of the
// stations.
const ListPageDef kPlacesPage{
    .table = "SAMPLE",
    .mainList = "sample_rows",
    .uiTable = "ui_table_sample_places",
    .columns = kPlacesColumns,
    .layout = ListLayout::Own,
    .paged = false,
    .columnRules = {.placesForStations = PlacesOption},
};

// The tool needs no right, so it is shown without any grant and its position can be checked on
// every page that uses this table.
const ToolButtonDef kBarPageTools[] = {
    {.id = kAlways, .caption = "总是", .enable = ToolEnable::Always},
};

// Three ways to fill a combo: from the constants of a type, from a lookup with a key and a shown
// field, and from picking alone. The first and last become read-only and coded; the lookup one can
// still be typed in.
const QueryFieldDef kBarPageFields[] = {
    {.name = "state", .kind = "combo", .constantType = "sample_state"},
    {.name = "number", .kind = "combo", .lookupKey = "number", .lookupShown = "remark"},
    {.name = "remark", .kind = "combo", .pickOnly = true},
};

// The base's layout with every default.
const ListPageDef kPlainBarPage{
    .table = "SAMPLE",
    .mainList = "sample_bar_rows",
    .uiTable = "ui_table_sample",
    .caption = "样例:",
    .tools = kBarPageTools,
    .queryFields = kBarPageFields,
    .paged = false,
};

// The same with a date range, 只显选中, more room above the list and the buttons lower in the
// caption row, no ticks, its own columns, neither layout tools nor Excel buttons, and its fields
// as their columns draw them.
const ListPageDef kDatedBarPage{
    .table = "SAMPLE",
    .mainList = "sample_bar_rows",
    .uiTable = "ui_table_sample",
    .caption = "样例:",
    .tools = kBarPageTools,
    .queryFields = kBarPageFields,
    .excel = {.kind = 0},
    .bar = {.plain = true},
    .paged = false,
    .dateCaption = "日期从:",
    .captionRow = {.listGap = 20},
    .toolRow = {.drop = 2, .showSelectedCheck = true},
    .ticks = false,
    .ownColumns = true,
    .paletteGridLines = false,
};

// The dated page keeps no layout tools: a measure of its own.
void NoLayoutTools(ListLayoutPlan& plan)
{
    // Handed to CBarDefPage as its adjustment, so it changes the plan of the one page opened with
    // it. The def itself says nothing about layout tools.
    plan.layoutTools = false;
}

// Codes and their shown texts alternate, and a null pointer in a code's place closes the list.
// Picking 作废 therefore sends "1", and 有效 sends "0". An entry must be added as a pair before the
// null.
constexpr const char* const kFlagEntries[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

const QueryFieldDef kBandFields[] = {
    {.name = "person", .kind = "combo"},
    // A flag column of the layout, picked from entries whose 全部 is no code.
    {.name = "flag", .caption = "状态:", .kind = "combo", .options = kFlagEntries, .halfCaption = true},
};

// Only kReceiptBandPage carries this condition. It is sent beside whatever the user picks, so it
// is in the query even when the flag sets no condition.
const FixedQueryDef kBandFixed[] = {{"shipping_order_state", "waiting"}};

// The same ids as on the sample page, but here kWithRow names no rule for enabling. What matters
// is its right: without "sample_row" the button is missing and ToolRefused turns its command away.
const ToolButtonDef kBandTools[] = {
    {.id = kAlways, .caption = "总是", .enable = ToolEnable::Always},
    {.id = kWithRow, .caption = "有行", .right = "sample_row"},
};

// The money pages' two forms, their captions 100 and 80 wide.
const ListPageDef kReceiptBandPage{
    .table = "SAMPLE",
    .mainList = "sample_band_rows",
    .uiTable = "ui_table_sample_band",
    .caption = "样例:",
    .paths = kSamplePaths,
    .tools = kBandTools,
    .queryFields = kBandFields,
    .fixedQuery = kBandFixed,
    .paged = false,
    .band = &kReceiptBandForm,
    .uneditableGrid = true,
};

// Differs from the receipt page in its form, in having no fixed condition, and in setting the
// caption band to 80 px itself, which puts the first button at 10 + 80 + 10 = 100.
const ListPageDef kChargeBandPage{
    .table = "SAMPLE",
    .mainList = "sample_band_rows",
    .uiTable = "ui_table_sample_band",
    .caption = "样例:",
    .paths = kSamplePaths,
    .tools = kBandTools,
    .queryFields = kBandFields,
    .paged = false,
    .captionRow = {.bandWidth = 80},
    .band = &kChargeBandForm,
};

// A query row whose fields come from a layout of their own, after a time-kind drop-down with a
// long entry, and a field keeping less room after it on a narrow page.
constexpr const char* kSampleTimeKinds[] = {"accept_date", "短:", "signed_date",
                                            "一个很长很长很长很长的签收日期从:", nullptr};
// The room after 编号 depends on the page's width: 40 px on a page 1600 wide, 8 px on one 1300 wide.
// The second field sets no room and shows where the first one's ends.
const QueryFieldDef kRoomFields[] = {
    {.name = "number", .roomAfter = 40, .narrowRoomAfter = 8},
    {.name = "remark"},
};
// List and query row read two different layouts, so the captions of the query row can be told from
// those of the list. The 36 px are added to the measured width of the longest time kind.
const ListPageDef kRoomBarPage{
    .table = "SAMPLE",
    .mainList = "sample_room_rows",
    .uiTable = "ui_table_sample_room_list",
    .caption = "样例:",
    .paths = kSamplePaths,
    .queryFields = kRoomFields,
    .bar = {.fitToPage = true, .timeKindEntryRoom = 36},
    .paged = false,
    .timeKinds = kSampleTimeKinds,
    .queryUITable = "ui_table_sample_room_fields",
};

// A bar of two rows, dates over the fields, 只显选中 with room before the tools.
const QueryFieldDef kTwoRowFields[] = {
    {.name = "number"},
    {.name = "state", .nextRow = true},
    {.name = "remark"},
};
// Only the middle field asks for a new row; the one after it stays on that row, since the break
// moves the place where later fields go on.
const ListPageDef kTwoRowBarPage{
    .table = "SAMPLE",
    .mainList = "sample_two_row_rows",
    .uiTable = "ui_table_sample",
    .caption = "样例:",
    .tools = kBarPageTools,
    .queryFields = kTwoRowFields,
    .excel = {.kind = 0},
    .paged = false,
    .dateCaption = "日期从:",
    .toolRow = {.showSelectedCheck = true, .checkAfterCaption = true},
};

// Its rows 40 px apart and 6 px after 只显选中: measures of its own.
void TwoRowPlan(ListLayoutPlan& plan)
{
    // The pitch is measured from the top of one row to the top of the next: the first row starts
    // at 8, so the second starts at 8 + 40 = 48.
    plan.rowPitch = 40;
    plan.checkRoomAfter = 6;
}

// A page that leaves the whole layout to the base and adds no items itself. What a case wants
// changed beyond its def goes through one function over the layout plan.
class CBarDefPage : public CRZMainClientSubDlg
{
  public:
    explicit CBarDefPage(const ListPageDef& def, void (*adjust)(ListLayoutPlan&) = nullptr)
        : CRZMainClientSubDlg(nullptr, def), m_adjust(adjust)
    {
    }
    void AdjustLayout(ListLayoutPlan& plan) override
    {
        // Without a function the plan stays as the base and the def made it.
        if (m_adjust != nullptr)
            m_adjust(plan);
    }

  private:
    void (*m_adjust)(ListLayoutPlan&);
};

// The session's rights and the events the page asks to hear.
class DefPageEnvironment : public TestEnvironment
{
  public:
    // Hands out the address of the member itself, so a later Grant or a cleared list is seen at
    // the next look at the rights, without opening the page again.
    const CAPPParamItem* GetPermissionList() const override { return &rights; }
    bool SubscribeDataEvent(const CString& name, UINT /*dialogId*/) override
    {
        // Names are kept in the order asked for and are never cleared here. Each test has its own
        // fixture, so the list starts empty for each one.
        heard.emplace_back(name.GetString());
        return true;
    }
    // A right is an "item" whose child "name" holds it. Rights add up until a test clears the
    // children, which is why loops over cases clear before they grant.
    void Grant(const char* right) { rights.AddObject("item")->AddChild("name", right); }

    CAPPParamItem rights;
    std::vector<std::string> heard;
};

// Each test gets its own environment, store and host window. Registered layouts and g_placesOption
// are not part of the fixture and last from one test to the next.
class ListPageDefTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // Installed after the base's SetUp, so that pages talk to this environment, and before the
        // host, which is the parent of every page opened. A fatal failure in SetUp keeps the
        // test's body from running.
        InstallDialogEnvironment(&rightsEnvironment);
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(host.Create(kTestTemplate));
    }
    void TearDown() override
    {
        // The host window goes while the environment is still in place; only then does the base
        // take its part down.
        host.DestroyWindow();
        DialogTestBase::TearDown();
    }
    std::unique_ptr<CSampleDefPage> Open(const ListPageDef& def = kSamplePage, unsigned listFlags = 0)
    {
        auto page = std::make_unique<CSampleDefPage>(def, listFlags);
        // EXPECT and not ASSERT, because a gtest fatal assertion returns without a value and
        // cannot stand in a function that returns the page.
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 600, 400);
        // Laid out at a fixed size of 600 by 400, so positions measured by the tests do not depend
        // on the size the template gives.
        page->RecalcLayout();
        return page;
    }
    // The columns the page builds into a list of that name.
    static std::vector<std::string> BuiltColumns(CSampleDefPage& page, const char* listName)
    {
        // A bare list with a type and a name is enough: columns are built into its children
        // without a window, and they are read back in the order they were added.
        CControlItem list;
        list.type = "list";
        list.name = listName;
        page.BuildListColumns(&list);
        std::vector<std::string> built;
        for (const CControlItem* column : list.GetChildren())
            built.emplace_back(column->name.GetString());
        return built;
    }
    // A button that is not shown, or has no window, counts as not enabled. A false answer alone
    // does not tell hidden from disabled, so tests of enabling grant the tools' rights before they
    // open the page.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }

    DefPageEnvironment rightsEnvironment;
    ProgramStoreScope store;
    CMyDialog host{kTestTemplate, nullptr};
};

TEST_F(ListPageDefTest, ThePageQueriesItsDefsPathAndHearsItsDefsEvents)
{
    auto page = Open();
    EXPECT_EQ(page->m_tableName, "SAMPLE");
    EXPECT_EQ(page->m_apiPaths[kPathDelete], "/api/deleteSample");
    // The last request after opening is the main query, though the test never asks for one.
    EXPECT_EQ(rightsEnvironment.lastApi, "/api/querySample");
    EXPECT_EQ(rightsEnvironment.heard,
              (std::vector<std::string>{"sample_changed", "event_department_changed"}));
    page->DestroyWindow();
}

TEST_F(ListPageDefTest, APageListingACentresDocumentsAsksTheCentresPathAndItsPartsFromItsFirstQuery)
{
    for (const int centre : {0, 1}) {
        SCOPED_TRACE(centre);
        auto page = std::make_unique<CSampleDefPage>(kCentreSamplePage);
        // Set between construction and Create, because the first query already goes out during
        // Create. Open would create the page too early for this.
        page->m_dcMode = centre;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        EXPECT_EQ(rightsEnvironment.lastApi, centre != 0 ? "/api/queryCentreSample" : "/api/querySample");
        // The query type is expected in both modes and with its bar unsplit: the def's text goes
        // out as one value.
        EXPECT_NE(rightsEnvironment.lastParams.find(R"("rz_query_type":"fee|sum")"), std::string::npos)
            << rightsEnvironment.lastParams;
        page->DestroyWindow();
    }
}

TEST_F(ListPageDefTest, ToolsShowByRightAndTakeTheirRoomOnlyWhereTheDefSays)
{
    const struct {
        std::vector<const char*> rights;
        bool withRowShown, validShown;
    } cases[] = {
        // 有行's 8 px go with it; 有效's 16 px after it stay whether or not it is shown.
        {{"sample_row", "sample_valid"}, true, true},
        {{"sample_valid"}, false, true},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        // Rights are changed before the page opens, since a tool without its right is not even
        // placed.
        rightsEnvironment.rights.children.clear();
        for (const char* right : c.rights)
            rightsEnvironment.Grant(right);
        auto page = Open();
        EXPECT_EQ(page->FindItemById(kWithRow) != nullptr, c.withRowShown);
        EXPECT_EQ(page->FindItemById(kWhenValid) != nullptr, c.validShown);
        const CControlItem* always = page->FindItemById(kAlways);
        const CControlItem* rule = page->FindItemById(kByRule);
        ASSERT_NE(always, nullptr);
        ASSERT_NE(rule, nullptr);
        // One width serves for all the buttons, because each of these captions is two characters
        // long.
        const int width = always->name_rc.Width();
        // The sum follows the row from kAlways to kByRule. With neither tool shown, the rule's
        // left is the right edge of kAlways plus the gap plus 16. With both shown it grows by 8
        // and by two widths and two gaps.
        int expected = always->name_rc.right + kToolButtonGap;
        if (c.withRowShown)
            expected += 8 + width + kToolButtonGap;
        if (c.validShown)
            expected += width + kToolButtonGap;
        expected += 16;
        EXPECT_EQ(rule->name_rc.left, expected) << c.rights.size();
        page->DestroyWindow();
    }
}

TEST_F(ListPageDefTest, AButtonWiderThanItsCaptionMayAdvanceTheRowAsThoughItWereNot)
{
    auto page = Open();
    // Ids outside the sample's table, so the lookups below find these two buttons and not ones the
    // page placed itself.
    constexpr int kWidened = 2101;
    constexpr int kNext = 2102;
    // The extra width reaches into the room after the button; the next keeps its place.
    const ToolButtonDef row[] = {
        {.id = kWidened, .caption = "加宽", .extraWidth = 20, .spacingAfter = kToolButtonGap - 20},
        {.id = kNext, .caption = "其后"},
    };
    (void)PlaceToolButtons(*page, 10, 200, row);
    const CControlItem* widened = page->FindItemById(kWidened);
    const CControlItem* next = page->FindItemById(kNext);
    ASSERT_NE(widened, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(widened->name_rc.Width(), next->name_rc.Width() + 20);
    // With w the normal width, the first button ends at its left + w + 20. The spacing after it is
    // the gap less 20, so the next starts at left + w + gap, as if nothing had been widened.
    EXPECT_EQ(next->name_rc.left, widened->name_rc.right - 20 + kToolButtonGap);
    page->DestroyWindow();
}

TEST_F(ListPageDefTest, EachToolIsEnabledByItsOwnRuleOverTheCurrentRow)
{
    for (const char* right : {"sample_row", "sample_valid"})
        rightsEnvironment.Grant(right);
    auto page = Open();
    // The base's rules do not run for this def: the button left to them keeps its state.
    const bool baseButton = Enabled(*page, kLeftToBase);
    // The cases part the rules from each other: A2 with "0" passes the field's test but not the
    // rule, and A1 with "1" passes the rule but not the field's test. WithRow asks for nothing but
    // a current row.
    const struct {
        const char* number;
        const char* invalid;
        bool withRow, valid, rule;
    } cases[] = {
        {nullptr, nullptr, false, false, false}, {"A1", "0", true, true, true},
        {"A2", "0", true, true, false},          {"A1", "1", true, false, true},
        {"A3", "", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number != nullptr ? c.number : "none");
        // Each case adds its row and makes it current, so the rows of earlier cases are still in
        // the list and must not count.
        page->ShowCurrentRow(c.number, c.invalid, "on");
        EXPECT_TRUE(Enabled(*page, kAlways));
        EXPECT_EQ(Enabled(*page, kWithRow), c.withRow);
        EXPECT_EQ(Enabled(*page, kWhenValid), c.valid);
        EXPECT_EQ(Enabled(*page, kByRule), c.rule);
        EXPECT_EQ(Enabled(*page, kLeftToBase), baseButton);
    }
    page->DestroyWindow();
}

TEST_F(ListPageDefTest, ToolsOverTheActingRowsFollowTheTickedRowsOrElseTheCurrentOne)
{
    struct Row {
        const char* number;
        const char* invalid;
        const char* state;
        bool ticked;
    };
    // With no acting row every one of these tools is disabled, WhenActingFieldNot included: an
    // empty set does not count as differing from A1. With A1 and A2 both ticked that tool is
    // enabled, because one of them is not A1.
    const struct {
        const char* name;
        std::vector<Row> rows;
        // The row left current, by its place; -1: none.
        int current;
        bool moving, voided, notEveryA1, acting;
    } cases[] = {
        {"no rows", {}, -1, false, false, false, false},
        {"a row neither ticked nor current", {{"A2", "0", "working", false}}, -1, false, false, false, false},
        {"the current row", {{"A1", "0", "working", false}}, 0, true, false, false, true},
        // An invalidated row is in no other state, whatever its state field says.
        {"an invalidated current row", {{"A2", "1", "working", false}}, 0, false, true, true, true},
        // The ticked rows act; the current row, unticked, does not.
        {"ticks over the current row",
         {{"A1", "0", "loaded", true}, {"A2", "1", "arrived", false}},
         1,
         true,
         false,
         false,
         true},
        {"every ticked row",
         {{"A1", "0", "arrived", true}, {"A2", "0", "arrived", true}},
         -1,
         false,
         false,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case, so neither rows nor ticks carry over.
        auto page = Open();
        CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        std::vector<int> rowIds;
        for (const Row& row : c.rows) {
            page->ShowCurrentRow(row.number, row.invalid, row.state);
            // ShowCurrentRow overwrites lastRow, so the id of each row is kept here. A case names
            // its current row by its place in this vector.
            rowIds.push_back(page->lastRow);
            if (row.ticked)
                grid->SetCheck(page->lastRow, 0, 1);
        }
        // Adding rows left the last one current, so the case's own choice is set only after all of
        // them are in.
        grid->SetCurSel(c.current < 0 ? -1 : grid->GetRowIndex(rowIds[c.current]));
        platform::test::ProcessEvents();
        // The ticks and the final selection came after ShowCurrentRow's own update, so the buttons
        // have to be judged again.
        page->UpdateButtons();
        EXPECT_EQ(Enabled(*page, kWhenMoving), c.moving);
        EXPECT_EQ(Enabled(*page, kWhenVoided), c.voided);
        EXPECT_EQ(Enabled(*page, kUnlessEveryA1), c.notEveryA1);
        EXPECT_EQ(Enabled(*page, kWithActingRow), c.acting);
        page->DestroyWindow();
    }
}

TEST_F(ListPageDefTest, AToolsCommandRunsItsHandlerAndOtherCommandsGoOnToTheBase)
{
    auto page = Open();
    // No row is current here, so the button itself is disabled, yet the handler runs: the enabling
    // rule governs the button, not the command. The result 1 says the command was dealt with.
    EXPECT_EQ(page->OnCommandId(0, kByRule), 1);
    EXPECT_EQ(page->OnCommandId(0, kByRule), 1);
    EXPECT_EQ(page->runs, 2);
    // A tool without a handler is the base's to answer, as is any other command.
    const int posts = rightsEnvironment.posts;
    (void)page->OnCommandId(0, kAlways);
    (void)page->OnCommandId(0, 2999);
    EXPECT_EQ(page->runs, 2);
    // The base's answer to these commands sends no request either.
    EXPECT_EQ(rightsEnvironment.posts, posts);
    page->DestroyWindow();
}

TEST_F(ListPageDefTest, TheMainListBuildsTheDefsColumnsOfItsLayoutInTheDefsOrder)
{
    // Layouts stay registered once a test has added them, and tests may run in any order or alone.
    // So each test that needs one looks for it first and registers it only when it is absent.
    if (theTableContainer.FindUITable(kSamplePage.uiTable) == nullptr) {
        UITableDef* layout = theTableContainer.RegisterUITable(kSamplePage.uiTable, "SAMPLE", "样例", "", "");
        ASSERT_NE(layout, nullptr);
        // The other tests that register this layout give it the same three columns. They have to
        // stay alike, since whichever test runs first decides what all of them see.
        for (const char* column : {"number", "state", "remark"})
            (void)layout->AddColumn(column, column, "string", 80);
    }
    // A def of every column takes the layout's, in the layout's order, whatever it lists.
    const struct {
        const ListPageDef* def;
        const char* list;
        std::vector<std::string> columns;
    } cases[] = {{&kSamplePage, kSamplePage.mainList, {"state", "number"}},
                 {&kSamplePage, "another_list", {}},
                 {&kActingPage, kActingPage.mainList, {"number", "state", "remark"}},
                 {&kActingPage, "another_list", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto page = Open(*c.def);
        EXPECT_EQ(BuiltColumns(*page, c.list), c.columns);
        page->DestroyWindow();
    }
}

TEST_F(ListPageDefTest, WhereTheSessionAsksForPlacesTheStationColumnsGiveWayToProvinceCityAndCounty)
{
    // The layout defines no consignee_county: a place it lacks adds no column either.
    if (theTableContainer.FindUITable(kPlacesPage.uiTable) == nullptr) {
        UITableDef* layout = theTableContainer.RegisterUITable(kPlacesPage.uiTable, "SAMPLE", "样例", "", "");
        ASSERT_NE(layout, nullptr);
        for (const char* column :
             {"number", "origin_station", "dest_station", "consignor_province", "consignor_city",
              "consignor_county", "consignee_province", "consignee_city", "remark"})
            (void)layout->AddColumn(column, column, "string", 80);
    }
    // Without the option the def's four columns come through unchanged. With it origin_station
    // turns into three consignor columns and dest_station into two consignee columns, each group
    // standing where its station stood.
    const struct {
        bool places;
        std::vector<std::string> columns;
    } cases[] = {{false, {"number", "origin_station", "dest_station", "remark"}},
                 {true,
                  {"number", "consignor_province", "consignor_city", "consignor_county", "consignee_province",
                   "consignee_city", "remark"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.places);
        // Set before the page opens, so that any column built from here on sees the case's option.
        g_placesOption = c.places;
        auto page = Open(kPlacesPage);
        EXPECT_EQ(BuiltColumns(*page, kPlacesPage.mainList), c.columns);
        page->DestroyWindow();
    }
    // Put back because the variable outlives this test.
    g_placesOption = false;
}

TEST_F(ListPageDefTest, AToolOfTheActingRowsRuleIsEnabledWhileOneTickedRowOrElseTheCurrentPassesIt)
{
    // The list is given tick boxes, since the cases below work by ticking rows.
    auto page = Open(kActingPage, kFmtListCheckBoxes);
    page->ShowCurrentRow("A2", "0", "on");
    const int a2 = page->lastRow;
    page->ShowCurrentRow("A1", "0", "on");
    const int a1 = page->lastRow;
    page->ShowCurrentRow("A3", "0", "on");
    const int a3 = page->lastRow;
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    // Rows are named by their ids, and 0 stands for no current row. With A2 and A1 ticked the tool
    // is enabled though A2 fails the rule: one passing row suffices. With only A2 ticked a current
    // A1 does not help.
    const struct {
        std::vector<int> ticked;
        int current;
        bool enabled;
    } cases[] = {
        {{}, a1, true},
        {{}, a2, false},
        {{}, 0, false},
        // Ticked rows decide: the current row does not count unless it is ticked.
        {{a2}, a1, false},
        {{a2, a3}, a1, false},
        {{a2, a1}, a3, true},
        {{a1}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ticked " << c.ticked.size() << " current " << c.current);
        // One page serves all the cases, so ticks left by the case before must go first.
        grid->UncheckAll();
        for (const int row : c.ticked)
            grid->SetCheck(row, 0, 1);
        grid->SetCurSel(c.current != 0 ? grid->GetRowIndex(c.current) : -1);
        platform::test::ProcessEvents();
        page->UpdateButtons();
        EXPECT_EQ(Enabled(*page, kAnyActing), c.enabled);
    }
    page->DestroyWindow();
}

TEST_F(ListPageDefTest, RowsTakeTheColoursOfTheirStateAndColumnsTheirCellColour)
{
    auto page = Open();
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    const struct {
        const char* state;
        COLORREF back;
    } cases[] = {{"off", 0xCCCCCC}, {"on", 0x98F598}, {"", 0x98F598}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        page->ShowCurrentRow("A1", "0", c.state);
        // Looked up by row id, so the row just added is checked and not one from an earlier case.
        RowInfo* row = grid->FindRow(page->lastRow);
        ASSERT_NE(row, nullptr);
        const RowItem* number = grid->FindCellByName(row, "number");
        const RowItem* state = grid->FindCellByName(row, "state");
        ASSERT_NE(number, nullptr);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(number->m_bkColor, c.back);
        EXPECT_EQ(state->m_bkColor, COLORREF(0xA4B8FF));
    }
    page->DestroyWindow();
}

TEST_F(ListPageDefTest, TheBaseLaysTheQueryBarAndListOutAsTheDefChooses)
{
    if (theTableContainer.FindUITable(kSamplePage.uiTable) == nullptr) {
        UITableDef* layout = theTableContainer.RegisterUITable(kSamplePage.uiTable, "SAMPLE", "样例", "", "");
        ASSERT_NE(layout, nullptr);
        for (const char* column : {"number", "state", "remark"})
            (void)layout->AddColumn(column, column, "string", 80);
    }
    // The tops add up the bar's top, its height, the gap above the list and the caption row: 8 +
    // 32 + 12 + 28 = 80 for the plain page. The dated page's listGap of 20 replaces the 12 and
    // gives 88.
    const struct {
        const ListPageDef* def;
        bool dated, showSelected, ticks, ownColumns, layoutTools, excel;
        int listTop, toolsDrop;
        // The fields framed with their captions right-aligned.
        bool styled;
        void (*adjust)(ListLayoutPlan&);
    } cases[] = {
        {&kPlainBarPage, false, false, true, false, true, true, 8 + 32 + 12 + 28, 3, true, nullptr},
        {&kDatedBarPage, true, true, false, true, false, false, 8 + 32 + 20 + 28, 2, false, &NoLayoutTools},
    };
    // Granted for both cases alike, so the layout tools missing from the dated page are missing
    // because of its plan and not for want of a right.
    rightsEnvironment.Grant("ui_table_user_mg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dated ? "dated" : "plain");
        auto page = std::make_unique<CBarDefPage>(*c.def, c.adjust);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        // A second pass, as every resize makes, keeps what the first one set. The page is wide
        // enough for its query row, which would wrap under a narrower one.
        page->MoveWindow(0, 0, 1600, 400);
        page->RecalcLayout();
        CControlItem* bar = page->FindItem(page->m_queryContainerName);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->FindItemSz("rz_start_date") != nullptr, c.dated);
        EXPECT_EQ(bar->FindItemSz("rz_stop_date") != nullptr, c.dated);
        // A constant-typed combo is picked from the constants of its type, by code.
        const CControlItem* state = bar->FindItemSz("state");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->table_name, "RZ_CONSTANT");
        EXPECT_EQ(state->table_type_item_value, "sample_state");
        EXPECT_EQ(state->table_code_item_name, "code");
        EXPECT_EQ(state->table_descr_item_name, "descr");
        // Masked with both flags and compared with both: having just one of them would not pass.
        // The same check is made of the pick-only combo below.
        EXPECT_EQ(state->fmt & (kFmtReadOnly | kFmtCoded), kFmtReadOnly | kFmtCoded);
        const CControlItem* number = bar->FindItemSz("number");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->table_code_item_name, "number");
        EXPECT_EQ(number->table_descr_item_name, "remark");
        EXPECT_EQ(number->fmt & kFmtReadOnly, 0u);
        EXPECT_EQ((number->fmt & kFmtFramed) != 0, c.styled);
        EXPECT_EQ((number->namealign & kAlignRight) != 0, c.styled);
        const CControlItem* remark = bar->FindItemSz("remark");
        ASSERT_NE(remark, nullptr);
        EXPECT_EQ(remark->fmt & (kFmtReadOnly | kFmtCoded), kFmtReadOnly | kFmtCoded);
        // The fields follow the date range when there is one.
        const CControlItem* stop = bar->FindItemSz("rz_stop_date");
        if (stop != nullptr) {
            EXPECT_GE(state->name_rc.left, stop->value_rc.right);
        }

        const CControlItem* list = page->FindItem(c.def->mainList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->value_rc.top, c.listTop);
        EXPECT_EQ((list->fmt & kFmtListCheckBoxes) != 0, c.ticks);
        EXPECT_EQ((list->fmt & kFmtOwnColumns) != 0, c.ownColumns);
        const CControlItem* tool = page->FindItemById(kAlways);
        ASSERT_NE(tool, nullptr);
        // The buttons hang from the top of the caption row, 28 px above the list: 80 - 28 + 3 = 55
        // on the plain page and 88 - 28 + 2 = 62 on the dated one.
        EXPECT_EQ(tool->name_rc.top, c.listTop - 28 + c.toolsDrop);
        const CControlItem* check = page->FindItem("show_select_only");
        EXPECT_EQ(check != nullptr, c.showSelected);
        // 只显选中 stands between the caption and the buttons.
        EXPECT_GE(tool->name_rc.left, check != nullptr ? check->value_rc.right : list->name_rc.right + 10);
        bool layoutTools = false;
        bool excel = false;
        // The layout tool is known by its name but the Excel button by its alias, so the page's
        // items are searched through instead of looked up.
        for (const CControlItem* item : page->GetItems()) {
            layoutTools = layoutTools || item->name == "adjust_ui";
            excel = excel || item->alias == "export_excel";
        }
        EXPECT_EQ(layoutTools, c.layoutTools);
        EXPECT_EQ(excel, c.excel);
        page->DestroyWindow();
    }
}

// A void function, as gtest's fatal assertions require. The flag column is a bool here, so the
// test can show that a field's own kind and entries take the place of what the column's type would
// give.
void RegisterBandLayout()
{
    if (theTableContainer.FindUITable("ui_table_sample_band") != nullptr)
        return;
    UITableDef* layout = theTableContainer.RegisterUITable("ui_table_sample_band", "SAMPLE", "样例", "", "");
    ASSERT_NE(layout, nullptr);
    (void)layout->AddColumn("person", "person", "string", 80);
    (void)layout->AddColumn("flag", "flag", "bool", 40);
}

TEST_F(ListPageDefTest, TheCaptionBandFormsPlaceTheListUnderItsBandWithTheToolsCentredInIt)
{
    RegisterBandLayout();
    // Without this right kWithRow would not be placed, and the loop below looks for both buttons.
    rightsEnvironment.Grant("sample_row");
    // The list's top as the form places it; a query row taller than the form's keeps it lower.
    const struct {
        const ListPageDef* def;
        int listTop, captionWidth, toolHeight;
        bool rightCaptions;
    } cases[] = {
        {&kReceiptBandPage, 8 + 30 + 7 + 30, 100, 22, true},
        {&kChargeBandPage, 8 + 32 + 0 + 30, 80, 24, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.captionWidth);
        auto page = std::make_unique<CBarDefPage>(*c.def);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1600, 400);
        page->RecalcLayout();
        const CControlItem* list = page->FindItem(c.def->mainList);
        ASSERT_NE(list, nullptr);
        const int top = list->value_rc.top;
        EXPECT_GE(top, c.listTop);
        EXPECT_LE(top, c.listTop + 8);
        EXPECT_EQ(list->name_rc.left, 10);
        // The caption band is the 30 px right above the list, wherever the list ended up.
        // Everything in the band is therefore measured from the list's real top and not from the
        // case's number.
        EXPECT_EQ(list->name_rc.top, top - 30);
        EXPECT_EQ(list->name_rc.right, 10 + c.captionWidth);
        // Both buttons in the band, centred, after the caption.
        for (const int id : {kAlways, kWithRow}) {
            const CControlItem* tool = page->FindItemById(id);
            ASSERT_NE(tool, nullptr);
            EXPECT_GE(tool->name_rc.Height(), c.toolHeight);
            // Computed from the button's real height, which may be more than the form's: a button
            // of 22 leaves 4 px above it, one of 24 leaves 3.
            EXPECT_EQ(tool->name_rc.top, top - 30 + (30 - tool->name_rc.Height()) / 2);
        }
        EXPECT_EQ(page->FindItemById(kAlways)->name_rc.left, 10 + c.captionWidth + 10);
        const CControlItem* person = page->FindItem(page->m_queryContainerName)->FindItemSz("person");
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->value_rc.top, 8);
        if (c.rightCaptions) {
            EXPECT_EQ(person->namealign, kAlignRight);
        }
        page->DestroyWindow();
    }
}

TEST_F(ListPageDefTest, AnEntryComboOverAFlagColumnSendsItsCodesAndTheFixedValuesGoWithEveryQuery)
{
    RegisterBandLayout();
    auto page = std::make_unique<CBarDefPage>(kReceiptBandPage);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1600, 400);
    page->RecalcLayout();
    CControlItem* flag = page->FindItem(page->m_queryContainerName)->FindItemSz("flag");
    ASSERT_NE(flag, nullptr);
    const struct {
        const char* code;
        const char* sent; // null: no condition on the flag
    } cases[] = {{"", nullptr}, {"1", R"("flag":"1")"}, {"0", R"("flag":"0")"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        flag->SetValue(c.code);
        // The page and the flag's item are reused, so each query shows what the value set just
        // before it sends, with nothing left from the previous code.
        page->OnQuery(0, 0);
        const std::string& sent = rightsEnvironment.lastParams;
        if (c.sent != nullptr)
            EXPECT_NE(sent.find(c.sent), std::string::npos) << sent;
        else
            EXPECT_EQ(sent.find(R"("flag")"), std::string::npos) << sent;
        EXPECT_NE(sent.find(R"("shipping_order_state":"waiting")"), std::string::npos) << sent;
    }
    page->DestroyWindow();
}

// A command reaches the page from its button, a key or a post: the page runs a tool's handler only
// for a holder of the tool's right.
TEST_F(ListPageDefTest, AToolsHandlerRunsOnlyForAHolderOfItsRight)
{
    // Opened while no right is granted. The rights change afterwards, so the test shows that they
    // are looked at when the command arrives and not when the page is built.
    auto page = Open();
    const struct {
        const char* granted;
        int runs;
    } cases[] = {{nullptr, 0}, {"sample_row", 0}, {"sample_run", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.granted != nullptr ? c.granted : "no right");
        rightsEnvironment.rights.children.clear();
        if (c.granted != nullptr)
            rightsEnvironment.Grant(c.granted);
        page->runs = 0;
        // The answer is 1 in every case: a refused command counts as dealt with and is not passed
        // on to the base.
        EXPECT_EQ(page->OnCommandId(0, kRunWithRight), 1);
        EXPECT_EQ(page->runs, c.runs);
    }
    page->DestroyWindow();
}

TEST_F(ListPageDefTest, AToolsCommandIsRefusedWithoutItsRight)
{
    // Only a tool that names a right can be refused. kAlways names none, and 2999 is not in the
    // table at all, so neither is held back here and both are left to whoever answers them.
    const struct {
        const char* granted;
        int id;
        bool refused;
    } cases[] = {{nullptr, kWithRow, true},
                 {"sample_row", kWithRow, false},
                 {nullptr, kAlways, false},
                 {nullptr, 2999, false}};
    for (const auto& c : cases) {
        rightsEnvironment.rights.children.clear();
        if (c.granted != nullptr)
            rightsEnvironment.Grant(c.granted);
        EXPECT_EQ(ToolRefused(kBandTools, c.id), c.refused) << c.id;
    }
}

// A command with a row per caption (one right or option each) is the user's while any of its rows
// shows, whichever row that is.
TEST_F(ListPageDefTest, ACommandOfSeveralRowsIsRefusedOnlyWhereNoneShows)
{
    constexpr int kDeliver = 2998;
    // Two rows share one id. With only "sample_deliver" held the first row does not show but the
    // second does, so a check that stopped at the first matching row would refuse wrongly.
    const ToolButtonDef tools[] = {
        {.id = kDeliver, .caption = "派车", .right = "sample_dispatch"},
        {.id = kDeliver, .caption = "送货", .right = "sample_deliver"},
    };
    const struct {
        const char* granted;
        bool refused;
    } cases[] = {{nullptr, true}, {"sample_dispatch", false}, {"sample_deliver", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.granted != nullptr ? c.granted : "no right");
        rightsEnvironment.rights.children.clear();
        if (c.granted != nullptr)
            rightsEnvironment.Grant(c.granted);
        EXPECT_EQ(ToolRefused(tools, kDeliver), c.refused);
    }
}

} // namespace

TEST_F(ListPageDefTest, AQueryRowTakesItsOwnLayoutsCaptionsItsLongestTimeKindAndItsRoomByPageWidth)
{
    // Both layouts are registered together, so looking for the first is enough. They caption 编号
    // differently, and only the query's layout has 备注, so the captions checked below tell which
    // layout was read.
    if (theTableContainer.FindUITable("ui_table_sample_room_fields") == nullptr) {
        UITableDef* fields =
            theTableContainer.RegisterUITable("ui_table_sample_room_fields", "SAMPLE", "样例", "", "");
        ASSERT_NE(fields, nullptr);
        (void)fields->AddColumn("number", "查询单号", "string", 80);
        (void)fields->AddColumn("remark", "查询备注", "string", 80);
        UITableDef* list =
            theTableContainer.RegisterUITable("ui_table_sample_room_list", "SAMPLE", "样例", "", "");
        ASSERT_NE(list, nullptr);
        (void)list->AddColumn("number", "列表单号", "string", 80);
    }
    // The two widths fall on either side of the point where the field changes from its normal room
    // of 40 to its narrow room of 8.
    const struct {
        int pageWidth;
        int roomAfterNumber;
    } cases[] = {{1600, 40}, {1300, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageWidth);
        auto page = std::make_unique<CBarDefPage>(kRoomBarPage);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, c.pageWidth, 400);
        page->RecalcLayout();
        CControlItem* bar = page->FindItem(page->m_queryContainerName);
        ASSERT_NE(bar, nullptr);
        const CControlItem* number = bar->FindItemSz("number");
        const CControlItem* remark = bar->FindItemSz("remark");
        ASSERT_NE(number, nullptr);
        ASSERT_NE(remark, nullptr);
        // The captions are the query layout's, not the list's.
        EXPECT_GE(number->displayname.Find("查询单号"), 0) << number->displayname.GetString();
        EXPECT_GE(remark->displayname.Find("查询备注"), 0) << remark->displayname.GetString();
        EXPECT_EQ(remark->name_rc.left - number->value_rc.right, c.roomAfterNumber);
        // The drop-down shows its longest entry whole with the entry room the page asks for, or as
        // a box of the bar's shows a text, whichever is wider.
        const CControlItem* kinds = bar->FindItemSz("time_type");
        ASSERT_NE(kinds, nullptr);
        // Codes and texts alternate in kSampleTimeKinds, so index 3 is the text of the second
        // pair, the longer of the two.
        const CSize longest = page->MeasureQueryBarText(kSampleTimeKinds[3], true);
        EXPECT_EQ(kinds->value_rc.Width(),
                  std::max(static_cast<int>(longest.cx) + 36, page->QueryComboWidth(kSampleTimeKinds[3])));
        const CControlItem* start = bar->FindItemSz("rz_start_date");
        ASSERT_NE(start, nullptr);
        // The date range follows the drop-down without a gap, so a wrong width of the drop-down
        // would also shift everything after it.
        EXPECT_EQ(start->name_rc.left, kinds->value_rc.right);
        page->DestroyWindow();
    }
}

TEST_F(ListPageDefTest, AFieldMayStartTheBarsNextRowWhichTheQueryButtonsAndTheListFollow)
{
    if (theTableContainer.FindUITable(kSamplePage.uiTable) == nullptr) {
        UITableDef* layout = theTableContainer.RegisterUITable(kSamplePage.uiTable, "SAMPLE", "样例", "", "");
        ASSERT_NE(layout, nullptr);
        for (const char* column : {"number", "state", "remark"})
            (void)layout->AddColumn(column, column, "string", 80);
    }
    auto page = std::make_unique<CBarDefPage>(kTwoRowBarPage, &TwoRowPlan);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    // Laid out twice, as a resize does: the rows stay where the first pass put them.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        page->MoveWindow(0, 0, 1600, 400);
        page->RecalcLayout();
        CControlItem* bar = page->FindItem(page->m_queryContainerName);
        ASSERT_NE(bar, nullptr);
        const CControlItem* dates = bar->FindItemSz("rz_stop_date");
        const CControlItem* number = bar->FindItemSz("number");
        const CControlItem* state = bar->FindItemSz("state");
        const CControlItem* remark = bar->FindItemSz("remark");
        ASSERT_TRUE(dates != nullptr && number != nullptr && state != nullptr && remark != nullptr);
        // 编号 follows the dates on the first row; 状态 starts the second at the bar's left, 40
        // under it, and 备注 follows it there.
        EXPECT_EQ(number->name_rc.top, 8);
        // The first field sets no room of its own and the date range leaves none, so the two edges
        // meet.
        EXPECT_EQ(number->name_rc.left, dates->value_rc.right);
        EXPECT_EQ(state->name_rc.left, 10);
        EXPECT_EQ(state->name_rc.top, 8 + 40);
        EXPECT_EQ(state->value_rc.top, 8 + 40);
        EXPECT_EQ(remark->name_rc.top, 8 + 40);
        EXPECT_EQ(remark->name_rc.left, state->value_rc.right);
        // 查询 follows the last field, within its row.
        const CControlItem* query = page->FindItemById(kCmdQuery);
        ASSERT_NE(query, nullptr);
        // The query button goes by the last field of the second row. Had it followed the first
        // row, it would stand above the top of 状态.
        EXPECT_EQ(query->name_rc.left, remark->value_rc.right + 8);
        EXPECT_GE(query->name_rc.top, state->name_rc.top);
        EXPECT_LE(query->name_rc.bottom, state->name_rc.bottom);
        // The list stands under the second row with its caption row, the tools 6 px after 只显选中.
        const CControlItem* list = page->FindItem(kTwoRowBarPage.mainList);
        ASSERT_NE(list, nullptr);
        // The second row starts at 8 + 40 = 48; its height of 32, the gap of 12 and the caption
        // row of 28 bring the list to 120.
        EXPECT_EQ(list->value_rc.top, 8 + 40 + 32 + 12 + 28);
        const CControlItem* check = page->FindItem("show_select_only");
        const CControlItem* tool = page->FindItemById(kAlways);
        ASSERT_TRUE(check != nullptr && tool != nullptr);
        // The 6 px come from TwoRowPlan, not from the def.
        EXPECT_EQ(tool->name_rc.left, check->name_rc.right + 6);
    }
    page->DestroyWindow();
}

// A def's query type goes with every query of its list, naming the parts of each record asked
// for; a def without one asks for the records alone.
TEST_F(ListPageDefTest, TheDefsQueryTypeGoesWithEveryQuery)
{
    // A copy that differs from the sample in its query type alone, so any difference in what is
    // sent comes from that. It is declared outside the loop and outlives the pages opened with it.
    ListPageDef withParts = kSamplePage;
    withParts.queryType = "driver|location";
    const struct {
        const ListPageDef* def;
        const char* sent; // null: no query type
    } cases[] = {{&kSamplePage, nullptr}, {&withParts, R"("rz_query_type":"driver|location")"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent != nullptr ? c.sent : "none");
        auto page = Open(*c.def);
        // Asks again after the query made on opening, so the type is checked on a later query as
        // well as on the kind the centre's test covers.
        page->OnQuery(0, 0);
        const std::string& sent = rightsEnvironment.lastParams;
        if (c.sent != nullptr)
            EXPECT_NE(sent.find(c.sent), std::string::npos) << sent;
        else
            EXPECT_EQ(sent.find("rz_query_type"), std::string::npos) << sent;
        page->DestroyWindow();
    }
}
