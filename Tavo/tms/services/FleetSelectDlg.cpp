#include "Tavo/tms/services/FleetSelectDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

CFleetSelectDlg::CFleetSelectDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "车队选择", "FLEET", kFleetList, "/api/queryFleet");
    m_pagingMode = 0;
    m_buttonMargin[0] = 10;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
}

BOOL CFleetSelectDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // One quiet query; full chunks of 100 bring the next ones, up to the framework's cap.
    m_pageSize = 100;
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(m_apiPaths[kPathMainQuery], kFleetList, &params, 0, 100, 1);
    return TRUE;
}

void CFleetSelectDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    CControlItem* list =
        MakePickerList(kFleetList, "车队信息列表:", "ui_fleet", "FLEET", 0, kPaletteListHeader);
    list->name_rc.SetRect(10, 20, 510, 40);
    list->value_rc.SetRect(10, 40, m_requestedWidth - 14,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddPickerList(*this, list);
    AddOkCancelButtons(true);
}

void CFleetSelectDlg::TakeCurrentRow()
{
    const CRZTable* current = GetCurrentRecord(FindItem(kFleetList));
    if (current == nullptr)
        return;
    selectedFleet.ClearValues();
    selectedFleet.MergeFrom(*current);
    m_record.MergeFrom(*current);
}

int CFleetSelectDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk)
        TakeCurrentRow();
    return CRZBaseDlg::OnCommandId(code, id);
}

void CFleetSelectDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != kFleetList || GetCurrentRecord(list) == nullptr)
        return;
    TakeCurrentRow();
    CDialog::OnOK();
}

void CFleetSelectDlg::UpdateButtons()
{
    EnableItemById(kCmdCancel, TRUE);
    EnableItemById(kCmdOk, GetMainListControl() != nullptr ? TRUE : FALSE);
}
