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
    {"RZ_SHIPPING_ORDER_RECEIPT", 35},
    {"ui_table_rz_shipping_order_receipt", 381},
};
// clang-format on

const Family kFamilies[] = {
    {"waybill_schema.golden", kWaybillSchema},
};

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
