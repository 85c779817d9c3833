#pragma once
// CRZCustomerBillSummaryPageDlg: the bill summary sheet (仓储费账单): the company's title, the
// bill's period, number and settlement amount, and one line per fee with its original,
// adjustment and settlement amounts. The same layout at A4 size is its printed form.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CRZCustomerBillSummaryPageDlg : public CMyOrderDlg
{
  public:
    static constexpr UINT kTemplate = 130;
    static constexpr const char* kForm = "RZ_CUSTOMER_BILL";
    static constexpr const char* kLines = "RZ_CUSTOMER_BILL_ITEM";

    explicit CRZCustomerBillSummaryPageDlg(CWnd* parent = nullptr);
    ~CRZCustomerBillSummaryPageDlg() override;

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    CAPPParamItem* GetPrintTemplate(const char* printType) override;

    // The bill's fields into the sheet, then its summary lines asked for with the bill's
    // department.
    void LoadBill(const CRZTable& bill);
    // The A4 form printed as copies copies on the printer (empty: the engine's choice); 0 when
    // nothing printed.
    int PrintSummary(int copies, const CString& printer);

    // The sheet's form: on screen the dialog's own items; in print a tree the caller owns, sized
    // 2100 x 2970.
    CControlItem* BuildLayout(bool print);
    // The height the sheet needs (its grid's bottom + 8).
    [[nodiscard]] int SheetHeight() const { return m_sheetHeight; }

  private:
    int m_sheetHeight = 0;
};
