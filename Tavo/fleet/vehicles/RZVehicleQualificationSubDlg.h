#pragma once
// CRZVehicleQualificationSubDlg: the editor's page "车辆资质": the pictures of the vehicle's and driver's papers, two rows of two.

#include "Tavo/framework/forms/RZSubSheetPage.h"

class CRZVehicleQualificationSubDlg : public CRZSubSheetPage
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicleQualification";

    explicit CRZVehicleQualificationSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // Nothing to save or unlock here.
    void UpdateButtons() override {}

  private:
    void PlaceForm();
};
