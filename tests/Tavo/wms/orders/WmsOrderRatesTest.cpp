// The customer's warehouse rate in the stock-in and stock-out editors against the fake service:
// the rate queries and their parameters, a rate of more than one chunk, the reactions to the
// replies (box types, flat per-order prices, the customer's handling rates), hostile rate lines,
// the goods rates of the goods lines, and the six totals with their units.

#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Record values are UTF-8, as the lists hand them to the editors.
const std::string kHengda = Utf8Text(u8"杭州恒达纺织有限公司");

// An item that is null, or whose window is not a combo box, gives an empty list. A caller that
// expects texts then fails on its comparison instead of on a null pointer.
std::vector<std::string> ComboTexts(CControlItem* item)
{
    std::vector<std::string> texts;
    auto* combo = item ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        texts.emplace_back(combo->GetItemText(i));
    return texts;
}

} // namespace

// Adds nothing to its base: it gives this group of tests a name of its own. The fake service, the
// editor session and the helpers that open and settle an editor are shared with the other order
// editor tests.
class WmsOrderRatesTest : public WmsOrderEditorTest
{
};

// Both kinds of rate query are compared as ordered lists of name=value texts, so a parameter that
// only changes its place fails the test too. Each case opens an editor of its own, because opening
// it is what sends the customer's query.
TEST_F(WmsOrderRatesTest, RateQueriesSendTheirParametersInTheirOrder)
{
    struct Case {
        const char* name;
        const char* billType;
        const char* orderUi;
        std::vector<std::string> customer; // after customer_name
    };
    // Only the capital A adds wms_type=it1, so the bill type is matched by case. Layout w3 asks
    // with fee_type=3 where the other layouts ask with t=1.
    const Case cases[] = {
        {"bill type A", "A", "w2", {"wms_type=it1", "strict=1", "t=1", "is_disabled=0", "department_id=12"}},
        {"lower-case a", "a", "w2", {"strict=1", "t=1", "is_disabled=0", "department_id=12"}},
        {"no bill type", "", "w1", {"strict=1", "t=1", "is_disabled=0", "department_id=12"}},
        {"layout w3", "D", "w3", {"strict=1", "fee_type=3", "is_disabled=0", "department_id=12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Open, since the customer's query leaves during the opening and already
        // depends on the layout.
        editorSession.orderUi = c.orderUi;
        // The fake keeps the calls of the earlier cases, so the count at this point is also the
        // index of the first call this case makes.
        const size_t before = fake.CallsTo("/api/queryWMSRate").size();
        auto editor = Open(
            "CRZWMSOrderInDlg",
            {{"customer_name", kHengda.c_str()}, {"bill_type", c.billType}, {"department_id", "12"}}, true);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryWMSRate").size() > before; }, 5000));
        const auto sent = ParamsSentTo("/api/queryWMSRate");
        std::vector<std::string> expected = {"customer_name=" + kHengda};
        expected.insert(expected.end(), c.customer.begin(), c.customer.end());
        // The wait above does not end the test when it fails. An empty list then takes the place
        // of the missing call, so the comparison fails without reading past the end.
        EXPECT_EQ(sent.size() > before ? sent[before] : std::vector<std::string>{}, expected);

        // Each case asks for the same goods code. Without this lower bound the search below could
        // be satisfied by the query of an earlier case.
        const size_t goodsBefore = fake.CallsTo("/api/queryWMSRate").size();
        editor->QueryGoodsRate("SP-1002");
        // Chunks of the customer's rate may still be under way: the goods query is found by its code.
        std::vector<std::string> goodsSent;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                const auto all = ParamsSentTo("/api/queryWMSRate");
                for (size_t i = goodsBefore; i < all.size(); ++i) {
                    const auto& fields = all[i];
                    if (!fields.empty() && fields.front() == "number=SP-1002")
                        goodsSent = fields;
                }
                return !goodsSent.empty();
            },
            5000));
        std::vector<std::string> goods = {"number=SP-1002", "t=2", "is_disabled=0"};
        // The type stands in another place here than in the customer's query: after is_disabled,
        // not straight after the name. Layout w3 changes nothing in the goods query, which keeps
        // t=2.
        if (std::string(c.billType) == "A")
            goods.emplace_back("wms_type=it1");
        goods.insert(goods.end(), {"strict=1", "department_id=12"});
        EXPECT_EQ(goodsSent, goods);
        // The next case counts from the calls made so far, so a chunk still under way here would
        // land in its range and be taken for its first query.
        Settle();
        editor->DestroyWindow();
    }
}

// Follows one customer's rate through the standard answers of the fake: two chunks on the wire,
// one merged set of rows in the holder, and the reactions seen in the fee fields and in the box
// type list.
TEST_F(WmsOrderRatesTest, ARateOfSeveralChunksIsReadWholeBeforeItsReactionsRun)
{
    auto editor =
        Open("CRZWMSOrderInDlg", {{"customer_name", kHengda.c_str()}, {"department_id", "12"}}, true);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryWMSRate").size() >= 2; }, 5000));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field(*editor, "other_fee")->GetValue() == "30"; }, 5000));
    Settle();
    // 50 lines of the customer: a chunk of 40 and one of 10, each asked once.
    const auto calls = fake.CallsTo("/api/queryWMSRate");
    // The wait above accepts two calls or more. The exact count means something only after Settle,
    // when a third query, asked needlessly after the short chunk, would have arrived.
    ASSERT_EQ(calls.size(), 2u);
    // The second query starts where the first chunk ended: 40 lines are held, so the offset is 40.
    // It travels as a JSON string, hence the quotes in the searched text.
    EXPECT_NE(calls[1].json.find("\"offset\":\"40\""), std::string::npos);
    const CAPPParamItem* held = editor->FindHolderRows("customer_rate");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->children.size(), 50u);
    // The flat per-order prices of the second chunk are written too.
    EXPECT_EQ(Field(*editor, "labeling_fee")->GetValue(), "12.5");
    // Every box type of the lines, in line order, after one empty entry; repeats stay.
    EXPECT_EQ(ComboTexts(Field(*editor, "box_type")),
              (std::vector<std::string>{"", "20GP", "40HQ", "20GP", "厢式货车"}));
    editor->DestroyWindow();
}

// A rate line names the item it prices, so a reply could try to write to any item of the order.
// The test sends names that must not be followed, then checks the targets where they live: in the
// form or in the record.
TEST_F(WmsOrderRatesTest, HostileRateLinesChangeOnlyFeeItems)
{
    const std::vector<std::string> lines = {
        R"({"id":"1","c_type":"7","fee_name":"id","price":"999"})",
        R"({"id":"2","c_type":"7","fee_name":"customer_id","price":"999"})",
        R"({"id":"3","c_type":"7","fee_name":"warehouse_id","price":"999"})",
        R"({"id":"4","c_type":"7","fee_name":"wms_order_state","price":"done"})",
        R"({"id":"5","c_type":"7","fee_name":"is_invalid","price":"1"})",
        R"({"id":"6","c_type":"7","fee_name":"remark","price":"x"})",
        R"({"id":"7","c_type":"7","fee_name":"Other_Fee","price":"999"})",
        R"({"id":"8","c_type":"7","fee_name":"other_fee ","price":"999"})",
        R"({"id":"9","c_type":"7","fee_name":"no_such_item","price":"999"})",
        R"({"id":"10","c_type":"6","fee_name":"packing_fee","price":"999"})",
        R"({"id":"11","c_type":"7","fee_name":"other_fee","price":"10"})",
        R"({"id":"12","c_type":"7","fee_name":"other_fee","price":"12"})",
        R"({"id":"13","c_type":"7","fee_name":"manage_fee","price":"3.5"})"};
    // By value: the editor's look-up may still come after a failed wait has ended the test.
    fake.ServePath("/api/queryWMSRate", [lines](const CAPPParamItem&) { return RateReply(lines); });
    auto editor = Open("CRZWMSOrderInDlg",
                       {{"customer_name", kHengda.c_str()},
                        {"customer_id", "3001"},
                        {"warehouse_id", "21"},
                        {"remark", "fragile"},
                        {"department_id", "12"}},
                       true);
    // manage_fee is priced by the last line of the reply. Once it shows 3.5, the lines before it
    // have had their turn, and the checks for unchanged values below are not made too early.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field(*editor, "manage_fee")->GetValue() == "3.5"; }, 5000));
    EXPECT_EQ(Field(*editor, "other_fee")->GetValue(), "12"); // the last line of an item wins
    EXPECT_EQ(Field(*editor, "packing_fee")->GetValue(), "");
    EXPECT_EQ(Field(*editor, "customer_id")->GetValue(), "3001");
    EXPECT_EQ(Field(*editor, "warehouse_id")->GetValue(), "21");
    EXPECT_EQ(Field(*editor, "remark")->GetValue(), "fragile");
    EXPECT_EQ(editor->m_record.GetValue("wms_order_state"), "draft");
    EXPECT_EQ(editor->m_record.GetValue("is_invalid"), "");
    EXPECT_EQ(editor->GetItemValue("WMS_ORDER", "id"), "");
    editor->DestroyWindow();
}

// One rate line that carries both a box type and a flat price is enough here: the same line must
// have one effect and not the other.
TEST_F(WmsOrderRatesTest, AShownOrderTakesTheFlatPricesButKeepsItsBoxTypes)
{
    auto editor =
        Open("CRZWMSOrderInDlg", {{"customer_name", kHengda.c_str()}, {"department_id", "12"}}, true);
    // The opening's own rate has to be through before the flags and the list are changed by hand.
    // A late chunk would otherwise refill the box types of what was still a new order.
    Settle();
    // With both flags at 0 the order is neither new nor being changed, which is the state of an
    // order that is only shown.
    editor->m_editNew = 0;
    editor->m_editModify = 0;
    CMyComboBox* combo = dynamic_cast<CMyComboBox*>(Field(*editor, "box_type")->window);
    ASSERT_NE(combo, nullptr);
    combo->ResetContent();
    // A text that the held rate line does not offer, so a refill of the list would be seen at
    // once.
    combo->AddItem("冷藏车", "", nullptr, FALSE);
    HoldRates(*editor, "customer_rate",
              {R"({"id":"1","box_type":"20GP","c_type":"7","fee_name":"other_fee","price":"45"})"});
    // The reaction is called directly on the rows just put into the holder. Its 45 differs from
    // the 30 that this customer's standard rate writes, so the field proves that the reaction ran.
    editor->OnQueryFinished(0, "customer_rate");
    EXPECT_EQ(Field(*editor, "other_fee")->GetValue(), "45");
    EXPECT_EQ(ComboTexts(Field(*editor, "box_type")), std::vector<std::string>{"冷藏车"});
    editor->DestroyWindow();
}

// Two different rules are checked: a walk over the goods lines asks once for each distinct code,
// and the holder keeps one copy of a rate line by its id, however many replies bring it.
TEST_F(WmsOrderRatesTest, GoodsRatesAreAskedOncePerCodeAndKeptOncePerLine)
{
    // A line of its own gets the id 100 plus the length of the code: the empty code gives 100, G1
    // gives 102 and G22 gives 103. The id thus tells which query brought the line.
    fake.ServePath("/api/queryWMSRate", [&](const CAPPParamItem& params) {
        const std::string number = params.GetChildValue("number");
        // The customer's own query carries another t and gets no lines, so the goods rates alone
        // fill the holder.
        if (params.GetChildValue("t") != "2")
            return RateReply({});
        // Every goods code answers the shared line 5, and lines of its own.
        return RateReply(
            {R"({"id":"5","number":"G1","customer_id":"3001","f_type":"11","c_type":"3","price":"1"})",
             R"({"id":")" + std::to_string(100 + number.size()) + R"(","number":")" + number +
                 R"(","customer_id":"3001","f_type":"2","c_type":"1","price":"4"})",
             // Another customer's line of the same code never prices this order.
             R"({"id":"900","number":")" + number +
                 R"(","customer_id":"3002","f_type":"11","c_type":"3","price":"99"})"});
    });
    auto editor =
        Open("CRZWMSOrderInDlg",
             {{"customer_name", kHengda.c_str()}, {"customer_id", "3001"}, {"department_id", "12"}}, true);
    Settle();
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    ASSERT_NE(goods, nullptr);
    // Four lines but three distinct codes. The repeated G1 is asked once, and the blank code
    // counts as a code and is asked as "number=".
    for (const char* number : {"G1", "G22", "G1", ""})
        goods->AddLine({{"number", number}});
    const size_t before = fake.CallsTo("/api/queryWMSRate").size();
    editor->QueryGoodsRatesOfLines();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSRate").size() == before + 3; }, 5000));
    Settle();
    std::vector<std::string> numbers;
    const auto sent = ParamsSentTo("/api/queryWMSRate");
    for (size_t i = before; i < sent.size(); ++i)
        numbers.push_back(sent[i].front());
    // The client's workers send them side by side, so they arrive in any order.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"number=", "number=G1", "number=G22"}));
    const CAPPParamItem* held = editor->FindHolderRows("goods_rate");
    ASSERT_NE(held, nullptr);
    std::vector<std::string> ids;
    for (const auto& line : held->children)
        ids.push_back(line->GetChildValue("id"));
    // The ids are sorted as texts, so "5" comes after "103".
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"100", "102", "103", "5"}));

    // A second walk asks again; the holder only grows by new lines.
    editor->QueryGoodsRatesOfLines();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSRate").size() == before + 6; }, 5000));
    Settle();
    // The second walk repeats its three queries, since codes are not remembered from one walk to
    // the next, but their replies bring the same four ids.
    EXPECT_EQ(editor->FindHolderRows("goods_rate")->children.size(), 4u);
    editor->DestroyWindow();
}

// Opens both editors for the same customer and compares where the handling rates of its record end
// up. The third case shows that the way of charging decides whether they are used at all.
TEST_F(WmsOrderRatesTest, TheCustomersHandlingRatesFillANewOrderChargedPerOrder)
{
    struct Case {
        const char* className;
        const char* chargeType;
        const char* unloading; // w_unloading_rate
        const char* forkliftField;
        const char* forklift;
    };
    // Both editors write w_unloading_rate, but a stock-in gets the customer's 12 and a stock-out
    // 13.5, so they do not read the same rate of the record. The forklift rate even goes to a
    // different field in each.
    const Case cases[] = {{"CRZWMSOrderInDlg", "order", "12", "forklift_u_rate", "7"},
                          {"CRZWMSOrderOutDlg", "order", "13.5", "forklift_rate", "6.5"},
                          {"CRZWMSOrderInDlg", "simple", "", "forklift_u_rate", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.chargeType);
        editorSession.options.feeChargeType = c.chargeType;
        const size_t before = fake.CallsTo("/api/queryRZCustomer").size();
        auto editor = Open(c.className, {{"customer_name", kHengda.c_str()}, {"department_id", "12"}}, true);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryRZCustomer").size() == before + 1; }, 5000));
        Settle();
        EXPECT_EQ(ParamsSentTo("/api/queryRZCustomer").back(),
                  (std::vector<std::string>{"name=" + kHengda, "strict=1", "department_id=12"}));
        // The customer's record is held in all three cases, also with "simple". The empty rates of
        // that case therefore come from the way of charging, not from a reply that was still
        // missing.
        EXPECT_EQ(editor->GetItemValue("RZ_CUSTOMER", "unloading_rate"), "12");
        // The two forms do not have the same items. A rate without a field in the form is looked
        // for in the record instead.
        const auto value = [&](const char* name) {
            const CControlItem* item = Field(*editor, name);
            return item ? item->GetValue() : editor->m_record.GetValue(name);
        };
        EXPECT_EQ(value("w_unloading_rate"), c.unloading);
        EXPECT_EQ(value(c.forkliftField), c.forklift);
        editor->DestroyWindow();
    }
}

// Fault: 保存 pressed before the customer's record came inserted the order without the handling
// rates the record gives it.
TEST_F(WmsOrderRatesTest, ASavePressedBeforeTheCustomersRecordCameWaitsForItsRates)
{
    editorSession.options.feeChargeType = "order";
    // Held before the editor opens, as the opening asks for the customer. The query is still
    // counted while its answer is kept back, so the next wait can succeed.
    fake.HoldAnswers("/api/queryRZCustomer");
    const size_t asked = fake.CallsTo("/api/queryRZCustomer").size();
    auto editor =
        Open("CRZWMSOrderInDlg",
             {{"customer_name", kHengda.c_str()}, {"customer_id", "3001"}, {"department_id", "12"}}, true);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZCustomer").size() == asked + 1; }, 5000));
    const size_t saves = fake.CallsTo("/api/v1/wms/in/insert").size();
    // The save falls in the gap between question and answer: the query is known to be out, and its
    // reply cannot come before ReleaseAnswers.
    editor->SaveForm(0, 1901);
    fake.ReleaseAnswers();
    // One insert, once the record is in, with the rates it gives.
    ASSERT_TRUE(AwaitPost("/api/v1/wms/in/insert", saves + 1));
    Settle();
    // Counted again after Settle, because a second insert, one for the press and one for the
    // reply, could arrive later than the first.
    EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/insert").size(), saves + 1);
    CAPPParamItem body;
    const CAPPParamItem* item = OrderSentTo("/api/v1/wms/in/insert", body);
    // Taken before the checks, so that a failure prints the whole posted order.
    const std::string json = body.ToJson();
    ASSERT_NE(item, nullptr) << json;
    EXPECT_EQ(item->GetChildValue("customer_id"), "3001");
    EXPECT_EQ(item->GetChildValue("w_unloading_rate"), "12") << json;
    editor->DestroyWindow();
}

// The totals are written back into the row that is shown, so each case hands the editor a fresh
// row and reads the result from that row, not from the form.
TEST_F(WmsOrderRatesTest, RecordRowsGetTheirTotalsWithUnits)
{
    struct Case {
        const char* number;
        const char* unit;
        const char* field; // the number's field; its "_and_unit" twin is checked
        const char* shown;
    };
    // Numbers are tidied as text: 12.500 loses its end zeros, .5 gains a leading 0 and 012 loses
    // one, while 100 keeps its zeros because it has no decimal point. An empty number counts as 0.
    // The last case keeps 13 decimals, 23 digits in all, which is more than a double can hold.
    const Case cases[] = {{"12.500", "t", "total_weight", "12.5T"},
                          {"", "t", "total_weight", "0T"},
                          {"0.000", "t", "total_weight", "0T"},
                          {"0.5", "t", "total_p_weight", "0.5T"},
                          {".5", "t", "total_p_weight", "0.5T"},
                          {"012", "kg", "total_weight", "12KG"},
                          {"3.20", "cbm", "total_volume", "3.2"}, // no constant, no unit
                          {"1.250", "m3", "total_p_volume", "1.25M3"},
                          {"100.00", "P", "total_piece", "100P"},
                          {"100", "P", "total_p_piece", "100P"},
                          {"1234567890.12345678901234567", "P", "total_piece", "1234567890.1234567890123P"}};
    auto editor = Open("CRZWMSOrderInDlg", {{"department_id", "12"}}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.number);
        CAPPParamItem row;
        row.SetChildValue(c.field, c.number);
        // The same unit goes into all three unit fields, so a case need not say which of them
        // belongs to its number.
        row.SetChildValue("unit_of_weight", c.unit);
        row.SetChildValue("unit_of_volume", c.unit);
        row.SetChildValue("unit_of_piece", c.unit);
        editor->ShowRowInForm(nullptr, &row);
        EXPECT_EQ(row.GetChildValue(std::string(c.field) + "_and_unit"), c.shown);
    }
    editor->DestroyWindow();
}

// Runs the whole way from the button to the rate queries with the program's own picker dialog, so
// the filtering of its goods and the filling of the new lines are seen together.
TEST_F(WmsOrderRatesTest, AddPicksTheCustomersGoodsThroughTheRealPicker)
{
    editorSession.options.feeChargeType = "goods";
    auto editor = Open("CRZWMSOrderInDlg",
                       {{"customer_name", kHengda.c_str()},
                        {"customer_id", "3001"},
                        {"warehouse_id", "21"},
                        {"department_id", "12"}},
                       true);
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    ASSERT_NE(goods, nullptr);
    goods->AddLine({{"number", "SP-1001"}, {"quantity", "5"}});
    // The customer's own rates arrive before the user picks.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor->GetItemValue("RZ_CUSTOMER", "unloading_rate") == "12"; }, 5000));
    const size_t ratesBefore = fake.CallsTo("/api/queryWMSRate").size();
    std::string caption;
    size_t offered = 0;
    // Queued before the command is sent, because the picker runs modally inside OnCommandId, which
    // does not return until the picker is closed.
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CSelectOrderDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        caption = picker->m_captionText.str();
        CMyListCtrl* source = picker->GetMainListControl();
        // The picker loads its goods by a query of its own, so messages are pumped inside the
        // modal loop until the five have arrived. A failed ASSERT leaves just this lambda; the
        // caption and the count checked afterwards make the failure plain.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return source && source->GetItemCount() == 5; }, 20000));
        offered = static_cast<size_t>(source->GetItemCount());
        picker->OnCommandId(0, 1946); // add all
        picker->OnCommandId(0, 1911); // OK
    });
    editor->OnCommandId(0, 1912);
    // An action that was never played must not wait for the next dialog.
    platform::test::ClearModalScript();
    EXPECT_EQ(caption, "客户商品挑选");
    EXPECT_EQ(offered, 5u);
    const auto query = ParamsSentTo("/api/queryWMSGoods");
    ASSERT_FALSE(query.empty());
    EXPECT_EQ(std::vector<std::string>(query.back().begin(), query.back().begin() + 3),
              (std::vector<std::string>{"customer_id=3001", "customer_name=" + kHengda, "warehouse_id=21"}));

    // The code already listed and the goods without a code are left out; each new line once.
    std::vector<std::string> numbers;
    for (int pos = 0; pos < goods->Grid()->GetItemCount(); ++pos)
        numbers.push_back(goods->Line(pos)->GetValue("number").str());
    // Five goods are offered. One is already listed and one has no code, so three lines join the
    // one that was there.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"SP-1001", "SP-1002", "SP-1003", "SP-1004"}));
    for (int pos = 0; pos < goods->Grid()->GetItemCount(); ++pos) {
        const CRZTable* line = goods->Line(pos);
        if (line->GetValue("number") == "SP-1001")
            continue;
        SCOPED_TRACE(line->GetValue("number").str());
        // The goods' own id must not be carried over: an empty id marks the line as new to the
        // order.
        EXPECT_EQ(line->GetValue("id"), "");
        EXPECT_EQ(line->GetValue("is_bonded"), "0");
        // The customer's unloading and forklift rates of a stock-in replace the goods' own.
        EXPECT_EQ(line->GetValue("w_unloading_rate"), "12");
        EXPECT_EQ(line->GetValue("w_forklift_rate"), "7");
    }
    EXPECT_TRUE(goods->list->modified || goods->list->modified_count > 0);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSRate").size() >= ratesBefore + 3; }, 5000));
    Settle();
    std::vector<std::string> asked;
    const auto sent = ParamsSentTo("/api/queryWMSRate");
    // Chunks of the customer's rate may fall into this range too, so only queries that begin with
    // a goods code are compared. SP-1001 was listed before and is not asked again.
    for (size_t i = ratesBefore; i < sent.size(); ++i) {
        if (sent[i].front().starts_with("number="))
            asked.push_back(sent[i].front());
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"number=SP-1002", "number=SP-1003", "number=SP-1004"}));
    Settle();
    editor->DestroyWindow();
}
