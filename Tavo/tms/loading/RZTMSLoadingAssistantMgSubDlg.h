#pragma once
// CRZTMSLoadingAssistantMgSubDlg: kept with its base's behaviour only. Nothing in the program
// opens it, so it is reached through the dialog seam alone.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSLoadingAssistantMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    explicit CRZTMSLoadingAssistantMgSubDlg(CWnd* pParentWnd = nullptr) : CRZTMSMainClientSubDlg(pParentWnd)
    {
    }
};
