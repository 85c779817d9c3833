#pragma once
// CRZWMSStorageFeeDayDetailDlg: "客户仓储费日报明细", one customer's daily stock and storage fees of
// one day, goods by goods, from a row of the daily storage-fee page. It only reads.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSStorageFeeDayDetailDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "wms_storage_day_detial";

    explicit CRZWMSStorageFeeDayDetailDlg(CWnd* parent);
    ~CRZWMSStorageFeeDayDetailDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // The row's day and customer (as the service sent them); set before the window is made.
    CString m_day;
    CString m_customerName;

  private:
    void BuildLayout();
};
