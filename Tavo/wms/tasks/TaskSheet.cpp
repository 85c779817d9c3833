/*
 * Builds a task page from its def's tabs and profile section.
 */
#include "Tavo/wms/tasks/TaskSheet.h"

CWmsTaskSheetPage::CWmsTaskSheetPage(CWnd* pParentWnd, const TaskSheetDef& def)
    : CRightsTabHost(pParentWnd, def.tabs)
{
    m_profileSection = def.profileSection;
}
