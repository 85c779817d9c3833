#include "Tavo/admin/partners/RZGroupMgSubDlg.h"

CRZGroupMgSubDlg::CRZGroupMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_GROUP";
    m_mainListName = kList;
    m_stateField = "group_state";
}
