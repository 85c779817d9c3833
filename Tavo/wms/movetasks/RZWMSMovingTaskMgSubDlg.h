#pragma once
// CRZWMSMovingTaskMgSubDlg: the workspace page "移库管理". A frame whose inner sheet holds the
// moving tasks and their putaway lines, both made once with the page.

#include "Tavo/wms/tasks/TaskSheet.h"

class CRZWMSMovingTaskMgSubDlg : public CWmsTaskSheetPage
{
  public:
    explicit CRZWMSMovingTaskMgSubDlg(CWnd* pParentWnd = nullptr);
};
