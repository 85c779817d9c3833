// The fleet master-data list base: which detail dialog New and Enter open by the page's table,
// at which size, for which rows; the tyre openers with and without a current row.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Checks which detail dialog a master-data list asks for, and with which arguments, without
// building one. SetUp registers a recording creator under each name in this array; it stores the
// name and arguments in opened and returns a null dialog, so the request ends there. A test makes
// a sample page for a table name, calls New, the row activation or a tyre opener, and reads opened
// by index. TearDown replaces the creators through the same array, so a dialog name that a new
// test needs has to be added here.
constexpr const char* kFleetDetailDialogs[] = {"CRZFleetVehicleBrandDlg",
                                               "CRZFleetVehicleModelDlg",
                                               "CRZFleetVehicleFaultCodeDlg",
                                               "CRZFleetVehicleMaintenanceOrderDlg",
                                               "CFleetTyreInfoDlg",
                                               "CRZFleetVehiclePartsClassifyDlg",
                                               "CRZFleetVehicleMaintenanceClassifyDlg",
                                               "CRZFleetVehicleMaintenanceItemDlg",
                                               "CRZFleetVehiclePartsDlg",
                                               "CFleetTyreDlg"};

// A master-data page of that table with a list of ids, numbers and suppliers.
class CSampleFleetList : public CRZFleetMainClientSubDlg
{
  public:
    explicit CSampleFleetList(const char* table) : CRZFleetMainClientSubDlg(nullptr)
    {
        // Automatic querying and paging are set to 0, because the rows come from ShowCurrentRow
        // and not from a service.
        m_autoQuery = 0;
        m_pagingMode = 0;
        m_tableName = table;
        // Has to match the name of the list item below, through which the page finds its main
        // list.
        m_mainListName = "rows";
        list = new CControlItem;
        list->type = "list";
        list->name = "rows";
        list->value_rc = CRect(0, 40, 580, 300);
        // The tyre opener passes number and supplier on to its dialog, so the sample list has them
        // beside the id.
        for (const char* column : {"id", "number", "supplier"}) {
            auto* item = new CControlItem;
            item->name = column;
            item->displayname = column;
            item->db_type = "string";
            list->AddChild(item);
        }
        AddItem(list);
    }
    // The list's table container is created first, so that it is in place when the base
    // initialises the page.
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZFleetMainClientSubDlg::OnInitDialog();
    }
    // Each call adds another row and makes it the current one, leaving earlier rows in the list.
    // AddRecordToList returns a row id while SetCurSel takes a position, hence the conversion.
    void ShowCurrentRow(const char* id)
    {
        auto* record = new CRZTable;
        record->SetValue("id", id);
        record->SetValue("number", "LT-2201");
        record->SetValue("supplier", "杭州中策橡胶");
        const int rowId = AddRecordToList(record, list, -1);
        CMyListCtrl* grid = GetMainListControl();
        grid->SetCurSel(grid->GetRowIndex(rowId));
        platform::test::ProcessEvents();
    }

    // A plain pointer to the item handed to AddItem. Nothing in this class deletes it.
    CControlItem* list = nullptr;
};

// One request to open a dialog. The arguments are stored as a copy, because the creator receives
// them only by reference.
struct OpenedDetail {
    std::string name;
    DialogOpenArgs args;
};

class FleetMainClientSubDlgTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(host.Create(kTestTemplate));
        for (const char* name : kFleetDetailDialogs) {
            // The name is captured by value, since the loop variable moves on. The captured this
            // ties the creator to the life of the fixture.
            RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
                opened.push_back({name, args});
                // A null dialog ends the opening after the request has been recorded.
                return std::unique_ptr<CMyDialog>();
            });
        }
    }
    // The creators hold a pointer to this fixture, so they are replaced with empty ones before it
    // dies. Otherwise a later test that opens one of these dialogs would call into a destroyed
    // object.
    void TearDown() override
    {
        for (const char* name : kFleetDetailDialogs)
            RegisterDialogCreator(name, {});
        host.DestroyWindow();
        DialogTestBase::TearDown();
    }
    // The page comes back created and sized but without rows. The caller owns it and destroys its
    // window.
    std::unique_ptr<CSampleFleetList> OpenList(const char* table)
    {
        auto page = std::make_unique<CSampleFleetList>(table);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 600, 400);
        return page;
    }

    ProgramStoreScope store;
    // Parent window of the list pages, so it has to be created before OpenList is called.
    CMyDialog host{kTestTemplate, nullptr};
    // Grows by one with each request. Only the loop over the tables clears it; the tyre test lets
    // it grow and counts on.
    std::vector<OpenedDetail> opened;
};

TEST_F(FleetMainClientSubDlgTest, EachTableOpensItsDialogForNewRecordsAndRows)
{
    struct Case {
        const char* table;
        const char* dialog;
        int width;
        int height;
        bool fitted;
    };
    const Case cases[] = {
        {"VEHICLE_BRAND", "CRZFleetVehicleBrandDlg", 320, 400, false},
        {"VEHICLE_MODEL", "CRZFleetVehicleModelDlg", 320, 400, false},
        {"VEHICLE_FAULT_CODE", "CRZFleetVehicleFaultCodeDlg", 480, 400, false},
        {"VEHICLE_MAINTENANCE_ORDER", "CRZFleetVehicleMaintenanceOrderDlg", 1000, 900, true},
        {"VEHICLE_PARTS_CLASSIFY", "CRZFleetVehiclePartsClassifyDlg", 320, 340, false},
        {"VEHICLE_MAINTENANCE_CLASSIFY", "CRZFleetVehicleMaintenanceClassifyDlg", 320, 340, false},
        {"VEHICLE_MAINTENANCE_ITEM", "CRZFleetVehicleMaintenanceItemDlg", 500, 400, false},
        {"VEHICLE_PARTS", "CRZFleetVehiclePartsDlg", 700, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        opened.clear();
        auto page = OpenList(c.table);
        // Fitted sizes are worked out with the page's own FitSizeToScreen, so the test also holds
        // on a screen too small for 1000 by 900. The other sizes have to arrive unchanged, such as
        // 320 by 400 for VEHICLE_BRAND.
        const CSize size = c.fitted ? page->FitSizeToScreen(c.width, c.height) : CSize(c.width, c.height);
        page->OnNew(0, 1900);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.dialog);
        EXPECT_TRUE(opened[0].args.newRecord);
        EXPECT_EQ(opened[0].args.width, size.cx);
        EXPECT_EQ(opened[0].args.height, size.cy);
        // No current row, then rows whose ids are no positive integers: nothing.
        page->OnListActivate(0, 0);
        // Each id becomes the current row in turn, and the count has to stay at the 1 that New
        // left behind.
        for (const char* id : {"", "0", "x7"}) {
            page->ShowCurrentRow(id);
            page->OnListActivate(0, 0);
        }
        EXPECT_EQ(opened.size(), 1u);
        page->ShowCurrentRow("4102");
        page->OnListActivate(0, 0);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[1].name, c.dialog);
        EXPECT_FALSE(opened[1].args.newRecord);
        EXPECT_EQ(opened[1].args.GetField("id"), "4102");
        EXPECT_EQ(opened[1].args.width, size.cx);
        page->DestroyWindow();
    }
}

TEST_F(FleetMainClientSubDlgTest, TablesWithoutADialogOpenNothing)
{
    // The lower-case vehicle_brand shows that table names are matched by case. Row 4102 would be a
    // valid one to open, so it is the table name alone that prevents it.
    for (const char* table : {"TYRE", "TYRE_IN_LIST", "VEHICLE_MAINTENANCE_ORDER_ITEM", "vehicle_brand"}) {
        auto page = OpenList(table);
        page->ShowCurrentRow("4102");
        page->OnNew(0, 1900);
        page->OnListActivate(0, 0);
        EXPECT_TRUE(opened.empty()) << table;
        page->DestroyWindow();
    }
}

TEST_F(FleetMainClientSubDlgTest, TyreStockOpensTheTyreFormsByMode)
{
    auto page = OpenList("TYRE_INFO");
    // New goes through the page's own command, not the base.
    page->OnNew(0, 1900);
    EXPECT_TRUE(opened.empty());
    // Modes 3 and 6 need a row; mode 1 does not.
    page->OpenTyreInfoDlg(3);
    page->OpenTyreInfoDlg(6);
    EXPECT_TRUE(opened.empty());
    page->OpenTyreInfoDlg(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].args.newRecord);
    // The size depends on the mode: mode 1 asks for 340 by 450, and mode 6 further down for a
    // height of 540.
    EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(340, 450).cx);

    // Starts with a digit but is not a whole number. A parser that stopped at the first bad
    // character would open tyre 7.
    page->ShowCurrentRow("7a");
    page->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), 1u);
    page->ShowCurrentRow("5301");
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "CFleetTyreInfoDlg");
    EXPECT_EQ(opened[1].args.GetField("id"), "5301");
    // Activating a row opens the stored tyre without the kTyreStockIn bit. Mode 6 on the same row
    // sets that bit and asks for a new record.
    EXPECT_EQ(opened[1].args.options & CRZFleetMainClientSubDlg::kTyreStockIn, 0u);
    page->OpenTyreInfoDlg(6);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[2].args.options & CRZFleetMainClientSubDlg::kTyreStockIn, 0u);
    EXPECT_TRUE(opened[2].args.newRecord);
    EXPECT_EQ(opened[2].args.height, page->FitSizeToScreen(340, 540).cy);

    // A usage of the stock tyre: a new record naming the tyre.
    page->OpenTyreDlg(1478);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[3].name, "CFleetTyreDlg");
    // The command number given to OpenTyreDlg is handed on as the mode.
    EXPECT_EQ(opened[3].args.mode, 1478);
    EXPECT_TRUE(opened[3].args.newRecord);
    EXPECT_NE(opened[3].args.options & CRZFleetMainClientSubDlg::kTyreFromStock, 0u);
    // The stock row's id travels as tyre_info_id, because the new usage is a record of its own.
    // Supplier and number are copied from the row that ShowCurrentRow built.
    EXPECT_EQ(opened[3].args.GetField("tyre_info_id"), "5301");
    EXPECT_EQ(opened[3].args.GetField("supplier"), "杭州中策橡胶");
    EXPECT_EQ(opened[3].args.GetField("number"), "LT-2201");
    page->DestroyWindow();

    // On a usage list the selected usage opens for editing.
    auto usage = OpenList("TYRE");
    usage->OpenTyreDlg(1480);
    // The usage list has no current row yet, so the count stays at the 4 reached on the stock
    // page.
    EXPECT_EQ(opened.size(), 4u);
    usage->ShowCurrentRow("6201");
    usage->OpenTyreDlg(1480);
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_FALSE(opened[4].args.newRecord);
    // The same opener behaves differently by table: on TYRE the row is itself the usage, so its id
    // goes out as id, with the edit bit set and no new record.
    EXPECT_NE(opened[4].args.options & CRZFleetMainClientSubDlg::kTyreEditMode, 0u);
    EXPECT_EQ(opened[4].args.GetField("id"), "6201");
    usage->DestroyWindow();
}

} // namespace
