#include "Tavo/tms/fees/RZTMSOilPriceMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/fees/RZTMSOilPriceDlg.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>

namespace
{

constexpr int kOilPageX = 10;
constexpr int kOilPageY = 8;

constexpr TmsToolButton kOilTools[] = {{kCmdNew, "新建", "oil_price_new"},
                                       {kCmdDelete, "删除", "oil_price_delete"}};

} // namespace

CRZTMSOilPriceMgSubDlg::CRZTMSOilPriceMgSubDlg(CWnd* parent) : CRZTMSMainClientSubDlg(parent)
{
    m_tableName = CRZTMSOilPriceDlg::kTable;
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryOilPrice";
    m_apiPaths[kPathInsert] = "/api/insertOilPrice";
    m_apiPaths[kPathDelete] = "/api/deleteOilPrice";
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
    const int w1 = FitLabelWidth(70);
    const int w2 = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int listY = kOilPageY + m_queryItemHeight + 28;

    CControlItem* bar = ListQueryBar(*this);
    int x = kOilPageX + AddDateRange(bar, "调整日期从:", w1, w2, kOilPageX, kOilPageY, h, false);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, kOilPageY, w1 - 20, w2, h, FALSE, FALSE))
        x = department->value_rc.right;
    for (CControlItem* child : bar->GetChildren()) {
        child->fmt |= kFmtFramed;
        if (child->type != "combo" && child->type != "date" && child->type != "datetime")
            child->fmt |= kFmtTransparent;
    }
    AddQueryButtons(x + 8, kOilPageY, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kList, m_tableName.GetString(), "ui_table_oil_price", "油价列表：", kFmtListCheckBoxes},
        kOilPageX, listY);
    AddPageButtons(list);
    AddExcelButtons(list, 1, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSOilPriceMgSubDlg::AddPageButtons(CControlItem* list)
{
    const CSize size = TmsToolButtonSize(*this, true);
    (void)AddTmsToolButtons(*this, kOilTools, list->value_rc.left + 10, list->value_rc.top - size.cy - 4, size, 6);
}

int CRZTMSOilPriceMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCopyNew:
        return 1;
    case kCmdNew:
        OpenOilPrice(1);
        return 1;
    case kCmdModify:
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
    EnableItemById(kCmdModify, current);
    EnableItemById(kCmdDelete, current);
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
