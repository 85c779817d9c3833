// The service's fleet: the rights it guards itself, then the books of a small trucking company,
// the dispatch orders, accidents, claims, expense lines and violations on the record store, the
// other records beside them.

#include "tests/support/FakeServiceFleet.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/support/FakeServiceFleetExpenseChain.h"
#include "tests/support/FakeServiceFleetMaintenance.h"
#include "tests/support/FakeServiceFleetRecords.h"
#include "tests/support/FakeServiceFleetViolationChain.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>

namespace
{

// The commands the service itself guards, by the right each needs.
const std::pair<const char*, const char*> kFleetGuards[] = {
    {"/api/authDriverCertify", "driver_certify_auth"},
    {"/api/deleteDriverCertify", "driver_certify_delete"},
    {"/api/passWMSOrderOut", "guard_wms_out_pass"},
    {"/api/v1/Tyre/in", "tyre_in"},
    {"/api/v1/Tyre/put", "tyre_put"},
    {"/api/v1/Tyre/sale", "tyre_sale"},
    {"/api/v1/Tyre/remove", "tyre_remove"},
    {"/api/v1/Tyre/return", "tyre_return"},
    {"/api/v1/Tyre/unreturn", "tyre_unreturn"},
    {"/api/v1/Tyre/scrap", "tyre_scrap"},
    {"/api/v1/Tyre/unscrap", "tyre_unscrap"},
    {"/api/v1/Tyre/delete", "tyre_delete"},
    {"/api/deleteViolation", "fleet_violation_delete"},
    {"/api/deleteAccident", "fleet_accident_delete"},
    {"/api/v1/VehicleBrand/delete", "vehicle_brand_delete"},
    {"/api/v1/VehicleFaultCode/delete", "vehicle_fault_code_delete"},
    {"/api/v1/VehicleMaintenanceClassify/delete", "vehicle_maintenance_classify_delete"},
    {"/api/v1/VehicleMaintenanceItem/delete", "vehicle_maintenance_item_delete"},
    {"/api/v1/VehicleModel/delete", "vehicle_model_delete"},
    {"/api/v1/VehiclePartsClassify/delete", "vehicle_parts_classify_delete"},
    {"/api/v1/VehicleParts/delete", "vehicle_parts_delete"},
};

// A u8 literal is char8_t in C++20 and does not convert to std::string by itself. The bytes are
// copied unchanged up to the terminating zero, so the text stays UTF-8.
std::string FleetText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The refusal is a normal JSON reply, never an empty string, because an empty answer would tell
// the caller that the path is not the fleet's.
std::string RightRefused()
{
    CAPPParamItem reply;
    reply.AddChild("code", "403");
    reply.AddChild("msg", FleetText(kFleetRightRefusal));
    return reply.ToJson();
}

} // namespace

// The handlers are asked in turn and the first non-empty answer wins. A handler's own refusal,
// such as an unknown id, is non-empty too and ends the search.
std::string FleetAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    // This has to run before any handler, since they may change the store as they answer. With
    // "fleet_accident_delete" withheld, "/api/deleteAccident" returns 403 here and
    // FleetAccidentAnswer is not reached; with the right held, the loop falls through.
    for (const auto& [guarded, right] : kFleetGuards)
        if (path == guarded && service.RightWithheld(right))
            return RightRefused();
    if (std::string dispatch = FleetDispatchChainAnswer(service, path, params); !dispatch.empty())
        return dispatch;
    // The accidents are on the record store, after the rights above.
    if (std::string accident = FleetAccidentAnswer(service, path, params); !accident.empty())
        return accident;
    // FleetDispatchHeld is handed over by address, so the choice of it is made here.
    if (std::string claim = FleetClaimChainAnswer(service, path, params, &FleetDispatchHeld); !claim.empty())
        return claim;
    if (std::string expense = FleetExpenseChainAnswer(service, path, params); !expense.empty())
        return expense;
    if (std::string violation = FleetViolationChainAnswer(service, path, params); !violation.empty())
        return violation;
    // From here on the handlers get the record store without the service, so a right must already
    // have been checked above.
    if (std::string record = FleetClaimAnswer(service.RecordStore(), path, params); !record.empty())
        return record;
    // The last answer goes back untested: when it is empty, so is the result.
    return FleetMaintenanceAnswer(service.RecordStore(), path, params);
}
