#include "Tavo/schema/TableContainer.h"

#include "SchemaListing.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <span>

// Each schema family keeps a reviewed listing of what it registers, and the column counts that
// its description states. A UI table that takes columns of a table of another family counts
// them only once that table is registered.

namespace
{

struct Borrowed {
    const char* table = nullptr;
    int columns = 0;
};

struct Listed {
    const char* name;
    int columns;
    std::array<Borrowed, 2> borrowed = {};
};

struct Family {
    const char* listing;
    std::span<const Listed> names;
};

// clang-format off
const Listed kWaybillSchema[] = {
    {"RZ_SHIPPING_ORDER", 331},
    {"ui_table_rz_shipping_order", 386, {{{"RZ_DISTRIBUTION_FEE", 5}, {"RZ_DRAYAGE_ORDER", 1}}}},
    {"rz_shipping_order_summary", 427},
    {"RZ_SHIPPING_ORDER_GOODS_LIST", 46},
    {"RZ_SHIPPING_ORDER_GOODS", 38},
    {"ui_table_rz_shipping_order_goods_list", 46},
    {"ui_table_rz_shipping_order_goods_list_with_order", 338, {{{"RZ_DISTRIBUTION_FEE", 3}}}},
    {"ui_table_rz_shipping_order_goods", 38},
    {"RZ_SHIPPING_ORDER_CHANGE", 12},
    {"RZ_SHIPPING_ORDER_NOTE", 5},
    {"RZ_SHIPPING_ORDER_PROFIT", 9},
    {"ui_rz_s_order_change", 258},
    {"ui_table_rz_shipping_order_note", 5},
    {"ui_table_rz_shipping_order_profit", 349},
    {"RZ_SHIPPING_ORDER_FEE_STATEMENT", 31},
    {"ui_table_rz_shipping_order_fee_statement", 31},
    {"ui_s_order_day", 28},
    {"ui_table_rz_shipping_order_dc", 340, {{{"RZ_DRAYAGE_ORDER", 2}, {"RZ_TRANSFER_ORDER", 1}}}},
    {"ui_table_rz_shipping_order_import", 383},
    {"RZ_SHIPPING_ORDER_RECEIPT", 35},
    {"ui_table_rz_shipping_order_receipt", 381},
    {"RZ_SHIPPING_ORDER_STATEMENT", 60},
    {"RZ_SHIPPING_ORDER_STATEMENT_ITEM", 1},
    {"RZ_SHIPPING_ORDER_SUMMARY_STATEMENT", 18},
    {"RZ_SHIPPING_ORDER_UNPAY_STATEMENT", 24},
    {"ui_table_rz_shipping_order_statement", 61},
    {"ui_table_rz_shipping_order_statement_item", 368},
    {"ui_table_rz_shipping_order_summary_statement", 18},
    {"ui_table_rz_shipping_order_unpay_statement", 24},
    {"RZ_SUPPLIER", 17},
    {"RZ_SUPPLIER_STATEMENT", 22},
    {"RZ_DEST_STATION_NAME", 1},
    {"ui_table_rz_supplier", 17},
    {"ui_table_supplier_statement", 56, {{{"RZ_ORDER_EXPENSE", 34}}}},
    {"ui_table_supplier_statement_item", 144, {{{"RZ_ORDER", 114}, {"RZ_ORDER_EXPENSE", 30}}}},
    {"ui_table_rz_dest_station_name", 1},
    {"RZ_TMS_DISPATCH", 102},
    {"RZ_TMS_DISPATCH_RELATE_GOODS", 22},
    {"ui_table_rz_tms_dispatch", 102},
    // Loaded without a session: the order columns of IWD and 3PL are not there.
    {"ui_table_rz_tms_dispatch_relate_goods", 266},
    {"RZ_TMS_DISPATCH_STATEMENT", 32},
    {"ui_table_rz_tms_dispatch_statement_item", 102},
    {"ui_table_rz_tms_dispatch_statement", 32},
    {"RZ_T_ORDER_CARGO_LIST", 59},
    {"ui_table_rz_t_order_cargo_list", 62},
    {"RZ_T_SUPPLIER_STATEMENT", 34},
    {"ui_table_rz_t_supplier_statement", 85, {{{"RZ_T_ORDER_EXPENSE", 51}}}},
    {"ui_table_rz_t_supplier_statement_item", 209, {{{"RZ_T_ORDER", 111}, {"RZ_T_ORDER_EXPENSE", 95}}}},
};
// clang-format on

const Family kFamilies[] = {
    {"waybill_schema.golden", kWaybillSchema},
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.listing;
}

bool IsTableName(const char* name)
{
    return std::isupper(static_cast<unsigned char>(name[0])) != 0;
}

class SchemaListing : public testing::TestWithParam<Family>
{
  protected:
    void SetUp() override { registry.LoadDefinitions(); }
    CTableContainer registry;
};

TEST_P(SchemaListing, EveryNameHoldsTheColumnsItsDescriptionStates)
{
    for (const Listed& listed : GetParam().names) {
        int expected = listed.columns;
        for (const Borrowed& borrowed : listed.borrowed) {
            if (borrowed.table != nullptr && registry.FindTable(borrowed.table) == nullptr)
                expected -= borrowed.columns;
        }
        if (IsTableName(listed.name)) {
            const CControlItem* table = registry.FindTable(listed.name);
            ASSERT_NE(table, nullptr) << listed.name;
            EXPECT_EQ(table->GetChildCount(), expected) << listed.name;
        } else {
            const UITableDef* uiTable = registry.FindUITable(listed.name);
            ASSERT_NE(uiTable, nullptr) << listed.name;
            EXPECT_EQ(static_cast<int>(uiTable->columns.size()), expected) << listed.name;
        }
    }
}

TEST_P(SchemaListing, ListingMatchesTheReviewedFile)
{
    std::string listing;
    for (const Listed& listed : GetParam().names) {
        if (IsTableName(listed.name)) {
            if (const CControlItem* table = registry.FindTable(listed.name))
                listing += ListTable(table);
        } else if (const UITableDef* uiTable = registry.FindUITable(listed.name)) {
            listing += ListUITable(uiTable);
        }
    }
    const std::string difference = CompareListing(GetParam().listing, listing);
    EXPECT_TRUE(difference.empty()) << difference;
}

INSTANTIATE_TEST_SUITE_P(Families, SchemaListing, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) {
                             std::string name = info.param.listing;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
