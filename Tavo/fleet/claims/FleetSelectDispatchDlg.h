#pragma once
// CFleetSelectDispatchDlg: "派车单选择", the fleet's dispatch orders found by date, department and
// vehicle and moved into the chosen list; the operating-expense claim takes the chosen records.

#include "Tavo/framework/pickers/SelectTMSDispatchDlg.h"

class CFleetSelectDispatchDlg : public CSelectTMSDispatchDlg
{
  public:
    static constexpr const char* kTable = "DISPATCH";
    static constexpr const char* kSourceList = "FLEET_SOURCE_DISPATCH_LIST";
    static constexpr const char* kChosenList = "FLEET_DEST_DISPATCH_LIST";

    explicit CFleetSelectDispatchDlg(CWnd* pParentWnd);
};
