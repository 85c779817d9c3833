/*
 * Runs the registration steps that fill the table container, then lays the session's fee captions
 * over the result. A step either calls a member function that defines a table or names an entry of
 * the inline layout list, which is turned into a UI table recipe. The distribution write-off table
 * takes two visits: it is registered at its own step and topped up once the table it copies from
 * exists. The captions come last because they can only be set on columns already registered.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableData.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <array>
#include <string_view>

namespace
{

// The layouts that the initialiser builds itself, each from the captioned columns of its
// source tables, in the order given.
struct InlineUITable {
    const char* name;
    const char* table;
    const char* caption;
    const char* kind;
    const char* privilegeCode;
    // An entry with one source leaves the second element null, and BuildInlineUITable reads that
    // null as "no second step".
    std::array<const char*, 2> sources;
};

// clang-format off
const InlineUITable kInlineUITables[] = {
    {"ui_dest_station_address", "RZ_DEST_STATION_ADDRESS", "收货地址信息", "", "", {"RZ_DEST_STATION_ADDRESS"}},
    {"ui_table_rz_dest_station_name", "RZ_DEST_STATION_NAME", "站点名称", "", "", {"RZ_DEST_STATION_NAME"}},
    {"ui_equipment", "", "设备管理", "", "", {"EQUIPMENT"}},
    {"ui_fleet", "", "车队管理", "", "", {"FLEET"}},
    {"ui_s_order_r_eq", "", "运单设备", "", "", {"RZ_SHIPPING_ORDER_R_EQUIPMENT", "EQUIPMENT"}},
    {"ui_rz_line", "", "线路管理", "", "", {"RZ_LINE"}},
    {"ui_cleanup", "", "清空操作", "", "", {"RZ_CLEANUP"}},
    {"ui_table_rz_dispatch", "", "派车单信息", "", "", {"RZ_DISPATCH"}},
    {"ui_table_rz_city", "", "城市信息", "", "", {"RZ_CITY"}},
    {"ui_table_line", "", "线路信息", "", "", {"LINE"}},
    {"ui_table_rz_oil_link", "", "油价联动信息表", "", "", {"RZ_OIL_LINK"}},
    {"ui_table_rz_project", "", "项目信息表", "", "", {"RZ_PROJECT"}},
    {"ui_table_project_relate_user", "", "项目人员信息表", "", "", {"RZ_PROJECT_RELATE_USER"}},
    {"ui_table_project_relate_supplier", "", "项目服务商信息表", "", "", {"RZ_PROJECT_RELATE_SUPPLIER"}},
    {"ui_table_wms_warehouse_relate_user", "", "仓库人员信息表", "", "", {"WMS_WAREHOUSE_RELATE_USER"}},
    {"ui_table_wms_e_order", "WMS_E_ORDER", "订单", "ui_table", "wms_e_order_mg", {"WMS_E_ORDER", "WMS_E_ORDER_GOODS_LIST"}},
    {"ui_table_wms_e_order_goods_list", "WMS_E_ORDER_GOODS_LIST", "订单货物列表", "", "", {"WMS_E_ORDER_GOODS_LIST"}},
    {"ui_table_wms_wave", "WMS_WAVE", "波次信息表", "", "", {"WMS_WAVE"}},
    {"ui_table_rz_location_device", "", "定位设备", "ui_table", "location_device_mg", {"RZ_LOCATION_DEVICE"}},
    {"ui_table_rz_remark_history", "", "备注信息", "", "", {"RZ_REMARK_HISTORY"}},
    {"ui_table_hand_over", "RZ_HAND_OVER", "交账信息表", "ui_table", "rz_hand_over_mg", {"RZ_HAND_OVER"}},
    {"ui_table_rz_account_set", "RZ_ACCOUNT_SET", "账套信息", "ui_table", "rz_finance_account_set_mg", {"RZ_ACCOUNT_SET"}},
    {"ui_table_rz_quotation", "RZ_QUOTATION", "客户报价表", "ui_table", "quotation_mg", {"RZ_QUOTATION"}},
    {"ui_table_rz_quotation_range", "RZ_QUOTATION_RANGE", "客户报价区间表", "", "", {"RZ_QUOTATION_RANGE"}},
    {"ui_table_rz_carrier_quotation", "", "承运商报价表", "ui_table", "quotation_mg", {"RZ_CARRIER_QUOTATION"}},
};
// clang-format on

const TableSpec kDistributionFinance = {"RZ_DISTRIBUTION_FINANCE", "", "分流费核销"};

} // namespace

void CTableContainer::LoadDefinitions()
{
    for (const RegistrationStep& step : RegistrationOrder())
        RunRegistrationStep(step);
    ApplyFeeNames();
}

void CTableContainer::RunRegistrationStep(const RegistrationStep& step)
{
    // A member function wins over the kind; a step with neither a function nor kInline does
    // nothing.
    if (step.define != nullptr)
        (this->*step.define)();
    else if (step.kind == RegistrationStep::Kind::kInline)
        BuildInlineUITable(step.registers);
    // The distribution write-off table copies the local fee template, which only exists once
    // the local block is registered.
    if (step.define == &CTableContainer::DefineDistributionFee)
        FillDistributionFinance();
}

// The name must not be null, since a string_view is built from it. A name that is not in the list
// builds nothing and reports nothing.
void CTableContainer::BuildInlineUITable(const char* uiName)
{
    for (const InlineUITable& def : kInlineUITables) {
        if (std::string_view(def.name) != std::string_view(uiName))
            continue;
        // Run as a recipe like every other layout: all captioned columns of each source.
        const UIStep steps[] = {AllOf(def.sources[0]), AllOf(def.sources[1])};
        // The span is cut to one step for a single source, so the step made from the null name is
        // not handed on.
        BuildUITable({def.name, def.table, def.caption, def.kind, def.privilegeCode,
                      std::span(steps, def.sources[1] != nullptr ? 2 : 1)});
        return;
    }
}

// The copy made here cannot supply columns of a fee table that is registered later;
// FillDistributionFinance repeats it at that point.
void CTableContainer::DefineDistributionFinance()
{
    CLockGuard guard(m_lock);
    CopyMissingColumns(RegisterTable(kDistributionFinance), "RZ_DISTRIBUTION_FEE");
}

void CTableContainer::FillDistributionFinance()
{
    CLockGuard guard(m_lock);
    if (CControlItem* table = FindTable("RZ_DISTRIBUTION_FINANCE"))
        CopyMissingColumns(table, "RZ_DISTRIBUTION_FEE");
}

// Without a session the captions from the definitions stay. The same holds for a table or column
// that is not registered and for an empty description.
void CTableContainer::ApplyFeeNames()
{
    if (m_pSession == nullptr)
        return;
    for (const auto& [tableName, feeItems] : m_pSession->GetOrderFeeItemMap()) {
        CControlItem* table = FindTable(tableName);
        if (table == nullptr || feeItems == nullptr)
            continue;
        for (const auto& feeItem : feeItems->children) {
            auto rename = [&](const CString& columnName, const char* descrField) {
                CControlItem* column = table->FindItem(columnName);
                CString descr(GetParamValue(feeItem.get(), descrField));
                if (column == nullptr || descr.IsEmpty())
                    return;
                // Descriptions arrive in UTF-8 while captions are held in GBK, so the text is
                // converted before it is stored.
                Utf8ToGbk(descr);
                column->displayname = descr;
            };
            CString feeName(GetParamValue(feeItem.get(), "fee_name"));
            if (feeName.IsEmpty())
                continue;
            // The fee's own column is renamed before the suffix is cut, because it is looked up
            // under the full name.
            rename(feeName, "fee_descr");
            // Only the first "_fee" counts, and only when it ends the name.
            const int feePos = feeName.Find("_fee");
            // For "pickup_fee" the suffix sits at 6, which is 10 - 4, so the price column is
            // "pickup_rate" and the quantity column "pickup_count". The test for a negative
            // position matters: a three-letter name without the suffix gives -1 on both sides of
            // the comparison.
            if (feePos >= 0 && feePos == feeName.GetLength() - 4)
                feeName = feeName.Left(feePos);
            if (GetParamValue(feeItem.get(), "has_price") == "1")
                rename(feeName + "_rate", "fee_price_descr");
            if (GetParamValue(feeItem.get(), "has_quantity") == "1")
                rename(feeName + "_count", "fee_quantity_descr");
        }
    }
}
