#pragma once
// CRZTMSTransportListMgSubDlg: 运输明细, the order lines carried on transports page by page under a
// query bar, their carrier fees typed into the grid (the fee-typed transport lists' family). A
// line's damage is registered and shown, and Enter opens the line's transport.

#include "Tavo/tms/DispatchLinesPage.h"

class CRZTMSTransportListMgSubDlg : public CDispatchLinesPage
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_RELATE_ORDER";
    static constexpr const char* kList = "transport_list_mg_table";
    static constexpr const char* kLayout = "ui_table_transport_relate_order";

    explicit CRZTMSTransportListMgSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    DECLARE_MESSAGE_MAP()
};
