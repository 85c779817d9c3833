#pragma once
// CRZSupplierMgSubDlg: 供应商管理, the firms the company buys services from: created and opened
// in the supplier editor, voided and then deleted; a supplier bound to a company is marked.

#include "Tavo/admin/master/PartnerListRows.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZSupplierMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "supplier_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_supplier";
    static constexpr int kBoundImage = kBoundPartnerImage;

    explicit CRZSupplierMgSubDlg(CWnd* pParentWnd = nullptr);

    void MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;

    // Mode 1 a new supplier; any other mode the current row's, or none without one.
    void OpenSupplierDlg(int mode);
};
