#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"

#include "Tavo/framework/dialog/Commands.h"

#include <iterator>
#include <string_view>

namespace
{

const FleetMasterBarField kNumberNameBar[] = {{"number", "edit"}, {"name", "edit"}};
const FleetMasterBarField kFaultCodeBar[] = {{"fault_code", "edit"}};
const FleetMasterBarField kMasterItemBar[] = {{"number", "edit"}, {"name", "edit"}, {"classify_name", "combo"}};

// 查看 is one fifth wider than the others, all measured by "回单".
const FleetListButton kBrandButtons[] = {
    {kCmdNew, "新建", "vehicle_brand_insert", nullptr, 0, "回单", false},
    {kCmdView, "查看", "vehicle_brand_query", nullptr, 0, "回单", true},
    {kCmdDelete, "删除", "vehicle_brand_delete", nullptr, 0, "回单", false},
};
const FleetListButton kFaultCodeButtons[] = {
    {kCmdNew, "新建", "vehicle_fault_code_insert", nullptr, 0, "回单", false},
    {kCmdView, "查看", "vehicle_fault_code_query", nullptr, 0, "回单", true},
    {kCmdDelete, "删除", "vehicle_fault_code_delete", nullptr, 0, "回单", false},
};
const FleetListButton kClassifyButtons[] = {
    {kCmdNew, "新建", "vehicle_maintenance_classify_insert", nullptr, 0, "回单", false},
    {kCmdDelete, "删除", "vehicle_maintenance_classify_delete", nullptr, 0, "回单", false},
};
const FleetListButton kMasterItemButtons[] = {
    {kCmdNew, "新建", "vehicle_maintenance_item_insert", nullptr, 0, "回单", false},
    {kCmdInvalidateEntry, "作废", "vehicle_maintenance_item_invalid", nullptr, 0, "回单", false},
    {kCmdDelete, "删除", "vehicle_maintenance_item_delete", nullptr, 0, "回单", false},
};

const FleetMasterBarField kPartsBar[] = {
    {"number", "edit"}, {"name", "edit"}, {"origin", "combo"}, {"classify_name", "combo"}};
// The models' 查看 does nothing on the service's pages, so it is not offered.
const FleetListButton kModelButtons[] = {
    {kCmdNew, "新建", "vehicle_model_insert", nullptr, 0, "回单", false},
    {kCmdDelete, "删除", "vehicle_model_delete", nullptr, 0, "回单", false},
};
const FleetListButton kPartsClassifyButtons[] = {
    {kCmdNew, "新建", "vehicle_parts_classify_insert", nullptr, 0, "回单", false},
    {kCmdDelete, "删除", "vehicle_parts_classify_delete", nullptr, 0, "回单", false},
};
const FleetListButton kPartsButtons[] = {
    {kCmdNew, "新建", "vehicle_parts_insert", nullptr, 0, "回单", false},
    {kCmdDisable, "停用", "vehicle_parts_disable", nullptr, 0, "回单", true},
    {kCmdEnable, "启用", "vehicle_parts_enable", nullptr, 0, "回单", true},
    {kCmdInvalidateEntry, "作废", "vehicle_parts_invalid", nullptr, 0, "回单", false},
    {kCmdDelete, "删除", "vehicle_parts_delete", nullptr, 0, "回单", false},
};
const FleetMasterEditorField kModelFields[] = {
    {"brand_name", "combo", 0, 0}, {"number", "edit", 1, 0}, {"name", "edit", 2, 0}};
const FleetMasterEditorField kPartsFields[] = {
    {"number", "edit", 0, 0},         {"name", "edit", 0, 1},          {"origin", "edit", 1, 0},
    {"purchase_price", "edit", 1, 1}, {"sale_price", "edit", 2, 0},    {"wholesale_price", "edit", 2, 1},
    {"classify_name", "combo", 3, 0}, {"location", "edit", 3, 1},      {"max_inventory", "edit", 4, 0},
    {"min_inventory", "edit", 4, 1},  {"weight", "edit", 5, 0},        {"unit", "edit", 5, 1},
};

const FleetMasterEditorField kNumberNameFields[] = {{"number", "edit", 0, 0}, {"name", "edit", 1, 0}};
const FleetMasterEditorField kFaultCodeFields[] = {{"fault_code", "edit", 0, 0}, {"fault_descr", "edit", 1, 0, true}};
const FleetMasterEditorField kMasterItemFields[] = {
    {"number", "edit", 0, 0},         {"name", "edit", 0, 1},     {"classify_name", "combo", 1, 0},
    {"man_hour", "edit", 1, 1},       {"insurance_hour", "edit", 2, 0}, {"kpi_hour", "edit", 2, 1},
};

const FleetMasterFamily kFamilies[] = {
    {"CRZFleetVehicleBrandMgSubDlg", "CRZFleetVehicleBrandDlg", "VEHICLE_BRAND",
     "fleet_vehicle_brand_mg_table", "ui_table_vehicle_brand", "/fleet/vehicle_brand_mg", "VehicleBrand", false,
     false, "vehicle_brand", kNumberNameBar, std::size(kNumberNameBar), "车辆品牌:", kBrandButtons,
     std::size(kBrandButtons), "车辆品牌", 320, 400, kNumberNameFields, std::size(kNumberNameFields), false},
    {"CRZFleetVehicleFaultCodeMgSubDlg", "CRZFleetVehicleFaultCodeDlg",
     "VEHICLE_FAULT_CODE", "fleet_vehicle_fault_code_mg_table", "ui_table_vehicle_fault_code",
     "/fleet/vehicle_fault_code_mg", "VehicleFaultCode", false, false, "vehicle_fault_code", kFaultCodeBar,
     std::size(kFaultCodeBar), "故障代码:", kFaultCodeButtons, std::size(kFaultCodeButtons), "车辆故障代码",
     480, 400, kFaultCodeFields, std::size(kFaultCodeFields), false},
    {"CRZFleetVehicleMaintenanceClassifyMgSubDlg", "CRZFleetVehicleMaintenanceClassifyDlg",
     "VEHICLE_MAINTENANCE_CLASSIFY",
     "fleet_vehicle_maintenance_classify_mg_table", "ui_table_vehicle_maintenance_classify",
     "/fleet/vehicle_maintenance_classify_mg", "VehicleMaintenanceClassify", false, false,
     "vehicle_maintenance_classify", kNumberNameBar, std::size(kNumberNameBar), "维修分类:", kClassifyButtons,
     std::size(kClassifyButtons), "维修类型", 320, 340, kNumberNameFields, std::size(kNumberNameFields), false},
    {"CRZFleetVehicleMaintenanceItemMgSubDlg", "CRZFleetVehicleMaintenanceItemDlg", "VEHICLE_MAINTENANCE_ITEM",
     "fleet_vehicle_maintenance_item_mg_table",
     "ui_table_vehicle_maintenance_item", "/fleet/vehicle_maintenance_item_mg", "VehicleMaintenanceItem", true, true,
     "vehicle_maintenance_item", kMasterItemBar, std::size(kMasterItemBar), "维修项目:", kMasterItemButtons, std::size(kMasterItemButtons),
     "维修项目", 500, 400, kMasterItemFields, std::size(kMasterItemFields), true, "classify_name", "classify_id",
     FleetMasterLookup::MaintenanceClassify},
    {"CRZFleetVehicleModelMgSubDlg", "CRZFleetVehicleModelDlg", "VEHICLE_MODEL",
     "fleet_vehicle_model_mg_table", "ui_table_vehicle_model", "/fleet/vehicle_model_mg", "VehicleModel", false, false,
     "vehicle_model", kNumberNameBar, std::size(kNumberNameBar), "车辆型号:", kModelButtons, std::size(kModelButtons),
     "车辆型号", 320, 400, kModelFields, std::size(kModelFields), false, "brand_name", "brand_id",
     FleetMasterLookup::VehicleBrand, true},
    {"CRZFleetVehiclePartsClassifyMgSubDlg", "CRZFleetVehiclePartsClassifyDlg",
     "VEHICLE_PARTS_CLASSIFY", "fleet_vehicle_parts_classify_mg_table", "ui_table_vehicle_parts_classify",
     "/fleet/vehicle_parts_classify_mg", "VehiclePartsClassify", false, false, "vehicle_parts_classify",
     kNumberNameBar, std::size(kNumberNameBar), "配件分类:", kPartsClassifyButtons, std::size(kPartsClassifyButtons),
     "配件分类", 320, 340, kNumberNameFields, std::size(kNumberNameFields), false},
    {"CRZFleetVehiclePartsMgSubDlg", "CRZFleetVehiclePartsDlg", "VEHICLE_PARTS",
     "fleet_vehicle_parts_mg_table", "ui_table_vehicle_parts", "/fleet/vehicle_parts_mg", "VehicleParts", true, true,
     "vehicle_parts", kPartsBar, std::size(kPartsBar), "配件列表:", kPartsButtons, std::size(kPartsButtons),
     "维修材料", 700, 600, kPartsFields, std::size(kPartsFields), true, "classify_name", "classify_id",
     FleetMasterLookup::PartsClassify, false, "is_disabled"},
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
