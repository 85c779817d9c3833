#include "Tavo/tms/fees/RZTMSRateMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/framework/lists/DisabledRowsDelete.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>

namespace
{

constexpr const char* kTariffPageUITable = "ui_table_tms_rate";
constexpr int kTariffQueryX = 10;
constexpr int kTariffQueryY = 8;
constexpr int kTariffButtonGap = 6;

constexpr TmsToolButton kTariffTools[] = {{kCmdNew, "新建", "tms_rate_new"},
                                          {kCmdDelete, "删除", "tms_rate_delete"},
                                          {kCmdDisable, "停用", "tms_rate_disable"},
                                          {kCmdEnable, "启用", "tms_rate_disable"}};

} // namespace

CRZTMSRateMgSubDlg::CRZTMSRateMgSubDlg(CWnd* parent) : CRZMainClientSubDlg(parent)
{
    m_captionText = "费率管理";
    m_tableName = "TMS_RATE";
    m_mainListName = kList;
    m_stateField = "is_disabled";
    m_apiPaths[kPathMainQuery] = "/api/queryTMSRate";
    m_apiPaths[kPathDelete] = "/api/deleteTMSRate";
    m_apiPaths[kPathEnableUsed] = "/api/enableTMSRate";
    m_apiPaths[kPathDisable] = "/api/disableTMSRate";
    // Tariffs are disabled, never invalidated: 删除 goes by that state instead.
    m_deleteInvalidOnly = false;
    m_pagingMode = 1;
}

BOOL CRZTMSRateMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("tms_rate", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZTMSRateMgSubDlg::OnLayout()
{
    const int w1 = FitLabelWidth(80);
    const int w2 = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int listY = kTariffQueryY + m_queryItemHeight + 28;

    CControlItem* bar = ListQueryBar(*this);
    int x = kTariffQueryX + AddDateRange(bar, "有效期从:", w1, w2, kTariffQueryX, kTariffQueryY, h, false);
    CControlItem* code = bar->FindItemSz("rate_id");
    if (code == nullptr) {
        code = new CControlItem;
        code->name = "rate_id";
        code->type = "edit";
        code->db_type = "string";
        code->displayname = "费率ID:";
        code->length = 16;
        ItemFaceColor(*code) = kPaletteFace;
        if (!bar->AddChild(code)) {
            delete code;
            code = nullptr;
        }
    }
    if (code != nullptr) {
        code->name_rc.SetRect(x, kTariffQueryY, x + w1, kTariffQueryY + h);
        code->value_rc.SetRect(x + w1, kTariffQueryY, x + w1 + w2, kTariffQueryY + h);
        x += w1 + w2;
    }
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, kTariffQueryY, w1 - 20, w2, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, kTariffQueryY, h);

    // 0x20: a check box in each row's sequence cell.
    CControlItem* list = PlaceTmsPageGrid(
        *this, {kList, m_tableName.GetString(), kTariffPageUITable, "费率列表:", kFmtListCheckBoxes},
        kTariffQueryX, listY);
    AddPageButtons(list);
    AddExcelButtons(list, 3, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZTMSRateMgSubDlg::AddPageButtons(CControlItem* list)
{
    const CSize size = TmsToolButtonSize(*this, false);
    (void)AddTmsToolButtons(*this, kTariffTools, list->value_rc.left + 10, list->value_rc.top - size.cy - 4, size,
                            kTariffButtonGap);
}

void CRZTMSRateMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRateDlg(1);
}

void CRZTMSRateMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRateDlg(3);
}

void CRZTMSRateMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteDisabledRows(*this);
}
