#pragma once
// CFleetDispatchRecordPage: a read-only page of the dispatch record view over the record the view
// queried, its form laid out by its kind: "费用信息", the fee totals and, per payment kind, its
// write-off and closing, with the statement the order belongs to; "回单信息", the paper receipt's
// sign-off, recovery and return, stamped by the receipt's state, and 查看回单, which opens the
// receipt pictures on the service's web page.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CControlItem;
class CRZTable;
class CFleetDispatchRecordPage;

struct FleetDispatchRecordKind {
    // Lays the page's bars and fields into the record's form.
    void (CFleetDispatchRecordPage::*build)(CControlItem& form);
    // The receipt's stamps after the items.
    bool receiptStamps;
};

class CFleetDispatchRecordPage : public CMyOrderDlg
{
  public:
    static constexpr UINT kTemplate = 130;

    CFleetDispatchRecordPage(const FleetDispatchRecordKind& kind, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The record the view queried, merged into this page's record and shown.
    void ApplyRecord(const CRZTable& record);
    void OnPaintDialog(CDC* dc) override;

    void BuildFees(CControlItem& form);
    void BuildReceipt(CControlItem& form);

  private:
    // A section's caption bar from the left margin to right.
    void AddBar(const char* caption, int top, int right);

    const FleetDispatchRecordKind& m_kind;
};

class CRZFleetDispatchFeeInfoSubDlg final : public CFleetDispatchRecordPage
{
  public:
    explicit CRZFleetDispatchFeeInfoSubDlg(CWnd* pParentWnd);
};

class CRZFleetDispatchReceiptInfoSubDlg final : public CFleetDispatchRecordPage
{
  public:
    explicit CRZFleetDispatchReceiptInfoSubDlg(CWnd* pParentWnd);
};
