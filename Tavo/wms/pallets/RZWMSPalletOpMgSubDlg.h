#pragma once
// CRZWMSPalletOpMgSubDlg: 托盘记录, the stored pallet operations of the warehouses by date,
// warehouse and kind; returns, sales and scrappings may be invalidated, invalid records deleted.
// It creates no operation: the warehouse list does.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSPalletOpMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_pallet_op_table";
    static constexpr const char* kUITable = "ui_table_wms_pallet_op";

    explicit CRZWMSPalletOpMgSubDlg(CWnd* pParentWnd = nullptr);

    // Enter and a double click open nothing: a record is changed only by invalidating it.
    void OnListActivate(int code, int id) override;

    // 作废 of the current row when its rule allows it.
    void InvalidateIfAllowed();
    // The current row's state: 作废 for a valid return, sale or scrapping; 删除 for an invalid one.
    [[nodiscard]] static bool MayInvalidate(const CString& opType, const CString& invalid);
};
