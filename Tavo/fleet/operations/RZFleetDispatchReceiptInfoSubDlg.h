#pragma once
// CRZFleetDispatchReceiptInfoSubDlg: the record view's page "回单信息": the paper receipt's
// sign-off, recovery and return, stamped by the receipt's state, and 查看回单, which opens the
// receipt pictures on the service's web page.

#include "Tavo/framework/dialog/MyDialog.h"

class CRZTable;

class CRZFleetDispatchReceiptInfoSubDlg : public CMyDialog
{
  public:
    static constexpr UINT kTemplate = 130;

    explicit CRZFleetDispatchReceiptInfoSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The record the view queried, merged into this page's record and shown.
    void ApplyRecord(const CRZTable& record);
    // The items, then a stamp per section the receipt has passed.
    void OnPaintDialog(CDC* dc) override;
};
