#include "Tavo/admin/employees/RZEmployeeMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>
#include <iterator>

namespace
{

const MasterBarField kEmployeeBar[] = {
    {.name = "name", .caption = "姓名:"},
    {.name = "job_number", .caption = "工号:"},
    {.name = "state", .caption = "状态:", .kind = "combo"},
};

} // namespace

CRZEmployeeMgSubDlg::CRZEmployeeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "EMPLOYEE";
    m_mainListName = kList;
    m_stateField = "state";
    m_profileSection = "/pub/employee_mg";
    m_importKind = "employee";
    m_importUITable = kUITable;
    m_apiPaths[kPathMainQuery] = "/api/queryEmployee";
    m_apiPaths[kPathImport] = "/api/insertEmployee";
    m_apiPaths[kPathDelete] = "/api/deleteEmployee";
    m_pagingMode = 0;
    m_deleteInvalidOnly = false;
}

BOOL CRZEmployeeMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("employee", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZEmployeeMgSubDlg::OnLayout()
{
    MasterListShape shape{kList, kUITable, "员工信息列表:", kEmployeeBar, std::size(kEmployeeBar), nullptr, 0};
    shape.minCaption = 80;
    shape.departmentCombo = true;
    shape.departmentCaptionLess = 20;
    CControlItem* list = LayoutMasterList(*this, shape);
    AddToolButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZEmployeeMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const MasterListButton buttons[] = {
        {.id = kCmdNew, .caption = "新建", .right = "employee_new", .sizedBy = "回单"},
        {.id = kCmdDelete, .caption = "删除", .right = "employee_delete", .sizedBy = "回单"},
    };
    (void)PlaceMasterButtons(*this, list->name_rc.right + 10, list->name_rc.top + 3, buttons, std::size(buttons));
}

void CRZEmployeeMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenEmployeeDlg(3);
}

void CRZEmployeeMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenEmployeeDlg(1);
}

void CRZEmployeeMgSubDlg::OpenEmployeeDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(800, 600);
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        for (const auto& [field, value] : row->Fields())
            args.SetField(field.c_str(), value);
    }
    (void)OpenDialogModal("CEmployeeInfoDlg", args);
}
