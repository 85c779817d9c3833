/*
 * Opens a waybill side page in the list test's host window against the fake service and lets a
 * test drive it. The suite loads the table definitions if they are missing, SetUp installs the
 * environment and publishes a session, and TearDown withdraws it. Rights and the offline flag live
 * in env and are set before the page opens. The helpers then name rows by row id and buttons by
 * command id.
 */
#pragma once
// The waybill side pages' pages and dialogs against the fake service's samples, in a session
// whose rights and offline state the tests set.

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include <memory>
#include <string>

class WaybillSidePageEnvironment : public TmsEnvironment
{
  public:
    bool IsOffline() const override { return offline; }
    bool offline = false;
};

class WaybillSidePageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("rz_shipping_order_summary") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // The base comes first: the client and host it prepares are used from here on.
        TmsListPageTest::SetUp();
        InstallDialogEnvironment(&env);
        env.client = &client;
        login = std::make_unique<CSession>();
        login->companyBusinessType = "LTL";
        theSession = login.get();
    }
    void TearDown() override
    {
        // theSession is a bare pointer into login, so it is cleared before the fixture and its
        // session go.
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }

    // Creates the page in the host and waits for its first page of rows.
    template <class Page> std::unique_ptr<Page> OpenWaybillSidePage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // A page without a list counts as not ready; after ten seconds the failure reports -1 for
        // it.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000))
            << (page->GetMainListControl() ? page->GetMainListControl()->GetItemCount() : -1) << " rows, not "
            << rows;
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The grid row whose field holds the value; 0 when none.
    static int WaybillSideRowOf(CMyDialog& page, const char* field, const char* value)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue(field) == value)
                return rowId;
        }
        return 0;
    }
    static void MakeWaybillSideRowCurrent(CMyDialog& page, int rowId)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Row id 0, which WaybillSideRowOf returns for no match, clears the selection through
        // index -1.
        grid->SetCurSel(rowId != 0 ? grid->GetRowIndex(rowId) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static std::string WaybillPageButton(CMyDialog& page, int id)
    {
        // "absent" means no item or no window for the id; "off" means the button exists but is
        // disabled.
        CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }

    WaybillSidePageEnvironment env;
    std::unique_ptr<CSession> login;
};
