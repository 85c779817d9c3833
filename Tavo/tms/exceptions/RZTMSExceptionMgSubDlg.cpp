#include "Tavo/tms/exceptions/RZTMSExceptionMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>

namespace
{

constexpr int kExceptionPageX = 10;
constexpr int kExceptionPageY = 8;
constexpr int kExceptionPageRowHeight = 32;
constexpr int kExceptionPageListY = kExceptionPageY + 45 + kListCaptionHeight;

const ListToolbarButton kExceptionButtons[] = {
    {kCmdNew, "新建", "rz_exception_insert"},
    {kCmdInvalidateEntry, "作废", "rz_exception_invalid"},
    {kCmdDelete, "删除", "rz_exception_delete"},
    {kCmdVerify, "审核", "rz_exception_verify", 20},
    {kCmdUnverify, "取消审核", "rz_exception_unverify"},
};

struct ExceptionBarField {
    const char* name;
    const char* caption;
    const char* kind;
    const char* dbType;
    int valueHalves; // the value width in halves of the common one
};

constexpr ExceptionBarField kExceptionBarFields[] = {
    {"number", "单号:", "edit", "string", 2},
    {"carrier_name", "承运商:", "edit", "string", 3},
    {"is_invalid", "状态:", "combo", "bool", 2},
    {"s_number", "运单单号:", "edit", "string", 2},
};

} // namespace

CRZTMSExceptionMgSubDlg::CRZTMSExceptionMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_EXCEPTION";
    m_mainListName = kMainList;
    m_stateField = "exp_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZException";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZException";
    m_apiPaths[kPathDelete] = "/api/deleteRZException";
    m_apiPaths[kPathVerify] = "/api/verifyRZException";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZException";
    m_attachmentType = "exception";
    m_profileSection = "/tms/rz_exception_mg";
    m_pagingMode = 1;
}

BOOL CRZTMSExceptionMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_exception", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZTMSExceptionMgSubDlg::OnLayout()
{
    const int w = FitLabelWidth(80);
    const int d = FitDateWidth(100);
    const int h = kExceptionPageRowHeight;
    const int y = kExceptionPageY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("s_number") == nullptr;
    int x = kExceptionPageX + AddDateRange(bar, "发生日期从:", w, d, kExceptionPageX, y, h, false);
    for (const ExceptionBarField& field : kExceptionBarFields) {
        CControlItem* item = bar->FindItemSz(field.name);
        if (item == nullptr)
            item = bar->AddItem(field.name, field.caption, "", field.dbType, field.kind, 32);
        const int valueWidth = d * field.valueHalves / 2;
        item->name_rc.SetRect(x, y, x + w, y + h);
        item->value_rc.SetRect(x + w, y, x + w + valueWidth, y + h);
        x += w + valueWidth;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, w - 20, d, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceListItem(kMainList, "ui_rz_exception", m_tableName,
                                       "异常记录:", kFmtListCheckBoxes, kExceptionPageX, kExceptionPageListY);
    list->name_rc.SetRect(kExceptionPageX, kExceptionPageListY - kListCaptionHeight, kExceptionPageX + 100,
                          kExceptionPageListY);
    AddLayoutButtons(list, true);
    AddToolbar(list);
    AddExcelButtons(list, 1, kExceptionPageListY, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZTMSExceptionMgSubDlg::AddToolbar(CControlItem* list)
{
    (void)PlaceListToolbar(*this, *list, list->name_rc.right + 10, kExceptionButtons, std::size(kExceptionButtons));
}

void CRZTMSExceptionMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
}

void CRZTMSExceptionMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenExceptionDlg(3);
}

void CRZTMSExceptionMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenExceptionDlg(1);
}

int CRZTMSExceptionMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

int CRZTMSExceptionMgSubDlg::SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset,
                                       int rows, int flags)
{
    if (SessionIsOffline() && m_mainListName == tag)
        return 0;
    return CRZMainClientSubDlg::SendQuery(api, tag, params, offset, rows, flags);
}

void CRZTMSExceptionMgSubDlg::InvalidateCurrent(int code, int id)
{
    if (SessionIsOffline()) {
        ShowWarning(kExceptionOfflineMessage);
        return;
    }
    CRZMainClientSubDlg::InvalidateCurrent(code, id);
}

void CRZTMSExceptionMgSubDlg::DeleteRecord(int code, int id)
{
    if (SessionIsOffline()) {
        ShowWarning(kExceptionOfflineMessage);
        return;
    }
    CRZMainClientSubDlg::DeleteRecord(code, id);
}

void CRZTMSExceptionMgSubDlg::OpenExceptionDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 600;
    args.height = 640;
    if (mode == 3) {
        const CRZTable* row = GetCurrentRecord(FindItem(kMainList));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
        args.SetField("department_id", row->GetValue("department_id"));
    } else {
        args.newRecord = true;
    }
    (void)OpenDialogModal("CRZTMSExceptionDlg", args);
}
