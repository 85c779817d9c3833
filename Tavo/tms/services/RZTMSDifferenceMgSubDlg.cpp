#include "Tavo/tms/services/RZTMSDifferenceMgSubDlg.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>

namespace
{

constexpr int kDifferenceX = 10;
constexpr int kDifferenceY = 8;
constexpr int kDifferenceBarHeight = 40;
constexpr int kDifferenceListY = kDifferenceY + 45 + kListCaptionHeight;

const ListToolbarButton kDifferenceButtons[] = {
    {kCmdNew, "新建", "rz_difference_new"},
    {kCmdInvalidateEntry, "作废", "rz_difference_invalid"},
    {kCmdDelete, "删除", "rz_difference_delete"},
    {kCmdVerify, "审核", "rz_difference_verify", 8},
    {kCmdUnverify, "取消审核", "rz_difference_unverify"},
};

} // namespace

CRZTMSDifferenceMgSubDlg::CRZTMSDifferenceMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DIFFERENCE";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZDifference";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZDifference";
    m_apiPaths[kPathDelete] = "/api/deleteRZDifference";
    m_apiPaths[kPathVerify] = "/api/verifyRZDifference";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZDifference";
    m_profileSection = "/tms/difference_mg";
    m_pagingMode = 1;
}

BOOL CRZTMSDifferenceMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_difference", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZTMSDifferenceMgSubDlg::OnLayout()
{
    const int d = FitDateWidth(100);
    const int h = kDifferenceBarHeight;
    const int y = kDifferenceY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kDifferenceX + AddDateRange(bar, "入仓日期从", 80, d, kDifferenceX, y, h, false);
    CControlItem* order = bar->FindItemSz("po_number");
    if (order == nullptr) {
        order = bar->AddItem("po_number", "订单单号:", "", "string", "edit", 16);
        StyleFormItems(bar);
    }
    order->name_rc.SetRect(x, y, x + 80, y + h);
    order->value_rc.SetRect(x + 80, y, x + 80 + d, y + h);
    x += 80 + d;
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, 60, d, m_queryItemHeight - 8, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->ui_table = "ui_table_rz_difference";
        list->table_name = m_tableName;
        list->fmt |= kFmtListCheckBoxes;
        PlaceQueryItem(list, kDifferenceX, kDifferenceListY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kDifferenceX, kDifferenceListY);
    AddLayoutButtons(list, true);
    // The Excel button stands in the caption row; the page's buttons end short of it.
    AddExcelButtons(list, 1, kDifferenceListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    AddToolbarButtons(list);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDifferenceMgSubDlg::AddToolbarButtons(CControlItem* list)
{
    (void)PlaceFittedListToolbar(*this, *list, list->value_rc.left + 10, ListToolbarRight(*this, *list),
                                 kDifferenceButtons, std::size(kDifferenceButtons));
}

void CRZTMSDifferenceMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    EditDifference(1);
}

void CRZTMSDifferenceMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    EditDifference(3);
}
