#include "Tavo/fleet/violations/FleetViolationDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"

namespace
{

const IncidentField kViolationFields[] = {
    {"notice_number", "edit", 10, IncidentCell::Left},
    {"violation_time", "datetime", 10, IncidentCell::Right, kIncidentNow},
    {"violation_address", "edit", 44, IncidentCell::Full},
    {"violation_code", "edit", 78, IncidentCell::Left},
    {"grade", "combo", 78, IncidentCell::Right, kIncidentPickOnly},
    {"driver_name", "combo", 112, IncidentCell::Left},
    {"vehicle_number", "edit", 112, IncidentCell::Right},
    {"violation_behavior", "edit", 152, IncidentCell::Full, kIncidentMultiLine},
    {"points", "edit", 226, IncidentCell::Left},
    {"fine", "edit", 226, IncidentCell::Right},
    {"violation_payment", "combo", 260, IncidentCell::Left, kIncidentPickOnly},
    {"is_processed", "combo", 260, IncidentCell::Right, kIncidentPickOnly | kIncidentYesNo},
    {"processed_fee", "edit", 294, IncidentCell::Left},
    {"is_paied", "combo", 294, IncidentCell::Right, kIncidentPickOnly | kIncidentYesNo},
    {"remark", "edit", 328, IncidentCell::Full},
    {"profit_loss", "edit", 362, IncidentCell::Left},
};

// Buttons by mode; 修改 looks the drivers up again and a picked driver fills the vehicle.
const FleetIncidentRow kViolationRow = {
    "违章信息", CFleetViolationDlg::kTable, "ui_table_violation", "vl", "违章信息表",
    "/api/queryViolation", "/api/insertViolation", "/api/updateViolation", "/api/invalidViolation",
    680, 80, 90, kViolationFields, true, true,
};

} // namespace

CFleetViolationDlg::CFleetViolationDlg(CWnd* pParentWnd) : CFleetIncidentDlg(pParentWnd, kViolationRow) {}

std::unique_ptr<CMyDialog> CFleetViolationDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return Opened(std::make_unique<CFleetViolationDlg>(args.owner), args);
}
