#include "Tavo/fleet/vehicles/VehicleListRules.h"

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

struct DueDate {
    const char* field;
    int CSession::*advanceDays;
};

const DueDate kDueDates[] = {
    {"inspect_date", &CSession::inspectAdvanceDays},
    {"maintenance_2_date", &CSession::secondMaintenanceAdvanceDays},
    {"next_maintain_date", &CSession::nextMaintainAdvanceDays},
    {"cp_insurance_date", &CSession::cpInsuranceAdvanceDays},
    {"cm_insurance_date", &CSession::cmInsuranceAdvanceDays},
    {"scrap_date", &CSession::scrapAdvanceDays},
};

} // namespace

VehicleCommandStates VehicleCommandsFor(const CRZTable* row)
{
    VehicleCommandStates states;
    if (row == nullptr)
        return states;
    const bool positioned = IsPositiveIntString(row->GetValue("service_account_id").str());
    const CString type = row->GetValue("service_type");
    const bool hasDevice = !row->GetValue("device_id").IsEmpty();
    states.setPositioning = !positioned;
    states.stopPositioning = positioned;
    // Only these two services carry a device of their own.
    if (type == "GPS" || type == "LBS") {
        states.bindDevice = positioned && !hasDevice;
        states.unbindDevice = positioned && hasDevice;
    }
    return states;
}

void MarkVehicleDueDates(CAPPParamItem& row, const CSession* session)
{
    if (session == nullptr)
        return;
    for (const DueDate& due : kDueDates) {
        if (row.GetChildValue(due.field).empty())
            continue;
        const int days = session->*due.advanceDays;
        if (days > 0)
            row.SetChildValue(std::string(due.field) + "_delta", std::to_string(days));
    }
}
