#pragma once
// CRZTMSShippingOrderChangeListDlg "运单增减款记录": one waybill's fee changes, each opened to be
// looked at in the increase/decrease dialog, or invalidated. The list names its columns: the
// waybill's facts, then the change's own fields, as the layout captions them.

#include "Tavo/tms/waybills/WaybillRecordListDlg.h"

class CRZTMSShippingOrderChangeListDlg : public CWaybillRecordListDlg
{
  public:
    static constexpr const char* kChangeList = "s_order_change_list";

    explicit CRZTMSShippingOrderChangeListDlg(CWnd* pParentWnd = nullptr);
};
