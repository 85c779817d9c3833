/*
 * Builds the list page inside a host window and waits until the fake service's 40 sample orders
 * fill its grid. The constructor sets the table, column and path names, OnInitDialog gives the
 * list its container, and OnLayout places it. After that the helpers address orders by note
 * number, and RowOf looks up the row afresh on each call, so a test does not depend on the grid's
 * order.
 */
#pragma once
// A sample warehouse order list for the tests: the stock-in (or stock-out) order list as its
// constructor configures it, on the fake service's sample orders, with the helpers that tick
// rows and read what the service received.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The buttons whose enabling the warehouse base rules.
inline constexpr int kWmsRuledButtons[] = {1977, 1903, 1938, 1553, 1548, 1357, 1358,
                                           1544, 1921, 1586, 1552, 1587, 1487};

inline const std::vector<const char*> kWmsSampleColumns = {
    "note_number", "customer_name", "wms_order_state", "order_type", "goods_name",
    "quantity",    "total_weight",  "department_name", "remark"};

class CSampleWmsPage : public CRZWMSOrderMgSubDlg
{
  public:
    CSampleWmsPage(CWnd* parent, const char* kind,
                   const std::vector<const char*>& columns = kWmsSampleColumns)
        : CRZWMSOrderMgSubDlg(parent)
    {
        // A kind other than "in" falls to the "out" names, while orderKind keeps the text as
        // passed. With "in" the list is wms_order_in_mg_table and the query goes to
        // /api/v1/wms/in/query.
        const std::string family = std::string(kind) == "in" ? "in" : "out";
        m_tableName = "WMS_ORDER";
        m_mainListName = ("wms_order_" + family + "_mg_table").c_str();
        m_stateField = "wms_order_state";
        m_keyColumn = "number";
        m_apiPaths[kPathMainQuery] = ("/api/v1/wms/" + family + "/query").c_str();
        orderKind = kind;

        list = AddSampleListForm(*this, {std::begin(kWmsRuledButtons), std::end(kWmsRuledButtons)},
                                 {240, 8, 24, 44, false}, m_mainListName, columns, CRect(0, 0, 120, 24));
    }
    void OnLayout() override
    {
        PlaceQueryItem(list, 4, 40);
        CRZMainClientSubDlg::OnLayout();
    }
    BOOL OnInitDialog() override
    {
        // Comes before the base's OnInitDialog, so the list already has its container when that
        // runs.
        GetOrAddTableContainer(*list);
        return CRZWMSOrderMgSubDlg::OnInitDialog();
    }

    CMyListCtrl* Grid() { return GetMainListControl(); }
    // The grid's row id of the order with that note number; 0 when it is not shown.
    int RowOf(const char* number)
    {
        CMyListCtrl* grid = Grid();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemValueByName(grid->GetRowId(pos), "note_number") == number)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    CRZTable* RecordOf(const char* number) { return Grid()->GetItemData(RowOf(number)); }
    BOOL IsButtonEnabled(int id)
    {
        // FALSE stands for a disabled button, an absent one and one without a window alike.
        CControlItem* button = FindItemById(id);
        return button && button->window ? button->window->IsWindowEnabled() : FALSE;
    }

    CControlItem* list;
};

class WmsPageTest : public ListPageSampleTest
{
  protected:
    std::unique_ptr<CSampleWmsPage> OpenWmsPage(const char* kind = "in")
    {
        auto page = std::make_unique<CSampleWmsPage>(&host, kind);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The rows arrive while events are pumped. A timeout is recorded as a failure, but the
        // page is still returned.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->Grid()->GetItemCount() == 40; }, 10000));
        return page;
    }
    // Ticks exactly the orders of these note numbers.
    static void TickOrders(CSampleWmsPage& page, std::initializer_list<const char*> numbers)
    {
        CMyListCtrl* grid = page.Grid();
        // Drops earlier ticks, so that the ticked set is exactly the one given.
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(page.RowOf(number), 0, 1);
        page.UpdateButtons();
    }
    static void MakeCurrentOrder(CSampleWmsPage& page, const char* number)
    {
        CMyListCtrl* grid = page.Grid();
        // RowOf gives a row id but the selection takes an index, hence the conversion; a null
        // number passes -1 instead of a row.
        grid->SetCurSel(number ? grid->GetRowIndex(page.RowOf(number)) : -1);
        platform::test::ProcessEvents();
    }
    static SentItems Ids(std::initializer_list<const char*> ids)
    {
        // Ids({"71001"}) gives one item holding the single entry "id=71001".
        SentItems items;
        for (const char* id : ids)
            items.push_back({std::string("id=") + id});
        return items;
    }
};
