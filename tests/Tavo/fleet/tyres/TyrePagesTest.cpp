// The tyre pages: both counting rules of their command states over a table of rows, the stock
// page's shelf posts taking only the rows in the other shelf state, and the sheets by rights.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/tyres/RZFleetTyreInventoryMgSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreMgPage.h"
#include "Tavo/fleet/tyres/TyreCommandStates.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks which tyre commands are on for a set of rows, then drives the real pages over the fake
// service. The rule tests build rows in memory with TyreRecord, add them one by one into a counts
// object and ask that object about a command id, so no window is needed. The page tests need a
// session and rights in place before the page is created. They then read the posted JSON, or the
// tabs of the sheet, to see what the page made of them.
std::unique_ptr<CRZTable> TyreRecord(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    auto record = std::make_unique<CRZTable>();
    for (const auto& [name, value] : fields)
        record->SetValue(name, value);
    return record;
}

TEST(TyreCommandStatesTest, StockCommandsFollowTheShelfAndInvalidCounts)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows; // is_off_shelf, is_invalid
        // Only the ids listed are checked; one left out of a case is simply not tested there.
        std::map<int, bool> on;
    };
    // One matching row is enough to switch a command on: with one tyre off the shelf and one on
    // it, both 1432 and 1433 are on. With two tyres on the shelf 1432 goes off and 1433 stays on.
    // A lone row that is off the shelf and invalidated keeps 1432 on, switches 1484 off and is the
    // one case here that switches 1903 on.
    const Case cases[] = {
        {"nothing acting",
         {},
         {{1432, false},
          {1433, false},
          {1484, false},
          {1518, false},
          {1478, false},
          {1977, false},
          {1903, false}}},
        {"one off, one on the shelf",
         {{"1", "0"}, {"0", "0"}},
         {{1432, true}, {1433, true}, {1484, true}, {1977, true}, {1518, true}, {1903, false}}},
        {"all on the shelf", {{"0", "0"}, {"0", "0"}}, {{1432, false}, {1433, true}, {1977, false}}},
        {"off the shelf and invalidated",
         {{"1", "1"}},
         {{1432, true}, {1433, false}, {1484, false}, {1903, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, because the counting call adds to what is already there.
        TyreStockCounts counts;
        for (const auto& [offShelf, invalid] : c.rows)
            CountTyreStockRow(*TyreRecord({{"is_off_shelf", offShelf}, {"is_invalid", invalid}}), counts);
        for (const auto& [id, on] : c.on)
            EXPECT_EQ(TyreStockCommandOn(id, counts), on) << id;
    }
}

TEST(TyreCommandStatesTest, UseCommandsFollowTheStatesOfTheRows)
{
    struct Case {
        std::vector<const char*> states;
        std::vector<int> on;
    };
    const Case cases[] = {
        {{}, {}},
        {{"tyre_on", "tyre_in"}, {1478, 1480, 1481, 1947}},
        {{"tyre_change"}, {1485}},
        {{"tyre_sale", "tyre_scrap"}, {1479, 1486}},
    };
    // The full set that is checked in each case. An id here that a case does not list must be off,
    // so the empty case expects all seven off.
    const int commands[] = {1478, 1479, 1480, 1481, 1947, 1485, 1486};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states.size());
        TyreUseCounts counts;
        for (const char* state : c.states)
            CountTyreUseRow(*TyreRecord({{"tyre_state", state}}), counts);
        for (const int id : commands) {
            const bool expected = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(TyreUseCommandOn(id, counts), expected) << id;
        }
    }
}

class TyrePagesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_tyre_info") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        // The global only borrows the session. login owns it and has to outlive its use by the
        // pages.
        theSession = login.get();
    }
    void TearDown() override
    {
        // Cleared while login is still alive, so the global does not point at a deleted session
        // after the fixture is gone.
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    // Turns a tyre number into the grid's row id, which is not its position on screen. The result
    // is 0 when there is no grid or no row carries the number.
    static int TyreRowOf(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    std::unique_ptr<CSession> login;
};

TEST_F(TyrePagesTest, ShelfCommandsPostOnlyTheRowsInTheOtherShelfState)
{
    for (const char* right : {"tyre_on", "tyre_off"})
        tms.Grant(right);
    auto page = std::make_unique<CRZFleetTyreInventoryMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    // The ticks below find their rows by number, so the three tyres must be loaded first.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; }, 10000));
    CMyListCtrl* grid = page->GetMainListControl();
    // One tyre on the shelf, one off it; the invalidated one is never posted.
    for (const char* number : {"LT-29580", "LT-1200", "LT-1100"})
        grid->SetCheck(TyreRowOf(*page, number), 0, 1);
    // The ticks were set from code, so the button states are brought up to date by hand before a
    // command is sent.
    page->UpdateButtons();
    (void)page->OnCommandId(0, 1432);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/v1/Tyre/on").size() == 1; }, 10000));
    // The first command has to finish, with its reply worked into the list, before the second.
    // 1433 chooses its rows by the shelf state which that reply changes.
    EXPECT_TRUE(WaitUntilDone());
    (void)page->OnCommandId(0, 1433);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/v1/Tyre/off").size() == 1; }, 10000));
    // Reads the ids from the last post to a path, in the order they were sent. Both paths have
    // been waited for, so there is a call to read.
    const auto ids = [&](const char* path) {
        CAPPParamItem params;
        const std::string json = fake.CallsTo(path).back().json;
        (void)ParseJsonText(&params, json.c_str(), static_cast<int>(json.size()));
        std::vector<std::string> posted;
        for (const auto& item : params.FindChild("items")->children)
            posted.push_back(item->GetChildValue("id"));
        return posted;
    };
    // Three rows were ticked, but 6101 was already on the shelf and the third is invalidated,
    // which leaves 6102 alone.
    EXPECT_EQ(ids("/api/v1/Tyre/on"), std::vector<std::string>{"6102"});
    // The reply put LT-1200 on the shelf: 下架 now takes both tyres on it.
    EXPECT_EQ(ids("/api/v1/Tyre/off"), (std::vector<std::string>{"6101", "6102"}));
}

TEST_F(TyrePagesTest, TheSheetsFollowTheRights)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        {{"tyre_mg", "tyre_list_mg", "tyre_in_list_mg"}, {"轮胎库存", "使用记录", "入库记录"}},
        {{"tyre_in_list_mg"}, {"入库记录"}},
        {{}, {}},
    };
    RegisterChildPageTemplate();
    for (const Case& c : cases) {
        // Rights left from the case before would add tabs; the last case expects none and would
        // find one.
        tms.rights.Clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = std::make_unique<CRZFleetTyreMgPage>();
        page->SetDialogSize(1180, 620);
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Lets messages still waiting after the creation and the move run before the tabs are
        // read.
        platform::test::ProcessEvents();
        std::vector<std::string> tabs;
        // The tabs form a linked list, so the titles are collected, and compared, in sheet order.
        for (CRZTabItem* tab = page->m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next)
            tabs.emplace_back(tab->m_title.str());
        EXPECT_EQ(tabs, c.tabs);
        // With no rights there is no current tab to look at, and front() on an empty list is
        // undefined.
        if (!c.tabs.empty()) {
            ASSERT_NE(page->m_sheet.GetCurrentTab(), nullptr);
            EXPECT_EQ(page->m_sheet.GetCurrentTab()->m_title.str(), c.tabs.front());
        }
        // The window is gone and its messages are handled before the next case changes the rights.
        page->DestroyWindow();
        platform::test::ProcessEvents();
    }
}

} // namespace
