#pragma once
// CRZTMSSmartDispatchLoadingGoodsSubDlg: the "货物列表" tab of the loading workbench: the current
// vehicle's goods. For transport orders it also keeps the vehicle's two stations and a strip of
// unloading-point tabs ("全部" and up to four points added by hand); the selected tab is where
// the next goods loaded onto the vehicle go.

#include "Tavo/framework/forms/RZSubSheetPage.h"

#include <vector>

class CDispatchVehicle;
class CRZTMSSmartDispatchSubDlg;
class CRZTMSSmartDispatchVehicleSubDlg;

class CRZTMSSmartDispatchLoadingGoodsSubDlg : public CRZSubSheetPage
{
  public:
    static constexpr const char* kList = "dispatch_goods_list";
    static constexpr const char* kStrip = "dest_station_list";
    static constexpr int kFirstTabId = 1000;
    static constexpr int kLastTabId = 1099;
    static constexpr int kMaxPoints = 4;

    explicit CRZTMSSmartDispatchLoadingGoodsSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnColumnsBuilt() override;
    void OnLayout() override;
    void UpdateButtons() override;
    void OnItemChanged(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void OpenRow(WPARAM cell, LPARAM listId) override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    void SetVehicle(CDispatchVehicle* vehicle);
    [[nodiscard]] int GetGoodsCount() const;
    [[nodiscard]] int HasSelectedGoods() const;
    [[nodiscard]] int ContainsWaybill(const CRZTable& record) const;
    void UnloadSelectedGoods();
    void UnloadCheckedGoods();

    CControlItem* AddSiteTab(const CString& caption, const CString& name);
    [[nodiscard]] CControlItem* FindSiteTab(const CString& caption) const;
    void SelectSiteTab(CControlItem* tab);
    void RebuildSiteTabs();
    void MergeSiteTabs();
    void AddUnloadingPoint();

    // The tabs of the strip in order; empty outside the transport-order mode.
    [[nodiscard]] std::vector<CControlItem*> SiteTabs() const;
    [[nodiscard]] CControlItem* PressedTab() const;
    [[nodiscard]] bool IsTransportOrderMode() const { return m_tableName == "RZ_TRANSPORT_ORDER"; }

    CRZTMSSmartDispatchVehicleSubDlg* m_vehiclePane = nullptr;
    CRZTMSSmartDispatchSubDlg* m_page = nullptr;

  private:
    void BuildHeader();
    void FillGoodsRows(const CString& station, bool all);
    [[nodiscard]] CControlItem* Strip() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    void DeleteSiteTabs();

    CDispatchVehicle* m_vehicle = nullptr;
    int m_nextTabId = kFirstTabId;
    int m_headerHeight = 0;
    int m_leftMargin = 1;
    int m_topMargin = 10;
};
