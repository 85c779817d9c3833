#include "Tavo/tms/RZTMSOilPriceMgSubDlg.h"

#include "Tavo/controls/ItemColors.h"
#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/framework/DialogEnvironment.h"
#include "Tavo/framework/Permissions.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/ControlItemContext.h"
#include "Tavo/tms/RZTMSOilPriceDlg.h"

#include <algorithm>

namespace
{

constexpr int kOilPageX = 10;
constexpr int kOilPageY = 8;
constexpr UINT kOilQueryFlag = 0x1000;
constexpr UINT kOilQueryTextFlag = 0x80;

void MakeOilPageWindow(CMyDialog& page, CControlItem* item)
{
    if (item == nullptr || item->window != nullptr || !page.GetSafeHwnd())
        return;
    if (item->type == "list")
        page.CreateItem(item);
    else
        ControlItemContext().CreateControls(*item, page, 0);
}

} // namespace

CRZTMSOilPriceMgSubDlg::CRZTMSOilPriceMgSubDlg(CWnd* parent) : CRZTMSMainClientSubDlg(parent)
{
    m_tableName = CRZTMSOilPriceDlg::kTable;
    m_mainListName = kList;
    m_apiPaths[0] = "/api/queryOilPrice";
    m_apiPaths[2] = "/api/insertOilPrice";
    m_apiPaths[9] = "/api/deleteOilPrice";
    m_profileSection = "/pub/oil_price_mg";
    m_deleteInvalidOnly = false;
    m_pagingMode = 1;
}

BOOL CRZTMSOilPriceMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_oil_price", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->m_gridLines = 0;
        grid->Invalidate();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZTMSOilPriceMgSubDlg::OnLayout()
{
    CSize measured;
    MeasureText("对账日期从:", measured);
    const int w1 = std::max(70, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int w2 = std::max(100, static_cast<int>(measured.cx) + 24);
    const int h = m_queryItemHeight - 8;
    const int listY = kOilPageY + m_queryItemHeight + 28;

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = RGB(255, 255, 255);
        AddItem(bar);
    }
    int x = kOilPageX + AddDateRange(bar, "调整日期从:", w1, w2, kOilPageX, kOilPageY, h, false);
    MakeOilPageWindow(*this, bar);
    if (CControlItem* department = AddDepartmentCombo(x, kOilPageY, w1 - 20, w2, h, FALSE, FALSE))
        x = department->value_rc.right;
    for (CControlItem* child : bar->GetChildren()) {
        child->fmt |= kOilQueryFlag;
        if (child->type != "combo" && child->type != "date" && child->type != "datetime")
            child->fmt |= kOilQueryTextFlag;
    }
    AddQueryButtons(x + 8, kOilPageY, h);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->ui_table = "ui_table_oil_price";
        list->table_name = m_tableName;
        list->displayname = "油价列表：";
        list->fmt |= 0x20;
        PlaceQueryItem(list, kOilPageX, listY);
        AddItem(list);
        MakeOilPageWindow(*this, list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kOilPageX, listY);
    AddLayoutButtons(list, true);
    AddPageButtons(list);
    AddExcelButtons(list, 1, listY, 0, 1402, 1402, 0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSOilPriceMgSubDlg::AddPageButtons(CControlItem* list)
{
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(w, 60);
    h = std::max(h, 22);
    int x = list->value_rc.left + 10;
    const int top = list->value_rc.top - h - 4;
    const struct {
        int id;
        const char* caption;
        const char* right;
    } buttons[] = {{1900, "新建", "oil_price_new"}, {1903, "删除", "oil_price_delete"}};
    for (const auto& button : buttons) {
        if (!HasPermission(button.right))
            continue;
        MakeOilPageWindow(*this, AddButtonItem("small_button", button.caption, button.id, x, top, w, h));
        x += w + 6;
    }
}

int CRZTMSOilPriceMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case 1557:
        return 1;
    case 1900:
        OpenOilPrice(1);
        return 1;
    case 1938:
        OpenOilPrice(2);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZTMSOilPriceMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenOilPrice(3);
}

void CRZTMSOilPriceMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    const BOOL current = GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE;
    EnableItemById(1938, current);
    EnableItemById(1903, current);
}

void CRZTMSOilPriceMgSubDlg::OpenOilPrice(int mode)
{
    CControlItem* list = FindItem(kList);
    if (list == nullptr || list->window == nullptr)
        return;
    const CRZTable* current = GetCurrentRecord(list);
    if (mode != 1 && current == nullptr)
        return;
    CRZTMSOilPriceDlg form(this);
    if (mode == 1)
        form.m_editNew = 1;
    if (mode == 2)
        form.m_editModify = 1;
    if (mode == 2 || mode == 3)
        form.SetRecordId(current->GetValue("id"));
    form.SetDialogSize(400, 350);
    (void)form.DoModal();
    if (form.GetSafeHwnd())
        form.DestroyWindow();
}
