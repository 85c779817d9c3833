/*
 * Loads the table definitions into registries and pins what lookups return: server and local
 * tables kept apart, a table under a layout-like name, exact-case names. The rest follows fee
 * names from a session into two customer bill layouts. One registry loaded without a session gives
 * the count of fixed columns; a second, loaded with the session, is then read from that position
 * on. Fee names reach the layouts either during LoadDefinitions, if the session already holds
 * them, or later through AddArrivedFeeNameColumns.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/SessionInfo.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

#include "tests/Tavo/schema/defs/FeeNameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// GoogleTest builds a new fixture for each test, so a registry changed in one test does not reach
// the next.
class MasterSchema : public testing::Test
{
  protected:
    void SetUp() override { registry.LoadDefinitions(); }
    CTableContainer registry;
};

TEST_F(MasterSchema, ServerConstantsStandApartFromTheLocalTable)
{
    const CControlItem* server = registry.FindTable("RZ_CONSTANT");
    const CControlItem* local = registry.FindLocalTable("RZ_CONSTANT");
    ASSERT_NE(server, nullptr);
    ASSERT_NE(local, nullptr);
    // Compares addresses, not contents: one name must lead to two separate objects, depending on
    // which list is searched.
    EXPECT_NE(server, local);
    EXPECT_EQ(server->displayname, "长量表");
    EXPECT_EQ(server->type, "ui_table");
    ASSERT_EQ(server->GetChildCount(), 3);
    EXPECT_EQ(server->GetChild(0)->name, "type");
    // The server's definitions never reach the list the local store builds its tables from.
    for (const char* name : {"RZ_CONSTANT", "RZ_ACCOUNT_SET", "RZ_DISTRIBUTION_FEE"}) {
        for (const CControlItem* table : registry.m_localTables)
            EXPECT_NE(table, registry.FindTable(name)) << name;
    }
}

TEST_F(MasterSchema, DriverFeesAreATableUnderALayoutName)
{
    const CControlItem* driverFee = registry.FindTable("ui_table_rz_driver_fee");
    ASSERT_NE(driverFee, nullptr);
    // The "ui_table" mark sits in db_type here, while RZ_CONSTANT above carries it in type.
    EXPECT_EQ(driverFee->db_type, "ui_table");
    EXPECT_EQ(driverFee->alias, "driver_fee_mg");
    EXPECT_EQ(driverFee->GetChildCount(), 7);
    // Despite its prefix, the name belongs to the table list, so the layout lookup must come back
    // empty.
    EXPECT_EQ(registry.FindUITable("ui_table_rz_driver_fee"), nullptr);
}

TEST_F(MasterSchema, DrayageOrderIsFoundByItsExactName)
{
    const CControlItem* order = registry.FindTable("RZ_DRAYAGE_ORDER");
    ASSERT_NE(order, nullptr);
    // Two bits together: 0x80000000, which MiscSchemaTest checks as the offer to the layout page,
    // and 0x4, under which repeated column names are refused.
    EXPECT_EQ(order->fmt2, 0x80000004u);
    // Lower case, a trailing space and mixed case: the lookup neither folds case nor trims.
    for (const char* near : {"rz_drayage_order", "RZ_DRAYAGE_ORDER ", "RZ_Drayage_Order"})
        EXPECT_EQ(registry.FindTable(near), nullptr) << near;
}

// With ten columns and first = 9 this gives just the last name; a first at or past the end gives
// an empty list. The layout pointer is used unchecked, so pass one that was found.
std::vector<std::string> BillColumnsFrom(const UITableDef* uiTable, size_t first)
{
    std::vector<std::string> names;
    for (size_t i = first; i < uiTable->columns.size(); ++i)
        names.push_back(uiTable->columns[i]->name.str());
    return names;
}

// The bill's detail layouts as loaded without a session; loads with one are compared with them.
class CustomerBillFees : public testing::Test
{
  protected:
    static constexpr const char* kOrder = "ui_customer_bill_item_wms_order";
    static constexpr const char* kGoods = "ui_customer_bill_item_wms_order_goods";
    void SetUp() override
    {
        bare.LoadDefinitions();
        // The subtotal closes the layout, so size minus one counts the columns ahead of it: 10
        // columns give 9, a lone subtotal gives 0. The subtraction needs at least one column.
        order = bare.FindUITable(kOrder)->columns.size() - 1;
        goods = bare.FindUITable(kGoods)->columns.size() - 1;
    }
    // Kept out of SetUp so that a test can fill the session first. The session must be set before
    // LoadDefinitions, which takes the fee names present at that moment.
    void Load()
    {
        registry.m_pSession = &session;
        registry.LoadDefinitions();
    }
    // The fee columns of a layout loaded with the session, with the subtotal after them.
    std::vector<std::string> FeeColumns(const char* uiName, size_t fixed) const
    {
        return BillColumnsFrom(registry.FindUITable(uiName), fixed);
    }
    CTableContainer bare, registry;
    size_t order = 0, goods = 0; // fixed columns before the subtotal
    FeeNameSession session;
};

TEST_F(CustomerBillFees, WithoutFeeNamesTheLayoutsHoldTheirFixedColumnsAndTheSubtotal)
{
    // The warehouse order's nine columns arrive with its family; the goods lines hold 27 then.
    const bool orders = bare.FindTable("WMS_ORDER") != nullptr;
    const UITableDef* orderLayout = bare.FindUITable(kOrder);
    EXPECT_EQ(orderLayout->table, "WMS_ORDER");
    EXPECT_EQ(orderLayout->caption, "客户账单明细");
    // Nine order columns plus the subtotal make 10; without the WMS_ORDER table the subtotal
    // stands alone.
    EXPECT_EQ(orderLayout->columns.size(), orders ? 10u : 1u);
    const UITableDef* goodsLayout = bare.FindUITable(kGoods);
    EXPECT_EQ(goodsLayout->table, "WMS_ORDER_GOODS_ITEM");
    ASSERT_EQ(goodsLayout->columns.size(), orders ? 27u : 25u);
    for (const UITableDef* layout : {orderLayout, goodsLayout}) {
        const CControlItem* subtotal = layout->columns.back();
        EXPECT_EQ(subtotal->name, "subtotal");
        EXPECT_EQ(subtotal->displayname, "小计");
        EXPECT_EQ(subtotal->db_type, "money");
        // 0x10000 is the flag found on columns a layout creates itself, as opposed to those it
        // borrows from a table.
        EXPECT_EQ(subtotal->fmt2, 0x10000u);
    }
    // The outbound quantities are the charge list's own, right after its stock.
    const CControlItem* charges = bare.FindTable("CHARGE_LIST");
    ASSERT_NE(charges, nullptr);
    const std::vector<std::string> names = BillColumnsFrom(goodsLayout, 0);
    // If "stock" were missing, find would return end and the index would equal names.size(); the
    // assertion below then stops the test before the columns are indexed.
    const size_t stock = std::find(names.begin(), names.end(), "stock") - names.begin();
    ASSERT_LT(stock + 2, names.size());
    // Equal addresses show that the layout holds the table's own item and not a copy of it.
    EXPECT_EQ(goodsLayout->columns[stock + 1], charges->FindItemSz("out_qty"));
    EXPECT_EQ(goodsLayout->columns[stock + 2], charges->FindItemSz("out_stock"));
    EXPECT_EQ(goodsLayout->FindColumn("name"), nullptr);
    EXPECT_EQ(goodsLayout->FindColumn("charge_period"), nullptr);

    // A session whose names have not arrived adds nothing either.
    Load();
    EXPECT_EQ(FeeColumns(kOrder, order), std::vector<std::string>{"subtotal"});
    EXPECT_EQ(FeeColumns(kGoods, goods), std::vector<std::string>{"subtotal"});
}

TEST_F(CustomerBillFees, FeeNamesThatArriveAfterTheLoadGoBeforeTheSubtotal)
{
    Load();
    session.AddFeeName("3", "wms_packing_fee", u8"包装费");
    session.AddFeeName("2", "repair_fee", u8"维修费");
    // The layouts were built before the names came, so this call has to insert the new columns
    // ahead of a subtotal that is already there.
    registry.AddArrivedFeeNameColumns();
    // Each code gives two columns, the code itself and the code with "_price". Type 3 stays before
    // type 2 because the list order counts, not the type.
    const std::vector<std::string> expected = {"wms_packing_fee", "wms_packing_fee_price", "repair_fee",
                                               "repair_fee_price", "subtotal"};
    EXPECT_EQ(FeeColumns(kOrder, order), expected);
    EXPECT_EQ(FeeColumns(kGoods, goods), expected);
    // Nothing new: the layout stays as it is.
    registry.AddArrivedFeeNameColumns();
    EXPECT_EQ(FeeColumns(kOrder, order), expected);
}

TEST_F(CustomerBillFees, TheServicesFeeNamesOfTypesThreeAndTwoAddMoneyAndPriceColumnsInListOrder)
{
    // The fee names as the service answers them: types 1, 1, 2, 3, 3 and 30.
    CAPPParamItem reply;
    ASSERT_EQ(ReadJsonFile(&reply, TAVO_FIXTURES_DIR "api_queryFeeName.json"), 0);
    ASSERT_NE(reply.FindChild("items"), nullptr);
    session.feeNames.AppendCopiesOf(reply.FindChild("items"));
    Load();
    // Of the six names the ones of types 2, 3 and 3 remain. Type 30 drops out, so a type that
    // merely begins with 3 does not match.
    const std::vector<std::string> expected = {
        "repair_fee",    "repair_fee_price",    "wms_packing_fee", "wms_packing_fee_price",
        "wms_label_fee", "wms_label_fee_price", "subtotal"};
    EXPECT_EQ(FeeColumns(kOrder, order), expected);
    EXPECT_EQ(FeeColumns(kGoods, goods), expected);

    const UITableDef* layout = registry.FindUITable(kGoods);
    const CControlItem* money = layout->FindColumn("repair_fee");
    EXPECT_EQ(money->displayname, "维修费"); // GBK, from the service's UTF-8
    EXPECT_EQ(money->db_type, "money");
    EXPECT_EQ(money->name_rc.right, 80);
    EXPECT_EQ(money->fmt2, 0x10000u);
    const CControlItem* price = layout->FindColumn("repair_fee_price");
    // The price caption is the fee's caption with "单价" appended.
    EXPECT_EQ(price->displayname, "维修费单价");
    EXPECT_EQ(price->db_type, "price");
    EXPECT_EQ(price->name_rc.right, 80);
}

TEST_F(CustomerBillFees, ARepeatedCodeOrAPresentNameSkipsOnlyThatColumn)
{
    session.AddFeeName("3", "store_fee", u8"仓储费");
    session.AddFeeName("2", "store_fee", u8"另一仓储费");
    session.AddFeeName("3", "in_amt", u8"在库费");
    Load();
    EXPECT_EQ(FeeColumns(kOrder, order), (std::vector<std::string>{"store_fee", "store_fee_price", "in_amt",
                                                                   "in_amt_price", "subtotal"}));
    // The goods layout already has a fixed in_amt, so just the money column is left out and
    // in_amt_price still comes. The order layout above has no such column and gets both.
    EXPECT_EQ(FeeColumns(kGoods, goods),
              (std::vector<std::string>{"store_fee", "store_fee_price", "in_amt_price", "subtotal"}));
    const UITableDef* layout = registry.FindUITable(kGoods);
    // The first of two equal codes wins and keeps its caption.
    EXPECT_EQ(layout->FindColumn("store_fee")->displayname, "仓储费");
    EXPECT_EQ(layout->FindColumn("in_amt")->displayname, "在库存储费");
    // The price caption is built from the session's name even though the matching money column was
    // skipped.
    EXPECT_EQ(layout->FindColumn("in_amt_price")->displayname, "在库费单价");
}

TEST_F(CustomerBillFees, CodesThatCannotNameAColumnOrNameTheSubtotalAreSkippedWithAWarning)
{
    TempDir dir;
    // The threshold is global to the process, so it is saved here and put back after the load.
    const int saved = LogThreshold.load();
    LogThreshold = 2;
    theLog.SetRollAtOpen(false);
    ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    testing::internal::CaptureStdout();

    // Plain letters throughout, so length is the one reason for refusing this code.
    const std::string tooLong(65, 'a');
    session.AddFeeName("3", "", u8"空码");
    session.AddFeeName("2", "subtotal", u8"小计费");
    session.AddFeeName("3", "fee code", u8"空格");
    session.AddFeeName("2", "x');DROP TABLE UI_TABLE_ITEM;--", u8"注入");
    session.AddFeeName("3", tooLong.c_str(), u8"太长");
    session.AddFeeName("2", reinterpret_cast<const char*>(u8"费用"), u8"中文");
    // A usable code placed last shows that the refusals before it do not end the walk over the
    // names.
    session.AddFeeName("3", "good_fee", u8"好");
    Load();

    testing::internal::GetCapturedStdout();
    // Closed before the file is read back, so that what was logged during the load is in it.
    theLog.Close();
    LogThreshold = saved;

    for (const auto& [name, fixed] : {std::pair{kOrder, order}, std::pair{kGoods, goods}}) {
        EXPECT_EQ(FeeColumns(name, fixed),
                  (std::vector<std::string>{"good_fee", "good_fee_price", "subtotal"}))
            << name;
        const CControlItem* subtotal = registry.FindUITable(name)->columns.back();
        // The refused "subtotal" fee must not have replaced the real column or its caption, which
        // would then read "小计费".
        EXPECT_EQ(subtotal->displayname, "小计") << name;
        EXPECT_EQ(registry.FindUITable(name)->FindColumn(""), nullptr) << name;
    }
    std::ifstream log(dir.File("tavo.log"));
    std::ostringstream text;
    text << log.rdbuf();
    int warnings = 0;
    // Both layout names begin with this text, so one search counts the warnings of both.
    // Restarting one character past each hit finds the next one without counting the same one
    // twice.
    for (size_t at = text.str().find("fee column of ui_customer_bill_item_"); at != std::string::npos;
         at = text.str().find("fee column of ui_customer_bill_item_", at + 1))
        ++warnings;
    EXPECT_NE(text.str().find("/WARNING/"), std::string::npos);
    // Six bad codes, once for each of the two layouts.
    EXPECT_EQ(warnings, 12) << text.str();
    // The warning quotes the code it refused.
    EXPECT_NE(text.str().find("\"subtotal\""), std::string::npos) << text.str();
}

} // namespace
