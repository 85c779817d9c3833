// The location settings page, reached by class name, against the fake service's locations: the
// warehouse selector, the tool buttons by right (no delete, which would have no path), the
// buttons by the selection, the row colours by location state, and the editors by class name.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/dormant/settings/RZWMSParamsSettingLocationPage.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks the location page by driving its commands and reading back its buttons, cells and
// requests. The two editors are replaced by creators that note each opening in a shared list and
// return no dialog, so a test sees which editor was asked for, and with which warehouse, without a
// window appearing. Rights are granted before Open(), because the page decides which buttons exist
// when it is made. The selector's value and the current row then decide which of them are enabled,
// after a call to UpdateButtons().
struct LocationOpening {
    std::string dialog;
    int mode;
    std::string warehouseId;
    std::string id;
};

class LocationSettingsPageTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        RegisterDormantCreators();
        if (!theTableContainer.FindUITable("ui_table_wms_location"))
            theTableContainer.LoadDefinitions();
        for (const char* name : {"CWarehouseLocationInfoDlg", "CWarehouseBatchCreateLocationDlg"}) {
            // Each creator captures its own copy of the name, so one recorder can serve both
            // editors and still tell them apart in openings.
            const std::string dialog = name;
            RegisterDialogCreator(
                name, [this, dialog](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                    openings.push_back(
                        {dialog, args.mode, args.GetField("warehouse_id").str(), args.GetField("id").str()});
                    // Returning no dialog ends the opening here: the record above is all the tests
                    // need.
                    return nullptr;
                });
        }
    }
    void TearDown() override
    {
        // The recorders hold this fixture's address. Their names get empty creators before the
        // fixture is destroyed, so that a later test cannot reach it through them.
        RegisterDialogCreator("CWarehouseLocationInfoDlg", {});
        RegisterDialogCreator("CWarehouseBatchCreateLocationDlg", {});
        ListPageSampleTest::TearDown();
    }
    std::unique_ptr<CRZWMSParamsSettingLocationPage> Open()
    {
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSParamsSettingLocationPage", args);
        auto* page = dynamic_cast<CRZWMSParamsSettingLocationPage*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSParamsSettingLocationPage> owned(page);
        EXPECT_TRUE(owned->Create(kChildPageTemplateId, &host));
        // The page gets a fixed size and is laid out again, so positions read by the tests come
        // from 1180 x 620 and not from the size it was created with.
        owned->MoveWindow(0, 0, 1180, 620);
        owned->RecalcLayout();
        return owned;
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        // False covers three cases: no such button, a button without a window, and a disabled one.
        // A true result therefore proves that the button exists as well, while a false one does
        // not tell which case it was.
        const CControlItem* button = page.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled() != FALSE;
    }
    static CControlItem* Selector(CMyDialog& page)
    {
        // The selector is a child of the query container, so the container is looked up first, by
        // the name the page holds for it.
        return page.FindItem(page.m_queryContainerName)->FindItemSz("warehouse_id");
    }
    std::vector<LocationOpening> openings;
};

TEST_F(LocationSettingsPageTest, ToolButtonsFollowRightsAndOfferNoDelete)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        std::vector<int> shown;
    };
    // The first case grants the delete right too, and 1903 must still be missing. The second
    // withholds only the right for new, which takes away both 1900 and 1545: batch creation
    // follows the same right as new.
    const Case cases[] = {
        {"all rights",
         {"wms_location_new", "wms_location_update", "wms_location_delete"},
         {1900, 1545, 1938}},
        {"no new right", {"wms_location_update", "wms_location_delete"}, {1938}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.rights.Clear();
        for (const char* right : c.rights)
            session.Grant(right);
        auto page = Open();
        ASSERT_TRUE(page);
        std::vector<int> shown;
        // The ids are collected in the order probed here, so shown says which buttons exist and
        // not how they stand on the page. 1903 is probed to catch a delete button if one appears.
        for (const int id : {1900, 1545, 1938, 1903}) {
            if (page->FindItemById(id))
                shown.push_back(id);
        }
        EXPECT_EQ(shown, c.shown);
        // The remaining buttons close up from the list's left edge.
        const CControlItem* first = page->FindItemById(c.shown.front());
        EXPECT_EQ(first->name_rc.left, page->FindItem(CRZWMSParamsSettingLocationPage::kList)->value_rc.left);
        page->DestroyWindow();
    }
}

TEST_F(LocationSettingsPageTest, NewNeedsAWarehouseAndModifyACurrentLocation)
{
    for (const char* right : {"wms_location_new", "wms_location_update"})
        session.Grant(right);
    auto page = Open();
    ASSERT_TRUE(page);
    // The value is set from code, and UpdateButtons() is then called directly to bring the buttons
    // in line with it.
    Selector(*page)->SetValue("");
    page->UpdateButtons();
    EXPECT_FALSE(Enabled(*page, 1900));
    EXPECT_FALSE(Enabled(*page, 1545));
    EXPECT_FALSE(Enabled(*page, 1938));
    Selector(*page)->SetValue("21");
    page->UpdateButtons();
    EXPECT_TRUE(Enabled(*page, 1900));
    EXPECT_TRUE(Enabled(*page, 1545));
    // A warehouse is enough for new and batch creation. Modify stays disabled, because no row of
    // the list is current.
    EXPECT_FALSE(Enabled(*page, 1938));
    // The command returns 1 although it opens nothing, so the result alone does not show a
    // refusal; openings has to be checked as well.
    EXPECT_EQ(page->OnCommandId(0, 1938), 1);
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(page->OnCommandId(0, 1900), 1);
    EXPECT_EQ(page->OnCommandId(0, 1545), 1);
    ASSERT_EQ(openings.size(), 2U);
    EXPECT_EQ(openings[0].dialog, "CWarehouseLocationInfoDlg");
    EXPECT_EQ(openings[0].mode, 1);
    EXPECT_EQ(openings[0].warehouseId, "21");
    EXPECT_EQ(openings[1].dialog, "CWarehouseBatchCreateLocationDlg");
    EXPECT_EQ(openings[1].warehouseId, "21");
}

TEST_F(LocationSettingsPageTest, RowsAreColouredByTheirLocationState)
{
    auto page = Open();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    CControlItem* list = page->FindItem(CRZWMSParamsSettingLocationPage::kList);
    struct Case {
        const char* state;
        COLORREF text;
        COLORREF background;
    };
    const Case cases[] = {{"disabled", RGB(128, 128, 128), RGB(250, 250, 250)},
                          {"stock", RGB(10, 10, 10), RGB(152, 245, 152)},
                          {"full", RGB(10, 10, 10), RGB(254, 255, 204)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The rows are made by hand, one for each state, so the colours do not depend on what the
        // service holds.
        auto* record = new CRZTable;
        record->SetValue("id", "1");
        record->SetValue("code", "A-01-01");
        record->SetValue("wms_location_state", c.state);
        // All three records carry the id 1, so the row is found again by the row id returned here
        // and not by the record's own id.
        const int rowId = page->AddRecordToList(record, list, -1);
        ASSERT_GT(rowId, 0);
        page->PaintRowState(grid, rowId, record);
        const RowInfo* row = grid->FindRow(rowId);
        ASSERT_NE(row, nullptr);
        // Every cell of the row takes the state's colours; the state's own cell is pink, unless
        // the location is disabled.
        const bool disabled = std::string(c.state) == "disabled";
        for (const RowItem& cell : row->m_cells) {
            const bool stateCell = cell.Column() && cell.Column()->Name() == "wms_location_state";
            EXPECT_EQ(cell.m_textColor, c.text);
            // For "stock" the state cell must be (251, 160, 195) and the others (152, 245, 152).
            // For "disabled" the state cell is grey, (250, 250, 250), like the rest.
            EXPECT_EQ(cell.m_bkColor, stateCell && !disabled ? RGB(251, 160, 195) : c.background);
        }
    }
}

TEST_F(LocationSettingsPageTest, TheQueryListsTheChosenWarehousesLocations)
{
    auto page = Open();
    ASSERT_TRUE(page);
    Selector(*page)->SetValue("301");
    EXPECT_EQ(page->OnCommandId(0, 1978), 1);
    // The request reaching the service does not mean its answer is in the list. This wait covers
    // the request, the next one the rows, and both pump events so that the page can work
    // meanwhile.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWMSLocation").empty(); }, 5000));
    (void)platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() > 0; }, 5000);
    page->ShowWindow(SW_SHOW);
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/wms_location_settings.png").c_str());
    // The result of the wait for rows was dropped, so this is where an empty list fails the test.
    EXPECT_GT(page->GetMainListControl()->GetItemCount(), 0);
    CAPPParamItem sent;
    // The wait above made sure that there is at least one call, so back() has an element to
    // return. It takes the latest query, the one sent with warehouse 301.
    const std::string query = fake.CallsTo("/api/queryWMSLocation").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, query.c_str(), static_cast<int>(query.size())));
    EXPECT_EQ(sent.GetChildValue("warehouse_id"), "301");
}

// A command whose button the user's rights leave out is refused when it comes from a key or a
// post too: without 新建's right neither the location editor nor the batch creation opens.
TEST_F(LocationSettingsPageTest, ACommandWithoutItsRightIsRefusedHoweverItComes)
{
    // The pass with the right is the control: it shows that the same two commands do open their
    // editors, so the zero openings of the other pass come from the missing right.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "withheld");
        session.rights.Clear();
        session.Grant("wms_location_update");
        if (held)
            session.Grant("wms_location_new");
        auto page = Open();
        ASSERT_TRUE(page);
        // A warehouse is chosen in both passes, so a missing one cannot be the reason for a
        // refusal.
        Selector(*page)->SetValue("21");
        page->UpdateButtons();
        openings.clear();
        EXPECT_EQ(page->OnCommandId(0, kCmdNew), 1);
        EXPECT_EQ(page->OnCommandId(0, kCmdBatchCreate), 1);
        EXPECT_EQ(openings.size(), held ? 2U : 0U);
        page->DestroyWindow();
    }
}

} // namespace
