#pragma once
// CRZTMSLoadingAssistantMgPage: kept with its base's behaviour only. Nothing in the program
// opens it, so it is reached through the dialog seam alone.

#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZTMSLoadingAssistantMgPage : public CRZManageSubDlg
{
  public:
    explicit CRZTMSLoadingAssistantMgPage(CWnd* pParentWnd = nullptr) : CRZManageSubDlg(pParentWnd) {}
};
