/*
 * Checks how the loaded tables and layouts relate to each other: which of two same-named
 * registrations a lookup returns, which columns a layout borrows from a table and which it makes
 * itself, and which flags the tables carry. Borrowed columns are compared by address, since a copy
 * would pass a comparison of values. Tests on an empty registry run single definitions to show how
 * the result depends on what was registered beforehand. The last test clears and reloads one
 * registry repeatedly and expects the same counts.
 */
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

class LoadedMiscSchema : public testing::Test
{
  protected:
    void SetUp() override { registry.LoadDefinitions(); }
    // Returns the registered item itself, so that a layout's column can be compared with it by
    // address. A missing table gives null instead of a call through a null pointer.
    CControlItem* Column(const char* table, const char* column) const
    {
        const CControlItem* item = registry.FindTable(table);
        return item != nullptr ? item->FindItemSz(column) : nullptr;
    }
    // FindTable gives one table per name, so repeats are collected from the whole list here, in
    // list order.
    std::vector<const CControlItem*> Registrations(const char* name) const
    {
        std::vector<const CControlItem*> found;
        for (const CControlItem* table : registry.m_tables) {
            if (table->name == name)
                found.push_back(table);
        }
        return found;
    }
    CTableContainer registry;
};

TEST_F(LoadedMiscSchema, SystemMessagesFoundByNameAreTheFirstOfTwo)
{
    const auto boxes = Registrations("SM_BOX");
    // Stops the test unless there are exactly two, as both are indexed below.
    ASSERT_EQ(boxes.size(), 2u);
    const CControlItem* box = registry.FindTable("SM_BOX");
    EXPECT_EQ(box, boxes[0]);
    EXPECT_EQ(box->displayname, "系统消息表");
    ASSERT_EQ(box->GetChildCount(), 7);
    EXPECT_EQ(box->GetChild(0)->name, "type");
    // The later copy stays listed, for the walks over every table.
    EXPECT_TRUE(boxes[1]->displayname.IsEmpty());
    // Column count and first column tell the copies apart: 7 starting with "type" against 9
    // starting with "id".
    ASSERT_EQ(boxes[1]->GetChildCount(), 9);
    EXPECT_EQ(boxes[1]->GetChild(0)->name, "id");
}

TEST_F(LoadedMiscSchema, PrintTemplatesInBothListsAgreeFieldByField)
{
    const CControlItem* server = registry.FindTable("RZ_PRINT_TEMP");
    const CControlItem* local = registry.FindLocalTable("RZ_PRINT_TEMP");
    ASSERT_NE(server, nullptr);
    ASSERT_NE(local, nullptr);
    ASSERT_EQ(server->GetChildCount(), 7);
    ASSERT_EQ(local->GetChildCount(), 10);
    EXPECT_EQ(server->FindItemSz("id"), nullptr);
    EXPECT_EQ(server->alias, local->alias);
    EXPECT_EQ(server->displayname, local->displayname);
    for (int i = 0; i < 7; ++i) {
        const CControlItem* s = server->GetChild(i);
        // The local table has three more columns in front, 10 against 7, so server column 0 pairs
        // with local column 3 and server column 6 with local column 9.
        const CControlItem* l = local->GetChild(i + 3);
        // Adds the column's name to any failure below, which would otherwise not say which of the
        // seven differed.
        SCOPED_TRACE(s->name.str());
        // The two lists hold separate items with equal contents, so a change to one definition has
        // to be made in the other as well.
        EXPECT_NE(s, l);
        EXPECT_EQ(s->name, l->name);
        EXPECT_EQ(s->displayname, l->displayname);
        EXPECT_EQ(s->db_type, l->db_type);
        EXPECT_EQ(s->length, l->length);
        EXPECT_EQ(s->name_rc, l->name_rc);
        EXPECT_EQ(s->fmt, l->fmt);
        EXPECT_EQ(s->fmt2, l->fmt2);
        EXPECT_EQ(s->table_name, l->table_name);
        EXPECT_EQ(s->table_type_item_value, l->table_type_item_value);
        EXPECT_EQ(s->namealign, l->namealign);
        EXPECT_EQ(s->valuealign, l->valuealign);
    }

    // The template grid's type is the template's, not the printer binding's.
    const UITableDef* grid = registry.FindUITable("ui_table_rz_print_temp");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->columns.size(), 8u);
    // The grid must hold the server table's item itself; the value type on the next line tells
    // whose "type" it is.
    EXPECT_EQ(grid->FindColumn("type"), server->FindItemSz("type"));
    EXPECT_EQ(grid->FindColumn("type")->table_type_item_value, "temp_type");
    EXPECT_EQ(grid->columns.back()->name, "update_time");
}

TEST_F(LoadedMiscSchema, StockTableRegisteredTwiceIsFoundFirstAndItsLayoutLast)
{
    const auto stocks = Registrations("PSS_GOODS_STOCK");
    ASSERT_EQ(stocks.size(), 2u);
    EXPECT_EQ(registry.FindTable("PSS_GOODS_STOCK"), stocks[0]);

    // The layout's second build replaces the first; its columns are the first table's.
    const UITableDef* stock = registry.FindUITable("ui_pss_goods_stock");
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->table, "PSS_GOODS_STOCK");
    EXPECT_EQ(stock->columns.front(), stocks[0]->GetChild(0));
    // Copied out before the layout is defined again: the replacement frees the old layout, so the
    // stock pointer must not be used after the next call.
    const size_t columns = stock->columns.size();
    registry.DefineUITable<kPssGoodsStockUITable>();
    const UITableDef* again = registry.FindUITable("ui_pss_goods_stock");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->columns.size(), columns);
    // Even when rebuilt with both tables registered, the layout takes its columns from the first
    // one.
    EXPECT_EQ(again->columns.front(), stocks[0]->GetChild(0));
}

TEST_F(LoadedMiscSchema, SalesLayoutsEndWithTheStockLocationItself)
{
    const CControlItem* lc = Column("PSS_GOODS_STOCK", "lc");
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->displayname, "库位");
    for (const char* name : {"ui_pss_s_order_goods_list", "ui_pss_s_order_out_list"}) {
        const UITableDef* layout = registry.FindUITable(name);
        ASSERT_NE(layout, nullptr) << name;
        // The last column has to be the stock table's own item, not a lookalike with the same
        // name.
        EXPECT_EQ(layout->columns.back(), lc) << name;
    }
    // Of two tables with a name, the one named first gives the column.
    const UITableDef* inList = registry.FindUITable("ui_pss_p_order_in_list");
    // The goods list supplies "remark" while the order supplies "supplier_name", so this layout
    // draws on both tables.
    EXPECT_EQ(inList->FindColumn("remark"), Column("PSS_P_ORDER_GOODS_LIST", "remark"));
    EXPECT_EQ(inList->FindColumn("supplier_name"), Column("PSS_P_ORDER", "supplier_name"));
    const UITableDef* withGoods = registry.FindUITable("ui_table_pss_goods_stock_with_goods");
    EXPECT_EQ(withGoods->FindColumn("p_price")->db_type, "money");
    EXPECT_EQ(withGoods->FindColumn("p_price"), Column("PSS_GOODS_STOCK", "p_price"));
}

TEST_F(LoadedMiscSchema, LayoutsOwnOnlyTheColumnsTheyCreate)
{
    // One expected layout-made column; width is compared with the right edge of name_rc.
    struct Owned {
        const char* uiTable;
        const char* column;
        const char* dbType;
        int width;
    };
    const Owned cases[] = {
        {"ui_table_rz_oil_card_op", "cost", "money", 80},
        {"ui_table_pss_goods_stock_with_goods", "quantity", "float", 60},
        {"ui_table_pss_goods_stock_with_goods", "package_quantity", "int", 60},
        {"ui_table_pss_goods_stock_with_goods", "note_number", "string", 80},
    };
    for (const Owned& c : cases) {
        const UITableDef* layout = registry.FindUITable(c.uiTable);
        ASSERT_NE(layout, nullptr) << c.uiTable;
        const CControlItem* column = layout->FindColumn(c.column);
        ASSERT_NE(column, nullptr) << c.uiTable << "." << c.column;
        // This flag marks a column the layout made itself; a borrowed column such as t_number in
        // the tracking grid lacks it.
        EXPECT_EQ(column->fmt2, 0x10000u) << c.column;
        EXPECT_EQ(column->db_type, c.dbType) << c.column;
        EXPECT_EQ(column->name_rc.right, c.width) << c.column;
        // No table took it in, so the numeric rule never touched it.
        EXPECT_EQ(column->length, 0) << c.column;
        EXPECT_EQ(column->fmt, 0u) << c.column;
    }
    EXPECT_EQ(registry.FindUITable("ui_table_rz_oil_card_op")->columns.back()->name, "cost");
}

TEST_F(LoadedMiscSchema, TrackingGridKeepsAPresentTNumberAsItIs)
{
    const UITableDef* grid = registry.FindUITable("ui_s_order_tracking_list");
    ASSERT_NE(grid, nullptr);
    const CControlItem* waybills = registry.FindTable("RZ_SHIPPING_ORDER");
    ASSERT_NE(waybills, nullptr);
    const CControlItem* tNumber = waybills->FindItemSz("t_number");
    ASSERT_NE(tNumber, nullptr);
    const CString caption = tNumber->displayname;
    EXPECT_EQ(grid->FindColumn("t_number"), tNumber);
    // Without the flag the column is still the waybill table's own: the grid found one of that
    // name and neither made a new one nor marked the old.
    EXPECT_EQ(tNumber->fmt2 & 0x10000, 0u);
    EXPECT_EQ(tNumber->displayname, caption);
    EXPECT_EQ(tNumber->length, 32);
}

TEST(MiscSchemaTrackingGrid, WithoutWaybillsItMakesItsOwnTNumber)
{
    CTableContainer registry;
    // No LoadDefinitions here: on an empty registry the layout finds no table to borrow from and
    // is left with the one column it creates.
    registry.DefineUITable<kTrackingListUITable>();
    const UITableDef* grid = registry.FindUITable("ui_s_order_tracking_list");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->columns.size(), 1u);
    const CControlItem* tNumber = grid->columns[0];
    EXPECT_EQ(tNumber->name, "t_number");
    EXPECT_EQ(tNumber->displayname, "运输单号");
    EXPECT_EQ(tNumber->db_type, "string");
    EXPECT_EQ(tNumber->name_rc.right, 80);
    // The same column name as in the loaded grid, but with the flag set, because this time the
    // layout created it.
    EXPECT_EQ(tNumber->fmt2, 0x10000u);
    EXPECT_EQ(grid->kind, "ui_table");
}

TEST_F(LoadedMiscSchema, NameIndexRefusesRepeatsExceptOnSms)
{
    CControlItem* sms = registry.FindTable("SMS");
    ASSERT_NE(sms, nullptr);
    // Bit 0x4 makes a table refuse a column name it already has. SMS lacks it, so a second
    // "mobile" is accepted and the count goes from 12 to 13.
    EXPECT_EQ(sms->fmt2 & 0x4, 0u);
    EXPECT_NE(sms->AddColumn("mobile", "手机号", "string", 120, 32), nullptr);
    EXPECT_EQ(sms->GetChildCount(), 13);

    CControlItem* box = registry.FindTable("SM_BOX");
    EXPECT_EQ(box->fmt2 & 0x4, 0x4u);
    // With the bit set, AddColumn returns null for the repeat and leaves the seven columns as they
    // were, so callers must expect null.
    EXPECT_EQ(box->AddColumn("title", "标题", "string", 80, 32), nullptr);
    EXPECT_EQ(box->GetChildCount(), 7);
}

TEST_F(LoadedMiscSchema, OnlyTheOrderTablesAreOfferedToTheLayoutPage)
{
    // One table with the module key expected in its alias and whether it is offered to the layout
    // page.
    struct Offer {
        const char* table;
        const char* moduleKey;
        bool offered;
    };
    const Offer cases[] = {
        {"PSS_P_ORDER", "pss_p_order_mg", true},    {"PSS_P_ORDER_GOODS_LIST", "pss_p_order_mg", true},
        {"PSS_S_ORDER", "pss_s_order_mg", true},    {"PSS_S_ORDER_GOODS_LIST", "pss_s_order_mg", true},
        {"PSS_GOODS_STOCK", "pss_stock_mg", false}, {"PSS_MODIFY_LIST", "pss_modify_list", false},
        {"R_RENEW", "rent_renew_mg", false},
    };
    for (const Offer& c : cases) {
        const CControlItem* table = registry.FindTable(c.table);
        ASSERT_NE(table, nullptr) << c.table;
        // Comparing the masked bit with zero gives a bool that can be matched against offered.
        EXPECT_EQ((table->fmt2 & 0x80000000u) != 0, c.offered) << c.table;
        EXPECT_EQ(table->alias, c.moduleKey) << c.table;
        EXPECT_EQ(table->type, "ui_table") << c.table;
        // Refusing repeated names does not depend on the offer: the tables that are not offered
        // have this bit too.
        EXPECT_EQ(table->fmt2 & 0x4, 0x4u) << c.table;
    }
}

TEST_F(LoadedMiscSchema, TrackingGridStartsWithTheTrackingRecordsOwnColumns)
{
    const UITableDef* grid = registry.FindUITable("ui_s_order_tracking_list");
    ASSERT_NE(grid, nullptr);
    const char* const first[] = {"site_name", "op_type", "descr", "op_time", "op_name", "op"};
    ASSERT_GE(grid->columns.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(grid->columns[i], Column("RZ_TRACKING_LIST", first[i])) << first[i];
    // Position 6 is the first after the six tracking columns, and there the waybill columns begin.
    EXPECT_EQ(grid->columns[6], Column("RZ_SHIPPING_ORDER", "department_name"));
}

TEST_F(LoadedMiscSchema, MaintenanceOrderLinesShowTheOrdersOwnColumns)
{
    // The item lines' layout goes by the table's lower-case name, without the usual prefix.
    EXPECT_EQ(registry.FindUITable("ui_table_vehicle_maintenance_order_item"), nullptr);
    const char* const shared[] = {"maintenance_time", "supplier", "supplier_phone", "vehicle_number"};
    // Each layout with its full column count, from which the positions of the last five columns
    // are worked out.
    const std::pair<const char*, size_t> layouts[] = {{"vehicle_maintenance_order_item", 11},
                                                      {"ui_table_maintenance_order_parts", 16}};
    for (const auto& [name, count] : layouts) {
        const UITableDef* layout = registry.FindUITable(name);
        ASSERT_NE(layout, nullptr) << name;
        ASSERT_EQ(layout->columns.size(), count) << name;
        EXPECT_TRUE(layout->privilege_code.empty()) << name;
        for (size_t i = 0; i < 4; ++i) {
            // The last five columns are the four shared ones and then m_number. With 11 columns
            // the shared ones sit at 6 to 9 and m_number at 10; with 16 they sit at 11 to 14 and
            // m_number at 15.
            EXPECT_EQ(layout->columns[count - 5 + i], Column("VEHICLE_MAINTENANCE_ORDER", shared[i]))
                << name << "." << shared[i];
        }
        const CControlItem* number = layout->columns.back();
        EXPECT_EQ(number->name, "m_number");
        EXPECT_EQ(number->displayname, "维修单号");
        // The number is the layout's own column, unlike the four before it, which belong to the
        // order table.
        EXPECT_EQ(number->fmt2, 0x10000u);
        EXPECT_EQ(number->name_rc.right, 100);
    }
    // The items' layout is governed by the classes' right, as the service grants it.
    EXPECT_EQ(registry.FindUITable("ui_table_vehicle_maintenance_item")->privilege_code,
              "vehicle_maintenance_classify_mg");
}

TEST_F(LoadedMiscSchema, CustomerContractLinesStartWithTheirContract)
{
    const UITableDef* lines = registry.FindUITable("ui_table_tms_customer_contract_item");
    ASSERT_NE(lines, nullptr);
    // Five columns from the contract and 55 from its lines.
    ASSERT_EQ(lines->columns.size(), 60u);
    const char* const header[] = {"project_name", "project_type", "customer_name", "start_date", "end_date"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines->columns[i], Column("TMS_CUSTOMER_CONTRACT", header[i])) << header[i];
    // The lines' own columns begin right after the five contract columns.
    EXPECT_EQ(lines->columns[5], Column("TMS_CUSTOMER_CONTRACT_ITEM", "b_t"));
    EXPECT_EQ(lines->FindColumn("end_date")->fmt, 0x400000u);

    // Without the contract the lines stand alone.
    CTableContainer bare;
    bare.DefineTable<kTmsCustomerContractItemTable>();
    bare.DefineUITable<kTmsCustomerContractItemUITable>();
    // The same definition gives 60 - 5 = 55 columns when the contract table is not registered, so
    // the missing source is passed over and the layout is still built.
    EXPECT_EQ(bare.FindUITable("ui_table_tms_customer_contract_item")->columns.size(), 55u);
}

TEST_F(LoadedMiscSchema, DefinitionsThatRegisterNothingLeaveNoTrace)
{
    // Defined, but no step of the order registers the transport-order tracking table.
    EXPECT_EQ(registry.FindTable("TRACK_TRANSPORT_ORDER"), nullptr);
    CTableContainer bare;
    // Registered directly, the definition gives its six columns, so its absence above comes from
    // the load order and not from the definition.
    const CControlItem* tracking = bare.RegisterTable(kTrackTransportOrderTable);
    EXPECT_EQ(tracking->GetChildCount(), 6);

    // The policy columns find no local transport order to follow.
    EXPECT_EQ(registry.FindLocalTable("TRANSPORT_ORDER"), nullptr);
    const CControlItem* policy = registry.FindTable("TRANSPORT_ORDER_POLICY_BILL");
    ASSERT_NE(policy, nullptr);
    // With no local transport order to copy from, the table has just its own six columns.
    ASSERT_EQ(policy->GetChildCount(), 6);
    EXPECT_EQ(policy->FindItemSz("policy_state")->namealign, 0x40000000u);
    EXPECT_EQ(policy->FindItemSz("policy_bill_id")->db_type, "id");
}

TEST(MiscSchemaPolicyColumns, FollowALocalTransportOrderWhenThereIsOne)
{
    const ColumnSpec local[] = {{"number", "运输单号", "string", 32, 80}, {"policy_state", "状态", "string"}};
    CTableContainer registry;
    // Must come before the policy definition, which looks for the local table while it runs.
    registry.RegisterLocalTable({"TRANSPORT_ORDER", "t", "运输单", "table", "", local});
    registry.DefineTransportOrderPolicyBill();
    const CControlItem* policy = registry.FindTable("TRANSPORT_ORDER_POLICY_BILL");
    ASSERT_NE(policy, nullptr);
    // The copies come first; the table's own policy_state is refused as a repeat.
    ASSERT_EQ(policy->GetChildCount(), 7);
    EXPECT_EQ(policy->GetChild(0)->name, "number");
    // The policy table gets a new item for each copied column, so changing one leaves the local
    // table alone.
    EXPECT_NE(policy->GetChild(0), registry.FindLocalTable("TRANSPORT_ORDER")->GetChild(0));
    // The copy was there first, so the local caption stays.
    EXPECT_EQ(policy->FindItemSz("policy_state")->displayname, "状态");
}

TEST(MiscSchemaPolicyColumns, CopiesWithoutAValueNameTheLocalColumnTheyCameFrom)
{
    const ColumnSpec local[] = {{"number", "运输单号", "string", 32, 80},
                                {"driver", "司机", "string", 16, 80}};
    CTableContainer registry;
    CControlItem* source =
        registry.RegisterLocalTable({"TRANSPORT_ORDER", "t", "运输单", "table", "", local});
    // Set before the copying, to have one source column with a value and one without.
    source->FindItemSz("driver")->value = "d.name";
    registry.DefineTransportOrderPolicyBill();
    const CControlItem* policy = registry.FindTable("TRANSPORT_ORDER_POLICY_BILL");
    ASSERT_NE(policy, nullptr);
    // Neither copied name clashes with the table's own this time, so 2 + 6 = 8.
    ASSERT_EQ(policy->GetChildCount(), 8);
    // The local table was registered with the alias "t", so an empty value on "number" becomes
    // "t.number".
    EXPECT_EQ(policy->FindItemSz("number")->value, "t.number"); // alias "." name
    EXPECT_EQ(policy->FindItemSz("driver")->value, "d.name");   // a value of its own stays
    EXPECT_EQ(source->FindItemSz("number")->value, "");         // the source is left as it was
    // The table's own columns are no copies and keep their empty values.
    EXPECT_EQ(policy->FindItemSz("policy_state")->value, "");
}

// Repeated loads into one registry must not pile up tables or layouts.
TEST(MiscSchemaLoad, ClearAndReloadRebuildTheFamilyEachTime)
{
    CTableContainer registry;
    size_t tables = 0, uiTables = 0;
    for (int round = 0; round < 3; ++round) {
        // In the first round this runs on a registry that has never been loaded, so Clear has to
        // cope with an empty one.
        registry.Clear();
        registry.LoadDefinitions();
        // Replacing a layout by name frees the one it replaces, round after round.
        registry.DefineUITable<kPssGoodsStockUITable>();
        registry.DefineUITable<kTrackingListUITable>();
        // The first round sets the counts, taken after the two extra definitions; rounds two and
        // three must match them. A layout appended instead of replaced, or a table left over by
        // Clear, would raise them.
        if (round == 0) {
            tables = registry.m_tables.size();
            uiTables = registry.m_uiTables.size();
        }
        EXPECT_EQ(registry.m_tables.size(), tables);
        EXPECT_EQ(registry.m_uiTables.size(), uiTables);
        // Looks up one layout by name in each round, as equal counts alone would not show that
        // names still resolve after a reload.
        ASSERT_NE(registry.FindUITable("vehicle_maintenance_order_item"), nullptr);
    }
}

} // namespace
