// The pickers against the fake service over the real API client: each one's request (path,
// parameters in the order the service receives them, rows and flags) and the rows its list
// shows from the sample answers, the accounting tree also when its parents come in later
// chunks.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/pickers/SelectAccountingItemDlg.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/framework/pickers/SelectExpenseTypeDlg.h"
#include "Tavo/framework/pickers/SelectTMSDispatchDlg.h"
#include "Tavo/framework/pickers/SelectUsernameDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/forms/PickerViews.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

class PickerSession : public TestEnvironment
{
  public:
    const CAPPParamItem* GetDepartmentList() const override { return &departments; }
    CAPPParamItem departments;
};

class PickerRequestsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        if (theTableContainer.FindUITable("ui_table_rz_account_item") == nullptr)
            theTableContainer.LoadDefinitions();
        itemWindows.Install();
        RegisterProgramResources(); // the move buttons' pictures
        for (const char* id : {"12", "18", "23"})
            session.departments.AddObject("item")->AddChild("id", id);
        InstallDialogEnvironment(&session);
        StartClientOnFake(client, fake, targets);
        session.client = &client;
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1300, 800), nullptr, 0));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        client.Stop();
        itemWindows.Restore();
        DialogTestBase::TearDown();
    }
    // Every request so far as "path name=value ..." in the order the service received them.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> out;
        for (const FakeCall& call : fake.Calls()) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), 0);
            std::string line = call.path;
            for (const auto& child : params.children) {
                if (child->name != "condition")
                    line += " " + child->name + "=" + child->value;
            }
            out.push_back(line);
        }
        return out;
    }
    static CMyListCtrl* Grid(CMyDialog& dlg, const char* name)
    {
        CControlItem* list = dlg.FindItem(name);
        return list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }

    ItemWindowsScope itemWindows;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    PickerSession session;
    CWnd owner;
};

TEST_F(PickerRequestsTest, EachPickerAsksItsPathAndShowsTheSampleRows)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CRZBaseDlg>(CWnd*)> make;
        const char* list;
        std::vector<std::string> requests;
        int rows;
        int flags;
    };
    const Case cases[] = {
        {"employees",
         [](CWnd* parent) {
             auto dlg = std::make_unique<CSelectEmployeeDlg>(parent);
             dlg->SetDialogSize(800, 600);
             return dlg;
         },
         "ui_table_select_employee_list",
         {"/api/queryEmployee department_id=12|18|23 offset=0 rows=40"},
         5,
         1},
        {"employees with an account",
         [](CWnd* parent) {
             auto dlg = std::make_unique<CSelectEmployeeDlg>(parent);
             dlg->SetDialogSize(800, 600);
             dlg->accounts_only = 1;
             return dlg;
         },
         "ui_table_select_employee_list",
         {"/api/queryEmployee department_id=12|18|23 rz_query_type=account offset=0 rows=40"},
         5,
         1},
        {"expense types",
         [](CWnd* parent) {
             auto dlg = std::make_unique<CSelectExpenseTypeDlg>(parent);
             dlg->SetDialogSize(480, 400);
             return dlg;
         },
         "select_expense_type",
         {"/api/queryExpenseType department_id=12 offset=0 rows=40"},
         5,
         1},
        {"accounting items of the opener's department",
         [](CWnd* parent) {
             auto dlg = std::make_unique<CSelectAccountingItemDlg>(parent);
             dlg->SetDialogSize(700, 520);
             dlg->SetFieldValue("department_id", "18");
             return dlg;
         },
         "ui_table_select_accounting_item_list",
         {"/api/queryRZAccountingItem department_id=18 dir=in|out offset=0 rows=40"},
         8,
         1},
        {"accounts",
         [](CWnd* parent) {
             auto dlg = std::make_unique<CSelectUsernameDlg>(parent);
             dlg->SetDialogSize(800, 600);
             return dlg;
         },
         // the list query of the framework, with its busy notice
         "select_account_list",
         {"/api/queryAccount strict=1 department_id=12 offset=0 rows=40"},
         4,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = fake.Calls().size();
        std::unique_ptr<CRZBaseDlg> dlg = c.make(&owner);
        ASSERT_TRUE(dlg->Create(CRZBaseDlg::kEmptyTemplate, &owner));
        CMyListCtrl* grid = Grid(*dlg, c.list);
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == c.rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone()); // no further request follows
        std::vector<std::string> requests = Requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<long>(before));
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(session.lastFlags, c.flags);
        dlg->DestroyWindow();
    }
}

TEST_F(PickerRequestsTest, AccountingTreeIsWholeWhenItsParentsComeInLaterChunks)
{
    CSelectAccountingItemDlg dlg(&owner);
    dlg.SetDialogSize(700, 520);
    dlg.SetPageSize(3); // the sample chart arrives three items at a time
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    CMyListCtrl* grid = Grid(dlg, "ui_table_select_accounting_item_list");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.Calls().size() == 4 && grid->GetItemCount() == 8; }, 10000));
    EXPECT_EQ(Requests(), (std::vector<std::string>{
                              "/api/queryRZAccountingItem department_id=12 dir=in|out offset=0 rows=3",
                              "/api/queryRZAccountingItem department_id=12 dir=in|out offset=3 rows=3",
                              "/api/queryRZAccountingItem department_id=12 dir=in|out offset=6 rows=3",
                              "/api/queryRZAccountingItem department_id=12 dir=in|out offset=9 rows=3"}));
    // 工行西湖支行 came first, its bank in the first chunk and the bank's group in the second;
    // the item of a group the chart does not hold stays out.
    EXPECT_EQ(TreeRows(*grid), (std::vector<std::string>{"1001/0", "1002/0", "100201/1", "10020101/2",
                                                         "6601/0", "660101/1", "66010101/2", "2202/0"}));
    dlg.DestroyWindow();
}

TEST_F(PickerRequestsTest, DispatchPickerAsksOnlyWhenQueriedAndLeavesOutTheClaimsOrders)
{
    CRZTableContainer claim;
    auto* held = new CRZTable;
    held->SetValue("id", "6203");
    claim.AddTable(held);
    CSelectTMSDispatchDlg dlg(&owner);
    dlg.SetDialogSize(1200, 700);
    dlg.SetExistingRows(&claim, "id", 0);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.Calls().empty());
    // Three departments: the bar offers them, showing the current one, before the vehicle field.
    const CControlItem* department = dlg.FindItemIn(dlg.m_queryContainerName, "department_id");
    ASSERT_NE(department, nullptr);
    EXPECT_EQ(department->GetValue(), "12");
    EXPECT_EQ(dlg.FindItemIn(dlg.m_queryContainerName, "vehicle_number")->name_rc.left, 10 + 340 + 228);
    dlg.FindItemIn(dlg.m_queryContainerName, "vehicle_number")->SetValue(Utf8(u8"浙A"));
    dlg.OnCommandId(0, 1978);
    CMyListCtrl* source = Grid(dlg, "FLEET_SOURCE_DISPATCH_LIST");
    // Seven of the service's bills carry a 浙A plate (the loading workbench's among them); the
    // claim holds one of them.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return source->GetItemCount() == 6; }, 10000));
    const FakeCall call = fake.Calls().back();
    EXPECT_EQ(call.path, "/api/v1/tms/dispatch/query");
    CAPPParamItem sent;
    (void)ParseJsonText(&sent, call.json.c_str(), 0);
    EXPECT_EQ(sent.GetChildValue("vehicle_number"), Utf8(u8"浙A"));
    EXPECT_EQ(sent.GetChildValue("rz_query_type"), "operation");
    EXPECT_EQ(sent.GetChildValue("rows"), "80");
    EXPECT_EQ(sent.GetChildValue("offset"), "0");
    for (int pos = 0; pos < source->GetItemCount(); ++pos) {
        EXPECT_NE(source->GetRowRecord(pos)->GetValue("id"), "6203");
        EXPECT_EQ(source->GetRowRecord(pos)->GetValue("ssi_type"), "primary");
    }
    dlg.DestroyWindow();
}

TEST_F(PickerRequestsTest, DispatchPictureShowsTheMoveButtonsBetweenTheListsAndTheRowsInBoth)
{
    CSelectTMSDispatchDlg dlg(&owner);
    dlg.SetDialogSize(1200, 700);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    dlg.ShowWindow(SW_SHOW);
    // H = 700 - 50 - 30 and L = (H - 85) / 2; the buttons take the size of the add picture
    // (48 x 30) and sit in one row between the lists, two left and two right of the middle.
    const int L = (700 - 80 - 85) / 2;
    const struct {
        int id;
        int x;
    } buttons[] = {{1912, 10 + 600 - 2 * 48 - 24},
                   {1946, 10 + 600 - 2 * 48 - 24 + 48 + 12},
                   {1947, 600 + 12},
                   {1948, 600 + 48 + 24}};
    for (const auto& b : buttons) {
        const CControlItem* button = dlg.FindItemById(b.id);
        ASSERT_NE(button, nullptr) << b.id;
        EXPECT_EQ(button->name_rc.TopLeft(), CPoint(b.x, 55 + L)) << b.id;
        EXPECT_EQ(button->name_rc.Size(), CSize(48, 30)) << b.id;
    }
    CMyListCtrl* source = Grid(dlg, "FLEET_SOURCE_DISPATCH_LIST");
    CMyListCtrl* chosen = Grid(dlg, "FLEET_DEST_DISPATCH_LIST");
    CRect sourceRect, chosenRect;
    source->GetWindowRect(&sourceRect);
    chosen->GetWindowRect(&chosenRect);
    dlg.ScreenToClient(&sourceRect);
    dlg.ScreenToClient(&chosenRect);
    const platform::test::Snapshot empty = platform::test::RenderWindow(dlg.m_hWnd);

    dlg.OnCommandId(0, 1978);
    // Every bill the service holds.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return source->GetItemCount() == 12; }, 10000));
    for (const int pos : {3, 0}) {
        source->SetCurSel(pos);
        dlg.OnCommandId(0, 1912);
    }
    source->SetCurSel(-1);
    dlg.UpdateButtons();
    const platform::test::Snapshot shot = platform::test::RenderWindow(dlg.m_hWnd);
    ASSERT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + "dispatch_order_picker.png").c_str()));
    if (const char* folder = std::getenv("TAVO_PICKER_SHOTS")) {
        EXPECT_TRUE(shot.SavePng((std::string(folder) + "/dispatch_order_picker.png").c_str()));
    }
    EXPECT_EQ(shot.width, 1200);
    EXPECT_EQ(shot.height, 700);
    EXPECT_EQ(shot.Pixel(600, 3), dlg.m_captionColor);
    // Each button shows its arrows on a plain face: dark where it can move rows (add all,
    // remove all), greyed where no row is current (add, remove).
    for (const auto& b : buttons) {
        const CRect face(b.x, 30 + 55 + L, b.x + 48, 30 + 55 + L + 30);
        const bool enabled = b.id == kCmdAddAll || b.id == kCmdRemoveAll;
        EXPECT_EQ(DarkPixels(shot, face) > 30, enabled) << b.id;
        EXPECT_GT(shot.CountDifferent(face, shot.Pixel(face.left + 4, face.top + 15)), 60) << b.id;
    }
    // Three orders are left above and two chosen below: both lists carry their texts now.
    EXPECT_GT(DarkPixels(shot, sourceRect), DarkPixels(empty, sourceRect) + 3 * 150);
    EXPECT_GT(DarkPixels(shot, chosenRect), DarkPixels(empty, chosenRect) + 2 * 150);
    EXPECT_EQ(dlg.m_selectedRecords.Records().size(), 2u);
    dlg.DestroyWindow();
}

} // namespace
