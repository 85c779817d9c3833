#pragma once
// CRZWMSTaskDlg (任务信息): one warehouse task shown in a two-column form with an OK button.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSTaskDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSTaskDlg(CWnd* pParentWnd);
    ~CRZWMSTaskDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
};
