#pragma once
// CRZTrackingRecordMgSubDlg: "轨迹记录", the read-only list of the requests for vehicles' location
// tracks; Enter opens the track page of the row's transport order in the browser.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTrackingRecordMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "tracking_rd_mg_table";
    static constexpr const char* kLayout = "ui_tracking_rd";

    explicit CRZTrackingRecordMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void SetupEditableColumns(CControlItem* list) override;
    void UpdateButtons() override {}
    // The track page of the current row's transport order; nothing for an id that is no
    // positive whole number or without a web host.
    void OnListActivate(int code, int id) override;

  protected:
    DECLARE_MESSAGE_MAP()
};
