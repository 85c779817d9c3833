#pragma once
// The T-order page against the fake service's sample T orders, in a session whose rights,
// account type, offline state and options the tests set, with helpers that tick rows, read the
// buttons and the row menu and record the dialogs the page opens.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/support/FakeService.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TOrderEnvironment : public TmsEnvironment
{
  public:
    bool IsOffline() const override { return offline; }
    OrderFormOptions GetOrderFormOptions() const override { return orderForm; }
    bool IsProjectEnabled() const override { return projectDepartment; }
    WmsGridOptions GetWmsGridOptions() const override { return gridOptions; }
    const CAPPParamItem* GetRegionTree() const override
    {
        return regions.children.empty() ? nullptr : &regions;
    }
    bool offline = false;
    // The session's region rows (id, pid, level, name); none unless a test adds them.
    CAPPParamItem regions;
    WmsGridOptions gridOptions;
    bool projectDepartment = false;
    OrderFormOptions orderForm;
};

class TOrderPageTest : public TmsListPageTest
{
  protected:
    static constexpr int kSampleRows = 14;

    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_t_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        InstallDialogEnvironment(&env);
        env.client = &client;
        login = std::make_unique<CSession>();
        login->companyBusinessType = "LTL";
        theSession = login.get();
    }
    void TearDown() override
    {
        programWindows.reset();
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    // The program's item windows, their coded boxes offering the service's constants as after a
    // login, for a test that saves a form as a user fills it: its save sends what its combos show.
    void UseProgramWindows()
    {
        const std::string constants = FakeService::FixtureText("api_queryGlobalParams.json");
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, constants.c_str(), static_cast<int>(constants.size())), nullptr);
        (void)login->StoreConstants(reply.FindChild("RZ_CONSTANT"), false);
        programWindows = std::make_unique<CCoreItemServices>();
    }

    std::unique_ptr<CRZTMSTOrderMgSubDlg> OpenOrderPage(int rows = kSampleRows)
    {
        auto page = std::make_unique<CRZTMSTOrderMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid(*page)->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static CMyListCtrl* Grid(CRZTMSTOrderMgSubDlg& page) { return page.GetMainListControl(); }
    static int RowOf(CRZTMSTOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("order_number") == number)
                return rowId;
        }
        return 0;
    }
    static CRZTable* RecordOf(CRZTMSTOrderMgSubDlg& page, const char* number)
    {
        return Grid(page)->GetItemData(RowOf(page, number));
    }
    static void Tick(CRZTMSTOrderMgSubDlg& page, const std::vector<const char*>& numbers)
    {
        CMyListCtrl* grid = Grid(page);
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(RowOf(page, number), 0, 1);
        page.UpdateButtons();
    }
    static void MakeCurrent(CRZTMSTOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        grid->SetCurSel(number ? grid->GetRowIndex(RowOf(page, number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static std::string ButtonState(CRZTMSTOrderMgSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    // Each entry of the row menu as "on" or "grey"; absent entries are not in the map.
    static std::map<UINT, std::string> MenuStates(CRZTMSTOrderMgSubDlg& page)
    {
        std::map<UINT, std::string> states;
        CMenu menu;
        if (!page.BuildContextMenu(menu))
            return states;
        CMenu* popup = menu.GetSubMenu(0);
        for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            if (id != 0)
                states[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        menu.DestroyMenu();
        return states;
    }

    // A T-order dialog of the layout opened as the list opens it: a new order, or the stored
    // sample order 88101 of the login's company and department once its record query answered.
    std::unique_ptr<CRZTMSTOrderDlg> OpenTOrderDialog(const char* ui, bool fresh, int width = 1100,
                                                      int height = 770)
    {
        login->tOrderUi = ui;
        login->departmentId = "7";
        env.departmentId = "7";
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
        dialog->m_editNew = fresh ? 1 : 0;
        dialog->m_record.SetValue("department_id", "7");
        if (!fresh) {
            dialog->m_record.SetValue("id", "88101");
            dialog->m_record.SetValue("company_id", "1001");
        }
        dialog->SetDialogSize(width, height);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (!fresh) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return !dialog->m_record.GetValue("order_number").IsEmpty(); }, 5000));
        }
        platform::test::ProcessEvents();
        return dialog;
    }

    TOrderEnvironment env;
    std::unique_ptr<CSession> login;
    std::unique_ptr<CCoreItemServices> programWindows;
};
