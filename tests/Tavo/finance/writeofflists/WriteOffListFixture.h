#pragma once
// The write-off list pages against the fake service's ledger: a page opened in a host with the
// rights granted, its rows found by number, its menus read back as shown.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/support/FakeServiceWriteOffLists.h"

#include <memory>
#include <string>
#include <vector>

// One item of a menu as shown: its id, caption (GBK) and whether it is greyed.
struct WriteOffMenuItem {
    UINT id;
    std::string caption;
    bool grey;
};

inline std::vector<WriteOffMenuItem> WriteOffMenuItems(CMenu& menu)
{
    std::vector<WriteOffMenuItem> items;
    CMenu* popup = menu.GetSubMenu(0);
    for (UINT pos = 0; popup != nullptr && pos < popup->GetMenuItemCount(); ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        CString text;
        (void)popup->GetMenuString(pos, text, MF_BYPOSITION);
        items.push_back({popup->GetMenuItemID(static_cast<int>(pos)), text.str(), (state & MF_GRAYED) != 0});
    }
    return items;
}

inline const WriteOffMenuItem* FindMenuItem(const std::vector<WriteOffMenuItem>& items, UINT id)
{
    for (const WriteOffMenuItem& item : items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

class WriteOffListTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        if (theTableContainer.FindUITable("ui_table_rz_transport_order") == nullptr)
            theTableContainer.LoadDefinitions();
    }
    void GrantAll(std::initializer_list<const char*> rights)
    {
        for (const char* right : rights)
            tms.Grant(right);
    }
    // The transport orders the service holds from the start, the loading yard's morning truck
    // among them.
    static constexpr size_t kTransportOrders = 16;
    template <class Page> std::unique_ptr<Page> Open(size_t rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        const bool shown = platform::test::PumpUntil(
            [&] {
                CMyListCtrl* grid = page->GetMainListControl();
                return grid != nullptr && static_cast<size_t>(grid->GetItemCount()) == rows;
            },
            10000);
        CMyListCtrl* grid = page->GetMainListControl();
        EXPECT_TRUE(shown) << "rows shown: " << (grid != nullptr ? grid->GetItemCount() : -1) << ", expected "
                           << rows;
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static int RowOfNumber(CRZWriteOffListPage& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    static void MakeCurrent(CRZWriteOffListPage& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(number ? grid->GetRowIndex(RowOfNumber(page, number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static void Tick(CRZWriteOffListPage& page, std::initializer_list<const char*> numbers)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(RowOfNumber(page, number), 0, 1);
        page.UpdateButtons();
    }
    // The body of the last request to the path, parsed.
    std::unique_ptr<CAPPParamItem> LastBody(const char* path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
    // The ids of the items of the last request to the path, in order.
    std::vector<std::string> SentIds(const char* path)
    {
        std::vector<std::string> ids;
        const auto body = LastBody(path);
        if (const CAPPParamItem* items = body->FindChild("items"))
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
        return ids;
    }
    // The tool buttons the page made, left to right: id and caption rectangle.
    static std::vector<std::pair<int, CRect>> ToolRow(CRZWriteOffListPage& page)
    {
        std::vector<std::pair<int, CRect>> row;
        for (const int id : {1944, 1548, 1544, 1528, 1501, 1502, 1503}) {
            if (const CControlItem* button = page.FindItemById(id))
                row.emplace_back(id, button->name_rc);
        }
        return row;
    }
};
