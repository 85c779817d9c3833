#pragma once
// CRZTMSArrivedTransportOrderMgSubDlg: the page "到车记录" of the trucks other branches sent to
// this one: arrival confirmed and cancelled, and the collect freight the truck brings written
// off, closed and reopened through the write-off base.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

class CRZTMSArrivedTransportOrderMgSubDlg : public CRZFinanceVerificationSubDlg
{
  public:
    static constexpr const char* kList = "arrived_transport_order_mg_table";

    explicit CRZTMSArrivedTransportOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // The list-page colours by state; not the write-off base's fee colours.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // Changes go out as "rz_dest_transport_order", and only for the page's own configured
    // paths (it has none, so arrivals and collect actions announce nothing).
    void AfterRequest(const char* table, const char* api, CAPPParamItem* items) override;

    // The page's buttons by the user's rights, after 只显选中, fitted to the caption row.
    void AddToolButtons(CControlItem* list);
};
