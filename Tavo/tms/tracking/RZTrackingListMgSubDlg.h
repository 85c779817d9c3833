#pragma once
// CRZTrackingListMgSubDlg: "跟踪记录", the read-only list of the tracking events recorded on
// waybills, by time, vehicle and driver.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTrackingListMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "tracking_list_mg_table";
    static constexpr const char* kLayout = "ui_s_order_tracking_list";

    explicit CRZTrackingListMgSubDlg(CWnd* pParentWnd = nullptr);

    // No button follows a state here.
    void UpdateButtons() override {}

  protected:
    DECLARE_MESSAGE_MAP()
};
