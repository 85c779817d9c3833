// The warehouse rate as the order editors and the rate forms rely on it: the table and its UI
// table as registered, the lookup of the rate of a fee among goods and customer rates, and the
// pricing of a quantity by the edge cases of the rate record, through the engine itself.

#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// One expected column. The length is compared for the string kind alone, and a null constantType
// skips the lookup check. The row for c_type, for example, asks for width 80, length 16 and a
// lookup in RZ_CONSTANT under wms_c_type.
struct RateColumn {
    const char* name;
    const char* caption;
    const char* kind;
    int width;
    int length; // strings only
    const char* constantType;
};

// The rate record's columns as the rate forms and the rates list show them.
// clang-format off
const RateColumn kRateColumns[] = {
    {"rate_no", "费率ID", "string", 80, 16, nullptr},
    {"begin_date", "合同起始日期", "date", 100, 0, nullptr},
    {"end_date", "合同终止日期", "date", 100, 0, nullptr},
    {"customer_name", "客户名称", "string", 120, 64, nullptr},
    {"t", "级别", "string", 80, 1, "t"},
    {"warehouse_name", "仓库名称", "string", 120, 32, nullptr},
    {"classify_name", "货品分类", "string", 80, 32, nullptr},
    {"number", "货品编码", "string", 80, 32, nullptr},
    {"order_name", "单据ID", "string", 80, 32, nullptr},
    {"order_descr", "单据名称", "string", 80, 32, nullptr},
    {"fee_code", "费用代码", "string", 80, 32, nullptr},
    {"fee_name", "费用名称", "string", 80, 32, nullptr},
    {"fee_type", "费用类型", "string", 100, 16, "fee_type"},
    {"ctl_code", "控制字段", "string", 80, 32, nullptr},
    {"qty_code", "数量代码", "string", 80, 32, nullptr},
    {"s_cond", "结算条件", "string", 80, 1, "s_cond"},
    {"f_type", "费用类型", "string", 80, 4, "f_type"},
    {"is_disabled", "状态", "bool", 60, 0, nullptr},
    {"c_level", "计费级别", "string", 80, 16, "charge_level"},
    {"c_type", "计费方式", "string", 80, 16, "wms_c_type"},
    {"q_type", "计费类型", "string", 80, 4, "q_type"},
    {"price", "单价", "float", 80, 0, nullptr},
    {"s_price1", "起步费1", "float", 80, 0, nullptr},
    {"s_value1", "起步数量1<", "float", 80, 0, nullptr},
    {"s_price4", "起步费4", "float", 80, 0, nullptr},
    {"s_value4", "起步数量4<", "float", 80, 0, nullptr},
    {"range1", "区间1>=", "float", 100, 0, nullptr},
    {"price1", "区间价1", "float", 100, 0, nullptr},
    {"range8", "区间8>=", "float", 100, 0, nullptr},
    {"price8", "区间价8", "float", 100, 0, nullptr},
    {"r_type", "明细格式", "string", 80, 4, "r_type"},
    {"round_type", "数量取整", "string", 200, 16, "round_type"},
    {"divider", "取整除数", "float", 80, 0, nullptr},
    {"it1", "采购", "bool", 60, 0, nullptr},
    {"it8", "分拣", "bool", 60, 0, nullptr},
    {"ot5", "加工", "bool", 60, 0, nullptr},
    {"ot8", "分拣", "bool", 60, 0, nullptr},
    {"billing_cycle", "计费周期", "string", 80, 1, "billing_cycle"},
    {"billing_cycle_end_day", "计费周期结束日", "int", 120, 0, nullptr},
    {"o_o", "只算出库", "bool", 80, 0, nullptr},
    {"by_gross", "按毛重计费", "bool", 80, 0, nullptr},
    {"box_type", "车/箱型", "string", 80, 16, nullptr},
    {"area", "租用面积(平米)", "float", 80, 0, nullptr},
    {"location", "租用库位", "float", 80, 0, nullptr},
    {"v", "数量", "float", 80, 0, nullptr},
    {"vk", "重泡比", "float", 80, 0, nullptr},
    {"mon_days", "月计费天数", "int", 80, 0, nullptr},
    {"free_days", "免收天数", "int", 80, 0, nullptr},
    {"update_time", "修改时间", "datetime", 140, 0, nullptr},
    {"created_time", "创建时间", "datetime", 140, 0, nullptr},
    {"id", "ID", "int", 80, 0, nullptr},
};
// clang-format on

class WmsRateRecordTest : public ::testing::Test
{
  protected:
    // The container is global to the test program, so the definitions are loaded only if no
    // earlier suite has done it.
    static void SetUpTestSuite()
    {
        if (!theTableContainer.FindUITable("ui_table_wms_rate"))
            theTableContainer.LoadDefinitions();
    }
};

// The expected list is a selection in table order, not the whole table: range1 is followed by
// price1 and then range8, with room for the ranges between them. Each listed column is found by
// name and must stand after the one listed before it.
TEST_F(WmsRateRecordTest, TheTableHoldsTheRateColumnsWithTheirCaptionsKindsAndLookups)
{
    const CControlItem* table = theTableContainer.FindTable("WMS_RATE");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->displayname, "仓储费率表");
    // Starts below the first valid index, so that a column at index 0 passes the order check.
    int lastIndex = -1;
    for (const RateColumn& c : kRateColumns) {
        int index = -1;
        for (int i = 0; i < table->GetChildCount(); ++i)
            if (table->GetChild(i)->name == c.name)
                index = i;
        // Fatal, because a column that was not found leaves -1, which must not reach GetChild.
        ASSERT_GE(index, 0) << c.name;
        const CControlItem* column = table->GetChild(index);
        // Greater and not equal to the next index, so columns outside the list may stand between
        // two listed ones.
        EXPECT_GT(index, lastIndex) << c.name << " stands out of the record's order";
        lastIndex = index;
        EXPECT_EQ(column->displayname, c.caption) << c.name;
        EXPECT_EQ(column->db_type, c.kind) << c.name;
        EXPECT_EQ(column->name_rc.Width(), c.width) << c.name;
        if (std::string(c.kind) == "string") {
            EXPECT_EQ(column->length, c.length) << c.name;
        }
        if (c.constantType) {
            // Two parts make up the lookup: the shared constants table and the type that picks its
            // rows. Both must fit, or a form would offer the wrong choices for the field.
            EXPECT_EQ(column->table_name, "RZ_CONSTANT") << c.name;
            EXPECT_EQ(column->table_type_item_value, c.constantType) << c.name;
        }
    }
    // The hidden ids of the rate are fields of the forms, not columns.
    for (const char* hidden : {"customer_id", "warehouse_id", "relate_id", "department_id"})
        EXPECT_EQ(table->FindItemSz(hidden), nullptr) << hidden;
}

// Derives the expected list from the table itself, so a column that gains a caption must also be
// added to the UI table at the same place, while one without a caption stays out of it.
TEST_F(WmsRateRecordTest, TheUITableShowsEveryCaptionedColumnInTableOrder)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_rate");
    const CControlItem* table = theTableContainer.FindTable("WMS_RATE");
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(layout->caption, "仓库费率表");
    std::vector<std::string> captioned;
    for (int i = 0; i < table->GetChildCount(); ++i)
        if (!table->GetChild(i)->displayname.IsEmpty())
            captioned.push_back(table->GetChild(i)->name.str());
    std::vector<std::string> shown;
    for (const CControlItem* column : layout->columns)
        shown.push_back(column->name.str());
    // Comparing the two lists as a whole covers order, gaps and repeats at once.
    EXPECT_EQ(shown, captioned);
}

// ---- finding the rate of a fee ----

class CRateLookupDlg : public CMyOrderDlg
{
  public:
    // The dialog is never given a window; it serves here to hold rates and search them.
    CRateLookupDlg() : CMyOrderDlg(0, nullptr) {}
    // Feeds rates in the way a service reply would, under the holder name the lookup searches. The
    // items are objects separated by commas, without the surrounding brackets, which are added
    // here.
    void Hold(const char* holder, const std::string& itemsJson)
    {
        const std::string json = R"({"code":"0","items":[)" + itemsJson + "]}";
        CAPPParamItem reply;
        // A fatal failure leaves Hold but not the test that called it, so broken JSON shows up as
        // this failure followed by lookups that find nothing.
        ASSERT_TRUE(ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size())));
        CControlItem item;
        // The name decides where the rates count: goods_rate is searched before customer_rate.
        item.name = holder;
        FillHolderFromReply(&item, reply.FindChild("items"), 0);
    }
};

// Turns a missing rate into the word none, so that hits and misses can stand in one column of the
// case table.
std::string FoundId(const CRateLookupDlg& dialog, const char* number, const char* fType, const char* feeName,
                    const char* cType, const char* boxType)
{
    const CAPPParamItem* rate = dialog.FindServiceRate(number, fType, feeName, cType, boxType);
    return rate ? GetParamValue(rate, "id") : std::string("none");
}

TEST(WmsRateLookup, GoodsRatesGoFirstThenCustomerRatesInReplyOrder)
{
    CRateLookupDlg dialog;
    // Rates 11 and 12 differ in nothing but their id, which shows that the first match in reply
    // order is taken. Rate 13 has a fee name and no f_type, so only the name can find it.
    dialog.Hold("goods_rate", R"({"id":"11","number":"HD-DT150","f_type":"11","box_type":""},
                                 {"id":"12","number":"HD-DT150","f_type":"11","box_type":""},
                                 {"id":"13","number":"HD-DT300","fee_name":"out_fee","box_type":"20GP"})");
    // Rate 21 would match f_type 11 first but carries a goods number, so the search has to pass
    // over it to 22. Rates 22 and 23 differ in c_type alone, and 24 can be reached only with its
    // box type 20GP.
    dialog.Hold("customer_rate", R"({"id":"21","number":"HD-DT150","f_type":"11","box_type":""},
                                    {"id":"22","f_type":"11","box_type":"","c_type":"1"},
                                    {"id":"23","f_type":"11","box_type":"","c_type":"3"},
                                    {"id":"24","f_type":"12","box_type":"20GP"},
                                    {"id":"25","fee_name":"forklift_fee","box_type":""})");
    // An empty cType leaves the charging method open, whereas an empty boxType is a condition of
    // its own. With f_type 11 and method 3 the search passes 22, whose method is 1, and stops at
    // 23.
    struct Case {
        const char* number;
        const char* fType;
        const char* feeName;
        const char* cType;
        const char* boxType;
        const char* id;
    };
    const Case cases[] = {
        // The goods rate wins; of two matching rows the first.
        {"HD-DT150", "11", "in_fee", "", "", "11"},
        // A goods without its own rate takes the customer's; the customer row with a number never counts.
        {"HD-DT999", "11", "in_fee", "", "", "22"},
        {"", "11", "in_fee", "", "", "22"},
        // A charging method narrows the search.
        {"", "11", "in_fee", "3", "", "23"},
        {"", "11", "in_fee", "5", "", "none"},
        // The fee name matches as well as the kind.
        {"", "99", "forklift_fee", "", "", "25"},
        {"HD-DT300", "99", "out_fee", "", "20GP", "13"},
        // Box types must agree, an empty one only with an empty one.
        {"HD-DT300", "99", "out_fee", "", "", "none"},
        {"", "12", "out_fee", "", "40HQ", "none"},
        {"", "12", "out_fee", "", "20GP", "24"},
        {"", "12", "out_fee", "", "", "none"},
    };
    // The search values are printed with a failure because the cases have no names.
    for (const Case& c : cases)
        EXPECT_EQ(FoundId(dialog, c.number, c.fType, c.feeName, c.cType, c.boxType), c.id)
            << c.number << " " << c.fType << " " << c.feeName << " " << c.cType << " " << c.boxType;
}

// ---- pricing a quantity ----

struct PricingCase {
    const char* what;
    const char* rateJson;
    // 9500000 stands for 9.5 and 100000000 for 100.
    INT64 quantity; // 6 decimals
    // 0 for a priced quantity, 421 when no range price fits and -1 when the steps are not in
    // order.
    int code;
    // Compared as text. An empty string differs from "0": without a unit price, 50 below every
    // range leaves no freight, while the zero quantity gives "0" with the same code.
    const char* freight;
    const char* error;
};

TEST(WmsRatePricing, QuantitiesArePricedAsTheRateRecordSays)
{
    // Each step value is an upper limit that is itself outside the step, and its price is a flat
    // fee. So 9.5 is under 10 and costs 50, 15 is under 20 and costs 80, and 20 is past both steps
    // and costs 20 × 2 = 40.
    const char* steps =
        R"({"q_type":"1","price":"2","s_value1":"10","s_price1":"50","s_value2":"20","s_price2":"80"})";
    // A range begins at its own value and its price is multiplied by the quantity. So 50 lies
    // below 100 and takes the unit price, 50 × 1.5 = 75; 100 is already in range 2 and costs 100 ×
    // 2 = 200; 800 is in range 3 and costs 800 × 1.2 = 960.
    const char* ranges =
        R"({"q_type":"2","price":"1.5","range2":"100","price2":"2","range3":"500","price3":"1.2"})";
    // The same ranges without the unit price to fall back on, so 50 finds no price and gives 421.
    const char* rangesNoPrice = R"({"q_type":"2","range2":"100","price2":"2","range3":"500","price3":"1.2"})";
    // Two results are easy to misread. Steps out of order return -1 but still leave a freight at
    // the unit price, 5 × 2 = 10. With q_type 3 the range price is the whole fee, so 70 falls in
    // the range from 50 and costs 60, not 70 × 60.
    const PricingCase cases[] = {
        {"zero at unit price", R"({"q_type":"1","price":"3"})", 0, 0, "0", ""},
        {"zero by range without unit price", R"({"q_type":"2","range1":"1","price1":"4"})", 0, 421, "0",
         "没有找到合适的区间价"},
        {"step 1 empty, step 2 filled", R"({"q_type":"1","price":"2","s_value2":"10","s_value3":"20"})",
         5000000, -1, "10", "起步数量有误"},
        {"steps not rising", R"({"q_type":"1","price":"2","s_value1":"10","s_value2":"10"})", 5000000, -1,
         "10", "起步数量有误"},
        {"below step 1", steps, 9500000, 0, "50", ""},
        {"below step 2", steps, 15000000, 0, "80", ""},
        {"at the last step: unit price", steps, 20000000, 0, "40", ""},
        {"below every range: unit price", ranges, 50000000, 0, "75", ""},
        {"below every range, no unit price", rangesNoPrice, 50000000, 421, "", "没有找到合适的区间价"},
        {"at range 2", ranges, 100000000, 0, "200", ""},
        {"above range 3", ranges, 800000000, 0, "960", ""},
        {"range fee", R"({"q_type":"3","range1":"1","price1":"35","range2":"50","price2":"60"})", 70000000, 0,
         "60", ""},
    };
    for (const PricingCase& c : cases) {
        CAPPParamItem rate;
        ASSERT_TRUE(ParseJsonText(&rate, c.rateJson, static_cast<int>(std::string(c.rateJson).size())))
            << c.what;
        CAPPParamItem result;
        // A copy of the case's quantity, because the engine takes it by pointer and the cases are
        // constant.
        INT64 quantity = c.quantity;
        std::string error;
        EXPECT_EQ(CalcRateRecordFee(&result, &rate, &quantity, &error), c.code) << c.what;
        // Checked whatever the code, since a refused rate can still leave a freight behind.
        EXPECT_EQ(GetParamValue(&result, "freight"), c.freight) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

} // namespace
