/*
 * Drives a statement page as a clerk would and reads back what it did, on top of the list-page
 * fixture that brings the host window, the rights and the fake service. Rights that shape the
 * buttons are granted before Open, which waits for the first rows; Tick and MakeCurrent then
 * select by record id and refresh the buttons, and IsEnabled and MenuStates read the result.
 * SentIds looks at the other end, the ids that reached the service. The session is reached through
 * the global theSession pointer, set in SetUp and cleared in TearDown.
 */
#pragma once
// The customer statement pages against the fake service's sample statements, with helpers that
// tick rows, make one current, read the buttons and the statement menu and record what the pages
// open.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/RZFinanceOrderStatementMgSubDlg.h"
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementMgSubDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include <map>
#include <memory>
#include <string>

class StatementListTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_shipping_order_statement") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        theSession = login.get();
    }
    void TearDown() override
    {
        // The global is cleared before the base tears down, so nothing there reaches the session
        // through it; login itself is freed later, with the fixture.
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    void GrantAll(const char* prefix)
    {
        for (const char* right : {"new", "invalid", "delete", "verify", "unverify", "done", "undone",
                                  "verification", "close", "unclose"})
            tms.Grant((std::string(prefix) + right).c_str());
        tms.Grant("rz_invoice_new");
        tms.Grant("rz_invoice_mg");
    }
    template <class Page> std::unique_ptr<Page> Open()
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Rows arrive through the message loop, so it is pumped until the grid has at least one,
        // for up to 10 seconds. A page whose query yields no rows fails here, but EXPECT does not
        // stop the test, so the page is returned all the same.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() > 0; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns the grid's row id, not its position, which is why MakeCurrent converts it with
    // GetRowIndex. 0 means the record is not in the grid or the page has no grid.
    static int RowOf(CMyDialog& page, const std::string& id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id.c_str())
                return rowId;
        }
        return 0;
    }
    static void Tick(CMyDialog& page, std::initializer_list<const char*> ids)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOf(page, id), 0, 1);
        page.UpdateButtons();
    }
    static void MakeCurrent(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(id ? grid->GetRowIndex(RowOf(page, id)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool IsEnabled(CMyDialog& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled();
    }
    // Each entry of the statement menu as "on" or "grey"; absent entries are missing.
    static std::map<UINT, std::string> MenuStates(CRZFinanceOrderStatementSubDlg& page)
    {
        std::map<UINT, std::string> states;
        CMenu menu;
        if (!page.BuildStatementMenu(menu))
            return states;
        CMenu* popup = menu.GetSubMenu(0);
        for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            // Separators have the id 0.
            if (id == 0)
                continue;
            states[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        menu.DestroyMenu();
        return states;
    }
    std::vector<std::string> SentIds(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path))
            for (const std::string& field : fields)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }

    std::unique_ptr<CSession> login;
};
