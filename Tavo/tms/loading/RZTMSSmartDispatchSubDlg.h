#pragma once
// CRZTMSSmartDispatchSubDlg: the loading workbench "智能调度". From left to right: the vehicles
// being loaded, the current vehicle's dispatch header and goods, a column of arrow buttons, and
// the waybills that wait for transport. The page owns every button, routes their commands to
// the panes and keeps the waiting list in step with the server: a loaded waybill leaves it at
// once, one whose load failed or that was taken off a vehicle comes back once the server says it
// waits again.

#include "Tavo/tms/WaitingWaybillsPage.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchLoadingInfoSubDlg.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchVehicleSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSSmartDispatchSubDlg : public CWaitingWaybillsPage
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

  private:
    void CreateButtons();
    // The buttons that fold and unfold the panes, by which panes show; then the layout again.
    void ShowPaneToggles();
    // Hands the record (it becomes a goods record) to the vehicle; true when taken.
    bool LoadWaybill(CRZTable* record);
    // The record turned back into a waiting row's record after a refused load.
    static void RestoreWaybill(CRZTable& record, const CString& id);
    [[nodiscard]] CRZTable* SelectedWaybill() const;

    CRZTMSSmartDispatchVehicleSubDlg m_vehiclePane;
    CRZTMSSmartDispatchLoadingInfoSubDlg m_infoPane;
    CDispatchVehicle* m_current = nullptr;
    bool m_listShown = true;
    bool m_infoShown = true;
    int m_vehicleWidth = 160;
    int m_infoWidth = 540;
};
