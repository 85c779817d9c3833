#pragma once
// CRZPSSInventoryModifyListSubDlg: the records that stock counts and stock edits leave behind
// (old and new stock, batch, pallet, weight and measures per goods line and location), found by
// date, goods code, supplier and warehouse. A read-only list page that no tab holds yet.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZPSSInventoryModifyListSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "pss_modify_list";
    static constexpr const char* kUiTable = "ui_table_pss_modify_list";

    explicit CRZPSSInventoryModifyListSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
};
