#include "Tavo/fleet/masterdata/FleetMasterMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

CFleetMasterMgSubDlg::CFleetMasterMgSubDlg(const FleetMasterFamily& family, CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd), m_family(family)
{
    const CString base = CString("/api/v1/") + family.entity;
    m_tableName = family.table;
    m_mainListName = family.listName;
    m_apiPaths[kPathMainQuery] = base + "/query";
    m_apiPaths[kPathDelete] = base + "/delete";
    if (family.withInvalidate)
        m_apiPaths[kPathInvalidate] = base + "/invalid";
    m_deleteInvalidOnly = family.deleteInvalidOnly;
    if (family.stateField != nullptr) {
        m_stateField = family.stateField;
        m_apiPaths[kPathEnableUsed] = base + "/enable";
        m_apiPaths[kPathDisable] = base + "/disable";
    }
    m_profileSection = family.pagePath;
}

BOOL CFleetMasterMgSubDlg::OnInitDialog()
{
    CRZFleetMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(m_family.event, GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    UpdateButtons();
    return TRUE;
}

void CFleetMasterMgSubDlg::OnLayout()
{
    const FleetMasterListShape shape = {m_family.listName, m_family.uiTable, m_family.caption,   m_family.bar,
                                      m_family.barCount, m_family.buttons, m_family.buttonCount};
    (void)LayoutFleetMasterList(*this, shape);
    CRZFleetMainClientSubDlg::OnLayout();
}

void CFleetMasterMgSubDlg::UpdateButtons()
{
    CRZFleetMainClientSubDlg::UpdateButtons();
    if (m_family.stateField == nullptr)
        return;
    // 停用 and 启用 follow the current row alone, whatever is ticked.
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    const CString state = current != nullptr ? current->GetValue(m_family.stateField) : CString();
    EnableItemById(kCmdEnable, state == "1" ? TRUE : FALSE);
    EnableItemById(kCmdDisable, state == "0" ? TRUE : FALSE);
}

int CFleetMasterMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdView) {
        OnListActivate(code, id);
        return 1;
    }
    return CRZFleetMainClientSubDlg::OnCommandId(code, id);
}
