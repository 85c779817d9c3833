/*
 * Checks the warehouse order tables and the layouts composed from them, mostly after a full load
 * and in two tests after running only chosen registration steps. Typed order tables must hold
 * copies of the base order's columns, whereas layouts share the table's items, so pointers are
 * compared as well as attributes. Column counts and fixed indexes pin the order in which the parts
 * are put together. Other tests cover the session's edition, which changes the purchase order, and
 * names registered twice, where the first table but the last layout is found. A session must be
 * attached before the load, because it is read while the tables are built.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Null means that either the table or the column is absent. Tests that expect null therefore rely
// on another check that the table itself exists.
const CControlItem* Column(const CTableContainer& registry, const char* table, const char* column)
{
    const CControlItem* item = registry.FindTable(table);
    return item != nullptr ? item->FindItemSz(column) : nullptr;
}

TEST(WmsOrderSchema, TypedOrdersHoldCopiesOfTheOrderAndItsExtension)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    // One row for each typed order. An empty uiName is compared like the others, while a null
    // printed skips the check of the print count's caption.
    struct Typed {
        const char* table;
        int columns;
        const char* uiName;
        const char* opTime;
        const char* printed;
        int extensionAt; // the sorting order drops its order type before the extension
    };
    // The extension accounts for 41 columns in each table, as the counts of the next test show:
    // 239 - 198, 242 - 201 and 235 - 194. It starts at 194 because the copied order fills 0 to
    // 193.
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
            // Different pointers with equal caption, flags and alias prove a copy. Were the item
            // shared, changing a typed order's caption would change the base order too.
            EXPECT_NE(copy, source);
            EXPECT_EQ(copy->displayname, source->displayname);
            EXPECT_EQ(copy->fmt2, source->fmt2);
            EXPECT_EQ(copy->alias, source->alias);
        }
        const CControlItem* escort = Column(registry, c.table, "is_escort");
        ASSERT_NE(escort, nullptr);
        EXPECT_NE(escort, Column(registry, "WMS_ORDER_EXT", "is_escort"));
        EXPECT_EQ(table->GetChild(c.extensionAt)->name, "is_escort") << c.table;
        // This caption is set on the copy. The base order's own caption is checked after the loop
        // and must still be the general one.
        EXPECT_EQ(Column(registry, c.table, "op_time")->displayname, c.opTime);
        if (c.printed != nullptr) {
            EXPECT_EQ(Column(registry, c.table, "prt_cnt")->displayname, c.printed);
        }
    }
    EXPECT_EQ(Column(registry, "WMS_ORDER", "op_time")->displayname, "进出库时间");
    // The same column points to a different lookup in each typed table, which works only because
    // each table has its own item.
    EXPECT_EQ(Column(registry, "WMS_ORDER", "wms_type")->table_type_item_value, "wms_type");
    EXPECT_EQ(Column(registry, "WMS_ORDER_IN", "wms_type")->table_type_item_value, "wms_in_type");
    EXPECT_EQ(Column(registry, "WMS_ORDER_OUT", "wms_order_state")->table_type_item_value,
              "wms_out_order_state");
    EXPECT_EQ(Column(registry, "WMS_SORTING", "wms_order_state")->table_type_item_value, "sorting_status");
    // The loop above has already proved that the table exists, so null here can only mean that the
    // column is not in it.
    EXPECT_EQ(Column(registry, "WMS_SORTING", "wms_type"), nullptr);
    EXPECT_EQ(Column(registry, "WMS_SORTING", "task_flow"), nullptr);
}

TEST(WmsOrderSchema, WithoutTheExtensionTheTypedOrdersAreRegisteredAllTheSame)
{
    CTableContainer registry;
    // Runs this one step on an empty registry, so the extension table cannot be found and its
    // columns are left out. The orders must still be registered with the columns they have.
    registry.DefineWmsOrderTables();
    ASSERT_EQ(registry.m_tables.size(), 4u);
    EXPECT_EQ(registry.FindTable("WMS_ORDER")->GetChildCount(), 194);
    EXPECT_EQ(registry.FindTable("WMS_ORDER_IN")->GetChildCount(), 198);
    EXPECT_EQ(registry.FindTable("WMS_ORDER_OUT")->GetChildCount(), 201);
    EXPECT_EQ(registry.FindTable("WMS_SORTING")->GetChildCount(), 194);
    // Index 194 is the first place after the copied order columns. With the extension present
    // is_escort stands there; without it the inbound order's own columns move up.
    EXPECT_EQ(registry.FindTable("WMS_ORDER_IN")->GetChild(194)->name, "prt_cnt");
    EXPECT_EQ(Column(registry, "WMS_ORDER_IN", "is_escort"), nullptr);
}

TEST(WmsOrderSchema, OrderLayoutOwnsItsGenericStateColumn)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    const UITableDef* layout = registry.FindUITable("ui_table_wms_order");
    ASSERT_NE(layout, nullptr);
    // Index 192 holds the order's id, the 41 places from 193 to 233 match the size of the
    // extension, and the layout's own state column is last at 234, which makes 235.
    ASSERT_EQ(layout->columns.size(), 235u);
    EXPECT_EQ(layout->columns[192]->name, "id");
    EXPECT_EQ(layout->columns[193]->name, "is_escort");
    const CControlItem* state = layout->FindColumn("wms_order_state");
    // Finding the last column by this name shows that the table's state column was not taken in
    // ahead of it.
    EXPECT_EQ(state, layout->columns.back());
    EXPECT_NE(state, Column(registry, "WMS_ORDER", "wms_order_state"));
    EXPECT_EQ(state->name_rc.right, 60);
    EXPECT_EQ(state->fmt2, 0x10000u);
    EXPECT_EQ(state->table_type_item_value, "wms_order_state");
    // The table's column keeps its inbound lookup, so the layout's general one must sit on a
    // separate item.
    EXPECT_EQ(Column(registry, "WMS_ORDER", "wms_order_state")->table_type_item_value, "wms_in_order_state");
    // In contrast to the typed tables, a layout borrows this column, hence equal pointers.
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
    // Eight columns in the table less the id without a caption leave seven.
    ASSERT_EQ(layout->columns.size(), 7u);
    EXPECT_EQ(layout->columns.front()->name, "wms_id");
    // The name id does not by itself keep a column out: the warehouse layout ends with one.
    EXPECT_EQ(registry.FindUITable("ui_table_warehouse")->columns.back()->name, "id");
}

// A logged-in company that names its edition and nothing else.
class EditionSession : public CSessionInfo
{
  public:
    // Only the edition varies between sessions. The empty fee map is a member because it is handed
    // out by reference.
    explicit EditionSession(const char* edition) : m_edition(edition) {}
    CString GetCompanyIdText() const override { return "7"; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override { return m_fees; }
    CString GetEdition() const override { return m_edition; }

  private:
    CString m_edition;
    std::map<std::string, CAPPParamItem*> m_fees;
};

// Only the purchase-sales-stock edition, spelt exactly, buys from suppliers; the purchase
// layouts and the purchase statement's order list follow the table.
TEST(WmsOrderSchema, PurchaseOrderFollowsTheEditionOfTheSession)
{
    struct Case {
        const char* edition; // null: no session at all
        int columns;
        const char* sixth;
        const char* originCaption;
        size_t layoutColumns;
        size_t statementItemColumns;
    };
    // The exact edition drops customer_address, so the table has 15 columns instead of 16. Both
    // layouts shrink by the same one: 16 + 12 = 28 against 15 + 12 = 27, and 16 + 1 = 17 against
    // 15 + 1 = 16. The lower-case row shows that case matters.
    const Case cases[] = {
        {nullptr, 16, "customer_name", "客户单号", 28, 17},
        {"", 16, "customer_name", "客户单号", 28, 17},
        {"psi", 16, "customer_name", "客户单号", 28, 17},
        {"PSI", 15, "supplier_name", "供应商单号", 27, 16},
    };
    for (const Case& c : cases) {
        const std::string label = c.edition != nullptr ? std::string("edition ") + c.edition : "no session";
        // Built in each round, even when it is not attached, and declared before the registry so
        // that it is destroyed after it.
        EditionSession session(c.edition != nullptr ? c.edition : "");
        CTableContainer registry;
        if (c.edition != nullptr)
            registry.m_pSession = &session;
        registry.LoadDefinitions();
        const CControlItem* order = registry.FindTable("WMS_PURCHASE_ORDER");
        ASSERT_NE(order, nullptr) << label;
        ASSERT_EQ(order->GetChildCount(), c.columns) << label;
        EXPECT_EQ(order->GetChild(5)->name, c.sixth) << label;
        // Compares two truths: the address must be present with 16 columns and absent with 15.
        EXPECT_EQ(order->FindItemSz("customer_address") != nullptr, c.columns == 16) << label;
        EXPECT_EQ(order->FindItemSz("origin_number")->displayname, c.originCaption) << label;
        // Counted from the end, so one row fits both shapes: index 10 of 16 or index 9 of 15. The
        // columns behind the difference keep their order.
        EXPECT_EQ(order->GetChild(c.columns - 6)->name, "total_fee") << label;

        const UITableDef* layout = registry.FindUITable("ui_table_wms_purchase_order");
        ASSERT_EQ(layout->columns.size(), c.layoutColumns) << label;
        EXPECT_EQ(layout->columns.back()->name, "pic_thumb") << label;
        EXPECT_EQ(layout->FindColumn("remark")->name_rc.right, 120) << label;
        EXPECT_EQ(registry.FindUITable("ui_table_wms_purchase_statement_item")->columns.size(),
                  c.statementItemColumns)
            << label;
    }
}

TEST(WmsOrderSchema, NamesRegisteredTwiceAndLowerCaseNamesAreFoundAsStated)
{
    CTableContainer registry;
    registry.LoadDefinitions();

    // Two purchase orders stand in the list; lookups find the first, full one.
    std::vector<const CControlItem*> purchaseOrders;
    // Walks the list itself, because a lookup by name would never reveal the second entry.
    for (const CControlItem* table : registry.m_tables) {
        if (table->name == "WMS_PURCHASE_ORDER")
            purchaseOrders.push_back(table);
    }
    ASSERT_EQ(purchaseOrders.size(), 2u);
    EXPECT_EQ(registry.FindTable("WMS_PURCHASE_ORDER"), purchaseOrders[0]);
    // No session is attached here, so the full order has its 16 columns; the second entry has a
    // caption but no columns at all.
    EXPECT_EQ(purchaseOrders[0]->GetChildCount(), 16);
    EXPECT_EQ(purchaseOrders[1]->GetChildCount(), 0);
    EXPECT_EQ(purchaseOrders[1]->displayname, "采购订单");

    // The later wave goods layout stands: its own counts, unnumbered, then the goods.
    const UITableDef* waveGoods = registry.FindUITable("ui_table_wms_wave_goods");
    ASSERT_NE(waveGoods, nullptr);
    EXPECT_EQ(waveGoods->table, "WMS_GOODS");
    // Two own columns and 92 places for the goods, which begin at index 2 with the goods table's
    // own number item.
    ASSERT_EQ(waveGoods->columns.size(), 94u);
    EXPECT_EQ(waveGoods->columns[0]->name, "wlc_number");
    EXPECT_EQ(waveGoods->columns[1]->name, "quantity");
    for (const CControlItem* own : {waveGoods->columns[0], waveGoods->columns[1]}) {
        EXPECT_EQ(own->fmt2, 0x10000u) << own->name.str();
        // Only this one bit must be clear, so it is masked out, while fmt2 above has to match as a
        // whole.
        EXPECT_EQ(own->fmt & 0x10, 0u) << own->name.str();
        EXPECT_EQ(own->length, 0) << own->name.str();
    }
    EXPECT_EQ(waveGoods->columns[2], registry.FindTable("WMS_GOODS")->FindItemSz("number"));

    // The goods lists are found only under their lower-case names.
    const CControlItem* in = registry.FindTable("wms_in_op_list");
    const CControlItem* out = registry.FindTable("wms_out_op_list");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(registry.FindTable("WMS_IN_OP_LIST"), nullptr);
    EXPECT_EQ(registry.FindTable("WMS_OUT_OP_LIST"), nullptr);
    EXPECT_EQ(in->GetChildCount(), 40);
    EXPECT_EQ(out->GetChildCount(), 39);
    EXPECT_EQ(in->GetChild(9)->name, "model");
    EXPECT_EQ(out->GetChild(9)->name, "package_quantity");
    EXPECT_EQ(in->FindItemSz("op_date")->db_type, "date");
    EXPECT_EQ(out->FindItemSz("op_date")->db_type, "datetime");
    EXPECT_EQ(out->FindItemSz("op_date")->displayname, "出库日期");
    EXPECT_EQ(in->FindItemSz("piece")->db_type, "float");
    EXPECT_EQ(out->FindItemSz("piece")->db_type, "int");
    EXPECT_EQ(out->FindItemSz("piece")->length, 12);
    EXPECT_EQ(out->GetChild(0)->name_rc.right, 60);
    EXPECT_EQ(out->FindItemSz("volume_unit")->valuealign, 0x10100000u);

    EXPECT_NE(registry.FindTable("WAREHOUSE_LOCATION_TYPE"), nullptr);
}

// The first registration of the wave goods layout holds the picking lines; the second
// replaces it in the name map, and the replaced record goes at once.
TEST(WmsOrderSchema, TheEarlierWaveGoodsLayoutHoldsThePickingLinesUntilReplaced)
{
    CTableContainer registry;
    int seen = 0;
    // Replays the registration steps one at a time, because a full load would show only the layout
    // that remains at the end.
    for (const auto& step : CTableContainer::RegistrationOrder()) {
        registry.RunRegistrationStep(step);
        // Compares the text of the names, as both are C strings and their addresses say nothing
        // about equality.
        if (std::strcmp(step.registers, "ui_table_wms_wave_goods") != 0)
            continue;
        // Looked up again at each match: a pointer kept from the first registration would refer to
        // a record that the second one has destroyed.
        const UITableDef* layout = registry.FindUITable("ui_table_wms_wave_goods");
        ASSERT_NE(layout, nullptr);
        if (++seen == 1) {
            EXPECT_EQ(layout->table, "WMS_WAVE_GOODS");
            ASSERT_EQ(layout->columns.size(), 6u);
            EXPECT_EQ(layout->columns[0], registry.FindTable("WMS_WAVE_GOODS")->GetChild(0));
        } else {
            EXPECT_EQ(layout->table, "WMS_GOODS");
        }
    }
    // Also guards the loop itself, since with no matching step none of the checks inside would
    // have run.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(registry.m_uiTables.count("ui_table_wms_wave_goods"), 1u);
}

} // namespace
