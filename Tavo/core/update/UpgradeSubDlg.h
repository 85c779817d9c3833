#pragma once
// A small box telling the user that an update is being installed, with a progress bar. The
// update steps as they stand do not open it.

#include "platform/controls/ProgressCtrl.h"
#include "platform/windows/Dialog.h"

class CUpgradeSubDlg : public CDialog
{
  public:
    static constexpr UINT IDD = 418;
    static constexpr UINT kProgressId = 1000;
    static constexpr UINT kTextId = 1001;

    explicit CUpgradeSubDlg(CWnd* pParent);
    BOOL OnInitDialog() override;

    CProgressCtrl m_progress;
};
