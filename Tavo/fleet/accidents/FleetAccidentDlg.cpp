/*
 * Describes the accident editor as data and leaves the work to CFleetIncidentDlg. The field table
 * gives each column its control, place and flags; kAccidentRow joins it with the captions, the
 * table and the service paths, and the constructor hands that row to the base.
 */
#include "Tavo/fleet/accidents/FleetAccidentDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"

namespace
{

// The number is shared by fields on one line, and lines lie 34 apart: 20, 54, 88 and so on to 326.
// Left and Right share a line, Wide and Full have one to themselves, so a line put in between
// means moving all those after it.
const IncidentField kAccidentFields[] = {
    {"accident_time", "datetime", 20, IncidentCell::Wide, kIncidentNow},
    {"accident_address", "edit", 54, IncidentCell::Full},
    {"driver_name", "combo", 88, IncidentCell::Left},
    {"vehicle_number", "edit", 88, IncidentCell::Right},
    {"responsible_person", "edit", 122, IncidentCell::Left},
    {"responsible", "combo", 122, IncidentCell::Right, kIncidentPickOnly},
    {"is_insurance", "combo", 156, IncidentCell::Left, kIncidentPickOnly | kIncidentYesNo},
    {"insurer", "edit", 156, IncidentCell::Right},
    {"assess_value", "edit", 190, IncidentCell::Left},
    {"actual_value", "edit", 190, IncidentCell::Right},
    {"report_person", "edit", 224, IncidentCell::Left},
    {"report_number", "edit", 224, IncidentCell::Right},
    {"third_1", "edit", 258, IncidentCell::Left},
    {"third_1_phone", "edit", 258, IncidentCell::Right},
    {"third_2", "edit", 292, IncidentCell::Left},
    {"third_2_phone", "edit", 292, IncidentCell::Right},
    {"remark", "edit", 326, IncidentCell::Full},
};

// Always 修改, 保存 and 退出; 修改 and a picked driver do only what every editor does.
const FleetIncidentRow kAccidentRow = {
    "事故信息", CFleetAccidentDlg::kTable, "ui_table_accident", "ac", "事故信息表",
    "/api/queryAccident", "/api/insertAccident", "/api/updateAccident", "/api/invalidAccident",
    600, 40, 100, kAccidentFields, false, false,
};

} // namespace

CFleetAccidentDlg::CFleetAccidentDlg(CWnd* pParentWnd) : CFleetIncidentDlg(pParentWnd, kAccidentRow) {}

std::unique_ptr<CMyDialog> CFleetAccidentDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return Opened(std::make_unique<CFleetAccidentDlg>(args.owner), args);
}
