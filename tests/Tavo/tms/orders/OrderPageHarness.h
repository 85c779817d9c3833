/*
 * Takes an order page test from set-up to result: SetUp installs a settable environment and
 * session, OpenOrders creates the page and waits for its rows, Tick and MakeCurrent choose the
 * rows a command acts on, and ButtonState, MenuStates and SentIds read the outcome. Orders are
 * named by number and looked up again in each call, so tests need no grid positions. Set what
 * shapes the layout, such as the account, before OpenOrders; the test destroys the page's window
 * itself.
 */
#pragma once
// 订单管理 against the fake service's sample customer orders (or rows a test serves), in a session
// whose rights and account type the tests set, with helpers that tick rows and read the buttons
// and the row menu.

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/orders/RZTMSOrderMgSubDlg.h"
#include "platform/windows/Menu.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The overrides read the fields on each call, so a test can change the account between two pages.
class CustomerOrderEnvironment : public TmsEnvironment
{
  public:
    bool IsOffline() const override { return offline; }
    CString GetUserType() const override { return userType; }
    bool offline = false;
    CString userType = "company";
};

class CustomerOrderPageTest : public TmsListPageTest
{
  protected:
    // OpenOrders waits for exactly this many rows by default, so it has to match the service's
    // sample orders.
    static constexpr int kSampleOrders = 12;

    static void SetUpTestSuite()
    {
        // The container is global and outlives a suite, so the definitions load only while the
        // order table is not there. Clearing first keeps a partial set from mixing with the full
        // one.
        if (theTableContainer.FindUITable("ui_table_rz_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        InstallDialogEnvironment(&env);
        env.client = &client;
        env.departmentId = "7";
        login = std::make_unique<CSession>();
        login->departmentId = "7";
        // A borrowed pointer: login owns the session, and TearDown clears this before the fixture
        // frees it.
        theSession = login.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    void GrantAll()
    {
        for (const char* right :
             {"rz_order_new", "rz_order_invalid", "rz_order_delete", "rz_order_verify", "rz_order_unverify",
              "rz_order_inwarehouse", "rz_order_outwarehouse", "rz_order_fee_update", "rz_order_expense_new",
              "rz_order_accept", "rz_order_unaccept", "rz_order_reject", "rz_order_done", "rz_order_undone",
              "rz_order_translate"})
            env.Grant(right);
    }
    // rows < 0: the page as laid out, without waiting for its rows.
    std::unique_ptr<CRZTMSOrderMgSubDlg> OpenOrders(int rows = kSampleOrders)
    {
        auto page = std::make_unique<CRZTMSOrderMgSubDlg>(&host);
        // Set before Create, ahead of the first query: 4000 rows give a page size of 4000, while 4
        // rows or -1 give 40.
        page->m_pageSize = std::max(rows, 40);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        if (rows >= 0) {
            EXPECT_TRUE(
                platform::test::PumpUntil([&] { return Grid(*page)->GetItemCount() == rows; }, 30000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static CMyListCtrl* Grid(CRZTMSOrderMgSubDlg& page) { return page.GetMainListControl(); }
    // Returns the row id, which SetCheck and GetItemData take; SetCurSel wants a position instead.
    // Gives -1 when no row has the number.
    static int RowOf(CRZTMSOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return -1;
    }
    // The grid's own record, not a copy: a value set through it shows in the next menu.
    static CRZTable* RecordOf(CRZTMSOrderMgSubDlg& page, const char* number)
    {
        return Grid(page)->GetItemData(RowOf(page, number));
    }
    static void Tick(CRZTMSOrderMgSubDlg& page, const std::vector<const char*>& numbers)
    {
        CMyListCtrl* grid = Grid(page);
        // Each call replaces the earlier ticks.
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(RowOf(page, number), 0, 1);
        page.UpdateButtons();
    }
    static void MakeCurrent(CRZTMSOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        // A null number clears the current row. Ticks stay as they are.
        grid->SetCurSel(number ? grid->GetRowIndex(RowOf(page, number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static std::string ButtonState(CRZTMSOrderMgSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    static std::map<UINT, std::string> MenuStates(CRZTMSOrderMgSubDlg& page)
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
    // The ids the last post to the path sent, in order.
    std::vector<std::string> SentIds(const std::string& path) const
    {
        std::vector<std::string> ids;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return ids;
        const std::string& json = calls.back().json;
        // The opening quote keeps "department_id" from matching. For "id":"66001" found at 10, the
        // value starts at 16 and ends before the quote at 21.
        for (size_t at = json.find("\"id\":\""); at != std::string::npos;
             at = json.find("\"id\":\"", at + 1)) {
            const size_t start = at + 6;
            ids.push_back(json.substr(start, json.find('"', start) - start));
        }
        return ids;
    }

    CustomerOrderEnvironment env;
    std::unique_ptr<CSession> login;
};
