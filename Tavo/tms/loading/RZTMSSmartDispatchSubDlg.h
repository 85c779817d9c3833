#pragma once
// CRZTMSSmartDispatchSubDlg: the loading workbench "智能调度". From left to right: the vehicles
// being loaded, the current vehicle's dispatch header and goods, a column of arrow buttons, and
// the waybills that wait for transport. The page owns every button, routes their commands to
// the panes and keeps the waiting list in step with the server: a loaded waybill leaves it at
// once, one whose load failed or that was taken off a vehicle comes back once the server says it
// waits again.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/tms/WaitingWaybillRows.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchLoadingInfoSubDlg.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchVehicleSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSSmartDispatchSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "tms_smart_dispatch_table";

    explicit CRZTMSSmartDispatchSubDlg(CWnd* pParentWnd = nullptr);
    // The opener's "server_table" chooses the mode.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void OnNew(int code, int id) override;
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    // Lookup rows merged by id: one that no longer waits leaves, a new waiting one is appended.
    void ApplyReplyRows(CControlItem* list, CAPPParamItem* items) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The framework's formatting, then the whole days since acceptance.
    void FormatRecord(CAPPParamItem* row) override;

    void SetCurrentVehicle(CDispatchVehicle* vehicle);
    [[nodiscard]] CDispatchVehicle* GetCurrentVehicle() const { return m_current; }
    // Looks the waybill of the goods record up again; it comes back while it waits.
    void RequeryWaybill(const CRZTable& record);
    void RequeryWaybillId(const CString& waybillId);
    // A saved dispatch header: its vehicle (by document id) takes the values and capacities.
    void UpdateVehicleInfo(const CRZTable& record);
    void ShowLoadingInfo();
    void HideLoadingInfo();
    void ShowWaitingList();
    void HideWaitingList();

    void LoadSelectedWaybill();
    void LoadCheckedWaybills();
    void SplitSelectedWaybill();

    [[nodiscard]] CRZTMSSmartDispatchVehicleSubDlg& VehiclePane() { return m_vehiclePane; }
    [[nodiscard]] CRZTMSSmartDispatchLoadingInfoSubDlg& InfoPane() { return m_infoPane; }
    [[nodiscard]] bool IsListShown() const { return m_listShown; }
    [[nodiscard]] bool IsInfoShown() const { return m_infoShown; }
    // Grid rows looked at by lookup merges and row refreshes since the last reset: a merge
    // costs per changed row, whatever the list holds.
    [[nodiscard]] long long MergeVisits() const { return m_waitingRows.Visits(); }
    void ResetMergeVisits() { m_waitingRows.ResetVisits(); }

  private:
    void CreateButtons();
    // The buttons that fold and unfold the panes, by which panes show; then the layout again.
    void ShowPaneToggles();
    void RouteRecordEvent(const CString& eventName, CAPPParamItem* row);
    // Hands the record (it becomes a goods record) to the vehicle; true when taken.
    bool LoadWaybill(CRZTable* record);
    // The record turned back into a waiting row's record after a refused load.
    static void RestoreWaybill(CRZTable& record, const CString& id);
    [[nodiscard]] CMyListCtrl* WaitingGrid() const;
    [[nodiscard]] CRZTable* SelectedWaybill() const;

    CRZTMSSmartDispatchVehicleSubDlg m_vehiclePane;
    CRZTMSSmartDispatchLoadingInfoSubDlg m_infoPane;
    CDispatchVehicle* m_current = nullptr;
    bool m_listShown = true;
    bool m_infoShown = true;
    int m_vehicleWidth = 160;
    int m_infoWidth = 540;
    WaitingWaybillRows m_waitingRows;
};
