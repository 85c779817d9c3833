/*
 * Loads the warehouse table and layout definitions into a fresh CTableContainer and checks the
 * result by name lookup, by column pointer and by column count. The tests treat a layout as a list
 * of CControlItem pointers, some shared with a table and some made for the layout alone. The later
 * tests share a fixture that records how many columns the two order layouts have without a
 * session, then uses those counts as the index where fee columns begin. Fee names come from a
 * FeeNameSession, which has to be attached to the registry before the load that should see it.
 */
#include "Tavo/schema/defs/wms/WmsStockSchema.h"
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/Tavo/schema/defs/ColumnNames.h"
#include "tests/support/TempDir.h"

#include "tests/Tavo/schema/defs/FeeNameSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

// Views a u8 literal as plain char without copying, because char8_t is a distinct type that does
// not convert to char. The bytes stay UTF-8, whereas a narrow literal in this program is GBK, and
// the pointer stays valid because literals live for the whole run.
const char* Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Pins the names letter for letter, including spellings that look like slips. Screens and saved
// data that use such a name would no longer find their definition if it were tidied, so each odd
// spelling is paired with a lookup of the regular one that has to fail.
TEST(WmsStockSchema, NamesAreFoundExactlyAsWritten)
{
    CTableContainer registry;
    registry.LoadDefinitions();

    const CControlItem* ext = registry.FindTable("WMS_ORDER_EXT");
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->GetChildCount(), 41);
    EXPECT_EQ(ext->alias, "wms_mg");
    EXPECT_EQ(ext->type, "table");
    EXPECT_EQ(ext->fmt2, 0x4u); // name index only: not offered in the layout manager
    // Index 40 is the last of the 41 children, so this fixes the end of the column order as well
    // as the count.
    EXPECT_EQ(ext->GetChild(40)->name, "wms_item_q6");
    EXPECT_EQ(registry.FindTable("wms_order_ext"), nullptr);

    const UITableDef* history = registry.FindUITable("ui_wms_inventor_history");
    ASSERT_NE(history, nullptr);
    // A layout can exist without naming a table, so code that reads this field has to cope with an
    // empty string.
    EXPECT_TRUE(history->table.empty());
    EXPECT_EQ(registry.FindUITable("ui_wms_inventory_history"), nullptr);
    EXPECT_EQ(registry.FindUITable("UI_WMS_INVENTOR_HISTORY"), nullptr);

    const UITableDef* delivery = registry.FindUITable("ui_table_wms_order_delivry_goods_list");
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(delivery->table, "WMS_ORDER_DELIVERY_GOODS_LIST");
    // The layout names a table that the registry does not hold. A table name taken from a layout
    // may therefore give null from FindTable.
    EXPECT_EQ(registry.FindTable("WMS_ORDER_DELIVERY_GOODS_LIST"), nullptr);
    EXPECT_EQ(registry.FindUITable("ui_table_wms_order_delivery_goods_list"), nullptr);
}

// A column that a layout takes from a table is the same object, not a copy. Changing its caption
// or flags through one side is seen on the other, which is why the test compares pointers and not
// names.
TEST(WmsStockSchema, LayoutsShowTheTablesOwnColumnItems)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    struct Shared {
        const char* uiTable;
        const char* column;
        const char* table;
    };
    // Each row names a layout, a column and the table expected to supply it. Several layouts join
    // tables that share a column name, so the row records which table wins: in
    // ui_wms_moving_task_detail, pp_qty comes from the task and op_time from the task detail.
    const Shared cases[] = {
        {"ui_table_wms_bill", "remark", "WMS_BILL"},
        // The goods' unit comes first; the bill line's own unit is never shown.
        {"ui_table_wms_bill_item", "unit", "WMS_GOODS"},
        {"ui_table_wms_goods_stock_with_goods", "update_time", "WMS_GOODS_STOCK"},
        {"ui_wms_inventor_history", "grade", "WMS_ORDER_GOODS_LIST"},
        {"ui_wms_moving_task_detail", "pp_qty", "WMS_MOVING_TASK"},
        {"ui_wms_moving_task_detail", "op_time", "WMS_MOVING_TASK_DETAIL"},
        {"ui_table_wms_order_goods_list", "number", "WMS_GOODS"},
    };
    for (const Shared& c : cases) {
        const UITableDef* uiTable = registry.FindUITable(c.uiTable);
        ASSERT_NE(uiTable, nullptr) << c.uiTable;
        const CControlItem* column = registry.FindTable(c.table)->FindItemSz(c.column);
        ASSERT_NE(column, nullptr) << c.table << "." << c.column;
        EXPECT_EQ(uiTable->FindColumn(c.column), column) << c.uiTable << "." << c.column;
    }
    // Removing a task column from the putaway layout leaves the task and its own layout alone.
    EXPECT_NE(registry.FindUITable("ui_wms_moving_task")->FindColumn("executor"), nullptr);
    // The tests below expect 0x10000 in fmt2 on columns a layout makes for itself. The bit must
    // stay clear on the table's executor item, since that object is shared and a change made for
    // one layout would show in the others.
    EXPECT_EQ(registry.FindTable("WMS_MOVING_TASK")->FindItemSz("executor")->fmt2 & 0x10000, 0u);
}

// The state and type lookups of the fee layout go onto its own columns only: a table column of
// the name keeps its attributes everywhere.
TEST(WmsStockSchema, FeeListNeverPutsItsLookupOnATableColumn)
{
    // A cut-down goods table that has an o_type column of its own. It is the sole table registered
    // here, so the fee layout finds o_type in a table and has to share it.
    const ColumnSpec goods[] = {{"number", "商品编码", "string", 32, 80},
                                {"o_type", "类别", "string", 16, 80}};
    CTableContainer registry;
    registry.RegisterTable({"WMS_GOODS", "", "商品信息表", "table", "", goods});
    registry.BuildUITable(kWmsOrderFeeListUITable);

    const CControlItem* shared = registry.FindTable("WMS_GOODS")->FindItemSz("o_type");
    const UITableDef* fees = registry.FindUITable("ui_table_wms_order_fee_list");
    ASSERT_NE(fees, nullptr);
    EXPECT_EQ(fees->FindColumn("o_type"), shared);
    EXPECT_TRUE(shared->table_name.IsEmpty());
    EXPECT_EQ(shared->fmt, 0u);

    const CControlItem* state = fees->FindColumn("wms_order_state");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->fmt2, 0x10000u);
    EXPECT_EQ(state->fmt, 0x2u);
    EXPECT_EQ(state->table_type_item_value, "wms_order_state");
    // Listing from index 2 leaves three names. o_type was found above but is missing from this
    // tail, so it sits in one of the first two places.
    EXPECT_EQ(NamesFrom(fees, 2), (std::vector<std::string>{"total_fee", "monthly", "wms_order_state"}));

    // Loaded in full, o_type is the layout's own coded column.
    CTableContainer full;
    full.LoadDefinitions();
    const CControlItem* type = full.FindUITable("ui_table_wms_order_fee_list")->FindColumn("o_type");
    ASSERT_NE(type, nullptr);
    // The same column name now gives a different kind of item: flagged as the layout's own and
    // carrying the RZ_CONSTANT lookup that the shared goods column above had to be spared.
    EXPECT_EQ(type->fmt2, 0x10000u);
    EXPECT_EQ(type->table_name, "RZ_CONSTANT");
    EXPECT_EQ(type->table_type_item_value, "wms_o_type");
}

// Gives each test a registry loaded without a session as the baseline. `in` and `out` count the
// fixed columns of the two order layouts, so index `in` is where the first fee column of the
// incoming layout lands. The session belongs to the fixture and therefore outlives the registries
// that the tests create locally and point at it.
class OrderLayoutFees : public testing::Test
{
  protected:
    void SetUp() override
    {
        bare.LoadDefinitions();
        in = bare.FindUITable("ui_table_wms_order_in")->columns.size();
        out = bare.FindUITable("ui_table_wms_order_out")->columns.size();
    }
    // Attaches the session before loading, because the load is what reads the fee names. The
    // returned layout belongs to the registry passed in and must not be used after that registry
    // is cleared or destroyed.
    const UITableDef* Load(CTableContainer& registry, const char* uiName)
    {
        registry.m_pSession = &session;
        registry.LoadDefinitions();
        return registry.FindUITable(uiName);
    }
    CTableContainer bare;
    size_t in = 0, out = 0;
    FeeNameSession session;
};

TEST_F(OrderLayoutFees, WithoutASessionTheOrderLayoutsHaveNoFeeColumns)
{
    const UITableDef* orderIn = bare.FindUITable("ui_table_wms_order_in");
    EXPECT_EQ(orderIn->table_privilege_code, "kid_order_in_mg_table");
    EXPECT_EQ(bare.FindUITable("ui_table_wms_order_out")->table_privilege_code, "kid_order_out_mg_table");
    // The last fixed column marks the place after which fee columns are appended.
    EXPECT_EQ(orderIn->columns.back()->name, "factory");
    // The order's own picked quantity stands in for the goods line's.
    EXPECT_EQ(bare.FindUITable("ui_table_wms_order_out")->columns.back()->name, "number_1");

    // A session whose names have not arrived yet adds nothing either.
    CTableContainer registry;
    EXPECT_EQ(Load(registry, "ui_table_wms_order_in")->columns.size(), in);
}

// Fee names can turn up after the layouts are built. AddArrivedFeeNameColumns then extends the
// existing layouts in place, so pointers taken before the call, such as orderIn and lastFixed
// here, keep working.
TEST_F(OrderLayoutFees, FeeNamesThatArriveAfterTheLoadAddTheirColumnsOnce)
{
    CTableContainer registry;
    const UITableDef* orderIn = Load(registry, "ui_table_wms_order_in");
    const UITableDef* orderOut = registry.FindUITable("ui_table_wms_order_out");
    ASSERT_EQ(orderIn->columns.size(), in);
    const CControlItem* lastFixed = orderIn->columns.back();

    session.AddFeeName("3", "wms_packing_fee", u8"包装费");
    // Type 1 is not a warehouse fee, so this name must leave both layouts unchanged.
    session.AddFeeName("1", "oil_fee", u8"油费");
    registry.AddArrivedFeeNameColumns();
    const std::vector<std::string> packing = {"wms_packing_fee", "wms_packing_fee_price"};
    EXPECT_EQ(NamesFrom(orderIn, in), packing);
    EXPECT_EQ(NamesFrom(orderOut, out), packing);
    // The columns pages already hold stay where they were.
    EXPECT_EQ(orderIn->columns[in - 1], lastFixed);
    EXPECT_EQ(orderIn->columns[in]->displayname, "包装费");

    // Names arriving again (another login) add only what is new.
    session.AddFeeName("3", "wms_label_fee", u8"贴标费");
    registry.AddArrivedFeeNameColumns();
    // The repeated call has to be harmless. Two fees with two columns each make four added
    // columns; without the check for columns already present, the list would grow with each call.
    registry.AddArrivedFeeNameColumns();
    EXPECT_EQ(NamesFrom(orderIn, in), (std::vector<std::string>{"wms_packing_fee", "wms_packing_fee_price",
                                                                "wms_label_fee", "wms_label_fee_price"}));
    EXPECT_EQ(NamesFrom(orderOut, out).size(), 4u);
}

TEST_F(OrderLayoutFees, OnlyWarehouseFeesAddAMoneyAndAPriceColumn)
{
    // The type must equal "3" exactly. "30" would slip through a prefix comparison, and the empty
    // type covers a fee that has none. Two of the five names qualify, giving in + 4 columns in the
    // order the names were added.
    session.AddFeeName("1", "oil_fee", u8"油费");
    session.AddFeeName("3", "wms_packing_fee", u8"包装费");
    session.AddFeeName("30", "wms_rent_fee", u8"仓租费");
    session.AddFeeName("", "blank_type_fee", u8"空");
    session.AddFeeName("3", "wms_label_fee", u8"贴标费");
    CTableContainer registry;
    const UITableDef* orderIn = Load(registry, "ui_table_wms_order_in");
    const UITableDef* orderOut = registry.FindUITable("ui_table_wms_order_out");
    ASSERT_EQ(orderIn->columns.size(), in + 4);
    ASSERT_EQ(orderOut->columns.size(), out + 4);
    const std::vector<std::string> fees = {"wms_packing_fee", "wms_packing_fee_price", "wms_label_fee",
                                           "wms_label_fee_price"};
    EXPECT_EQ(NamesFrom(orderIn, in), fees);
    EXPECT_EQ(NamesFrom(orderOut, out), fees);

    // A fee takes two neighbouring places: the amount at index in, and its price at in + 1 with
    // the _price suffix on the name and 单价 added to the caption.
    const CControlItem* money = orderIn->columns[in];
    EXPECT_EQ(money->displayname, "包装费");
    EXPECT_EQ(money->db_type, "money");
    EXPECT_EQ(money->name_rc.right, 80);
    EXPECT_EQ(money->fmt2, 0x10000u);
    EXPECT_EQ(money->fmt, 0u); // a layout's own column takes no numeric rule
    EXPECT_EQ(money->length, 0);
    const CControlItem* price = orderIn->columns[in + 1];
    EXPECT_EQ(price->displayname, "包装费单价");
    EXPECT_EQ(price->db_type, "price");

    // Other layouts take no fee columns.
    EXPECT_EQ(registry.FindUITable("ui_table_wms_order_in_goods_list")->FindColumn("wms_packing_fee"),
              nullptr);
}

// Fee codes come from session data and become column names, so they are filtered first. A rejected
// code costs a warning and its two columns, while the load itself goes on.
TEST_F(OrderLayoutFees, CodesThatAreNoColumnNamesAreSkippedWithAWarning)
{
    // Declared first so that it is destroyed last: the ifstream opened further down closes its
    // file before the directory object goes away.
    TempDir dir;
    const int saved = LogThreshold.load();
    LogThreshold = 2;
    theLog.SetRollAtOpen(false);
    // The log has to be open before Load, since the warnings are written while the definitions are
    // loading.
    ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    testing::internal::CaptureStdout();

    // The two lengths sit on either side of the limit: 65 characters are refused and 64 accepted.
    // The limit applies to the code alone, as the derived name, 64 + 6 = 70 characters with
    // _price, is still added.
    const std::string tooLong(65, 'a');
    const std::string longest(64, 'b');
    session.AddFeeName("3", "", u8"空码");
    session.AddFeeName("3", "fee code", u8"空格");
    session.AddFeeName("3", "x');DROP TABLE UI_TABLE_ITEM;--", u8"注入");
    session.AddFeeName("3", "line\nbreak", u8"换行");
    session.AddFeeName("3", tooLong.c_str(), u8"太长");
    session.AddFeeName("3", Utf8(u8"费用"), u8"中文");
    session.AddFeeName("3", longest.c_str(), u8"最长");
    // A code that names a column present already leaves that column as it is.
    session.AddFeeName("3", "goods_name", u8"商品费");
    CTableContainer registry;
    const UITableDef* orderIn = Load(registry, "ui_table_wms_order_in");

    testing::internal::GetCapturedStdout();
    // Closing the log before it is read back makes sure that buffered text has reached the file.
    // The threshold is global, so it is put back for the tests that follow.
    theLog.Close();
    LogThreshold = saved;

    // goods_name adds no amount column because the layout already has one of that name, yet its
    // price column is new and still goes in.
    EXPECT_EQ(NamesFrom(orderIn, in),
              (std::vector<std::string>{longest, longest + "_price", "goods_name_price"}));
    EXPECT_EQ(orderIn->FindColumn("goods_name")->displayname, "商品名称");
    std::ifstream log(dir.File("tavo.log"));
    std::ostringstream text;
    text << log.rdbuf();
    int warnings = 0;
    // Counts occurrences by searching again from one character past the last hit. The text stops
    // before "in" or "out", so it matches the warnings of both layouts.
    for (size_t at = text.str().find("fee column of ui_table_wms_order_"); at != std::string::npos;
         at = text.str().find("fee column of ui_table_wms_order_", at + 1))
        ++warnings;
    EXPECT_NE(text.str().find("/WARNING/"), std::string::npos);
    // Six bad codes, once for each of the two order layouts.
    EXPECT_EQ(warnings, 12) << text.str();
    // The line break inside the code is logged as a question mark. Otherwise one bad code could
    // split its warning and make the rest look like a separate log entry.
    EXPECT_NE(text.str().find("\"line?break\""), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("line\nbreak"), std::string::npos);
}

// Clear followed by a load must give the same column count each round. If fee columns from an
// earlier round survived, the count would climb to in + 4 and in + 6 instead of staying at in + 2.
// The layout is looked up anew each time because Clear ends the life of the old one.
TEST_F(OrderLayoutFees, ReloadsBuildTheSameLayoutsAndFreeTheOldOnes)
{
    session.AddFeeName("3", "wms_packing_fee", u8"包装费");
    CTableContainer registry;
    registry.m_pSession = &session;
    for (int round = 0; round < 3; ++round) {
        registry.Clear();
        registry.LoadDefinitions();
        EXPECT_EQ(registry.FindUITable("ui_table_wms_order_in")->columns.size(), in + 2);
        EXPECT_EQ(registry.FindUITable("ui_table_wms_goods_stock_with_goods")->columns.back()->name, "sn");
    }
    // Names that arrive after a load reach the layouts only with the next load.
    session.AddFeeName("3", "wms_label_fee", u8"贴标费");
    // AddArrivedFeeNameColumns is not called here, so the second fee stays out until the reload,
    // which then brings two fees with two columns each.
    EXPECT_EQ(registry.FindUITable("ui_table_wms_order_in")->columns.size(), in + 2);
    registry.Clear();
    registry.LoadDefinitions();
    EXPECT_EQ(registry.FindUITable("ui_table_wms_order_in")->columns.size(), in + 4);
}

} // namespace
