#pragma once
// CRZCustomerBillSubDlg: the base of the customer bill editor's tab pages. A page shows one
// layout of the bill's lines (its bill format), asked for from the service whenever the editor
// hands it the bill; the by-document page is this base with its own grid.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CMyListCtrl;

class CRZCustomerBillSubDlg : public CMyOrderDlg
{
  public:
    static constexpr UINT kTemplate = 130;
    static constexpr const char* kLinePath = "/api/queryCustomerBillItem";

    CRZCustomerBillSubDlg(CWnd* parent, const char* listName, const char* uiTable, const char* billFmt);
    ~CRZCustomerBillSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;

    // Shows the bill and asks for the page's lines of it: department_id, bill_fmt and bt of the
    // page's own record and the bill's id; nothing for a page without a query path.
    virtual void LoadBill(const CRZTable& bill);

    // The page's line grid, when it has a window.
    [[nodiscard]] CMyListCtrl* LineGrid() const;

  protected:
    // The line grid filling the page inside its margins, made on the first pass.
    void PlaceLineGrid();

    CString m_uiTable;
    CString m_billFmt;
    unsigned m_listFmt = 0x1000;
};

// One fee line of the bill read again, by its charge: the reply refreshes that row of the list the
// tag names through the grid's index, so it costs the same however many lines the list holds.
void AskBillLineOfCharge(CMyDialog& dialog, const char* list, const CString& departmentId,
                         const CString& billId, const CString& chargeId);

// "按单据": the bill's lines one row per warehouse document.
class CRZCustomerBillOrderSubDlg : public CRZCustomerBillSubDlg
{
  public:
    explicit CRZCustomerBillOrderSubDlg(CWnd* parent = nullptr);
};
