#pragma once
// The benchmarks' sample list page: a page on the list-page base whose one list shows the given
// columns in a grid of the given size, filled through the base's reply path (record formatting,
// row and fee-cell colours) and painted. The page sits in a host window of its own; the grid is
// made by the maker here while the page is made and filled, so the page needs no table
// definition of the program.

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/DialogTemplate.h"
#include "src/params/ParamItem.h"

namespace sample_list
{

// The grid of a list item with one column per child, as the form framework gives it.
inline void CreateListControls(CControlItem& item, CMyDialog& dialog)
{
    if (item.type != "list" || item.window)
        return;
    auto* grid = new CMyListCtrl;
    grid->m_style = 0x20;
    grid->Create(WS_VISIBLE, item.value_rc, &dialog, item.id);
    grid->InsertColumn(0, nullptr, 0, 0, 0);
    grid->GetColumn(0)->m_kindFlags = 0x20;
    for (CControlItem* column : item.GetChildren()) {
        const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
        grid->GetColumn(index)->m_item = column;
        grid->SetColumnWidth(index, 90);
    }
    item.window = grid;
}

class CListPage : public CRZMainClientSubDlg
{
  public:
    CListPage(CWnd* parent, const std::vector<std::string>& columns, int width, int height)
        : CRZMainClientSubDlg(parent)
    {
        m_tableName = "RZ_SHIPPING_ORDER";
        m_mainListName = "bench_list";
        m_stateField = "statement_state";
        m_apiPaths[0] = "/api/queryRZSOrder";
        m_autoQuery = 0;
        list = new CControlItem;
        list->type = "list";
        list->name = "bench_list";
        list->fmt |= 0x20000;
        list->value_rc = CRect(0, 0, width, height);
        for (const std::string& name : columns) {
            auto* column = new CControlItem;
            column->name = name.c_str();
            column->displayname = name.c_str();
            column->db_type = name.find("fee") != std::string::npos ? "money" : "string";
            list->AddChild(column);
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZMainClientSubDlg::OnInitDialog();
    }
    void OnLayout() override {} // the list keeps its rectangle; no page bar here

    CControlItem* list;
};

class CListItemWindows final : public CItemWindowsContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& owner, int /*mode*/) override
    {
        CreateListControls(item, owner);
    }
};

// The page in its host window, unpaged: one reply holds the whole list.
class Page
{
  public:
    static constexpr UINT kHostTemplate = 7101;

    Page(const std::vector<std::string>& columns, int width, int height, int maxRows)
    {
        platform::test::EnsureApplication();
        m_previousWindows = InstallControlItemContext(&m_windows);
        if (FindDialogTemplate(kHostTemplate) == nullptr) {
            DialogTemplate t;
            t.id = kHostTemplate;
            t.style = WS_POPUP | WS_VISIBLE;
            t.cx = width;
            t.cy = height;
            RegisterDialogTemplate(t);
        }
        m_host.Create(kHostTemplate);
        m_host.MoveWindow(0, 0, width, height);
        m_page = std::make_unique<CListPage>(&m_host, columns, width, height);
        m_page->m_pagingMode = 0;
        m_page->m_pageSize = maxRows + 1;
        m_page->Create(CRZMainClientSubDlg::kTemplate, &m_host);
        m_page->MoveWindow(0, 0, width, height);
    }
    ~Page()
    {
        m_page->DestroyWindow();
        m_host.DestroyWindow();
        (void)InstallControlItemContext(m_previousWindows);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // The reply's rows into the grid, through the page's reply path; its first screen painted.
    void Fill(CAPPParamItem& reply)
    {
        reply.SetChildValue("q_seq", std::to_string(m_page->m_querySeq));
        m_page->OnQueryReply(&reply);
        Grid()->Redraw();
    }
    // The rows and the records behind them go, as the Qt side's rows go before its next fill.
    void Clear()
    {
        Grid()->DeleteAllItems(1);
        if (CRZTableContainer* records = m_page->FindTableContainer(m_page->list->name))
            records->Clear();
    }
    CMyListCtrl* Grid() { return m_page->GetMainListControl(); }

  private:
    CListItemWindows m_windows;
    CControlItemContext* m_previousWindows = nullptr;
    CMyDialog m_host{kHostTemplate, nullptr};
    std::unique_ptr<CListPage> m_page;
};

} // namespace sample_list
