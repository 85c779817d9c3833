#pragma once
// CRZWMSCountMgSubDlg: the workspace page "盘点管理". A frame whose inner sheet holds the
// count tasks and the count details, both made once with the page.

#include "Tavo/wms/tasks/TaskSheet.h"

class CRZWMSCountMgSubDlg : public CWmsTaskSheetPage
{
  public:
    explicit CRZWMSCountMgSubDlg(CWnd* pParentWnd = nullptr);
};
