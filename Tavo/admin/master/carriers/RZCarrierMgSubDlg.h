#pragma once
// CRZCarrierMgSubDlg: 承运商管理, the company's carriers: created and opened in the carrier editor,
// invalidated and then deleted, bound to a company of the hosted service or unbound, and their
// interface settings.

#include "Tavo/admin/master/PartnerListRows.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZCarrierMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "carrier_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_carrier";
    // The grid image that marks a carrier bound to a company.
    static constexpr int kBoundImage = kBoundPartnerImage;

    explicit CRZCarrierMgSubDlg(CWnd* pParentWnd = nullptr);

    void MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;

    // Mode 1 a new carrier; any other mode the current row's.
    void OpenCarrierDlg(int mode);
    void BindCurrent();
    void UnbindCurrent();
    void OpenInterfaceSettings();
};
