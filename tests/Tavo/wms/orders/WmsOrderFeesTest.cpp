// The handling fees of a warehouse order over a real goods grid: per order and per line, by
// basis, box type and units, per-pallet fees, the unstuffing fee, the parts of the totals, the
// fee computation started by goods-rate replies, and amounts past the range.

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using Fields = std::vector<std::pair<std::string, std::string>>;

// A rate line: fee kind, basis, price, box type and goods code (empty: customer-wide).
std::string FeeRateLine(int id, const char* feeType, const char* basis, const char* price,
                        const char* boxType = "", const char* number = "")
{
    return R"({"id":")" + std::to_string(id) + R"(","number":")" + number + R"(","f_type":")" + feeType +
           R"(","c_type":")" + basis + R"(","q_type":"1","price":")" + price + R"(","box_type":")" + boxType +
           R"("})";
}

} // namespace

class WmsOrderFeesTest : public WmsOrderEditorTest
{
  protected:
    void SetUp() override
    {
        WmsOrderEditorTest::SetUp();
        // The tests hold their own rate lines.
        fake.ServePath("/api/queryWMSRate", [](const CAPPParamItem&) { return RateReply({}); });
    }
    std::unique_ptr<CRZWMSOrderDlg> OpenNew(const char* className)
    {
        auto editor = Open(className, {{"customer_name", "hd"}, {"department_id", "12"}}, true);
        Settle();
        return editor;
    }
    // The order's field: the form's item, else the record.
    static std::string Value(CRZWMSOrderDlg& editor, const char* name)
    {
        const CControlItem* item = Field(editor, name);
        return item ? item->GetValue().str() : editor.m_record.GetValue(name).str();
    }
    // A new stock-in order of lines G1 (5 pieces) and G2 (6), each priced 2 a piece by its goods
    // rate, whose answers the service holds until ReleaseAnswers; both asked for.
    std::unique_ptr<CRZWMSOrderDlg> OpenWithGoodsRatesHeld()
    {
        editorSession.options.feeChargeType = "simple";
        fake.ServePath("/api/queryWMSRate", [](const CAPPParamItem& params) {
            if (params.GetChildValue("t") != "2")
                return RateReply({});
            const std::string number = params.GetChildValue("number");
            return RateReply({FeeRateLine(number == "G1" ? 11 : 12, "11", "3", "2", "", number.c_str())});
        });
        auto editor = OpenNew("CRZWMSOrderInDlg");
        CTestGoodsGrid* goods = editor ? GoodsGrid(*editor) : nullptr;
        if (goods == nullptr) {
            ADD_FAILURE() << "no stock-in editor with its goods";
            return nullptr;
        }
        goods->AddLine({{"number", "G1"}, {"stock_meter", "piece"}, {"quantity", "5"}, {"piece", "5"}});
        goods->AddLine({{"number", "G2"}, {"stock_meter", "piece"}, {"quantity", "6"}, {"piece", "6"}});
        fake.HoldAnswers("/api/queryWMSRate");
        const size_t asked = fake.CallsTo("/api/queryWMSRate").size();
        editor->QueryGoodsRatesOfLines();
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryWMSRate").size() == asked + 2; }, 5000));
        return editor;
    }
    // 保存 (F2) of a new stock-in order: the order the insert sent, read into body once it went.
    const CAPPParamItem* SaveAndReadTheInsert(CRZWMSOrderDlg& editor, CAPPParamItem& body)
    {
        const size_t saves = fake.CallsTo("/api/v1/wms/in/insert").size();
        editor.SaveForm(0, 1901);
        if (!AwaitPost("/api/v1/wms/in/insert", saves + 1))
            return nullptr;
        return OrderSentTo("/api/v1/wms/in/insert", body);
    }
    static void Set(CRZWMSOrderDlg& editor, const char* name, const char* value)
    {
        editor.SetItemValue("WMS_ORDER", name, value);
    }
    // Typed as the user types: into the box with the focus, whose own text changes and says so.
    // The default layout numbers no field; a stored one does, and the box reports by its number.
    static void Type(CRZWMSOrderDlg& editor, const char* name, const char* text, int id)
    {
        CControlItem* item = Field(editor, name);
        ASSERT_TRUE(item != nullptr && item->window != nullptr) << name;
        if (item->id == 0) {
            item->id = id;
            (void)item->window->SetDlgCtrlID(id);
        }
        item->window->SetFocus();
        item->window->SetWindowText("");
        platform::test::ProcessEvents();
        platform::test::TypeText(text);
        platform::test::ProcessEvents();
    }
};

TEST_F(WmsOrderFeesTest, FeesFollowTheChargingModeOverTheGoodsLines)
{
    struct Case {
        const char* name;
        const char* className;
        const char* chargeType;
        std::vector<std::string> customerRates;
        std::vector<std::string> goodsRates;
        Fields order; // box_type, pallet_quantity
        std::vector<Fields> lines;
        std::map<std::string, std::string> fees; // unloading, forklift, in, out
        std::vector<Fields> lineFees;            // per line, the cells expected
    };
    const Case cases[] = {
        {"per order: pieces and quantity summed over every line",
         "CRZWMSOrderInDlg",
         "order",
         {FeeRateLine(1, "2", "3", "4"), FeeRateLine(2, "4", "3", "9"), FeeRateLine(3, "11", "8", "0.5")},
         {},
         {},
         {{{"number", "G1"}, {"piece", "2"}, {"quantity", "10"}},
          {{"number", "G2"}, {"piece", "3"}, {"quantity", "20"}},
          {{"number", ""}, {"piece", "5"}, {"quantity", "30"}}},
         {{"unloading_fee", "40"}, {"forklift_fee", ""}, {"in_fee", "30"}, {"out_fee", ""}},
         {}},
        {"per order: tonnes from pounds and kilograms, pallets, forklift volume",
         "CRZWMSOrderOutDlg",
         "order",
         {FeeRateLine(1, "12", "1", "12"), FeeRateLine(2, "3", "5", "20"), FeeRateLine(3, "5", "2", "6")},
         {},
         {{"pallet_quantity", "3"}},
         {{{"number", "G1"}, {"weight", "1000"}, {"weight_unit", "lb"}, {"v_forklift", "1.5"}},
          {{"number", "G2"}, {"weight", "500"}, {"weight_unit", "kg"}, {"v_forklift", "1"}}},
         {{"unloading_fee", "60"}, {"forklift_fee", "15"}, {"in_fee", ""}, {"out_fee", "11.44"}},
         {}},
        {"per order: only customer lines without a box type count",
         "CRZWMSOrderInDlg",
         "order",
         {FeeRateLine(1, "2", "3", "4", "20GP"), FeeRateLine(2, "11", "3", "1", "", "G1")},
         {},
         {{"box_type", "20GP"}},
         {{{"number", "G1"}, {"piece", "2"}}},
         {{"unloading_fee", ""}, {"forklift_fee", ""}, {"in_fee", ""}, {"out_fee", ""}},
         {}},
        {"per line: the goods' own line first, the box type must match",
         "CRZWMSOrderInDlg",
         "simple",
         {FeeRateLine(1, "11", "3", "1", "40HQ"), FeeRateLine(2, "2", "1", "15", "40HQ"),
          FeeRateLine(3, "4", "2", "8")},
         {FeeRateLine(10, "11", "3", "2", "40HQ", "G1")},
         {{"box_type", "40HQ"}},
         {{{"number", "G1"}, {"piece", "10"}, {"weight", "2000"}, {"weight_unit", "kg"}},
          {{"number", "G2"}, {"piece", "5"}, {"weight", "1000"}, {"weight_unit", "kg"}}},
         {{"unloading_fee", "45"}, {"forklift_fee", ""}, {"in_fee", "25"}, {"out_fee", ""}},
         {{{"in_fee", "20"},
           {"unloading_fee", "30"},
           {"w_unloading", "2"},
           {"w_unloading_rate", "15"},
           {"forklift_fee", "0"}},
          {{"in_fee", "5"}, {"unloading_fee", "15"}, {"w_unloading", "1"}}}},
        {"per line: the line keeps the engine's fee, the order its cents",
         "CRZWMSOrderInDlg",
         "goods",
         {FeeRateLine(1, "11", "1", "5")},
         {},
         {},
         {{{"number", "G1"}, {"weight", "2469"}, {"weight_unit", "kg"}}},
         {{"unloading_fee", ""}, {"forklift_fee", ""}, {"in_fee", "12.35"}, {"out_fee", ""}},
         {{{"in_fee", "12.345"}}}},
        {"per line: both handling lines, a basis that does not apply leaves no fee",
         "CRZWMSOrderInDlg",
         "simple",
         {FeeRateLine(1, "2", "1", "10"), FeeRateLine(2, "4", "3", "7")},
         {},
         {},
         {{{"number", "G1"}, {"w_unloading", "3"}, {"w_forklift", "2"}}},
         {{"unloading_fee", "30"}, {"forklift_fee", ""}, {"in_fee", ""}, {"out_fee", ""}},
         {{{"unloading_fee", "30"}, {"forklift_fee", ""}}}},
        {"per line: the in/out fee per pallet",
         "CRZWMSOrderOutDlg",
         "simple",
         {FeeRateLine(1, "12", "5", "25")},
         {},
         {{"pallet_quantity", "4"}},
         {{{"number", "G1"}, {"piece", "9"}, {"out_fee", "3"}}},
         {{"unloading_fee", ""}, {"forklift_fee", ""}, {"in_fee", ""}, {"out_fee", "100"}},
         {{{"out_fee", "0"}}}},
        {"per line: a line without goods code keeps its fees and still counts",
         "CRZWMSOrderInDlg",
         "simple",
         {FeeRateLine(1, "11", "3", "1")},
         {},
         {},
         {{{"number", ""}, {"in_fee", "7"}, {"piece", "4"}}, {{"number", "G1"}, {"piece", "3"}}},
         {{"unloading_fee", ""}, {"forklift_fee", ""}, {"in_fee", "10"}, {"out_fee", ""}},
         {{{"in_fee", "7"}}, {{"in_fee", "3"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editorSession.options.feeChargeType = c.chargeType;
        auto editor = OpenNew(c.className);
        ASSERT_TRUE(editor);
        CTestGoodsGrid* goods = GoodsGrid(*editor);
        ASSERT_NE(goods, nullptr);
        HoldRates(*editor, "customer_rate", c.customerRates);
        HoldRates(*editor, "goods_rate", c.goodsRates);
        for (const auto& [name, value] : c.order)
            Set(*editor, name.c_str(), value.c_str());
        for (const Fields& line : c.lines) {
            auto* record = new CRZTable;
            for (const auto& [name, value] : line)
                record->SetValue(name.c_str(), value.c_str());
            ASSERT_GT(goods->AddRecordToList(record, goods->list, -1), 0);
        }
        editor->CalcOrderFees();
        for (const auto& [name, value] : c.fees)
            EXPECT_EQ(Value(*editor, name.c_str()), value) << name;
        for (size_t i = 0; i < c.lineFees.size(); ++i) {
            const int rowId = goods->Grid()->GetRowId(static_cast<int>(i));
            for (const auto& [name, value] : c.lineFees[i]) {
                EXPECT_EQ(goods->Line(static_cast<int>(i))->GetValue(name.c_str()), value)
                    << "line " << i << " " << name;
                EXPECT_EQ(goods->Grid()->GetItemTextByName(rowId, name.c_str()), value)
                    << "cell " << i << " " << name;
            }
        }
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderFeesTest, AShownOrderIsNotRecomputed)
{
    auto editor = OpenNew("CRZWMSOrderInDlg");
    HoldRates(*editor, "customer_rate", {FeeRateLine(1, "11", "3", "1")});
    GoodsGrid(*editor)->AddLine({{"number", "G1"}, {"piece", "3"}});
    Set(*editor, "in_fee", "8");
    editor->m_editNew = 0;
    editor->m_editModify = 0;
    editor->CalcOrderFees();
    EXPECT_EQ(Value(*editor, "in_fee"), "8");
    EXPECT_EQ(GoodsGrid(*editor)->Line(0)->GetValue("in_fee"), "");
    editor->DestroyWindow();
}

TEST_F(WmsOrderFeesTest, AnAmountPastTheRangeWritesNothingAndSaysSoOnce)
{
    struct Case {
        const char* name;
        const char* chargeType;
        std::string rate;
        std::vector<Fields> lines;
    };
    const Case cases[] = {
        {"a quantity sum past 64 bits",
         "order",
         FeeRateLine(1, "11", "8", "1"),
         {{{"number", "G1"}, {"quantity", "9000000000000"}},
          {{"number", "G2"}, {"quantity", "9000000000000"}}}},
        {"a fee past 64 bits",
         "simple",
         FeeRateLine(1, "11", "3", "99999999999"),
         {{{"number", "G1"}, {"piece", "999999999999"}}, {{"number", "G2"}, {"piece", "1"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editorSession.options.feeChargeType = c.chargeType;
        auto editor = OpenNew("CRZWMSOrderInDlg");
        HoldRates(*editor, "customer_rate", {c.rate});
        for (const Fields& line : c.lines) {
            auto* record = new CRZTable;
            for (const auto& [name, value] : line)
                record->SetValue(name.c_str(), value.c_str());
            (void)GoodsGrid(*editor)->AddRecordToList(record, GoodsGrid(*editor)->list, -1);
        }
        Set(*editor, "in_fee", "8");
        Set(*editor, "unloading_fee", "6");
        warnings.clear();
        CatchWarning();
        editor->CalcOrderFees();
        platform::test::ClearModalScript();
        EXPECT_EQ(warnings, std::vector<std::string>{"计费金额超出范围"});
        EXPECT_EQ(Value(*editor, "in_fee"), "8");
        EXPECT_EQ(Value(*editor, "unloading_fee"), "6");
        EXPECT_EQ(GoodsGrid(*editor)->Line(1)->GetValue("in_fee"), "");
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderFeesTest, TheUnstuffingFeeFollowsTheBoxType)
{
    struct Case {
        const char* className;
        const char* boxType;
        const char* totalWeight;
        const char* unit;
        const char* fee;
    };
    // Box types are UTF-8 in the rate lines and the form alike.
    const std::string van = platform::GbkToUtf8String("厢式货车");
    const Case cases[] = {{"CRZWMSOrderInDlg", "40HQ", "", "", "420"},
                          {"CRZWMSOrderInDlg", "", "", "", "0"},
                          {"CRZWMSOrderInDlg", van.c_str(), "", "", "0"}, // a stock-out line only
                          {"CRZWMSOrderOutDlg", van.c_str(), "2500", "kg", "45"},
                          {"CRZWMSOrderOutDlg", "20GP", "", "", "240.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.fee);
        auto editor = OpenNew(c.className);
        HoldRates(*editor, "customer_rate",
                  {FeeRateLine(1, "7", "4", "420", "40HQ"), FeeRateLine(2, "8", "1", "18", van.c_str()),
                   FeeRateLine(3, "8", "7", "240.50", "20GP")});
        Set(*editor, "box_type", c.boxType);
        Set(*editor, "total_weight", c.totalWeight);
        Set(*editor, "unit_of_weight", c.unit);
        Set(*editor, "unstuffing_fee", "77");
        editor->CalcBoxUnstuffingFee();
        EXPECT_EQ(Value(*editor, "unstuffing_fee"), c.fee);
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderFeesTest, TotalsHoldExactlyTheirPartsAndSumThemToTheCent)
{
    auto editor = OpenNew("CRZWMSOrderInDlg");
    editor->SetupFeeTotals();
    CControlItem* total = Field(*editor, "total_fee");
    CControlItem* receivable = Field(*editor, "r_total_fee");
    ASSERT_NE(total, nullptr);
    ASSERT_NE(receivable, nullptr);
    EXPECT_EQ(total->GetChildCount(), 36);
    EXPECT_EQ(receivable->GetChildCount(), 3);
    EXPECT_NE(total->FindItemSz("nucleic_acid_fee"), nullptr);
    EXPECT_EQ(receivable->GetChild(1)->name, "r_unloading_fee");
    // The program's windows give each field its control id; the test windows make none.
    int id = 2990;
    for (const auto& [field, value] : {std::pair{"unloading_fee", "1.005"}, std::pair{"forklift_fee", "2"}}) {
        CControlItem* item = Field(*editor, field);
        item->id = id++;
        item->SetValue(value);
        editor->OnItemModified(0, item->id);
    }
    EXPECT_EQ(total->GetValue(), "3.01");
    editor->DestroyWindow();
}

TEST_F(WmsOrderFeesTest, GoodsRateRepliesPriceTheLinesOfANewOrderOnce)
{
    editorSession.options.feeChargeType = "simple";
    fake.ServePath("/api/queryWMSRate", [](const CAPPParamItem& params) {
        if (params.GetChildValue("t") != "2")
            return RateReply({});
        const std::string number = params.GetChildValue("number");
        return RateReply({FeeRateLine(number == "G1" ? 11 : 12, "11", "3", number == "G1" ? "2" : "3", "",
                                      number.c_str())});
    });
    auto editor = OpenNew("CRZWMSOrderInDlg");
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    goods->AddLine({{"number", "G1"}, {"piece", "5"}});
    goods->AddLine({{"number", "G2"}, {"piece", "4"}});
    editor->QueryGoodsRatesOfLines();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Value(*editor, "in_fee") == "22"; }, 5000));
    EXPECT_EQ(goods->Line(0)->GetValue("in_fee"), "10");
    EXPECT_EQ(goods->Line(1)->GetValue("in_fee"), "12");
    editor->DestroyWindow();
}

// Fault: the computation the goods rates' answers posted ran as the page's own write and put the
// lines' 22 over the 30 typed into 入库费 while the rates were out; the insert sent 22.
TEST_F(WmsOrderFeesTest, AFeeTypedWhileTheGoodsRatesWereOutIsSavedAsTyped)
{
    // The program's own windows, which show what the user types as the program reads it.
    ItemWindowsScope programWindows;
    programWindows.Install();
    auto editor = OpenWithGoodsRatesHeld();
    ASSERT_TRUE(editor);
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    Type(*editor, "in_fee", "30", 2790);
    // Both lines' answers go at once; their order does not matter: each prices its own line, and
    // the order's fee typed is kept whichever comes last.
    fake.ReleaseAnswers();
    // The lines are priced by the answers; the order's fee stays as typed.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return goods->Line(1)->GetValue("in_fee") == "12"; }, 20000));
    Settle();
    EXPECT_EQ(goods->Line(0)->GetValue("in_fee"), "10");
    EXPECT_EQ(Value(*editor, "in_fee"), "30");

    CAPPParamItem body;
    const CAPPParamItem* item = SaveAndReadTheInsert(*editor, body);
    const std::string json = body.ToJson();
    ASSERT_NE(item, nullptr) << json;
    EXPECT_EQ(item->GetChildValue("in_fee"), "30") << json;
    EXPECT_EQ(item->GetChildValue("total_fee"), "30") << json;
    EXPECT_EQ(item->GetChildValue("customer_name"), "hd") << json;

    editor->DestroyWindow();
}

// Fault: the goods rates' answers, come after the user typed 7 into 入库费 of line G1, left the
// cell as typed but summed the line's computed 10 into the order: the insert sent an order fee of
// 22 over lines of 7 and 12.
TEST_F(WmsOrderFeesTest, ALineFeeTypedWhileTheGoodsRatesWereOutIsSavedAsTypedAndSummedSo)
{
    ItemWindowsScope programWindows;
    programWindows.Install();
    auto editor = OpenWithGoodsRatesHeld();
    ASSERT_TRUE(editor);
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    // Typed into the line's cell as the user types: its editor opened, the keys, Enter.
    CMyListCtrl* grid = goods->Grid();
    const int first = grid->GetRowId(0);
    grid->SetFocus(); // the user works in the goods list
    grid->EditCellByName(first, "in_fee");
    ASSERT_NE(grid->GetEditCell(), nullptr);
    platform::test::ProcessEvents();
    platform::test::TypeText("7");
    platform::test::ProcessEvents();
    platform::test::KeyPress(VK_RETURN);
    platform::test::ProcessEvents();
    ASSERT_EQ(grid->GetItemTextByName(first, "in_fee"), "7");
    // Both lines' answers go at once; their order does not matter: each prices its own line (G1's
    // finds its fee typed), and the order's fee is summed over the lines after each.
    fake.ReleaseAnswers();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return goods->Line(1)->GetValue("in_fee") == "12"; }, 20000));
    Settle();
    EXPECT_EQ(grid->GetItemTextByName(first, "in_fee"), "7");
    EXPECT_EQ(goods->Line(0)->GetValue("in_fee"), "7");
    EXPECT_EQ(Value(*editor, "in_fee"), "19");

    CAPPParamItem body;
    const CAPPParamItem* item = SaveAndReadTheInsert(*editor, body);
    const std::string json = body.ToJson();
    ASSERT_NE(item, nullptr) << json;
    EXPECT_EQ(item->GetChildValue("in_fee"), "19") << json;
    EXPECT_EQ(item->GetChildValue("customer_name"), "hd") << json;

    editor->DestroyWindow();
}

// Fault: the line's fee, priced into the cell editor the user had opened and not typed in yet,
// came with the caret before it, and the 5 typed next made the fee 512.
TEST_F(WmsOrderFeesTest, ALineFeeTypedOnceTheRatePricedItsOpenEditorReplacesThePrice)
{
    ItemWindowsScope programWindows;
    programWindows.Install();
    auto editor = OpenWithGoodsRatesHeld();
    ASSERT_TRUE(editor);
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    CMyListCtrl* grid = goods->Grid();
    const int second = grid->GetRowId(1);
    grid->SetFocus();
    grid->EditCellByName(second, "in_fee");
    ASSERT_NE(grid->GetEditCell(), nullptr);
    platform::test::ProcessEvents();
    fake.ReleaseAnswers();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return grid->GetItemTextByName(second, "in_fee") == "12"; }, 20000));
    Settle();
    platform::test::TypeText("5");
    platform::test::ProcessEvents();
    platform::test::KeyPress(VK_RETURN);
    Settle();
    EXPECT_EQ(grid->GetItemTextByName(second, "in_fee"), "5");
    editor->DestroyWindow();
}

TEST_F(WmsOrderFeesTest, ATypedQuantityPricesItsLineAgainOnlyWhileTheOrderIsEdited)
{
    editorSession.options.feeChargeType = "simple";
    auto editor = OpenNew("CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    CTestGoodsGrid* goods = GoodsGrid(*editor);
    ASSERT_NE(goods, nullptr);
    HoldRates(*editor, "customer_rate", {FeeRateLine(1, "11", "3", "2")});
    const int row =
        goods->AddLine({{"number", "G1"}, {"stock_meter", "piece"}, {"quantity", "1"}, {"piece", "1"}});
    const int other =
        goods->AddLine({{"number", "G2"}, {"stock_meter", "piece"}, {"quantity", "3"}, {"piece", "3"}});
    editor->CalcOrderFees();
    EXPECT_EQ(Value(*editor, "in_fee"), "8");

    // Typed lines of one turn of the message loop: their lines and the order priced once more.
    (void)goods->Grid()->SetItemTextByName(row, "quantity", "4", 1);
    (void)goods->Grid()->SetItemTextByName(other, "quantity", "5", 1);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Value(*editor, "in_fee") == "18"; }, 20000));
    EXPECT_EQ(goods->Grid()->GetItemTextByName(row, "in_fee"), "8");
    EXPECT_EQ(goods->Grid()->GetItemTextByName(other, "in_fee"), "10");

    // An order that is only shown keeps its fees, whatever a line shows.
    editor->m_editNew = 0;
    editor->m_editModify = 0;
    (void)goods->Grid()->SetItemTextByName(row, "quantity", "9", 1);
    Settle();
    EXPECT_EQ(Value(*editor, "in_fee"), "18");
    editor->DestroyWindow();
}

// Fault: 5 typed into 入库费 of line G2 once the rates had priced the lines at 10 and 12 left the
// order's 入库费 at 22: the insert sent 22 over lines that read 10 and 5.
TEST_F(WmsOrderFeesTest, TheOrderFeeFollowsTheLinesAsShownAfterALineFeeIsTypedOrALineDropped)
{
    struct Case {
        const char* name;
        bool typeIntoSecond; // 5 typed into line G2's 入库费, else line G1 deleted (删除行)
        const char* fee;     // the order's 入库费 and 费用合计 shown and sent
    };
    const Case cases[] = {{"a line's fee typed over its price", true, "15"},
                          {"a priced line deleted", false, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemWindowsScope programWindows;
        programWindows.Install();
        auto editor = OpenWithGoodsRatesHeld();
        ASSERT_TRUE(editor);
        CTestGoodsGrid* goods = GoodsGrid(*editor);
        CMyListCtrl* grid = goods->Grid();
        fake.ReleaseAnswers();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Value(*editor, "in_fee") == "22"; }, 20000));
        Settle();
        // The program's windows number the fee fields; the test's number them here.
        int id = 2790;
        for (const char* name : {"in_fee", "total_fee"}) {
            CControlItem* item = Field(*editor, name);
            ASSERT_TRUE(item != nullptr && item->window != nullptr) << name;
            item->id = id;
            (void)item->window->SetDlgCtrlID(id++);
        }
        if (c.typeIntoSecond) {
            const int second = grid->GetRowId(1);
            grid->SetFocus();
            grid->EditCellByName(second, "in_fee");
            ASSERT_NE(grid->GetEditCell(), nullptr);
            platform::test::ProcessEvents();
            platform::test::TypeText("5");
            platform::test::ProcessEvents();
            platform::test::KeyPress(VK_RETURN);
            Settle();
            EXPECT_EQ(grid->GetItemTextByName(second, "in_fee"), "5");
        } else {
            grid->SetCurSel(0);
            ASSERT_TRUE(goods->OnCommandId(0, 1449));
            Settle();
            ASSERT_EQ(grid->GetItemCount(), 1);
        }
        EXPECT_EQ(Value(*editor, "in_fee"), c.fee);
        EXPECT_EQ(Value(*editor, "total_fee"), c.fee);

        CAPPParamItem body;
        const CAPPParamItem* item = SaveAndReadTheInsert(*editor, body);
        const std::string json = body.ToJson();
        ASSERT_NE(item, nullptr) << json;
        EXPECT_EQ(item->GetChildValue("in_fee"), c.fee) << json;
        EXPECT_EQ(item->GetChildValue("total_fee"), c.fee) << json;
        EXPECT_EQ(item->GetChildValue("customer_name"), "hd") << json;
        editor->DestroyWindow();
    }
}
