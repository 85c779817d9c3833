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

    BOOL OnInitDialog() override;
    // The receipt's order, goods and parties with the receipt columns; names the layout lacks
    // are left out.
    void BuildListColumns(CControlItem* list) override;
    // The query bar, the grid with its caption-row tools, then the page bar.
    void OnLayout() override;

  protected:
    DECLARE_MESSAGE_MAP()

  private:
    // 只显选中 and the receipt buttons the user's rights allow, on the grid's caption row.
    void AddToolRow(const CControlItem& list);
};
