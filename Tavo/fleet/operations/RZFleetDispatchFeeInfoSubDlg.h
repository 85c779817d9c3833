#pragma once
// CRZFleetDispatchFeeInfoSubDlg: the record view's page "费用信息": the fee totals and, per
// payment kind, its write-off and closing, with the statement the order belongs to.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CRZTable;

class CRZFleetDispatchFeeInfoSubDlg : public CMyOrderDlg
{
  public:
    static constexpr UINT kTemplate = 130;

    explicit CRZFleetDispatchFeeInfoSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The record the view queried, merged into this page's record and shown.
    void ApplyRecord(const CRZTable& record);
    // The items only.
    void OnPaintDialog(CDC* dc) override;
};
