// A stock order whose goods list holds a line without a positive quantity is kept back at 保存:
// the editor names the line and sends nothing; once the line is mended the order goes with
// every line numbered.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct QuantityCase {
    const char* name;
    const char* editorClass;
    const char* orderType;
    const char* insertPath;
    // What the user types into the second line's quantity.
    const char* typed;
};

const QuantityCase kQuantityCases[] = {
    {"StockInMinusOne", "CRZWMSOrderInDlg", "in", "/api/v1/wms/in/insert", "-1"},
    {"StockInZero", "CRZWMSOrderInDlg", "in", "/api/v1/wms/in/insert", "0"},
    {"StockInJustBelowNothing", "CRZWMSOrderInDlg", "in", "/api/v1/wms/in/insert", "-0.000001"},
    {"StockOutMinusOne", "CRZWMSOrderOutDlg", "out", "/api/v1/wms/out/insert", "-1"},
};

class WmsOrderLineQuantityTest : public WmsGridTest, public ::testing::WithParamInterface<QuantityCase>
{
};

} // namespace

TEST_P(WmsOrderLineQuantityTest, SaveKeepsTheOrderBackAndNamesTheLineUntilItIsMended)
{
    const QuantityCase& c = GetParam();
    auto editor = OpenEditor(
        c.editorClass, {{"order_type", c.orderType}, {"bill_type", "D"}, {"wms_order_state", "draft"}}, true);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    ASSERT_NE(list, nullptr);
    (void)AddLine(*list, {{"number", "HD-DT150"}, {"quantity", "3"}});
    const int second = AddLine(*list, {{"number", "HD-DT160"}, {"quantity", "2"}});
    CMyListCtrl* grid = list->GetMainListControl();
    Type(*grid, second, "quantity", c.typed);

    CatchWarning();
    editor->OnCommandId(0, 1901);
    EXPECT_EQ(warnings, std::vector<std::string>{"第2行数量必须大于0，本单不能保存！"});
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo(c.insertPath).empty());

    Type(*grid, second, "quantity", "1");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost(c.insertPath));
    EXPECT_EQ(warnings.size(), 1u);
    CAPPParamItem body;
    const std::string json = fake.CallsTo(c.insertPath).back().json;
    (void)ParseJsonText(&body, json.c_str(), static_cast<int>(json.size()));
    const CAPPParamItem* order =
        body.FindChild("items") ? body.FindChild("items")->FindChild("item") : nullptr;
    ASSERT_NE(order, nullptr) << json;
    const CAPPParamItem* lines = order->FindChild("WMS_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr) << json;
    ASSERT_EQ(lines->children.size(), 2u);
    EXPECT_EQ(lines->children[0]->GetChildValue("number"), "HD-DT150");
    EXPECT_EQ(lines->children[0]->GetChildValue("iseq"), "1");
    EXPECT_EQ(lines->children[1]->GetChildValue("number"), "HD-DT160");
    EXPECT_EQ(lines->children[1]->GetChildValue("quantity"), "1");
    EXPECT_EQ(lines->children[1]->GetChildValue("iseq"), "2");
    editor->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Editors, WmsOrderLineQuantityTest, ::testing::ValuesIn(kQuantityCases),
                         [](const ::testing::TestParamInfo<QuantityCase>& info) {
                             return std::string(info.param.name);
                         });
