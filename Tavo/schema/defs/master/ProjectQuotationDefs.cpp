/*
 * Defines project, oil-price and quotation tables as data, and builds one layout in code because
 * its columns follow a pattern. The oil-price layout draws on two tables: three project columns
 * come first, then the price table's own. DefineQuotationTemp starts from the quotation table's
 * columns and appends numbered price bands, taking names and captions from kBandFamilies. Column
 * runs shared with other schemas are spliced in at compile time by JoinColumns, so a change to
 * such a run changes the quotation table too.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

#include <string>

// Customer projects with their people and service providers, oil prices and the oil-price
// linkage, and customer quotations with their price bands and import template.

namespace
{

// clang-format off
// The city columns look the region tree up at level 2.
const ColumnSpec kProjectColumns[] = {
    {"customer_name", "客户名称", "string", 64, 100, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"project_name", "项目名称", "string", 64, 100},
    {"project_type", "项目类型", "string", 32, 100, kFmtCoded, "project_type"},
    {"is_disabled", "状态", "bool", 0, 60},
    {"origin_station", "始发城市", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "sname", "RZ_REGION", "level", "2"},
    {"dest_station", "目的城市", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "sname", "RZ_REGION", "level", "2"},
    {"origin_address", "始发地", "string", 64, 80},
    {"dest_address", "目的地", "string", 64, 80},
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 160},
};

// Links a person to a project by name and account, without an id column. project_name keeps the
// size of 64 it has in kProjectColumns; a smaller size here could not hold every name allowed
// there.
const ColumnSpec kProjectRelateUserColumns[] = {
    {"project_name", "项目名称", "string", 64, 250},
    {"username", "人员账号", "string", 16, 80},
    {"employee_name", "人员姓名", "string", 16, 80},
};

const ColumnSpec kProjectRelateSupplierColumns[] = {
    {"project_name", "项目名称", "string", 64, 250},
    {"supplier_name", "服务商", "string", 64, 80},
};

// price is 89 wide.
const ColumnSpec kOilPriceColumns[] = {
    {"adjust_date", "调整日期", "date", 0, 100},
    {"price", "油价", "price", 12, 89, kFmtNumeric},
};

// Every column is centred; oil_price is the text between the two operators.
const ColumnSpec kOilLinkColumns[] = {
    {"begin_value", "起始值", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"begin_op", "左操作", "string", 16, 80, kFmtCoded, "g_op_type", kAlignCenter, kAlignCenter},
    {"oil_price", "油价", "string", 16, 80, 0, nullptr, kAlignCenter, kAlignCenter},
    {"end_op", "右操作", "string", 16, 80, kFmtCoded, "g_op_type", kAlignCenter, kAlignCenter},
    {"end_value", "终止值", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"k", "系数", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
};

// Provinces filter the region tree by the country's id; cities and counties name the filter
// column and leave its value to the form.
constexpr auto kQuotationColumns = JoinColumns({
    {"customer_name", "客户名称", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"project_name", "项目名称", "string", 64, 120},
    {"business_type", "业务类型", "string", 16, 80, kFmtCoded, "q_business_type"},
    {"quotation_charge_type", "计价方式", "string", 16, 80, kFmtCoded, "quotation_charge_type"},
    {"is_step_fee", "阶梯费", "bool", 0, 80},
    {"origin_province", "起运省", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION", "pid", "100000"},
    {"origin_city", "起运市", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION", "pid"},
    {"origin_county", "起运区县", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION", "pid"},
    {"dest_province", "目的省", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION", "pid", "100000"},
    {"dest_city", "目的市", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION", "pid"},
    {"dest_county", "目的区县", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION", "pid"},
    {"consignee_name", "收货单位", "string", 64, 140},
    {"goods_nature", "货物性质", "string", 128, 80},
    {"quotation_state", "状态", "string", 16, 60, kFmtCoded, "account_state"},
    {"starting_price", "起步费", "money", 12, 80, kFmtNumeric},
    {"starting_value", "起步数量", "float", 12, 80, kFmtNumeric},
    {"unit", "单位", "string", 8, 60},
    {"value_unit", "单位", "string", 8, 60, kFmtCoded, "type"},
    {"vk", "重泡比", "float", 12, 80, kFmtNumeric},
}, kQuotationPickupDeliveryColumns, {
    {"city_delivery_fee", "市内送货费", "money", 12, 80, kFmtNumeric},
    {"town_delivery_fee", "县镇送货费", "money", 12, 80, kFmtNumeric},
    {"village_delivery_fee", "乡村送货费", "money", 12, 80, kFmtNumeric},
    {"time_limit_begin", "时效起始", "datetime", 0, 140},
    {"time_limit_end", "时效终止", "datetime", 0, 140},
}, kMadeByAndWhenColumns);

// A row reads from left to right as one band: lower value, operator, upper value, then the unit
// price for that band. The operator is coded and read-only, so the bounds and the price are what a
// user fills in.
const ColumnSpec kQuotationRangeColumns[] = {
    {"begin_range", "起始值", "float", 12, 80, kFmtNumeric},
    {"range_op_type", "到", "string", 0, 60, kFmtCoded | kFmtReadOnly, "range_op_type"},
    {"end_range", "终止值", "float", 12, 80, kFmtNumeric},
    {"price", "单价(元)", "float", 12, 80, kFmtNumeric},
};
// clang-format on

// clang-format off
constexpr auto kOilPriceSteps = JoinSteps(kColumnsOf<"RZ_PROJECT", "customer_name", "project_name",
    "project_type">, {
    AllOf("RZ_OIL_PRICE"),
});
// clang-format on

const UIStep kQuotationSteps[] = {AllOf("RZ_QUOTATION")};

// The bands of the import template: five units of twenty bands each, captioned as
// placeholders for the band's bounds.
struct BandFamily {
    // Stem of the column names; the band number follows with no separator, so "t_range" gives
    // t_range1 to t_range20.
    const char* prefix;
    // Caption of band 1, which has an upper bound only.
    const char* first;
    // Caption shared by bands 2 to 19. Those columns look alike on screen, so code must tell them
    // apart by name.
    const char* middle;
    // Caption of the top band, which has a lower bound only.
    const char* last;
};

// Row order is column order in the template: the tonne bands come first, then kilograms, cubic
// metres, litres and pieces. Prefixes must stay distinct, because nothing else separates band 1 of
// one unit from band 1 of another.
const BandFamily kBandFamilies[] = {
    {"t_range", "xxx吨以下", "xx-xx吨", "xx吨以上"},  {"kg_range", "xxx公斤以下", "xx-xx公斤", "xx公斤以上"},
    {"m3_range", "xxx方以下", "xx-xx方", "xx方以上"}, {"cm3_range", "xxx升以下", "xx-xx升", "xx升以上"},
    {"p_range", "xxx件以下", "xx-xx件", "xx件以上"},
};
// Serves both as the loop's end and as the test for the last band, so the open-ended caption moves
// along when it changes. Five families of 20 give 100 columns. Keep it at 2 or more: at 1 the
// single band would match the first-band test and the last caption would go unused.
constexpr int kBandsPerFamily = 20;

} // namespace

// This spec, the two relation tables and the oil prices all carry "o" in the second field. It
// cannot identify a table; the name in the first field does.
const TableSpec kProjectTable = {"RZ_PROJECT", "o", "项目信息表", "table", "", kProjectColumns};
const TableSpec kProjectRelateUserTable = {"RZ_PROJECT_RELATE_USER", "o", "项目人员信息表", "table", "",
                                           kProjectRelateUserColumns};
const TableSpec kProjectRelateSupplierTable = {
    "RZ_PROJECT_RELATE_SUPPLIER", "o", "项目服务商信息表", "table", "", kProjectRelateSupplierColumns};
// The price table has no project column. The project's name and type join it in kOilPriceSteps,
// which gives the layout customer_name, project_name, project_type, adjust_date and price, in that
// order.
const TableSpec kOilPriceTable = {"RZ_OIL_PRICE", "o", "油价信息表", "table", "", kOilPriceColumns};
const TableSpec kOilLinkTable = {"RZ_OIL_LINK", "c", "油价联动信息表", "table", "", kOilLinkColumns};
const TableSpec kQuotationTable = {"RZ_QUOTATION", "q", "客户报价表", "table", "", kQuotationColumns};
const TableSpec kQuotationRangeTable = {"RZ_QUOTATION_RANGE",  "qr", "客户报价区间表", "table", "",
                                        kQuotationRangeColumns};
// The second field is empty because the steps name their tables themselves. kAllOfItsTable would
// not work here, as it needs a table in that field.
const UITableRecipe kOilPriceUITable = {"ui_table_oil_price", "", "油价信息表", "", "", kOilPriceSteps};

// Builds the import template in two stages, the quotation's columns and then the generated bands.
// The bands exist in this layout only, not in RZ_QUOTATION, so they cannot be looked up as columns
// of that table.
void CTableContainer::DefineQuotationTemp()
{
    UITableDef* uiTable = BuildUITable({"QUOTATION_TEMP", "", "报价表", "", "", kQuotationSteps});
    for (const BandFamily& family : kBandFamilies) {
        // Counts from 1 because the number becomes part of the name. Starting at 0 would shift
        // every name and leave t_range20 undefined.
        for (int band = 1; band <= kBandsPerFamily; ++band) {
            // The number is not zero-padded, so sorting by name puts t_range10 before t_range2.
            // Rely on the order of creation for the order of bands.
            const std::string name = family.prefix + std::to_string(band);
            // With the kg family, band 1 gets "xxx公斤以下", bands 2 to 19 get "xx-xx公斤" and band 20
            // gets "xx公斤以上".
            const char* caption = band == 1                 ? family.first
                                  : band == kBandsPerFamily ? family.last
                                                            : family.middle;
            // The string behind c_str() is destroyed at the end of each pass, so the pointer may
            // be used only during the call.
            uiTable->AddColumn(name.c_str(), caption, "float", 80);
        }
    }
}
