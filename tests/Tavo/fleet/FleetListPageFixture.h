#pragma once
// A fleet list page for the tests: the program's registry, a login of department 12, the page
// opened against the fake service's sample rows, and rows found and ticked by a key field.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class FleetListPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_vehicle_maintenance_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        theSession = login.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    template <class Page> std::unique_ptr<Page> Open(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The row whose key field holds the value; 0 for none.
    int RowOf(CMyDialog& page, const char* value) const
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue(rowKey) == value)
                return rowId;
        }
        return 0;
    }
    // Exactly these rows ticked, then the buttons follow.
    void Tick(CMyDialog& page, std::initializer_list<const char*> values) const
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* value : values)
            grid->SetCheck(RowOf(page, value), 0, 1);
        page.UpdateButtons();
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }

    // The field the tests name rows by.
    const char* rowKey = "number";
    std::unique_ptr<CSession> login;
};
