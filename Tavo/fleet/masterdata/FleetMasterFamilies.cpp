#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/fleet/masterdata/FleetMasterMgSubDlg.h"
#include "Tavo/framework/dialog/ApiSlots.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace
{

const QueryFieldDef kNumberNameBar[] = {{.name = "number"}, {.name = "name"}};
const QueryFieldDef kFaultCodeBar[] = {{.name = "fault_code"}};
const QueryFieldDef kMasterItemBar[] = {
    {.name = "number"}, {.name = "name"}, {.name = "classify_name", .kind = "combo"}};

// 查看 is one fifth wider than the others, all measured by "回单".
const ToolButtonDef kBrandButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_brand_insert", .sizedBy = "回单"},
    {.id = kCmdView, .caption = "查看", .right = "vehicle_brand_query", .sizedBy = "回单", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_brand_delete", .sizedBy = "回单"},
};
const ToolButtonDef kFaultCodeButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_fault_code_insert", .sizedBy = "回单"},
    {.id = kCmdView,
     .caption = "查看",
     .right = "vehicle_fault_code_query",
     .sizedBy = "回单",
     .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_fault_code_delete", .sizedBy = "回单"},
};
const ToolButtonDef kClassifyButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_maintenance_classify_insert", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_maintenance_classify_delete", .sizedBy = "回单"},
};
const ToolButtonDef kMasterItemButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_maintenance_item_insert", .sizedBy = "回单"},
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "vehicle_maintenance_item_invalid",
     .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_maintenance_item_delete", .sizedBy = "回单"},
};

const QueryFieldDef kPartsBar[] = {{.name = "number"},
                                   {.name = "name"},
                                   {.name = "origin", .kind = "combo"},
                                   {.name = "classify_name", .kind = "combo"}};
// The models' 查看 does nothing on the service's pages, so it is not offered.
const ToolButtonDef kModelButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_model_insert", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_model_delete", .sizedBy = "回单"},
};
const ToolButtonDef kPartsClassifyButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_parts_classify_insert", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_parts_classify_delete", .sizedBy = "回单"},
};
const ToolButtonDef kPartsButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_parts_insert", .sizedBy = "回单"},
    {.id = kCmdDisable,
     .caption = "停用",
     .right = "vehicle_parts_disable",
     .enable = ToolEnable::WhenField,
     .field = "is_disabled",
     .value = "0",
     .sizedBy = "回单",
     .padded = true},
    {.id = kCmdEnable,
     .caption = "启用",
     .right = "vehicle_parts_enable",
     .enable = ToolEnable::WhenField,
     .field = "is_disabled",
     .value = "1",
     .sizedBy = "回单",
     .padded = true},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "vehicle_parts_invalid", .sizedBy = "回单"},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_parts_delete", .sizedBy = "回单"},
};
const FormField kModelFields[] = {{.name = "brand_name", .kind = "combo"},
                                  {.name = "number", .at = {.row = 1}},
                                  {.name = "name", .at = {.row = 2}}};
const FormField kPartsFields[] = {
    {.name = "number"},
    {.name = "name", .at = {.column = 1}},
    {.name = "origin", .at = {.row = 1}},
    {.name = "purchase_price", .at = {.row = 1, .column = 1}},
    {.name = "sale_price", .at = {.row = 2}},
    {.name = "wholesale_price", .at = {.row = 2, .column = 1}},
    {.name = "classify_name", .kind = "combo", .at = {.row = 3}},
    {.name = "location", .at = {.row = 3, .column = 1}},
    {.name = "max_inventory", .at = {.row = 4}},
    {.name = "min_inventory", .at = {.row = 4, .column = 1}},
    {.name = "weight", .at = {.row = 5}},
    {.name = "unit", .at = {.row = 5, .column = 1}},
};

const FormField kNumberNameFields[] = {{.name = "number"}, {.name = "name", .at = {.row = 1}}};
const FormField kFaultCodeFields[] = {{.name = "fault_code"}, {.name = "fault_descr", .at = {.row = 1}}};
const FormField kMasterItemFields[] = {
    {.name = "number"},
    {.name = "name", .at = {.column = 1}},
    {.name = "classify_name", .kind = "combo", .at = {.row = 1}},
    {.name = "man_hour", .at = {.row = 1, .column = 1}},
    {.name = "insurance_hour", .at = {.row = 2}},
    {.name = "kpi_hour", .at = {.row = 2, .column = 1}},
};

const FleetMasterFamily kFamilies[] = {
    {"CRZFleetVehicleBrandMgSubDlg", "CRZFleetVehicleBrandDlg", "VEHICLE_BRAND",
     "fleet_vehicle_brand_mg_table", "ui_table_vehicle_brand", "/fleet/vehicle_brand_mg", "VehicleBrand",
     false, false, "vehicle_brand", kNumberNameBar, "车辆品牌:", kBrandButtons, "车辆品牌", 320, 400,
     kNumberNameFields, std::size(kNumberNameFields), false},
    {"CRZFleetVehicleFaultCodeMgSubDlg",
     "CRZFleetVehicleFaultCodeDlg",
     "VEHICLE_FAULT_CODE",
     "fleet_vehicle_fault_code_mg_table",
     "ui_table_vehicle_fault_code",
     "/fleet/vehicle_fault_code_mg",
     "VehicleFaultCode",
     false,
     false,
     "vehicle_fault_code",
     kFaultCodeBar,
     "故障代码:",
     kFaultCodeButtons,
     "车辆故障代码",
     480,
     400,
     kFaultCodeFields,
     std::size(kFaultCodeFields),
     false,
     nullptr,
     nullptr,
     FleetMasterLookup::None,
     false,
     nullptr,
     "fault_descr"},
    {"CRZFleetVehicleMaintenanceClassifyMgSubDlg", "CRZFleetVehicleMaintenanceClassifyDlg",
     "VEHICLE_MAINTENANCE_CLASSIFY", "fleet_vehicle_maintenance_classify_mg_table",
     "ui_table_vehicle_maintenance_classify", "/fleet/vehicle_maintenance_classify_mg",
     "VehicleMaintenanceClassify", false, false, "vehicle_maintenance_classify", kNumberNameBar, "维修分类:",
     kClassifyButtons, "维修类型", 320, 340, kNumberNameFields, std::size(kNumberNameFields), false},
    {"CRZFleetVehicleMaintenanceItemMgSubDlg",
     "CRZFleetVehicleMaintenanceItemDlg",
     "VEHICLE_MAINTENANCE_ITEM",
     "fleet_vehicle_maintenance_item_mg_table",
     "ui_table_vehicle_maintenance_item",
     "/fleet/vehicle_maintenance_item_mg",
     "VehicleMaintenanceItem",
     true,
     true,
     "vehicle_maintenance_item",
     kMasterItemBar,
     "维修项目:",
     kMasterItemButtons,
     "维修项目",
     500,
     400,
     kMasterItemFields,
     std::size(kMasterItemFields),
     true,
     "classify_name",
     "classify_id",
     FleetMasterLookup::MaintenanceClassify},
    {"CRZFleetVehicleModelMgSubDlg",
     "CRZFleetVehicleModelDlg",
     "VEHICLE_MODEL",
     "fleet_vehicle_model_mg_table",
     "ui_table_vehicle_model",
     "/fleet/vehicle_model_mg",
     "VehicleModel",
     false,
     false,
     "vehicle_model",
     kNumberNameBar,
     "车辆型号:",
     kModelButtons,
     "车辆型号",
     320,
     400,
     kModelFields,
     std::size(kModelFields),
     false,
     "brand_name",
     "brand_id",
     FleetMasterLookup::VehicleBrand,
     true},
    {"CRZFleetVehiclePartsClassifyMgSubDlg", "CRZFleetVehiclePartsClassifyDlg", "VEHICLE_PARTS_CLASSIFY",
     "fleet_vehicle_parts_classify_mg_table", "ui_table_vehicle_parts_classify",
     "/fleet/vehicle_parts_classify_mg", "VehiclePartsClassify", false, false, "vehicle_parts_classify",
     kNumberNameBar, "配件分类:", kPartsClassifyButtons, "配件分类", 320, 340, kNumberNameFields,
     std::size(kNumberNameFields), false},
    {"CRZFleetVehiclePartsMgSubDlg",
     "CRZFleetVehiclePartsDlg",
     "VEHICLE_PARTS",
     "fleet_vehicle_parts_mg_table",
     "ui_table_vehicle_parts",
     "/fleet/vehicle_parts_mg",
     "VehicleParts",
     true,
     true,
     "vehicle_parts",
     kPartsBar,
     "配件列表:",
     kPartsButtons,
     "维修材料",
     700,
     600,
     kPartsFields,
     std::size(kPartsFields),
     true,
     "classify_name",
     "classify_id",
     FleetMasterLookup::PartsClassify,
     false,
     "is_disabled"},
};

} // namespace

const FleetMasterFamily* FleetMasterFamilies(std::size_t& count)
{
    count = std::size(kFamilies);
    return kFamilies;
}

const FleetMasterFamily* FindFleetMasterFamily(const char* className)
{
    const std::string_view name = className != nullptr ? className : "";
    for (const FleetMasterFamily& family : kFamilies)
        if (name == family.listClass || name == family.editorClass)
            return &family;
    return nullptr;
}

namespace
{

// A family's page: its paths are the entity's verbs, kept here for the def to point at.
struct MasterPage {
    std::array<std::string, 5> paths;
    std::array<ApiPathDef, 5> slots;
    ListPageDef def;
};

void FillMasterPage(const FleetMasterFamily& family, MasterPage& page)
{
    const std::string base = std::string("/api/v1/") + family.entity + "/";
    std::size_t count = 0;
    const auto add = [&](int slot, const char* verb) {
        page.paths[count] = base + verb;
        page.slots[count] = {slot, page.paths[count].c_str()};
        ++count;
    };
    add(kPathMainQuery, "query");
    add(kPathDelete, "delete");
    if (family.withInvalidate)
        add(kPathInvalidate, "invalid");
    if (family.stateField != nullptr) {
        add(kPathEnableUsed, "enable");
        add(kPathDisable, "disable");
    }
    page.def = FleetMasterListForm({
        .table = family.table,
        .mainList = family.listName,
        .uiTable = family.uiTable,
        .caption = family.caption,
        .stateField = family.stateField,
        .profileSection = family.pagePath,
        .paths = std::span<const ApiPathDef>(page.slots.data(), count),
        .events = std::span<const char* const>(&family.event, 1),
        .tools = family.tools,
        .queryFields = family.bar,
        .deleteInvalidOnly = family.deleteInvalidOnly,
    });
}

} // namespace

const ListPageDef& FleetMasterPageDef(const FleetMasterFamily& family)
{
    static std::array<MasterPage, std::size(kFamilies)> pages;
    static const bool filled = [] {
        for (std::size_t n = 0; n < std::size(kFamilies); ++n)
            FillMasterPage(kFamilies[n], pages[n]);
        return true;
    }();
    (void)filled;
    return pages[static_cast<std::size_t>(&family - kFamilies)].def;
}

// The families' tabs in the tab area and their tiles in the menu: each tab hosts its family's list.
template <>
const PageRegistration kPageRegistration<CFleetMasterMgSubDlg>{[] {
    static constexpr PageEntry kRows[] = {
        {.id = 313,
         .keys = "fuel_list_mg",
         .title = "品牌维护",
         .className = "CRZFleetVehicleBrandMgSubDlg",
         .tile = {.icon = 352, .iconColor = kPaletteGoldenrodTile, .keys = "vehicle_brand_mg"}},
        {.id = 314,
         .keys = "fuel_list_mg",
         .title = "型号维护",
         .className = "CRZFleetVehicleModelMgSubDlg",
         .tile = {.icon = 355, .iconColor = kPaletteDodgerBlue2Tile, .keys = "vehicle_model_mg"}},
        {.id = 315,
         .keys = "fuel_list_mg",
         .title = "故障代码维护",
         .width = 130,
         .className = "CRZFleetVehicleFaultCodeMgSubDlg",
         .tile = {.icon = 353, .iconColor = kPaletteLightSalmonTile, .keys = "vehicle_fault_code_mg"}},
        {.id = 316,
         .keys = "vehicle_parts_mg",
         .title = "配件管理",
         .className = "CRZFleetVehiclePartsMgSubDlg",
         .tile = {.icon = 351, .iconColor = kPaletteDodgerBlue2Tile}},
        {.id = 317,
         .keys = "vehicle_maintenance_classify_mg",
         .title = "维修分类",
         .className = "CRZFleetVehicleMaintenanceClassifyMgSubDlg",
         .tile = {.icon = 419, .iconColor = kPaletteLightSalmonTile}},
        {.id = 318,
         .keys = "vehicle_maintenance_item_mg",
         .title = "维修项目",
         .className = "CRZFleetVehicleMaintenanceItemMgSubDlg",
         .tile = {.icon = 420, .iconColor = kPaletteLightSalmonTile}},
        {.id = 323,
         .keys = "vehicle_parts_classify_mg",
         .title = "配件类型",
         .className = "CRZFleetVehiclePartsClassifyMgSubDlg",
         .tile = {.icon = 354, .iconColor = kPaletteLightSalmonTile, .caption = "配件分类"}}};
    for (const PageEntry& row : kRows) {
        const FleetMasterFamily* family = FindFleetMasterFamily(row.className);
        RegisterPage(row, [family](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
            return std::make_unique<CFleetMasterMgSubDlg>(*family, args.owner);
        });
    }
}};
