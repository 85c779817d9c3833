/*
 * Loads the table registry, whole or in part, and checks what the waybill tables and the layouts
 * built on them then hold. One fixture runs the full load before each test; the other registers
 * just what the dispatch goods layout reads, under a session the test chooses, and then builds
 * that layout. Many checks compare pointers, because a layout can hold the very item that a table
 * lists, and equal attributes would not prove that. The last test reloads one registry three times
 * and reads the log afterwards to judge how the lock was used.
 */
#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{

// Gives the registry a session with a fixed company id and a business type chosen by the test. The
// fee map stays empty, and since it is returned by reference it lives only as long as the session.
class BusinessSession : public CSessionInfo
{
  public:
    explicit BusinessSession(const char* type) : businessType(type) {}
    CString GetCompanyIdText() const override { return "7"; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override { return feeItems; }
    CString GetBusinessType() const override { return businessType; }

    CString businessType;
    std::map<std::string, CAPPParamItem*> feeItems;
};

class LoadedWaybillSchema : public testing::Test
{
  protected:
    // Runs on a new registry for each test, so a test may register or remove entries without
    // affecting the next one.
    void SetUp() override { registry.LoadDefinitions(); }
    // Gives null for an unknown table instead of dereferencing it, so a test that reads attributes
    // has to check the result first.
    CControlItem* Column(const char* table, const char* column) const
    {
        const CControlItem* item = registry.FindTable(table);
        return item != nullptr ? item->FindItemSz(column) : nullptr;
    }
    CTableContainer registry;
};

TEST_F(LoadedWaybillSchema, TablesFirstWinsUITablesLastWinsNamesExact)
{
    // The waybill found is the service's, not the local offline one of the same name.
    const CControlItem* waybill = registry.FindTable("RZ_SHIPPING_ORDER");
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(waybill->GetChildCount(), 331);
    EXPECT_NE(waybill, registry.FindLocalTable("RZ_SHIPPING_ORDER"));
    EXPECT_EQ(waybill->GetChild(0)->name, "department_name");
    // With 331 columns the indexes run from 0 to 330, so this pins both ends of the table.
    EXPECT_EQ(waybill->GetChild(330)->name, "id");

    // A later table of the same name stays second; a later layout of the same name replaces.
    registry.RegisterTable({"RZ_SHIPPING_ORDER", "", "later"});
    // Comparing with the pointer taken before the second registration shows that the lookup still
    // answers with the first object, not merely with one that looks like it.
    EXPECT_EQ(registry.FindTable("RZ_SHIPPING_ORDER"), waybill);
    UITableDef* later = registry.RegisterUITable("ui_table_rz_supplier", "", "later", "", "");
    EXPECT_EQ(registry.FindUITable("ui_table_rz_supplier"), later);

    EXPECT_EQ(registry.FindTable("rz_shipping_order"), nullptr);
    EXPECT_EQ(registry.FindUITable("UI_TABLE_RZ_SHIPPING_ORDER"), nullptr);

    const CControlItem* stations = registry.FindTable("RZ_DEST_STATION_NAME");
    ASSERT_NE(stations, nullptr);
    EXPECT_EQ(stations->type, "ui_table");
    EXPECT_EQ(stations->db_type, "table");
    // Second in the table list, after the station addresses once those are registered.
    const auto at = std::find(registry.m_tables.begin(), registry.m_tables.end(), stations);
    // The search is by pointer and the distance is the index, so 0 and 1 both pass. A table that
    // was not in the list would give the list's full size and fail.
    EXPECT_LE(at - registry.m_tables.begin(), 1);
}

TEST_F(LoadedWaybillSchema, LayoutsShareTheTablesColumnItems)
{
    // One row states that the layout's column and the table's column of that name must be the same
    // object.
    struct Shared {
        const char* uiTable;
        const char* column;
        const char* table;
    };
    const Shared cases[] = {
        {"ui_table_rz_shipping_order", "number", "RZ_SHIPPING_ORDER"},
        // Named as the layout's own too, but the receipt's column came first and stays.
        {"ui_table_rz_shipping_order", "r_c_collect_remark", "RZ_SHIPPING_ORDER_RECEIPT"},
        {"ui_table_rz_shipping_order_goods_list_with_order", "cost_of_goods", "RZ_SHIPPING_ORDER"},
        {"ui_table_rz_shipping_order_profit", "bad_debt", "RZ_SHIPPING_ORDER"},
        {"ui_rz_s_order_change", "verifier", "RZ_SHIPPING_ORDER"},
        {"ui_table_rz_shipping_order_statement", "v_rebate", "RZ_SHIPPING_ORDER_STATEMENT"},
        {"ui_table_rz_tms_dispatch_relate_goods", "split_type", "RZ_SHIPPING_ORDER"},
        {"ui_table_rz_tms_dispatch_statement_item", "max_weight", "RZ_TMS_DISPATCH"},
        {"ui_table_rz_tms_dispatch", "max_weight", "RZ_TMS_DISPATCH"},
    };
    for (const Shared& c : cases) {
        const UITableDef* uiTable = registry.FindUITable(c.uiTable);
        ASSERT_NE(uiTable, nullptr) << c.uiTable;
        const CControlItem* column = Column(c.table, c.column);
        // Without this check a column missing on both sides would compare null with null and pass
        // below.
        ASSERT_NE(column, nullptr) << c.table << "." << c.column;
        EXPECT_EQ(uiTable->FindColumn(c.column), column) << c.uiTable << "." << c.column;
    }
    // The shared item must not carry the bit that the summary layout's own columns do carry. The
    // mask leaves its other bits free.
    EXPECT_EQ(registry.FindUITable("ui_table_rz_shipping_order_statement")->FindColumn("v_rebate")->fmt2 &
                  0x10000,
              0u);
}

// Reads the layout's own columns first and removes columns last, since the pointers to own columns
// are not to be used once the layout has dropped them.
TEST_F(LoadedWaybillSchema, OwnColumnsBelongToTheLayoutAndDieWithIt)
{
    UITableDef* summary = registry.FindUITable("rz_shipping_order_summary");
    ASSERT_NE(summary, nullptr);
    // A present name keeps the waybill's column with its caption and kind.
    EXPECT_EQ(summary->FindColumn("t_number"), Column("RZ_SHIPPING_ORDER", "t_number"));
    EXPECT_EQ(summary->FindColumn("ts_dispatch_time")->db_type, "datetime");
    const CControlItem* rate = summary->FindColumn("profit_rate");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->type, "percent");
    EXPECT_EQ(rate->fmt2, 0x10000u);
    EXPECT_EQ(rate->length, 0);
    // A COLORREF keeps red in the lowest byte, so 0xCC33FF is red 0xFF, green 0x33 and blue 0xCC.
    EXPECT_EQ(static_cast<COLORREF>(rate->alt_bk_color), 0xCC33FFu);
    // The same name means another column in another layout.
    EXPECT_EQ(summary->FindColumn("r_total_fee")->fmt2, 0x10000u);

    // Removing a borrowed column leaves it with its table; the table still lists it.
    summary->RemoveColumn("number");
    EXPECT_EQ(summary->FindColumn("number"), nullptr);
    EXPECT_NE(Column("RZ_SHIPPING_ORDER", "number"), nullptr);
    // Both kinds of column go here: prepay and t_total_fee disappear in one call, while the
    // driver's name shows that the rest is left alone.
    summary->RemoveMoneyColumns();
    EXPECT_EQ(summary->FindColumn("prepay"), nullptr);
    EXPECT_EQ(summary->FindColumn("t_total_fee"), nullptr);
    EXPECT_NE(summary->FindColumn("t_driver_name"), nullptr);
}

// Builds only what the goods-line layout of a dispatch reads, with the customer orders' ten
// columns registered as their family will register them.
class DispatchGoodsLayout : public testing::Test
{
  protected:
    // Accepts a null session, which stands for nobody logged in. The layout comes last because its
    // columns are looked up in the tables registered before it.
    void Build(CSessionInfo* session)
    {
        // Eleven rows add only ten columns to the layout, because customer_name is already there
        // from the waybill. The array is static, so it outlives this call and the registry may go
        // on referring to it.
        static const ColumnSpec kOrderColumns[] = {
            {"po_time", "下单时间", "datetime", 0, 100},
            {"order_type", "订单类型", "string", 16, 80, 0x2, "order_type"},
            {"s_business_type", "业务类型", "string", 16, 80, 0x2, "s_business_type"},
            {"customer_name", "客户名称", "string", 64, 120},
            {"ship_name", "船名", "string", 32, 80},
            {"trade_type", "船性质", "string", 16, 60},
            {"business_classify", "业务分类", "string", 32, 80},
            {"tech_contact", "技服联系人", "string", 32, 60},
            {"tech_phone", "技服联系电话", "string", 32, 100},
            {"vat", "大桶", "int", 0, 60},
            {"keg", "小桶", "int", 0, 60},
        };
        // Set before anything is defined, because the business type decides which columns the
        // layout gets while it is being built.
        registry.m_pSession = session;
        registry.RegisterTable({"RZ_ORDER", "rz_order_mg", "订单", "table", "table", kOrderColumns});
        registry.DefineShippingOrder();
        registry.DefineTable<kTmsDispatchTable>();
        registry.DefineTable<kTmsDispatchRelateGoodsTable>();
        registry.DefineTmsDispatchRelateGoodsUI();
        layout = registry.FindUITable("ui_table_rz_tms_dispatch_relate_goods");
        ASSERT_NE(layout, nullptr);
    }
    CTableContainer registry;
    UITableDef* layout = nullptr;
};

TEST_F(DispatchGoodsLayout, WithoutASessionEndsWithTheLineColumns)
{
    Build(nullptr);
    // Stops the test on a wrong count, so the fixed index 243 below is not read beyond the end.
    ASSERT_EQ(layout->columns.size(), 266u);
    EXPECT_EQ(layout->columns.back()->name, "r_remark");
    EXPECT_EQ(layout->columns[243]->name, "transport_type");
    EXPECT_EQ(layout->FindColumn("po_time"), nullptr);
    // No waybill money column, every line fee column.
    EXPECT_EQ(layout->FindColumn("freight"), nullptr);
    EXPECT_NE(layout->FindColumn("r_freight"), nullptr);
    EXPECT_EQ(layout->FindColumn("shipping_order_state"), nullptr);
}

TEST_F(DispatchGoodsLayout, AnIwdSessionAddsTheTenOrderColumns)
{
    BusinessSession iwd("IWD");
    Build(&iwd);
    // 266 line columns and 10 order columns make 276, so the added ones fill indexes 266 to 275,
    // from po_time to keg.
    ASSERT_EQ(layout->columns.size(), 276u);
    EXPECT_EQ(layout->columns[266]->name, "po_time");
    EXPECT_EQ(layout->columns.back()->name, "keg");
    // customer_name was there already: the waybill's.
    EXPECT_EQ(layout->FindColumn("customer_name"),
              registry.FindTable("RZ_SHIPPING_ORDER")->FindItemSz("customer_name"));
}

TEST_F(DispatchGoodsLayout, OtherBusinessTypesAddNothing)
{
    BusinessSession ltl("LTTL");
    Build(&ltl);
    // The same count as without a session: having a session is not enough, its type must match.
    EXPECT_EQ(layout->columns.size(), 266u);
}

TEST(WaybillSchemaLoad, ReloadsRebuildEverythingAndNeverNestTheLock)
{
    TempDir dir;
    // The threshold is global, so its value is kept here and put back at the end for the tests
    // that follow.
    const int saved = LogThreshold.load();
    LogThreshold = 1;
    theLog.SetRollAtOpen(false);
    ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    // Output printed during the reloads is captured and dropped; the log file alone is searched.
    // The capture has to be ended by the matching call below.
    testing::internal::CaptureStdout();
    // Declared outside the inner block so that it is still alive when the registry pointing at it
    // is destroyed.
    BusinessSession iwd("3PL");
    {
        CTableContainer registry;
        registry.m_pSession = &iwd;
        // The first round clears an empty registry, the next two a full one, so both cases of
        // Clear are run.
        for (int round = 0; round < 3; ++round) {
            registry.Clear();
            registry.LoadDefinitions();
            ASSERT_NE(registry.FindTable("RZ_T_ORDER_CARGO_LIST"), nullptr);
            EXPECT_EQ(registry.FindTable("RZ_SHIPPING_ORDER")->GetChildCount(), 331);
            // The four order and fee tables that hold the lock themselves are built each round.
            for (const char* locked :
                 {"RZ_T_ORDER", "RZ_T_ORDER_FEE", "RZ_T_ORDER_EXPENSE", "RZ_TRANSPORT_FEE"})
                EXPECT_NE(registry.FindTable(locked), nullptr) << locked;
            // A depth of zero after the load means that every take of the lock was matched by a
            // release.
            EXPECT_EQ(registry.m_lock.GetDepth(), 0);
        }
    }
    testing::internal::GetCapturedStdout();
    // Closing comes after the registry is gone and before the file is read, so the text holds
    // everything logged up to then.
    theLog.Close();
    LogThreshold = saved;
    std::ifstream in(dir.File("tavo.log"));
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("lock > 0"), std::string::npos) << text.str();
}

} // namespace
