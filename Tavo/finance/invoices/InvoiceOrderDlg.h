#pragma once
// CInvoiceOrderDlg: "代开发票信息", the application for an invoice issued on a carrier's behalf for
// one transport order: the order's numbers, vehicle, parties, goods and freight, the invoicing
// figures and the two cities with their region codes. Apply mode (the new-record flag) posts the
// application; view mode shows it. A city counts only when picked from the regions: typing
// clears its code and coordinates, and 保存 asks for a picked region for each city.

#include "Tavo/finance/invoices/InvoiceBookingDlg.h"

class CRZTable;

class CInvoiceOrderDlg : public CInvoiceBookingDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";

    explicit CInvoiceOrderDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void SaveForm(int code, int id) override;

    // The transport-order list's "throuth" flag: the order is a direct ("throuth") one.
    int m_throuth = 0;

  private:
    [[nodiscard]] bool IsApplying() const { return m_editNew != 0 || m_editModify != 0; }
    // The city's code, lng and lat from the picked region, or all three emptied.
    void TakeRegion(CControlItem& city, const CRZTable* region);
};
