#include "Tavo/schema/TableContainer.h"

#include "Tavo/schema/TableData.h"

#include <gtest/gtest.h>

namespace
{

const CControlItem* Column(const CTableContainer& registry, const char* table, const char* column)
{
    const CControlItem* item = registry.FindTable(table);
    return item != nullptr ? item->FindItemSz(column) : nullptr;
}

TEST(WmsOrderSchema, TypedOrdersHoldCopiesOfTheOrderAndItsExtension)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    struct Typed {
        const char* table;
        int columns;
        const char* uiName;
        const char* opTime;
        const char* printed;
        int extensionAt; // the sorting order drops its order type before the extension
    };
    const Typed cases[] = {
        {"WMS_ORDER_IN", 239, "kid_order_in_mg_table", "入库时间", "入打印", 194},
        {"WMS_ORDER_OUT", 242, "kid_order_out_mg_table", "出库时间", "出打印", 194},
        {"WMS_SORTING", 235, "", "分拣时间", nullptr, 193},
    };
    for (const Typed& c : cases) {
        const CControlItem* table = registry.FindTable(c.table);
        ASSERT_NE(table, nullptr) << c.table;
        EXPECT_EQ(table->GetChildCount(), c.columns) << c.table;
        EXPECT_EQ(table->ui_table, c.uiName) << c.table;
        EXPECT_EQ(table->fmt2, 0x80000004u) << c.table;
        // Copies: the same attributes under other pointers, changed without touching the source.
        for (const char* name : {"contract_number", "customer_name"}) {
            const CControlItem* copy = Column(registry, c.table, name);
            const CControlItem* source = Column(registry, "WMS_ORDER", name);
            ASSERT_NE(copy, nullptr) << c.table << "." << name;
            EXPECT_NE(copy, source);
            EXPECT_EQ(copy->displayname, source->displayname);
            EXPECT_EQ(copy->fmt2, source->fmt2);
            EXPECT_EQ(copy->alias, source->alias);
        }
        const CControlItem* escort = Column(registry, c.table, "is_escort");
        ASSERT_NE(escort, nullptr);
        EXPECT_NE(escort, Column(registry, "WMS_ORDER_EXT", "is_escort"));
        EXPECT_EQ(table->GetChild(c.extensionAt)->name, "is_escort") << c.table;
        EXPECT_EQ(Column(registry, c.table, "op_time")->displayname, c.opTime);
        if (c.printed != nullptr) {
            EXPECT_EQ(Column(registry, c.table, "prt_cnt")->displayname, c.printed);
        }
    }
    EXPECT_EQ(Column(registry, "WMS_ORDER", "op_time")->displayname, "进出库时间");
    EXPECT_EQ(Column(registry, "WMS_ORDER", "wms_type")->table_type_item_value, "wms_type");
    EXPECT_EQ(Column(registry, "WMS_ORDER_IN", "wms_type")->table_type_item_value, "wms_in_type");
    EXPECT_EQ(Column(registry, "WMS_ORDER_OUT", "wms_order_state")->table_type_item_value,
              "wms_out_order_state");
    EXPECT_EQ(Column(registry, "WMS_SORTING", "wms_order_state")->table_type_item_value, "sorting_status");
    EXPECT_EQ(Column(registry, "WMS_SORTING", "wms_type"), nullptr);
    EXPECT_EQ(Column(registry, "WMS_SORTING", "task_flow"), nullptr);
}

TEST(WmsOrderSchema, WithoutTheExtensionTheTypedOrdersAreRegisteredAllTheSame)
{
    CTableContainer registry;
    registry.DefineWmsOrderTables();
    ASSERT_EQ(registry.m_tables.size(), 4u);
    EXPECT_EQ(registry.FindTable("WMS_ORDER")->GetChildCount(), 194);
    EXPECT_EQ(registry.FindTable("WMS_ORDER_IN")->GetChildCount(), 198);
    EXPECT_EQ(registry.FindTable("WMS_ORDER_OUT")->GetChildCount(), 201);
    EXPECT_EQ(registry.FindTable("WMS_SORTING")->GetChildCount(), 194);
    EXPECT_EQ(registry.FindTable("WMS_ORDER_IN")->GetChild(194)->name, "prt_cnt");
    EXPECT_EQ(Column(registry, "WMS_ORDER_IN", "is_escort"), nullptr);
}

TEST(WmsOrderSchema, OrderLayoutOwnsItsGenericStateColumn)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    const UITableDef* layout = registry.FindUITable("ui_table_wms_order");
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->columns.size(), 235u);
    EXPECT_EQ(layout->columns[192]->name, "id");
    EXPECT_EQ(layout->columns[193]->name, "is_escort");
    const CControlItem* state = layout->FindColumn("wms_order_state");
    EXPECT_EQ(state, layout->columns.back());
    EXPECT_NE(state, Column(registry, "WMS_ORDER", "wms_order_state"));
    EXPECT_EQ(state->name_rc.right, 60);
    EXPECT_EQ(state->fmt2, 0x10000u);
    EXPECT_EQ(state->table_type_item_value, "wms_order_state");
    EXPECT_EQ(Column(registry, "WMS_ORDER", "wms_order_state")->table_type_item_value, "wms_in_order_state");
    EXPECT_EQ(layout->FindColumn("contract_number"), Column(registry, "WMS_ORDER", "contract_number"));
}

// Found under its exact name; its caption-less id never enters a layout composed of it.
TEST(WmsOrderSchema, LocationTypesNameTheirWarehouseAsLookupText)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    const CControlItem* types = registry.FindTable("WAREHOUSE_LOCATION_TYPE");
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(registry.FindTable("warehouse_location_type"), nullptr);
    EXPECT_EQ(types->alias, "zt");
    EXPECT_EQ(types->GetChildCount(), 8);
    const CControlItem* warehouse = types->FindItemSz("wms_id");
    EXPECT_EQ(warehouse->table_name, "WAREHOUSE");
    EXPECT_EQ(warehouse->fmt, 0x2u);

    const UIStep steps[] = {AllOf("WAREHOUSE_LOCATION_TYPE")};
    const UITableDef* layout = registry.BuildUITable({"ui_location_types", "", "", "", "", steps});
    ASSERT_EQ(layout->columns.size(), 7u);
    EXPECT_EQ(layout->columns.front()->name, "wms_id");
    EXPECT_EQ(registry.FindUITable("ui_table_warehouse")->columns.back()->name, "id");
}

} // namespace
