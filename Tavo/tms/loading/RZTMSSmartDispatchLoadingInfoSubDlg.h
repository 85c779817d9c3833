#pragma once
// CRZTMSSmartDispatchLoadingInfoSubDlg: the middle pane of the loading workbench: a sheet with
// the current vehicle's dispatch header ("基本信息") and its goods per unloading point
// ("货物列表"). It holds no business data; it hands the current vehicle on to both tabs.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchBaseInfoSubDlg.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchLoadingGoodsSubDlg.h"

class CDispatchVehicle;
class CRZTMSSmartDispatchSubDlg;
class CRZTMSSmartDispatchVehicleSubDlg;

class CRZTMSSmartDispatchLoadingInfoSubDlg : public CMyDialog
{
  public:
    explicit CRZTMSSmartDispatchLoadingInfoSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;

    // The header first, then the goods, then the page's buttons.
    void SetVehicle(CDispatchVehicle* vehicle);
    [[nodiscard]] CDispatchVehicle* GetVehicle() const { return m_vehicle; }
    [[nodiscard]] CRZTMSSmartDispatchBaseInfoSubDlg* BaseInfoPane() const { return m_baseInfo; }
    [[nodiscard]] CRZTMSSmartDispatchLoadingGoodsSubDlg* GoodsPane() const { return m_goods; }
    [[nodiscard]] CRZSubSheet& Sheet() { return m_sheet; }

    CRZTMSSmartDispatchSubDlg* m_page = nullptr;
    CRZTMSSmartDispatchVehicleSubDlg* m_vehiclePane = nullptr;

  private:
    bool AddSheetPage(CMyDialog* page, const char* title, int position);

    CDispatchVehicle* m_vehicle = nullptr;
    CRZSubSheet m_sheet;
    CRZTMSSmartDispatchBaseInfoSubDlg* m_baseInfo = nullptr;
    CRZTMSSmartDispatchLoadingGoodsSubDlg* m_goods = nullptr;
    int m_sideMargin = 1;
};
