#pragma once
// CRZInvoiceMgSubDlg: the page 开票信息, every invoice filtered by date, customer, title, number
// and state; the current invoice invalidated, invalidated ones deleted, and Enter opens one.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZInvoiceMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rz_invoice_mg_table";

    explicit CRZInvoiceMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The page has no import path of its own: an import would send the rows nowhere.
    void ImportFromExcel(int code, int id) override;
};
