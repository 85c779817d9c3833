#pragma once
// CRZWMSBillMgSubDlg: the warehouse bills page (仓储账单). It lists the bills by period,
// customer and type, creates a bill for a customer, a period and a bill type (the service
// gathers its items), moves bills through checking, agreement, approval, write-off and closing
// by right, and opens a bill in the bill dialog.

#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"

class CRZWMSBillMgSubDlg : public CRZFinanceOrderStatementSubDlg
{
  public:
    static constexpr const char* kMainList = "wms_bill_mg_table";

    explicit CRZWMSBillMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSBillMgSubDlg() override;

    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    // 1 a new bill (customer, then the bill-type form, then the insert), 0 the current bill in
    // the bill dialog.
    void OpenStatementEditor(int mode) override;

    // The toolbar: each button the user holds the right to, closed up from the left.
    void AddToolbarButtons();

  private:
    void CreateBill();
    void OpenCurrentBill();
};
