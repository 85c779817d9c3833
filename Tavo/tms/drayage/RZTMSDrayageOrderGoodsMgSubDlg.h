#pragma once
// CRZTMSDrayageOrderGoodsMgSubDlg ("配送记录" of the distribution centre): the drayage list's row
// for the goods lines of the branch's drayage runs, one row per waybill carried, queried by
// dispatch date, state and driver. Single lines are emptied (放空) and refused (拒收) and those
// undone; a line opens its run in the drayage editor, and a run saved elsewhere has its lines
// fetched again.

#include "Tavo/tms/drayage/DrayageListPage.h"

class CRZTMSDrayageOrderGoodsMgSubDlg : public CRZTMSDrayageListPage
{
  public:
    static constexpr const char* kList = "drayage_order_goods_mg_table";

    explicit CRZTMSDrayageOrderGoodsMgSubDlg(CWnd* pParentWnd = nullptr);
};
