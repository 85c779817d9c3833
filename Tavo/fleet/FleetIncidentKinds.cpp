#include "Tavo/fleet/FleetIncidentKinds.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/FleetIncidentDlg.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"

#include <iterator>

namespace
{

// The query bar both lists share: the driver, and the vehicle by its plate.
const QueryFieldDef kIncidentBar[] = {
    {.name = "driver_name", .caption = "司机:", .kind = "combo", .halfCaption = true},
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .halfCaption = true,
     .lookupKey = "vehicle_number",
     .lookupShown = "vehicle_number"},
};

// ---- 事故: accidents ----

const IncidentFormRow kAccidentRows[] = {
    {20, {{.name = "accident_time", .kind = "datetime"}}, true},
    {54, {{.name = "accident_address", .span = 2}}},
    {88, {{.name = "driver_name", .kind = "combo"}, {.name = "vehicle_number", .at = {0, 1}}}},
    {122,
     {{.name = "responsible_person"},
      {.name = "responsible", .kind = "combo", .fmt = kFmtReadOnly, .at = {0, 1}}}},
    {156,
     {{.name = "is_insurance", .kind = "combo", .fmt = kFmtReadOnly}, {.name = "insurer", .at = {0, 1}}}},
    {190, {{.name = "assess_value"}, {.name = "actual_value", .at = {0, 1}}}},
    {224, {{.name = "report_person"}, {.name = "report_number", .at = {0, 1}}}},
    {258, {{.name = "third_1"}, {.name = "third_1_phone", .at = {0, 1}}}},
    {292, {{.name = "third_2"}, {.name = "third_2_phone", .at = {0, 1}}}},
    {326, {{.name = "remark", .span = 2}}},
};
constexpr const char* kAccidentYesNo[] = {"is_insurance"};

// Always 修改, 保存 and 退出; 修改 and a picked driver do only what every editor does.
const FleetIncidentRow kAccidentEditor = {
    "事故信息",
    "ACCIDENT",
    "ui_table_accident",
    "ac",
    "事故信息表",
    "/api/queryAccident",
    "/api/insertAccident",
    "/api/updateAccident",
    "/api/invalidAccident",
    600,
    40,
    100,
    kAccidentRows,
    kAccidentYesNo,
    "accident_time",
    false,
    false,
};

// By the base's rules over the acting rows' states.
const ToolButtonDef kAccidentTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fleet_accident_insert"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "fleet_accident_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "fleet_accident_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "fleet_accident_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "fleet_accident_unverify", .padded = true},
    {.id = kCmdDone, .caption = "完成", .right = "fleet_accident_done"},
    {.id = kCmdUndone, .caption = "取消完成", .right = "fleet_accident_undone", .padded = true},
};

const ApiPathDef kAccidentPaths[] = {
    {kPathMainQuery, "/api/queryAccident"},   {kPathInvalidate, "/api/invalidAccident"},
    {kPathDelete, "/api/deleteAccident"},     {kPathVerify, "/api/verifyAccident"},
    {kPathUnverify, "/api/unverifyAccident"}, {kPathDone, "/api/doneAccident"},
    {kPathUndone, "/api/undoneAccident"},
};

const char* const kAccidentEvents[] = {"accident"};

const ListPageDef kAccidentPage = FleetRaisedGridListForm({
    .table = "ACCIDENT",
    .mainList = "fleet_accident_mg_table",
    .uiTable = "ui_table_accident",
    .caption = "事故记录:",
    .profileSection = "/fleet/accident_mg",
    .paths = kAccidentPaths,
    .events = kAccidentEvents,
    .tools = kAccidentTools,
    .queryFields = kIncidentBar,
    .excel = {.kind = 1},
    .baseButtonRules = true,
    .dateCaption = "发生时间",
    .captionRow = {.listGap = 20},
    .toolRow = {.showSelectedCheck = true},
    .lookups = {.lineVehicles = true},
});

// The editor's save announces "accident", which refreshes the list.
const FleetIncidentListRow kAccidentList = {
    kAccidentPage, "fleet_accident_insert", "CFleetAccidentDlg", 600, true, nullptr, 0,
};

// ---- 违章: violations ----

const IncidentFormRow kViolationRows[] = {
    {10, {{.name = "notice_number"}, {.name = "violation_time", .kind = "datetime", .at = {0, 1}}}},
    {44, {{.name = "violation_address", .span = 2}}},
    {78, {{.name = "violation_code"}, {.name = "grade", .kind = "combo", .fmt = kFmtReadOnly, .at = {0, 1}}}},
    {112, {{.name = "driver_name", .kind = "combo"}, {.name = "vehicle_number", .at = {0, 1}}}},
    {152, {{.name = "violation_behavior", .span = 2, .fmt = kAlignMultiLine}}},
    {226, {{.name = "points"}, {.name = "fine", .at = {0, 1}}}},
    {260,
     {{.name = "violation_payment", .kind = "combo", .fmt = kFmtReadOnly},
      {.name = "is_processed", .kind = "combo", .fmt = kFmtReadOnly, .at = {0, 1}}}},
    {294,
     {{.name = "processed_fee"}, {.name = "is_paied", .kind = "combo", .fmt = kFmtReadOnly, .at = {0, 1}}}},
    {328, {{.name = "remark", .span = 2}}},
    {362, {{.name = "profit_loss"}}},
};
constexpr const char* kViolationYesNo[] = {"is_processed", "is_paied"};

// Buttons by mode; 修改 looks the drivers up again and a picked driver fills the vehicle.
const FleetIncidentRow kViolationEditor = {
    "违章信息",
    "VIOLATION",
    "ui_table_violation",
    "vl",
    "违章信息表",
    "/api/queryViolation",
    "/api/insertViolation",
    "/api/updateViolation",
    "/api/invalidViolation",
    680,
    80,
    90,
    kViolationRows,
    kViolationYesNo,
    "violation_time",
    true,
    true,
};

// By the base's rules over the acting rows' states.
const ToolButtonDef kViolationTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fleet_violation_insert", .sizedBy = "回单"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "fleet_violation_invalid", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "fleet_violation_delete", .sizedBy = "回单"},
    {.id = kCmdVerify, .caption = "审核", .right = "fleet_violation_verify", .sizedBy = "回单"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "fleet_violation_unverify", .sizedBy = "回单"},
};

const ApiPathDef kViolationPaths[] = {
    {kPathMainQuery, "/api/queryViolation"},   {kPathInvalidate, "/api/invalidViolation"},
    {kPathDelete, "/api/deleteViolation"},     {kPathVerify, "/api/verifyViolation"},
    {kPathUnverify, "/api/unverifyViolation"},
};

const char* const kViolationEvents[] = {"violation"};

const ListPageDef kViolationPage = FleetRaisedGridListForm({
    .table = "VIOLATION",
    .mainList = "fleet_violation_mg_table",
    .uiTable = "ui_table_violation",
    .caption = "违章记录:",
    .profileSection = "/fleet/violation_mg",
    .paths = kViolationPaths,
    .events = kViolationEvents,
    .tools = kViolationTools,
    .queryFields = kIncidentBar,
    .excel = {.kind = 1},
    .baseButtonRules = true,
    .dateCaption = "派车日期从:",
    .captionRow = {.listGap = 20},
    .toolRow = {.showSelectedCheck = true},
    .lookups = {.lineVehicles = true},
});

// The cells of a valid, unverified violation that stand out on their own background.
const OilCardCellColor kViolationCells[] = {
    {"vehicle_number", kPaletteLightSkyBlueCell}, {"points", kPaletteLightPinkCell},
    {"fine", kPalettePaleGoldenrodCell},          {"is_paied", kPalettePinkCell},
    {"is_verified", kPaletteDarkSeaGreenCell},
};

OilCardRowColors ViolationRowColors(const CRZTable& row)
{
    OilCardRowColors colors;
    colors.paintRow = true;
    if (row.GetValue("is_invalid") == "1") {
        colors.text = kPaletteGrey128Text;
        colors.background = kPaletteBackground;
    } else if (row.GetValue("is_verified") == "1") {
        colors.text = kPaletteText;
        colors.background = kPaletteGrey204Back;
    } else {
        colors.text = kPaletteText;
        colors.background = kPaletteWhiteBack;
        colors.cells = kViolationCells;
        colors.cellCount = std::size(kViolationCells);
    }
    return colors;
}

// Rows coloured by their state and the cells that matter most, on grid lines of the page's own
// blue. The editor's save announces "violation", which refreshes the row.
const FleetIncidentListRow kViolationList = {
    kViolationPage, "fleet_violation_insert", "CFleetViolationDlg",      680,
    false,          &ViolationRowColors,      kPaletteLightBlueGridLine,
};

} // namespace

const FleetIncidentRow& AccidentEditorRow()
{
    return kAccidentEditor;
}

const FleetIncidentListRow& AccidentListRow()
{
    return kAccidentList;
}

const FleetIncidentRow& ViolationEditorRow()
{
    return kViolationEditor;
}

const FleetIncidentListRow& ViolationListRow()
{
    return kViolationList;
}
