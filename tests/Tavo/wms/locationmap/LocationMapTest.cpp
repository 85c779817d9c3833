// The location map: cells read from reply rows with their joined goods, the cache kept while
// a map view lives, cells placed by column, row and floor with hostile coordinates left off the
// map, the sample warehouse drawn and clicked through the event path, stale stock replies
// dropped and chunks followed by the rows received; the stock tab's cards.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/wms/locationmap/RZWMSInventoryLocationViewSubDlg.h"
#include "Tavo/wms/locationmap/RZWMSLocationViewSubDlg.h"
#include "Tavo/wms/locationmap/Warehouse.h"
#include "Tavo/wms/locationmap/WarehouseGoodsLocationStockListSubDlg.h"
#include "Tavo/wms/locationmap/WarehouseLocation.h"
#include "Tavo/wms/locationmap/WarehouseLocationViewSubDlg.h"
#include "Tavo/wms/locationmap/WarehouseMap.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/system/GlobalOrder.h"
#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Set in a child process about to exit: the sentinel then reports the globals' destruction.
bool theMapReportAtExit = false;

// Built before every program global and so destroyed after all of them.
struct MapExitReporter {
    // Runs after the destructors of the program globals, when the journal already holds their
    // destructions. It stays silent unless the flag was set, so ordinary runs print nothing extra
    // at exit.
    ~MapExitReporter()
    {
        if (!theMapReportAtExit)
            return;
        std::string text = "destroyed:";
        const GlobalLifeJournal& journal = TheGlobalLifeJournal();
        // Positive events record constructions and negative ones destructions, so only the
        // negatives are printed, sign removed and in the order they happened.
        for (int i = 0; i < journal.count; ++i) {
            if (journal.events[i] < 0)
                text += " " + std::to_string(-journal.events[i]);
        }
        // The semicolon closes the last number, so a pattern can demand a space or a semicolon
        // after a mark and not match 12 inside 120. The text goes straight to descriptor 2, the
        // stream a death test matches.
        text += ";\n";
        (void)!write(2, text.data(), text.size());
    }
};
MapExitReporter theMapExitReporter __attribute__((init_priority(1000)));

// Builds one reply row from name and value pairs, adding the children in the order given. A field
// left out of the list is truly absent from the row, not empty, and several cases depend on that
// difference.
std::unique_ptr<CAPPParamItem> MapRow(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    auto row = std::make_unique<CAPPParamItem>();
    row->name = "item";
    for (const auto& [name, value] : fields)
        row->AddChild(name, value);
    return row;
}

// A reply as the framework hands it to the view.
std::unique_ptr<CAPPParamItem> MapReply(const char* tag, int offset, int seq, int statedRows,
                                        std::vector<std::unique_ptr<CAPPParamItem>> rows)
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", tag);
    reply->AddChild("offset", std::to_string(offset));
    // The stated count comes from the caller and need not equal the number of rows put under
    // items; the chunk test makes the two disagree on purpose.
    reply->AddChild("rows", std::to_string(statedRows));
    reply->AddChild("q_seq", std::to_string(seq));
    CAPPParamItem* items = reply->AddArray("items");
    // release() gives the row up to the reply tree; the vector is left with null pointers, so the
    // rows must not be used through it afterwards.
    for (auto& row : rows)
        items->AppendChild(row.release());
    return reply;
}

// A warehouse of the cache with cells at (x, y, z) texts.
CWarehouse* CacheCells(const char* id, int floors, const std::vector<std::vector<const char*>>& cells)
{
    CWarehouse* warehouse = CacheWarehouse(id);
    warehouse->floors = floors;
    // The cache may already hold this id from an earlier call, so old cells are dropped first and
    // the warehouse ends up with exactly the cells listed.
    warehouse->ClearLocations();
    for (const auto& cell : cells) {
        auto location = std::make_unique<CWarehouseLocation>();
        // Each inner list must hold four texts, code, x, y and z in that order, as they are
        // indexed without a check. Coordinates stay text so that cases can pass values such as "x"
        // or a number too long for 64 bits.
        location->code = cell[0];
        location->x = cell[1];
        location->y = cell[2];
        location->z = cell[3];
        warehouse->AddLocation(std::move(location));
    }
    return warehouse;
}

} // namespace

// Feeds all rows of a case into one cell. Numbers and names are joined with "/", while the stock
// is replaced by the later row: "3" followed by "0.0000004" leaves "0.0000004".
TEST(LocationMapModel, RowsAreReadIntoCellsWithTheirGoodsJoined)
{
    struct Case {
        const char* what;
        std::vector<std::unique_ptr<CAPPParamItem>> rows;
        const char* code;
        const char* numbers;
        const char* names;
        const char* stock;
        bool nonZero;
    };
    // The rows are held by unique_ptr, which makes a case movable but not copyable, so the cases
    // are pushed one by one instead of being given in a braced list, which would copy them.
    std::vector<Case> cases;
    {
        std::vector<std::unique_ptr<CAPPParamItem>> rows;
        rows.push_back(MapRow({{"code", "A-1"}, {"number", "A001"}, {"name", "a"}, {"stock", "3"}}));
        // Missing number still adds the separator, giving "A001/", so the positions in numbers and
        // names keep matching. The stock 0.0000004 counts as zero, while 0.0000005 in the next
        // case does not: the two values pin the limit from both sides.
        rows.push_back(MapRow({{"code", "A-1"}, {"name", "b"}, {"stock", "0.0000004"}}));
        cases.push_back({"a row without number keeps the separator", std::move(rows), "A-1", "A001/", "a/b",
                         "0.0000004", false});
    }
    {
        std::vector<std::unique_ptr<CAPPParamItem>> rows;
        // These rows carry the code under warehouse_location_code where the first case used code;
        // the cell has to accept either field.
        rows.push_back(
            MapRow({{"warehouse_location_code", "B-2"}, {"number", "A001"}, {"name", "a"}, {"z", "1"}}));
        rows.push_back(MapRow({{"warehouse_location_code", "B-2"},
                               {"number", "B002"},
                               {"name", "b"},
                               {"stock", "0.0000005"},
                               {"z", "2"},
                               {"batch", "P7"}}));
        cases.push_back(
            {"two rows for one location", std::move(rows), "B-2", "A001/B002", "a/b", "0.0000005", true});
    }
    {
        std::vector<std::unique_ptr<CAPPParamItem>> rows;
        // A stock that is no number keeps its text for display but counts as zero. With neither
        // code field present the cell's code is empty.
        rows.push_back(MapRow({{"number", "C3"}, {"stock", "kg5"}}));
        cases.push_back({"no code of either kind, a stock that is no number", std::move(rows), "", "C3", "",
                         "kg5", false});
    }
    for (Case& test : cases) {
        SCOPED_TRACE(test.what);
        CWarehouseLocation cell;
        // Starts as selected so that the last check proves filling resets the mark; from a fresh
        // cell the check could pass without any reset.
        cell.selected = 1;
        for (const auto& row : test.rows)
            cell.FillFromItem(*row);
        EXPECT_EQ(cell.code, test.code);
        EXPECT_EQ(cell.numbers, test.numbers);
        EXPECT_EQ(cell.names, test.names);
        EXPECT_EQ(cell.stock, test.stock);
        EXPECT_EQ(cell.StockIsNonZero(), test.nonZero);
        EXPECT_EQ(cell.selected, 0);
    }
}

TEST(LocationMapModel, FindingAndClearingCells)
{
    CWarehouse warehouse;
    // Two cells share the empty code, so the lookup for "" shows that the first match wins, index
    // 1 and not 3. Lookup is also case-sensitive: "b" does not find "B".
    for (const char* code : {"A", "", "B", ""}) {
        auto cell = std::make_unique<CWarehouseLocation>();
        cell->code = code;
        warehouse.AddLocation(std::move(cell));
    }
    EXPECT_EQ(warehouse.FindLocation(""), warehouse.locations[1].get());
    EXPECT_EQ(warehouse.FindLocation("B"), warehouse.locations[2].get());
    EXPECT_EQ(warehouse.FindLocation("b"), nullptr);
    // The selection is a plain pointer into the warehouse's own cells. The clone must start with
    // none, since a copied pointer would refer to a cell of the original, and clearing must reset
    // it because the cell it points to is destroyed.
    warehouse.selected = warehouse.locations[2].get();
    const std::unique_ptr<CWarehouse> copy = warehouse.Clone();
    EXPECT_EQ(copy->locations.size(), 4U);
    EXPECT_EQ(copy->selected, nullptr);
    warehouse.ClearLocations();
    EXPECT_TRUE(warehouse.locations.empty());
    EXPECT_EQ(warehouse.selected, nullptr);
}

TEST(LocationMapModel, TheCacheLivesWhileAMapViewLives)
{
    // Starts from an empty cache, so that a warehouse 301 left by another test cannot satisfy the
    // lookups below.
    ClearWarehouseMap();
    auto first = std::make_unique<CWarehouseLocationViewSubDlg>();
    auto second = std::make_unique<CWarehouseLocationViewSubDlg>();
    (void)CacheCells("301", 2, {{"A", "1", "1", "1"}});
    // One of two views is gone and the cache must survive; only the end of the last view empties
    // it. The views count from construction to destruction, without any window being created.
    first.reset();
    EXPECT_NE(FindCachedWarehouse("301"), nullptr);
    second.reset();
    EXPECT_EQ(FindCachedWarehouse("301"), nullptr);
    EXPECT_EQ(WarehouseMapViewCount(), 0);
}

TEST(LocationMapModel, TheCacheIsBuiltInItsPlaceInTheProgramsOrder)
{
    std::vector<int> built;
    const GlobalLifeJournal& journal = TheGlobalLifeJournal();
    for (int i = 0; i < journal.count; ++i) {
        if (journal.events[i] > 0)
            built.push_back(journal.events[i]);
    }
    // Fatal on purpose, since back() on an empty vector is undefined.
    ASSERT_FALSE(built.empty());
    // The last place of the order, built after every other global this program links.
    EXPECT_EQ(built.back(), static_cast<int>(GlobalOrder::WarehouseCache));
    // Ascending marks mean the globals were constructed in the order of their GlobalOrder values,
    // which is what lets the last place stand for the cache.
    EXPECT_TRUE(std::is_sorted(built.begin(), built.end()));
    // In this style the child starts the test program afresh instead of continuing from a fork, so
    // it builds its own globals and journal before it exits.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Destroyed first at exit, with a warehouse still cached: its mark is the first to go.
    const std::string first =
        "destroyed: " + std::to_string(static_cast<int>(GlobalOrder::WarehouseCache)) + "[ ;]";
    // std::exit runs the destructors of static objects, which the reporter then lists on stderr.
    // The flag is set only in the child, so the parent's own exit prints nothing. The pattern
    // requires the cache's mark directly after "destroyed:", so any global destroyed earlier makes
    // the test fail.
    EXPECT_EXIT(
        {
            (void)CacheCells("301", 2, {{"A", "1", "1", "1"}});
            theMapReportAtExit = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), first);
}

// A cell is 160 by 48, columns are 184 apart and floors 52, the highest floor on top. A row takes
// floors * 52 + 15, so top = 20 + (y - 1) * (floors * 52 + 15) + (floors - z) * 52. With 3 floors,
// y 2 and z 3 that is 20 + 171 = 191; with 2 floors, y 2 and z 2 it is 20 + 119 = 139.
TEST(LocationMapLayout, CellsArePlacedByColumnRowAndFloor)
{
    ClearWarehouseMap();
    struct Case {
        const char* what;
        int floors;
        std::vector<const char*> cell; // code, x, y, z
        RECT expected;                 // empty: left off the map
    };
    // With no floors known the floor limit is not applied and the same formula gives 20 + 15 - 52
    // = -17. The last two cases are plain numbers whose place is too far out: row 300 would start
    // at 20 + 299 * 119 + 52 = 35653 and column 180 at 20 + 179 * 184 = 32956.
    const Case cases[] = {
        {"top floor of the first row", 3, {"a", "1", "1", "3"}, {20, 20, 180, 68}},
        {"floor one of the first row", 3, {"b", "1", "1", "1"}, {20, 124, 180, 172}},
        {"second column, second row", 3, {"c", "2", "2", "3"}, {204, 191, 364, 239}},
        {"two floors, row one, floor two", 2, {"d", "1", "1", "2"}, {20, 20, 180, 68}},
        {"two floors, row one, floor one", 2, {"e", "1", "1", "1"}, {20, 72, 180, 120}},
        {"two floors, row two", 2, {"f", "1", "2", "2"}, {20, 139, 180, 187}},
        {"column 0 one to the left", 2, {"g", "0", "1", "2"}, {-164, 20, -4, 68}},
        {"no floors known", 0, {"h", "1", "2", "1"}, {20, -17, 180, 31}},
        {"not a number counts as 0", 2, {"i", "x", "1", "2"}, {-164, 20, -4, 68}},
        {"a column beyond the map", 2, {"j", "10000", "1", "1"}, {0, 0, 0, 0}},
        {"a negative row", 2, {"k", "1", "-3", "1"}, {0, 0, 0, 0}},
        {"a floor above the warehouse's", 2, {"l", "1", "1", "3"}, {0, 0, 0, 0}},
        {"a number past 64 bits", 2, {"m", "99999999999999999999999", "1", "1"}, {0, 0, 0, 0}},
        {"a row past the largest map side", 2, {"n", "1", "300", "1"}, {0, 0, 0, 0}},
        {"a column past the largest map side", 2, {"o", "180", "1", "1"}, {0, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        (void)CacheCells("w", test.floors, {test.cell});
        // Created after the cells are cached and destroyed at the end of each pass. As the last
        // view it takes the cache with it, so no case sees the cells of the one before.
        CWarehouseLocationViewSubDlg view;
        view.SetCurrentWarehouseId("w");
        // The first layout settles the offset at the margin; the second places with it.
        view.ShowCachedWarehouse();
        view.LayoutCells(*view.CurrentWarehouse());
        const RECT r = view.CurrentWarehouse()->locations.front()->rect;
        EXPECT_EQ(r.left, test.expected.left);
        EXPECT_EQ(r.top, test.expected.top);
        EXPECT_EQ(r.right, test.expected.right);
        EXPECT_EQ(r.bottom, test.expected.bottom);
        // Checked for every case, including the cells left off: a hostile coordinate must not
        // stretch the content either.
        EXPECT_LE(view.ContentWidth(), CWarehouseLocationViewSubDlg::kMaxContentSide);
        EXPECT_LE(view.ContentHeight(), CWarehouseLocationViewSubDlg::kMaxContentSide);
    }
}

// An empty code is shown as 平面仓. The stock follows in brackets without trailing zeros, "12.500"
// becoming 12.5, and the brackets disappear altogether when the stock is empty or zero in any
// spelling, such as "0.000".
TEST(LocationMapLayout, UpperTextsShowTheCodeAndTheTrimmedStock)
{
    struct Case {
        const char* code;
        const char* stock;
        const char* shown;
    };
    const Case cases[] = {
        {"", "12.500", "平面仓(12.5)"}, {"A-1", "0.000", "A-1"}, {"A-1", "0", "A-1"}, {"A-1", "", "A-1"},
        {"A-1", "3", "A-1(3)"},
    };
    for (const Case& test : cases) {
        CWarehouseLocation cell;
        cell.code = test.code;
        cell.stock = test.stock;
        EXPECT_EQ(CWarehouseLocationViewSubDlg::UpperText(cell), test.shown) << test.stock;
    }
}

// Opens the stock tab on the sample warehouse for the tests below. They work on real windows and a
// fake service, so whatever depends on a reply has to be waited for by pumping messages.
class LocationMapViewTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        // The cache is shared by the whole process, so cells cached by earlier tests are removed
        // before a tab can pick them up.
        ClearWarehouseMap();
        // The sample warehouse with its dimensions, as the session lists it.
        CAPPParamItem* warehouse = wms.warehouses.AddObject("item");
        warehouse->AddChild("id", "301");
        warehouse->AddChild("name", Utf8Text(u8"萧山一号仓"));
        warehouse->AddChild("rows", "6");
        warehouse->AddChild("cols", "3");
        warehouse->AddChild("floors", "2");
        wms.warehouseId = "301";
    }
    // The stock tab inside the host, once its map shows the sample warehouse.
    std::unique_ptr<CRZWMSInventoryLocationViewSubDlg> OpenTab()
    {
        auto tab = std::make_unique<CRZWMSInventoryLocationViewSubDlg>(&host);
        // A non-fatal check, because the fatal gtest macros return without a value and cannot be
        // used in a function that returns the tab.
        EXPECT_TRUE(tab->Create(CRZMainClientSubDlg::kTemplate, &host));
        tab->MoveWindow(0, 0, 1180, 620);
        // The number of locations the fake service stores for warehouse 301. The map is ready once
        // it holds as many cells, and this follows the sample data if rows are added there.
        const size_t locations =
            WmsMasterRecords(fake.RecordStore(), "WMS_LOCATION", "warehouse_id", "301").size();
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return tab->Map() && tab->Map()->CurrentWarehouse()->locations.size() == locations; },
            10000));
        return tab;
    }
    // Gives null for a code the map does not hold. The pointer belongs to the cached warehouse, so
    // it must not be kept once the cells are cleared or the last map view is gone.
    static CWarehouseLocation* Cell(CRZWMSInventoryLocationViewSubDlg& tab, const char* code)
    {
        return tab.Map()->CurrentWarehouse()->FindLocation(code);
    }
    static POINT Centre(const CWarehouseLocation& cell)
    {
        // Centred across the cell but only 6 pixels below its top edge: a cell at 20, 20, 180, 68
        // is clicked at 100, 26. The rectangle must already have been laid out.
        return POINT{(cell.rect.left + cell.rect.right) / 2, cell.rect.top + 6};
    }
};

TEST_F(LocationMapViewTest, TheSampleWarehouseIsDrawnByStockAndSelection)
{
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    CWarehouseLocationViewSubDlg* map = tab->Map();
    ASSERT_NE(map, nullptr);
    // The query colours the cells the stock rows name.
    tab->OnQuery(0, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Cell(*tab, "A-01-01")->has_stock == 1; }, 10000));
    platform::test::ProcessEvents();
    // Attached only after the query has settled, so that the notices counted are those of the
    // clicks.
    platform::test::MessageRecorder notices(tab->GetSafeHwnd());
    const long long painted = map->m_paintedCells;
    // Nothing is selected yet, so this click repaints one cell; the next repaints two, which makes
    // the 3 expected below.
    platform::test::Click(map->GetSafeHwnd(), Centre(*Cell(*tab, "A-01-02")));
    platform::test::Click(map->GetSafeHwnd(), Centre(*Cell(*tab, "A-01-1-02")));
    platform::test::ProcessEvents();
    // The second click repaints the cell it leaves and the one it takes, nothing else.
    EXPECT_EQ(map->m_paintedCells - painted, 3);
    EXPECT_EQ(notices.Count(WM_LOCATION_SELECTED), 2);
    const platform::test::Snapshot picture = platform::test::RenderWindow(map->GetSafeHwnd());
    struct Case {
        const char* code;
        COLORREF fill;
    };
    // Yellow is a cell with stock, green one without, red the selected one. A-01-02 was selected
    // by the first click and left by the second, so it also shows that a cell gets its stock
    // colour back.
    const Case cases[] = {
        {"A-01-01", RGB(240, 240, 0)},  {"A-01-02", RGB(240, 240, 0)},  {"A-01-1-02", RGB(200, 0, 0)},
        {"A-01-2-01", RGB(0, 200, 80)}, {"B-01-1-03", RGB(0, 200, 80)},
    };
    for (const Case& test : cases) {
        const CWarehouseLocation* cell = Cell(*tab, test.code);
        ASSERT_NE(cell, nullptr) << test.code;
        // Inside the frame, away from the texts.
        EXPECT_EQ(picture.Pixel(cell->rect.left + 4, cell->rect.top + 4), test.fill) << test.code;
    }
    // With TAVO_WALK_PNG naming a directory, the picture is also saved there for viewing. The
    // result of saving is ignored, so it cannot fail the test.
    const char* keep = std::getenv("TAVO_WALK_PNG");
    if (keep != nullptr)
        (void)picture.SavePng((std::string(keep) + "/location-map.png").c_str());
    // A click between cells clears the selection and tells the tab nothing.
    notices.Clear();
    const CWarehouseLocation* first = Cell(*tab, "A-01-1-01");
    // Columns are 184 apart and cells 160 wide, which leaves a gap of 24; ten pixels past the
    // right edge falls inside it and hits no cell.
    platform::test::Click(map->GetSafeHwnd(), POINT{first->rect.right + 10, first->rect.top + 10});
    platform::test::ProcessEvents();
    EXPECT_EQ(map->CurrentWarehouse()->selected, nullptr);
    EXPECT_EQ(notices.Count(WM_LOCATION_SELECTED), 0);
}

// The tab's query bar: every condition a 40-pixel row at the top, the query buttons after the
// last one, the cards and the map under the bar.
TEST_F(LocationMapViewTest, TheQueryBarRunsAlongTheTopFortyPixelsHighWithTheCardsAndMapBelow)
{
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    const CControlItem* bar = tab->FindItem(tab->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    // The right edge of the previous condition's value. Each name must start at or beyond it,
    // which checks both the order of the conditions and that they do not overlap.
    int right = 0;
    for (const char* name : {"customer_name", "number", "name", "batch"}) {
        SCOPED_TRACE(name);
        const CControlItem* item = bar->FindItemSz(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc.top, 0);
        EXPECT_EQ(item->name_rc.Height(), 40);
        EXPECT_EQ(item->value_rc.top, 0);
        EXPECT_EQ(item->value_rc.Height(), 40);
        EXPECT_GE(item->name_rc.left, right);
        right = item->value_rc.right;
        // A one-line box is drawn centred in its row.
        if (item->type == "edit" && item->window != nullptr) {
            CRect shown;
            item->window->GetWindowRect(&shown);
            tab->ScreenToClient(&shown);
            // Top and bottom adding up to 40 puts the middle at 20, whatever the height of the
            // box: 9 and 31 pass just as 8 and 32 do.
            EXPECT_EQ(shown.top + shown.bottom, 40);
        }
    }
    const CControlItem* query = tab->FindItemById(kCmdQuery);
    ASSERT_NE(query, nullptr);
    EXPECT_GE(query->name_rc.left, right + 8);
    EXPECT_GE(query->name_rc.top, 0);
    EXPECT_LE(query->name_rc.bottom, 40);
    CRect cards;
    tab->Cards().GetWindowRect(&cards);
    // GetWindowRect answers in screen coordinates, so the rectangle is converted before it is
    // compared with the bar's height.
    tab->ScreenToClient(&cards);
    EXPECT_GE(cards.top, 40);
    EXPECT_EQ(cards.Width(), CRZWMSInventoryLocationViewSubDlg::kListWidth);
}

TEST_F(LocationMapViewTest, ACustomersOwnAccountAsksOnlyForItsOwnStock)
{
    // The account is set before the tab is opened, since the tab is expected to come up without
    // the customer condition.
    wms.userType = "custom";
    wms.customerName = Utf8Text(u8"宁波海润电器有限公司");
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    // No customer choice is offered; the account's own name goes with the query and the click.
    EXPECT_EQ(tab->FindItemIn(tab->m_queryContainerName, "customer_name"), nullptr);
    tab->OnQuery(0, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Cell(*tab, "E-01-01")->has_stock == 1; }, 10000));
    // The same cell is coloured when the query is not limited to this customer, so a 0 here shows
    // the other customers' stock being kept out.
    EXPECT_EQ(Cell(*tab, "A-01-01")->has_stock, 0);
    const FakeCall asked = fake.CallsTo("/api/queryWMSLocationStock").back();
    EXPECT_NE(asked.json.find(wms.customerName.str()), std::string::npos) << asked.json;
    platform::test::Click(tab->Map()->GetSafeHwnd(), Centre(*Cell(*tab, "A-01-01")));
    // The query made the first call and the click makes the second, so two calls mean the click
    // has been sent. Its reply must also be in before the cards are counted, or the count of 0
    // would prove nothing.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSLocationStock").size() >= 2; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    const FakeCall clicked = fake.CallsTo("/api/queryWMSLocationStock").back();
    EXPECT_NE(clicked.json.find(wms.customerName.str()), std::string::npos) << clicked.json;
    EXPECT_EQ(tab->Cards().GetItemCount(), 0);
}

TEST_F(LocationMapViewTest, TheWheelOverTheMapScrollsItsHost)
{
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    CWarehouseLocationViewSubDlg* map = tab->Map();
    ASSERT_NE(map->m_host, nullptr);
    platform::test::ProcessEvents();
    // The sample map is taller than the tab leaves it.
    CRect host;
    map->m_host->GetClientRect(&host);
    // Fatal, because a map that fits its host has nowhere to scroll and the comparison at the end
    // would be meaningless.
    ASSERT_GT(map->ContentHeight(), host.Height());
    const int before = map->m_host->GetVertOffset();
    // Three notches of -120, the wheel turned towards the user, are sent to the map's window
    // although it is the host's offset that has to grow.
    for (int notch = 0; notch < 3; ++notch)
        platform::test::Wheel(map->GetSafeHwnd(), POINT{30, 30}, -120);
    platform::test::ProcessEvents();
    EXPECT_GT(map->m_host->GetVertOffset(), before);
}

TEST_F(LocationMapViewTest, AClickedLocationFillsTheCards)
{
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    CWarehouseLocationViewSubDlg* map = tab->Map();
    platform::test::Click(map->GetSafeHwnd(), Centre(*Cell(*tab, "A-02-05")));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return tab->Cards().GetItemCount() == 1; }, 10000));
    EXPECT_EQ(tab->SelectedLocation(), "A-02-05");
    const FakeCall asked = fake.CallsTo("/api/queryWMSLocationStock").back();
    // The quotes around the values are part of the match, so both have to be sent as JSON strings,
    // the warehouse id included.
    for (const char* sent : {R"("warehouse_location_code":"A-02-05")", R"("warehouse_id":"301")"})
        EXPECT_NE(asked.json.find(sent), std::string::npos) << asked.json;
    EXPECT_EQ(tab->Cards().GetItem(0)->GetChildValue("number"), "HD-DT150");
    EXPECT_EQ(platform::Utf8ToGbkString(tab->Cards().GetItem(0)->GetChildValue("stock")), "9 箱");
}

TEST_F(LocationMapViewTest, CardStocksAreTrimmedAndGivenTheirUnit)
{
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    struct Case {
        const char* stock;
        const char* unit; // null: the row has none
        const char* shown;
    };
    // Trimming goes with the unit: "12.500" with 件 becomes "12.5 件", a zero stock gets no unit,
    // and a row without a unit keeps its text as it came, "7.000".
    const Case cases[] = {{"12.500", "件", "12.5 件"}, {"0", "件", "0"}, {"7.000", nullptr, "7.000"}};
    std::vector<std::unique_ptr<CAPPParamItem>> rows;
    for (const Case& test : cases) {
        auto row = MapRow({{"number", "X1"}, {"stock", test.stock}});
        // Narrow literals here are handled as GBK while the reply holds UTF-8, so the unit is
        // converted on the way in and the shown text converted back for comparing.
        if (test.unit != nullptr)
            row->AddChild("unit", platform::GbkToUtf8String(test.unit));
        rows.push_back(std::move(row));
    }
    auto reply = MapReply(CRZWMSInventoryLocationViewSubDlg::kCardsTag, 0, 0, 3, std::move(rows));
    // The reply is handed straight to the tab, with no click and no service call, so the three
    // stocks are exactly those of the cases.
    tab->OnQueryData(reply.get());
    ASSERT_EQ(tab->Cards().GetItemCount(), 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(platform::Utf8ToGbkString(tab->Cards().GetItem(n)->GetChildValue("stock")), cases[n].shown);
}

TEST_F(LocationMapViewTest, RepliesToAnOlderStockQueryAreDropped)
{
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    CWarehouseLocationViewSubDlg* map = tab->Map();
    CAPPParamItem first;
    // Two queries in a row on the same map; the second makes the first one's sequence number, 1,
    // out of date.
    map->QueryStock(first);
    CAPPParamItem second;
    map->QueryStock(second);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSLocationStock").size() >= 2; }, 10000));
    // Waits for the current query's replies to be applied, since the last check needs A-01-01 to
    // be coloured already.
    EXPECT_TRUE(WaitUntilDone());
    // A late chunk of the first query names a location the latest query left empty.
    std::vector<std::unique_ptr<CAPPParamItem>> rows;
    rows.push_back(MapRow({{"warehouse_location_code", "B-01-1-03"}, {"stock", "9"}, {"number", "OLD"}}));
    const int staleSeq = 1;
    // Tag and row are valid and only the sequence is old, so that alone must cause the drop. The
    // cell must gain neither stock nor number, and A-01-01 must keep its colour.
    auto stale = MapReply(CWarehouseLocationViewSubDlg::kStockTag, 2000, staleSeq, 1, std::move(rows));
    map->OnQueryData(stale.get());
    EXPECT_EQ(Cell(*tab, "B-01-1-03")->has_stock, 0);
    EXPECT_TRUE(Cell(*tab, "B-01-1-03")->numbers.IsEmpty());
    EXPECT_EQ(Cell(*tab, "A-01-01")->has_stock, 1);
}

TEST_F(LocationMapViewTest, ChunksFollowTheRowsReceivedNotTheRowsStated)
{
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    CWarehouseLocationViewSubDlg* map = tab->Map();
    CAPPParamItem params;
    map->QueryStock(params);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Cell(*tab, "A-01-01")->has_stock == 1; }, 10000));
    // The map has made a single query, so a reply with sequence 1 counts as current and is not
    // dropped.
    const int seq = 1;
    struct Case {
        int received;
        int stated;
        bool asksMore;
    };
    // A chunk of 2000 rows counts as full and leads to another request even when the reply states
    // 3; 3 rows end the query even when 2000 are stated.
    const Case cases[] = {{3, 2000, false}, {2000, 3, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.received);
        std::vector<std::unique_ptr<CAPPParamItem>> rows;
        // No cell has the code "nowhere", so these rows affect only the counting of chunks and
        // colour nothing.
        for (int n = 0; n < test.received; ++n)
            rows.push_back(MapRow({{"warehouse_location_code", "nowhere"}, {"stock", "1"}}));
        const size_t before = fake.CallsTo("/api/queryWMSLocationStock").size();
        auto reply = MapReply(CWarehouseLocationViewSubDlg::kStockTag, 0, seq, test.stated, std::move(rows));
        map->OnQueryData(reply.get());
        // A further request takes time to arrive, so it is pumped for. Where none is expected, the
        // wait lets pending work finish, so that a wrong request would show up in the count.
        if (test.asksMore)
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return fake.CallsTo("/api/queryWMSLocationStock").size() > before; }, 20000));
        else
            EXPECT_TRUE(WaitUntilDone());
        const auto calls = fake.CallsTo("/api/queryWMSLocationStock");
        EXPECT_EQ(calls.size() > before, test.asksMore);
        if (test.asksMore) {
            // The follow-up must start further on; asking from offset 0 again would fetch the same
            // chunk over and over.
            EXPECT_NE(calls.back().query.at("offset"), "0");
        }
    }
}
