// The vehicle list, its editor and dialogs: the positioning commands by the current row, the
// due-date marks by the business options, the posted tree of 停用定位, the
// positioning switches of the editor's page, and the vehicle's id handed on after a save.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/vehicles/RZVehicleBaseInfoSubDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleBindDeviceDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleInfoDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleMgSubDlg.h"
#include "Tavo/fleet/vehicles/VehicleListRules.h"
#include "Tavo/fleet/vehicles/VehicleLocationRules.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceVehicles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Tests the vehicle list's rules on plain data first, then the list, the editor and the device
// dialog over the fake service. The rule tests pass rows or strings to free functions and compare
// the returned states, with no window involved. The page tests share a logged-in session, held by
// the fixture and reached through a global. A command or save is started by a direct call, the
// message loop is pumped until its request or result shows, and then the posted JSON or the row is
// checked. Rows are found by plate, since the grid works with row ids of its own.
std::unique_ptr<CRZTable> VehicleRow(const char* account, const char* type, const char* device)
{
    auto row = std::make_unique<CRZTable>();
    row->SetValue("id", "8101");
    row->SetValue("service_account_id", account);
    row->SetValue("service_type", type);
    row->SetValue("device_id", device);
    return row;
}

TEST(VehicleListRulesTest, PositioningCommandsFollowTheCurrentRow)
{
    struct Case {
        const char* account;
        const char* type;
        const char* device;
        bool set, stop, bind, unbind;
    };
    // The account decides first: an empty one, 0 and x1 all count as none, and only setting is
    // offered. With an account, stopping is on. Binding also needs GPS or LBS, spelled in
    // capitals, and no device yet: 32/GPS without a device can bind, the same row with GPS860311
    // can only unbind, and lbs or G7 gets neither.
    const Case cases[] = {
        {"", "", "", true, false, false, false},     {"0", "GPS", "", true, false, false, false},
        {"32", "GPS", "", false, true, true, false}, {"32", "GPS", "GPS860311", false, true, false, true},
        {"31", "LBS", "", false, true, true, false}, {"31", "lbs", "", false, true, false, false},
        {"33", "G7", "", false, true, false, false}, {"x1", "GPS", "", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + "/" + c.type + "/" + c.device);
        // The row is a temporary that lives until the end of this statement, so the states must
        // not refer back to it.
        const VehicleCommandStates states = VehicleCommandsFor(VehicleRow(c.account, c.type, c.device).get());
        EXPECT_EQ(states.setPositioning, c.set);
        EXPECT_EQ(states.stopPositioning, c.stop);
        EXPECT_EQ(states.bindDevice, c.bind);
        EXPECT_EQ(states.unbindDevice, c.unbind);
    }
    // No current row turns all four off. That differs from a row with empty fields, which may
    // still be set up.
    const VehicleCommandStates none = VehicleCommandsFor(nullptr);
    EXPECT_FALSE(none.setPositioning || none.stopPositioning || none.bindDevice || none.unbindDevice);
}

TEST(VehicleListRulesTest, DueDatesAreMarkedByTheirOptionsDays)
{
    CSession session;
    session.inspectAdvanceDays = 30;
    session.scrapAdvanceDays = 15;
    session.cpInsuranceAdvanceDays = 0;
    session.cmInsuranceAdvanceDays = -4;
    CAPPParamItem row;
    row.AddChild("inspect_date", "2027-01-05");
    row.AddChild("scrap_date", "");
    row.AddChild("cp_insurance_date", "2027-03-15");
    row.AddChild("cm_insurance_date", "2027-03-15");
    MarkVehicleDueDates(row, &session);
    // The mark is a new child named after the date field plus _delta. It holds the option's number
    // of days, here 30, and not the days left until the date.
    EXPECT_EQ(row.GetChildValue("inspect_date_delta"), "30");
    // An empty date, an option of 0 and a negative one mark nothing.
    EXPECT_EQ(row.FindChild("scrap_date_delta"), nullptr);
    EXPECT_EQ(row.FindChild("cp_insurance_date_delta"), nullptr);
    EXPECT_EQ(row.FindChild("cm_insurance_date_delta"), nullptr);
}

TEST(VehicleLocationRulesTest, SwitchesAfterAnyInputAndAfterTheReplies)
{
    struct Case {
        const char* what;
        const char* on;
        const char* device;
        const char* type;
        // What the switches show after any input, when the typed number is judged as well.
        LocationSwitchButtons refresh;
        // What they show after the service's reply. For services other than LBS all four are
        // false, so {} is expected.
        LocationSwitchButtons reply;
    };
    // {open shown, open enabled, close shown, close enabled}
    const Case cases[] = {
        {"LBS, a mobile number",
         "0",
         "13906813372",
         "LBS",
         {true, true, false, false},
         {true, true, false, false}},
        {"LBS, ten digits",
         "0",
         "1390681337",
         "LBS",
         {true, false, false, false},
         {true, true, false, false}},
        {"GPS without a device", "0", "", "GPS", {true, false, false, false}, {}},
        {"GPS with a device", "0", "GPS860311", "GPS", {true, true, false, false}, {}},
        {"G7 without a device", "0", "", "G7", {true, true, false, false}, {}},
        {"GPS on", "1", "GPS860311", "GPS", {false, false, true, true}, {}},
        {"LBS on", "1", "13906813372", "LBS", {false, false, true, true}, {false, false, true, true}},
        {"no service", "0", "", "", {true, false, false, false}, {}},
    };
    // Compares field by field; a field added to the struct has to be added here too or it goes
    // unchecked.
    const auto same = [](const LocationSwitchButtons& a, const LocationSwitchButtons& b) {
        return a.openShown == b.openShown && a.openEnabled == b.openEnabled && a.closeShown == b.closeShown &&
               a.closeEnabled == b.closeEnabled;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(same(LocationButtonsOnRefresh(c.on, c.device, c.type), c.refresh));
        EXPECT_TRUE(same(LocationButtonsAfterReply(c.on, c.device, c.type), c.reply));
    }
}

class VehiclePagesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_vehicle") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        // The global borrows the session from login, so login must stay alive until TearDown
        // clears the global.
        theSession = login.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    // Returns the list with its rows loaded, so callers can look up plates at once. The checks are
    // expectations because an ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<CRZVehicleMgSubDlg> OpenList()
    {
        auto page = std::make_unique<CRZVehicleMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The register lists every vehicle of the branch, those waiting for dispatch too.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == 18; }, 10000));
        return page;
    }
    // Returns the grid's row id for a plate, or 0 if none matches. The records hold UTF-8, so the
    // literal is converted before the comparison.
    static int RowOfPlate(CMyDialog& page, const char* plate)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("vehicle_number") == platform::GbkToUtf8String(plate).c_str())
                return rowId;
        }
        return 0;
    }
    // Parses the latest request to a path into a tree. The pointer is never null: without a call
    // the tree is just empty.
    std::unique_ptr<CAPPParamItem> LastPosted(const char* path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
    std::unique_ptr<CSession> login;
};

TEST_F(VehiclePagesTest, ListQueriesTheDriverAndPositioningParts)
{
    auto page = OpenList();
    const auto query = LastPosted("/api/queryVehicle");
    // The extra parts are asked for in one value, joined by a bar.
    EXPECT_EQ(query->GetChildValue("rz_query_type"), "driver|location");
}

TEST_F(VehiclePagesTest, StopPositioningPostsTheTickedPositionedRowsOnly)
{
    auto page = OpenList();
    CMyListCtrl* grid = page->GetMainListControl();
    // All three are ticked, but only two come out in the post: 浙A7M305 has no positioning to stop.
    for (const char* plate : {"浙A3K821", "浙D2B617", "浙A7M305"})
        grid->SetCheck(RowOfPlate(*page, plate), 0, 1);
    page->StopPositioning();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo(CRZVehicleMgSubDlg::kStopPath).size() == 1; }, 10000));
    const auto posted = LastPosted(CRZVehicleMgSubDlg::kStopPath);
    std::vector<std::string> ids;
    for (const auto& item : posted->FindChild("items")->children) {
        // Here the children of items are named item; the unbind request below names its child
        // differently.
        EXPECT_EQ(item->name, "item");
        ids.push_back(item->GetChildValue("id"));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"8101", "8102"}));
}

TEST_F(VehiclePagesTest, UnbindPostsTheCurrentRowUnderAChildNamedId)
{
    auto page = OpenList();
    CMyListCtrl* grid = page->GetMainListControl();
    // Ticked rows play no part.
    grid->SetCheck(RowOfPlate(*page, "浙A7M305"), 0, 1);
    // The selection goes by position, so the row id is first turned into an index.
    grid->SetCurSel(grid->GetRowIndex(RowOfPlate(*page, "浙A3K821")));
    // Lets messages raised by the new selection run before the command reads the current row.
    platform::test::ProcessEvents();
    page->UnbindDevice();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo(CRZVehicleMgSubDlg::kUnbindPath).size() == 1; }, 10000));
    const auto posted = LastPosted(CRZVehicleMgSubDlg::kUnbindPath);
    const CAPPParamItem* items = posted->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem& vehicle = *items->children[0];
    // The vehicle's node is itself called id and has a child of the same name that carries the
    // value. The check fixes both names and the order of the two children.
    EXPECT_EQ(vehicle.name, "id");
    ASSERT_EQ(vehicle.children.size(), 2u);
    EXPECT_EQ(vehicle.children[0]->name, "id");
    EXPECT_EQ(vehicle.children[0]->value, "8101");
    EXPECT_EQ(vehicle.children[1]->name, "department_id");
    EXPECT_EQ(vehicle.children[1]->value, "12");
    // The service's row comes back without its device, and the list shows it so.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemData(RowOfPlate(*page, "浙A3K821"))->GetValue("device_id").IsEmpty(); },
        10000));
}

TEST_F(VehiclePagesTest, TheServiceRefusesACommandWithoutItsRightAndTheRowStays)
{
    struct Case {
        const char* right;
        const char* path;
        // A member pointer, so one loop can run both commands through the same steps.
        void (CRZVehicleMgSubDlg::*command)();
    };
    const Case cases[] = {
        {"vehicle_location_stop", CRZVehicleMgSubDlg::kStopPath, &CRZVehicleMgSubDlg::StopPositioning},
        {"location_device_unbind", CRZVehicleMgSubDlg::kUnbindPath, &CRZVehicleMgSubDlg::UnbindDevice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        // Withheld before the list opens, so the service already lacks the right when the command
        // arrives.
        fake.WithholdRight(c.right);
        auto page = OpenList();
        CMyListCtrl* grid = page->GetMainListControl();
        grid->SetCurSel(grid->GetRowIndex(RowOfPlate(*page, "浙A3K821")));
        platform::test::ProcessEvents();
        std::string warning;
        // Queued before the command, because the refusal opens a modal box that would otherwise
        // wait for a user. Any box is closed with IDOK, but only a CWarningDlg fills in the text,
        // so another kind of box makes the wait below fail.
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        const size_t before = fake.CallsTo(c.path).size();
        (page.get()->*c.command)();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 20000));
        // The action refers to warning, a local of this pass, and must not be left to run after
        // it.
        platform::test::ClearModalScript();
        // Exactly one more call proves that the request did go out and that the refusal came from
        // the service, not from the page.
        EXPECT_EQ(fake.CallsTo(c.path).size(), before + 1);
        // Searched for as a part of the text, so the box may put other words around it.
        EXPECT_NE(warning.find(reinterpret_cast<const char*>(kVehicleRightRefusal)), std::string::npos)
            << warning;
        // After the refusal the row still has its device and its account; the page must not clear
        // them ahead of the reply.
        const CRZTable* row = grid->GetItemData(RowOfPlate(*page, "浙A3K821"));
        EXPECT_EQ(row->GetValue("device_id"), "GPS860311");
        EXPECT_EQ(row->GetValue("service_account_id"), "32");
    }
}

TEST_F(VehiclePagesTest, ANewVehicleHasFivePagesAndHandsItsIdOnAfterTheSave)
{
    RegisterChildPageTemplate();
    auto editor = std::make_unique<CRZVehicleInfoDlg>(&host);
    // Set before Create, so the dialog is already in its new-vehicle mode when its pages are
    // built.
    editor->m_editNew = 1;
    editor->SetDialogSize(600, 640);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(WaitUntilDone());
    std::vector<std::string> tabs;
    for (CRZTabItem* tab = editor->m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next)
        tabs.emplace_back(tab->m_title.str());
    EXPECT_EQ(tabs, (std::vector<std::string>{"基础信息", "司机信息", "定位信息", "车辆资质", "保险信息"}));
    // A new vehicle has no id to ask with, so the driver and location pages must not query.
    EXPECT_TRUE(fake.CallsTo("/api/queryVehicleDriver").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryVehicleLocation").empty());
    // The driver page may not save a driver for a vehicle that is not stored yet.
    EXPECT_FALSE(editor->m_driver->FindItemById(kCmdSave)->window->IsWindowEnabled());

    editor->m_baseInfo->SetItemValue("RZ_VEHICLE", "vehicle_number", "浙A8X235");
    editor->m_baseInfo->SaveForm(0, 1901);
    // The service gives the id 8201 in its reply to the save. The wait is on the driver page,
    // which gets the id from the base page's save and not from a query of its own.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor->m_driver->m_record.GetValue("vehicle_id") == "8201"; }, 10000));
    // Read without pumping again, so the id must reach these pages no later than the driver page.
    // The location page keeps it in a form item, the insurance page in its record.
    EXPECT_EQ(editor->m_location->FindItemIn("RZ_VEHICLE", "vehicle_id")->GetValue(), "8201");
    EXPECT_EQ(editor->m_insurance->m_record.GetValue("vehicle_id"), "8201");
    // With the vehicle stored and its id known, the driver page's save is open.
    EXPECT_TRUE(editor->m_driver->FindItemById(kCmdSave)->window->IsWindowEnabled());

    editor->m_driver->SetItemValue("RZ_VEHICLE", "driver_name", "赵海涛");
    editor->m_driver->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateVehicleDriver").size() == 1; }, 10000));
    const auto driver = LastPosted("/api/updateVehicleDriver");
    const CAPPParamItem* item = driver->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    // The driver is new, so its own id goes out empty, while vehicle_id ties it to the vehicle
    // saved just before.
    EXPECT_EQ(item->GetChildValue("id"), "");
    EXPECT_EQ(item->GetChildValue("vehicle_id"), "8201");
    editor->DestroyWindow();
}

TEST_F(VehiclePagesTest, BindDeviceSavesOnlyAfterADeviceIsTyped)
{
    auto dialog = std::make_unique<CRZVehicleBindDeviceDlg>(&host);
    // The mode and the record id are set before Create because opening the dialog sends the query
    // for that vehicle.
    dialog->m_editModify = 1;
    dialog->SetRecordId("8102");
    dialog->SetDialogSize(400, 320);
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryVehicle").size() == 1; }, 10000));
    EXPECT_EQ(LastPosted("/api/queryVehicle")->GetChildValue("rz_query_type"), "location");
    // The reply has to be worked into the form before the states of its fields are read.
    EXPECT_TRUE(WaitUntilDone());
    CControlItem* plate = dialog->FindItemIn("RZ_VEHICLE", "vehicle_number");
    ASSERT_NE(plate, nullptr);
    // Fails only if the plate's window is enabled and its fmt lacks the bit 0x200. A disabled
    // window or the set bit alone is enough to pass.
    EXPECT_FALSE(plate->window->IsWindowEnabled() && !(plate->fmt & 0x200));
    // No device has been typed yet, so loading the vehicle must not open the save by itself.
    EXPECT_FALSE(dialog->FindItemById(kCmdSave)->window->IsWindowEnabled());
}

} // namespace
