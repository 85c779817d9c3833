#pragma once
// The vehicle picker: vehicles of the master data found by dispatch date and department, with
// check boxes; vehicles the opener already holds are not offered. OK hands over the ticked
// records (or the current one).

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <set>
#include <string>

class CSelectVehicleDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_vehicle_list";

    explicit CSelectVehicleDlg(CWnd* pParentWnd);

    // The opener's vehicles by the key field (as "vehicle_number"): their numbers are not
    // offered. Only the numbers are kept, so the container may change while the picker runs.
    void SetExistingVehicles(const CRZTableContainer& vehicles, const char* keyColumn);
    [[nodiscard]] bool IsExisting(const CString& vehicleNumber) const;

    BOOL OnInitDialog() override;
    // Rows of vehicles the opener holds are dropped before the list takes the reply.
    void OnQueryData(CAPPParamItem* reply) override;
    BOOL ValidateForm() override;
    void UpdateButtons() override {}

    // The chosen vehicles, taken out of the list's records; the opener takes them over.
    CRZTableContainer m_chosen;

  private:
    void BuildUI();
    std::set<std::string> m_existing;
};
