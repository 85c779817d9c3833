#pragma once
// CRZTMSTOrderReceiptMgSubDlg: "回单管理" of the T orders. Each row is a T order with its receipt
// fields; the receipt base signs, takes back and sends back its receipts and undoes each step,
// and the list base verifies them.

#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"

class CRZTMSTOrderReceiptMgSubDlg : public CRZReceiptMgSubDlg
{
  public:
    static constexpr const char* kMainList = "t_receipt_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order";

    explicit CRZTMSTOrderReceiptMgSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    DECLARE_MESSAGE_MAP()
};
