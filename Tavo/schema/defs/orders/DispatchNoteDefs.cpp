#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Board notes of dispatch orders and driver certifications, with their column sets.

namespace
{

// clang-format off
// level is numeric with a constant lookup: the numeric rule turns 0x202 and length 1 into 0x212
// and 12. Its column set serves the note lists of every kind of order.
constexpr auto kDispatchNoteColumns = JoinColumns({
    {"level", "等级", "int", 1, 60, kFmtCoded | kFmtReadOnly, "level"},
    {"remark", "内容", "string", 255, 500},
}, kMadeByAndWhenColumns);

// drv_type is 8 wide as the service's layouts have it.
const ColumnSpec kDriverCertifyColumns[] = {
    {"drv_name", "司机姓名", "string", 32, 80},
    {"drv_mobile", "司机手机", "string", 32, 120},
    {"drv_type", "会员身份", "string", 4, 8, kFmtCoded, "drv_type"},
    {"is_auth", "验证", "bool", 0, 50},
    {"pic_count", "照片", "int", 12, 50, kFmtNumeric},
    {"drv_qca_no", "从业资格证号", "string", 32, 120},
    {"veh_number", "车牌", "string", 16, 80},
    {"veh_color", "车牌颜色", "string", 8, 80, kFmtCoded, "veh_color"},
    {"veh_type", "车型", "string", 8, 80, kFmtCoded, "veh_type"},
    {"veh_size", "车长", "string", 8, 80, kFmtCoded, "veh_size"},
    {"veh_bn", "经营许可证号", "string", 32, 120},
    {"created_time", "创建时间", "datetime", 0, 120},
};
// clang-format on

const UIStep kDispatchNoteSteps[] = {AllOf("DISPATCH_NOTE")};

} // namespace

const TableSpec kDispatchNoteTable = {"DISPATCH_NOTE", "", "派车单看板信息",
                                      "table",         "", kDispatchNoteColumns};
const TableSpec kDriverCertifyTable = {"DRIVER_CERTIFY",     "driver_certify_mg", "司机认证信息", "table", "",
                                       kDriverCertifyColumns};
const UITableRecipe kDispatchNoteUITable = {
    "ui_table_dispatch_note", "", "派车单看板信息", "ui_table", "dispatch_note", kDispatchNoteSteps};
const UITableRecipe kDriverCertifyUITable = {
    "ui_table_driver_certify", "DRIVER_CERTIFY", "司机认证信息", "ui_table",
    "driver_certify_mg",       kAllOfItsTable};
