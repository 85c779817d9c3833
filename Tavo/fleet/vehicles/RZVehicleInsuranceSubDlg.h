#pragma once
// CRZVehicleInsuranceSubDlg: the editor's page "保险信息": the pictures of its insurance policies, one under the other, sized by the page's smaller side.

#include "Tavo/framework/forms/RZSubSheetPage.h"

class CRZVehicleInsuranceSubDlg : public CRZSubSheetPage
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicleInsurance";

    explicit CRZVehicleInsuranceSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // Nothing to save or unlock here.
    void UpdateButtons() override {}

  private:
    void PlaceForm();
};
