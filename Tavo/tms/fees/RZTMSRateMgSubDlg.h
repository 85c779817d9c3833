#pragma once
// CRZTMSRateMgSubDlg: the page "费率管理" of all tariffs: a period and tariff-code query, the
// list, and new, delete, disable and enable by the user's rights.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTMSRateMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "tms_rate_mg";

    explicit CRZTMSRateMgSubDlg(CWnd* parent);

    // Command 1900 and F5: a new tariff in its editor.
    void OnNew(int code, int id) override;
    // Enter or a double click: the current tariff in its editor.
    void OnListActivate(int code, int listId) override;
    // Only disabled tariffs are deleted.
    void DeleteRecord(int code, int id) override;
};
