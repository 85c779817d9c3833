#pragma once
// CRZTMSDifferenceMgSubDlg: the page "差异记录" of the quantity differences noted against
// waybills: new, look at, invalidate, delete, verify and unverify.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSDifferenceMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rz_difference_mg_table";

    explicit CRZTMSDifferenceMgSubDlg(CWnd* pParentWnd = nullptr);

    // 新建 and F5: an empty difference record.
    void OnNew(int code, int id) override;
    // Enter in the grid: the current record, to look at.
    void OnListActivate(int code, int id) override;
};
