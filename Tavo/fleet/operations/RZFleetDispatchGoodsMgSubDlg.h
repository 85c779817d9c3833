#pragma once
// CRZFleetDispatchGoodsMgSubDlg: the page "派车明细", one row per goods line of the fleet
// dispatch orders, for looking up and exporting only.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFleetDispatchGoodsMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "fleet_dispatch_goods_table";

    explicit CRZFleetDispatchGoodsMgSubDlg(CWnd* pParentWnd = nullptr);

    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;
    // A goods line opens nothing.
    void OnListActivate(int code, int id) override;
    // The command buttons this list shares with the dispatch list do nothing here.
    int OnCommandId(int code, int id) override;
};
