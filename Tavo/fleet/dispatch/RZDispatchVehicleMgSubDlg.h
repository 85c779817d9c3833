#pragma once
// CRZDispatchVehicleMgSubDlg: the page "派车", the vehicles waiting for a dispatch, from which
// 批量派车 makes one simple dispatch order per ticked vehicle.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZDispatchVehicleMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "dispatch_vehicle_mg_table";
    static constexpr const char* kBatchPath = "/api/insertRZDispatch";

    explicit CRZDispatchVehicleMgSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZDispatchVehicleMgSubDlg() override;

    // 1900 is 批量派车 here; F5 still reaches OnNew.
    int OnCommandId(int code, int id) override;
    // Enter: the vehicle's information.
    void OnListActivate(int code, int listId) override;
    // F5: an empty dispatch order form.
    void OnNew(int code, int id) override;
    void UpdateButtons() override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // One order per ticked vehicle with a number; nothing is sent without one. The button stays
    // disabled until the answer, and the list is asked again after a success.
    void BatchDispatch();
    void OpenDispatchDlg(int mode);

  private:
    bool m_batchPending = false;
};
