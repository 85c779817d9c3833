#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/Tavo/schema/defs/ColumnNames.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::string U8Bytes(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A session whose fee items are the ones a test adds, fields as the service sends them.
class FeeItemSession : public CSessionInfo
{
  public:
    CString GetCompanyIdText() const override { return "7"; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override { return orderFees; }
    const CAPPParamItem* GetFeeItems() const override { return &feeItems; }

    void Add(const char* expenseType, const std::string& feeType, const std::string& feeName)
    {
        CAPPParamItem* item = feeItems.AddChild("item", "");
        item->AddChild("expense_type", expenseType);
        item->AddChild("fee_type", feeType);
        item->AddChild("fee_name", feeName);
    }

    std::map<std::string, CAPPParamItem*> orderFees;
    CAPPParamItem feeItems;
};

// The captured log of one block of work.
class LogCapture
{
  public:
    LogCapture() : m_saved(LogThreshold.load())
    {
        LogThreshold = 2;
        theLog.SetRollAtOpen(false);
        EXPECT_EQ(theLog.Open(m_dir.File("tavo.log").c_str()), 0);
        testing::internal::CaptureStdout();
    }
    std::string Finish()
    {
        testing::internal::GetCapturedStdout();
        theLog.Close();
        LogThreshold = m_saved;
        std::ifstream in(m_dir.File("tavo.log"));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    TempDir m_dir;
    int m_saved;
};

class FleetDispatchLayout : public testing::Test
{
  protected:
    const UITableDef* Load(CSessionInfo* session)
    {
        registry.m_pSession = session;
        registry.LoadDefinitions();
        return registry.FindUITable("ui_table_fleet_dispatch");
    }
    CTableContainer registry;
};

TEST_F(FleetDispatchLayout, WithoutASessionHoldsTheDispatchColumnsAndTheProfitColumns)
{
    const UITableDef* layout = Load(nullptr);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->columns.size(), 188u);
    EXPECT_EQ(layout->columns[183]->name, "dr_bk_account");
    EXPECT_EQ(NamesFrom(layout, 184),
              (std::vector<std::string>{"subtotal", "gross_profit", "profit_rate", "profit_perc"}));
    const CControlItem* rate = layout->columns[186];
    EXPECT_EQ(rate->type, "percent");
    EXPECT_EQ(rate->bk_color, 0x00FF00u);
    EXPECT_EQ(rate->text_color, 0x0A0A0Au);
    EXPECT_EQ(rate->alt_bk_color, 0xCC33FFu);
    EXPECT_EQ(layout->columns[187]->displayname, "毛利率(%)");
    // The session is linked but the fee items have not arrived: the same set.
    FeeItemSession empty;
    registry.Clear();
    EXPECT_EQ(Load(&empty)->columns.size(), 188u);
}

TEST_F(FleetDispatchLayout, FeeItemsOfExpenseTypeThreeBecomeMoneyColumnsInListOrder)
{
    FeeItemSession session;
    session.Add("3", "toll_fee", U8Bytes(u8"路桥费"));
    session.Add("1", "office_fee", U8Bytes(u8"办公费"));
    session.Add("3", "tyre_fee", U8Bytes(u8"轮胎费"));
    session.Add(" 3", "spaced_fee", "x");
    session.Add("03", "padded_fee", "x");
    session.Add("3", "freight", U8Bytes(u8"运费二"));    // a dispatch column keeps its item
    session.Add("3", "toll_fee", U8Bytes(u8"路桥费二")); // the earlier fee keeps its caption
    const UITableDef* layout = Load(&session);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(NamesFrom(layout, 184),
              (std::vector<std::string>{"toll_fee", "tyre_fee", "subtotal", "gross_profit", "profit_rate",
                                        "profit_perc"}));
    const CControlItem* toll = layout->columns[184];
    EXPECT_EQ(toll->displayname, "路桥费");
    EXPECT_EQ(toll->db_type, "money");
    EXPECT_EQ(toll->name_rc.right, 80);
    // Made for the layout: never appended to a table, so no numeric flag and no length.
    EXPECT_EQ(toll->fmt, 0u);
    EXPECT_EQ(toll->length, 0);
    EXPECT_EQ(toll->fmt2, 0x10000u);
    EXPECT_EQ(layout->FindColumn("freight")->displayname, "运费");
    EXPECT_EQ(layout->FindColumn("freight"), registry.FindTable("DISPATCH")->FindItemSz("freight"));
}

TEST_F(FleetDispatchLayout, AFeeNamedSubtotalTakesTheSubtotalSlot)
{
    FeeItemSession session;
    session.Add("3", "subtotal", U8Bytes(u8"小计费"));
    const UITableDef* layout = Load(&session);
    ASSERT_EQ(layout->columns.size(), 188u);
    EXPECT_EQ(layout->columns[184]->name, "subtotal");
    EXPECT_EQ(layout->columns[184]->displayname, "小计费");
}

TEST_F(FleetDispatchLayout, FeeCodesThatCannotNameAColumnAreSkippedWithAWarning)
{
    const std::string codes[] = {
        "",
        "toll fee",
        "toll-fee",
        "toll_fee;drop",
        U8Bytes(u8"路桥"),
        std::string(65, 'a'),
        "gross_profit",
        "profit_rate",
        "profit_perc",
    };
    FeeItemSession session;
    for (const std::string& code : codes)
        session.Add("3", code, "x");
    session.Add("3", std::string(64, 'b'), "x");
    LogCapture log;
    const UITableDef* layout = Load(&session);
    const std::string text = log.Finish();
    ASSERT_EQ(layout->columns.size(), 189u);
    EXPECT_EQ(layout->columns[184]->name, std::string(64, 'b'));
    // The profit columns keep their own kinds.
    EXPECT_EQ(layout->FindColumn("profit_rate")->db_type, "float");
    EXPECT_EQ(layout->FindColumn("gross_profit")->displayname, "毛利");
    for (int position = 1; position <= 9; ++position) {
        const std::string line = "fee item " + std::to_string(position) + " skipped";
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(text.find("fee item 10 skipped"), std::string::npos);
}

TEST_F(FleetDispatchLayout, RunningTheDefinitionAgainLeavesOneLayoutAndKeepsTheTableItems)
{
    FeeItemSession session;
    session.Add("3", "toll_fee", "x");
    Load(&session);
    const CControlItem* freight = registry.FindTable("DISPATCH")->FindItemSz("freight");
    registry.DefineFleetDispatchUI();
    const UITableDef* layout = registry.FindUITable("ui_table_fleet_dispatch");
    EXPECT_EQ(layout->columns.size(), 189u);
    EXPECT_EQ(layout->FindColumn("freight"), freight);
    EXPECT_EQ(freight->displayname, "运费");
}

class LoadedBaseSchema : public testing::Test
{
  protected:
    void SetUp() override { registry.LoadDefinitions(); }
    CTableContainer registry;
};

TEST_F(LoadedBaseSchema, NamesAreFoundExactlyAndInTheirOwnList)
{
    // Two different tables: the cash hand-over and the hand-over sheet.
    const CControlItem* handOver = registry.FindTable("RZ_HAND_OVER");
    const CControlItem* handover = registry.FindTable("RZ_HANDOVER");
    ASSERT_NE(handOver, nullptr);
    ASSERT_NE(handover, nullptr);
    EXPECT_NE(handOver, handover);
    EXPECT_EQ(handOver->displayname, "结账表");
    EXPECT_EQ(handover->displayname, "收款交接单");
    EXPECT_EQ(registry.FindUITable("ui_table_hand_over")->table, "RZ_HAND_OVER");
    EXPECT_EQ(registry.FindUITable("ui_handover")->columns[0], handover->FindItemSz("making_date"));

    struct Lookup {
        const char* name;
        bool table;
        bool uiTable;
    };
    const Lookup lookups[] = {
        {"rz_order_profit", false, true},  {"ui_table_rz_order_profit", false, false},
        {"RZ_ORDER_PROFIT", false, false}, {"QUOTATION_TEMP", false, true},
        {"quotation_temp", false, false},  {"RZ_HANDOVER", true, false},
        {"rz_handover", false, false},     {"ui_table_fleet_dispatch", false, true},
        {"DISPATCH", true, false},         {"Dispatch", false, false},
    };
    for (const Lookup& lookup : lookups) {
        EXPECT_EQ(registry.FindTable(lookup.name) != nullptr, lookup.table) << lookup.name;
        EXPECT_EQ(registry.FindUITable(lookup.name) != nullptr, lookup.uiTable) << lookup.name;
    }
    const UITableDef* profit = registry.FindUITable("rz_order_profit");
    EXPECT_EQ(profit->privilege_code, "tms_sorder_profit_analiysis");
    // The shared names keep the order's items.
    EXPECT_EQ(profit->FindColumn("created_time"), registry.FindTable("RZ_ORDER")->FindItemSz("created_time"));
    const UITableDef* temp = registry.FindUITable("QUOTATION_TEMP");
    EXPECT_EQ(temp->columns[0], registry.FindTable("RZ_QUOTATION")->GetChild(0));
    EXPECT_EQ(temp->columns[32]->name, "t_range1");
    EXPECT_EQ(temp->columns[131]->name, "p_range20");
}

TEST_F(LoadedBaseSchema, OrderStatementTakesEveryOrderChargeByKind)
{
    const UITableDef* statement = registry.FindUITable("ui_table_rz_order_statement");
    const CControlItem* fees = registry.FindTable("RZ_ORDER_FEE");
    ASSERT_EQ(statement->columns.size(), 57u);
    EXPECT_EQ(statement->columns[28], fees->GetChild(0));
    EXPECT_EQ(statement->columns.back(), fees->FindItemSz("total_fee"));
    // An uncaptioned charge is taken too: the kind decides, not the caption.
    fees->FindItemSz("freight")->displayname = "";
    registry.DefineOrderStatementUI();
    EXPECT_NE(registry.FindUITable("ui_table_rz_order_statement")->FindColumn("freight"), nullptr);
}

// Stand-ins for the warehouse tables, registered after the load so that the layout sees them
// where the warehouse schema has not registered its own yet.
const ColumnSpec kWmsOrder[] = {{"contract_number"}, {"note_number"}, {"customer_name"},
                                {"warehouse_name"},  {"order_type"},  {"wms_type"}};
const ColumnSpec kWmsGoods[] = {{"number"}, {"name"}, {"classify_name"}};
const ColumnSpec kWmsRate[] = {{"rate_no"}, {"t"}, {"c_type"}, {"q_type"}};
const ColumnSpec kWmsGoodsList[] = {{"in_name"}, {"number_1"}, {"batch"}};

TEST_F(LoadedBaseSchema, ChargeListPutsTheWarehouseColumnsAroundTheCharges)
{
    registry.RegisterTable({"WMS_ORDER", "", "", "table", "", kWmsOrder});
    registry.RegisterTable({"WMS_GOODS", "", "", "table", "", kWmsGoods});
    registry.RegisterTable({"WMS_RATE", "", "", "table", "", kWmsRate});
    registry.RegisterTable({"WMS_ORDER_GOODS_LIST", "", "", "table", "", kWmsGoodsList});
    registry.DefineUITable<kChargeListUITable>();
    const UITableDef* charges = registry.FindUITable("ui_charge_list");
    ASSERT_EQ(charges->columns.size(), 68u);
    const std::vector<std::string> names = NamesFrom(charges, 0);
    const std::vector<std::string> head(names.begin(), names.begin() + 11);
    EXPECT_EQ(head, (std::vector<std::string>{"charge_no", "contract_number", "note_number", "customer_name",
                                              "warehouse_name", "order_type", "wms_type", "number", "name",
                                              "classify_name", "update_count"}));
    const std::vector<std::string> tail(names.begin() + 60, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"line_id", "rate_no", "t", "c_type", "q_type", "in_name",
                                              "number_1", "batch"}));
    EXPECT_EQ(charges->columns[1]->parent->name, "WMS_ORDER");
    for (const CControlItem* column : charges->columns)
        EXPECT_EQ(column->fmt2 & 0x10000u, 0u) << column->name.str();
}

TEST(BaseSchemaLoad, ReloadsRebuildEverythingAndNeverNestTheLock)
{
    FeeItemSession session;
    session.Add("3", "toll_fee", "x");
    LogCapture log;
    {
        CTableContainer registry;
        registry.m_pSession = &session;
        for (int round = 0; round < 3; ++round) {
            registry.Clear();
            registry.LoadDefinitions();
            EXPECT_EQ(registry.FindTable("RZ_ORDER")->GetChildCount(), 114);
            EXPECT_EQ(registry.FindUITable("ui_table_fleet_dispatch")->columns.size(), 189u);
            EXPECT_EQ(registry.FindUITable("QUOTATION_TEMP")->columns.size(), 132u);
            EXPECT_EQ(registry.m_lock.GetDepth(), 0);
        }
    }
    const std::string text = log.Finish();
    EXPECT_EQ(text.find("lock > 0"), std::string::npos) << text;
}

} // namespace

namespace
{

TEST_F(LoadedBaseSchema, ListLayoutsKeptAsTablesAndTheNameListsOfBothKinds)
{
    // Table items of db_type "ui_table": found as tables, absent from the layout map.
    for (const char* name : {"ui_table_rz_loading_point", "ui_table_rz_leave"}) {
        const CControlItem* item = registry.FindTable(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->db_type, "ui_table") << name;
        EXPECT_EQ(registry.FindUITable(name), nullptr) << name;
    }
    // The service's name lists and the local histories of the same names stay apart.
    for (const char* name : {"RZ_GOODS_NAME", "RZ_PACKAGE_NAME"}) {
        const CControlItem* table = registry.FindTable(name);
        const CControlItem* local = registry.FindLocalTable(name);
        ASSERT_NE(table, nullptr) << name;
        ASSERT_NE(local, nullptr) << name;
        EXPECT_NE(table, local) << name;
        EXPECT_EQ(table->type, "ui_table") << name;
        EXPECT_EQ(table->GetChildCount(), 1) << name;
        EXPECT_NE(local->FindItemSz("update_time"), nullptr) << name;
    }
    EXPECT_EQ(registry.FindUITable("ui_table_rz_goods_name")->columns[0],
              registry.FindTable("RZ_GOODS_NAME")->GetChild(0));
    // Written down but never part of the dictionary: the layouts that name them get nothing.
    EXPECT_EQ(registry.FindTable("RZ_SHIPMENT_FEE"), nullptr);
    EXPECT_EQ(registry.FindTable("RZ_SHIPMENT_R_GOODS"), nullptr);
    const UITableDef* goods = registry.FindUITable("ui_table_shipment_r_goods");
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->table, "RZ_SHIPMENT_R_GOODS");
    EXPECT_EQ(registry.FindTable(goods->table), nullptr);
    ASSERT_EQ(goods->columns.size(), 243u);
    for (const CControlItem* column : goods->columns) {
        EXPECT_EQ(column->parent, registry.FindTable("RZ_SHIPPING_ORDER")) << column->name.str();
        EXPECT_NE(column->db_type, "money") << column->name.str();
    }
    // The strip runs first, so the shipment's own counters come back.
    const UITableDef* list = registry.FindUITable("ui_table_rz_shipment_goods_list");
    EXPECT_EQ(list->columns[243], registry.FindTable("RZ_SHIPMENT")->FindItemSz("update_count"));
}

TEST_F(LoadedBaseSchema, DeliveryRegionsLeadWithTheLineColumns)
{
    const UITableDef* regions = registry.FindUITable("ui_dest_region");
    ASSERT_NE(regions, nullptr) << "the delivery-region layout is not registered";
    const CControlItem* lines = registry.FindTable("RZ_LINE");
    ASSERT_NE(lines, nullptr);
    // Every captioned line column but created_time, which the layout removes.
    ASSERT_GE(regions->columns.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(regions->columns[i], lines->GetChild(i)) << i;
    EXPECT_EQ(regions->FindColumn("created_time"), nullptr);
}

} // namespace
