#pragma once
// CRZVehicleInfoDlg: the vehicle editor "车辆信息": a sheet of five pages that each load and save
// their own part of one vehicle; the base page creates the vehicle and hands its id on.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/forms/RZSubSheet.h"

class CRZSubSheetPage;
class CRZVehicleBaseInfoSubDlg;

class CRZVehicleInfoDlg : public CRZBaseDlg
{
  public:
    explicit CRZVehicleInfoDlg(CWnd* pParentWnd);
    ~CRZVehicleInfoDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;

    // The page takes the editor's flags and id, gets its window in the sheet and its tab.
    bool AddSheetPage(CRZSubSheetPage* page, const char* title, int tabWidth, int position);
    // The vehicle's id as `vehicle_id` into the record and form of every page but the base page.
    void PropagateVehicleId(const CString& vehicleId);

    CRZSubSheet m_sheet;
    CRZVehicleBaseInfoSubDlg* m_baseInfo = nullptr;
    CRZSubSheetPage* m_driver = nullptr;
    CRZSubSheetPage* m_location = nullptr;
    CRZSubSheetPage* m_qualification = nullptr;
    CRZSubSheetPage* m_insurance = nullptr;

  private:
    static constexpr int kSheetMargin = 4;
    static constexpr int kTabStrip = 26;
};
