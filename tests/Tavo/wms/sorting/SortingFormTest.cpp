// The sorting order form opened through the seam on the fake service's sorting orders: edit mode
// by the order's state, the save of the header with its three goods pages under their names, the
// customer's rate asked once a stored order's customer is known, the buttons and pages the
// user's rights give, the fee lines of the company's sorting fee items, and the sorting fee by
// the customer's rate or the typed one.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/wms/sorting/RZWMSSortingDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kSortingFormRights[] = {"wms_sorting_new", "wms_sorting_update",
                                              "wms_sorting_charge_query"};

} // namespace

class SortingFormTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        grids.rights.children.clear();
        for (const char* right : kSortingFormRights)
            grids.Grant(right);
    }
    // The stored order 9101 once its three goods pages show their rows.
    std::unique_ptr<CRZWMSOrderDlg> OpenStoredSorting()
    {
        auto editor = OpenEditor("CRZWMSSortingDlg",
                                 {{"id", "9101"}, {"order_type", "sort"}, {"bill_type", "A"}}, false);
        EXPECT_TRUE(editor);
        if (!editor)
            return nullptr;
        const auto rows = [&](CRZWMSOrderDlg::PageSlot slot, int count) {
            CRZWMSOrderListSubDlg* page = editor->GetPage(slot);
            return page && page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == count;
        };
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return rows(CRZWMSOrderDlg::kGoodsListPage, 2) && rows(CRZWMSOrderDlg::kGoodsItemPage, 1) &&
                       rows(CRZWMSOrderDlg::kSortingInPage, 1);
            },
            10000));
        return editor;
    }
    static bool Editing(CRZWMSOrderDlg& editor, CRZWMSOrderDlg::PageSlot slot)
    {
        const CRZWMSOrderListSubDlg* page = editor.GetPage(slot);
        return page && page->m_editModify != 0;
    }
};

TEST_F(SortingFormTest, ModifyUnlocksTheGoodsPagesByTheOrdersState)
{
    struct Case {
        const char* state;
        const char* verified;
        bool out, items, in, form;
    };
    const Case cases[] = {
        {"waiting", "0", true, true, true, true},
        // What left the stock stays as it went.
        {"done", "0", false, true, true, true},
        {"waiting", "1", false, false, false, false},
        {"Waiting", "0", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + "/" + c.verified);
        auto editor = OpenStoredSorting();
        ASSERT_TRUE(editor);
        editor->m_record.SetValue("wms_order_state", c.state);
        editor->m_record.SetValue("is_verified", c.verified);
        editor->OnCommandId(0, 1938);
        EXPECT_EQ(Editing(*editor, CRZWMSOrderDlg::kGoodsListPage), c.out);
        EXPECT_EQ(Editing(*editor, CRZWMSOrderDlg::kGoodsItemPage), c.items);
        EXPECT_EQ(Editing(*editor, CRZWMSOrderDlg::kSortingInPage), c.in);
        CControlItem* remark = editor->FindItemIn("WMS_ORDER", "remark");
        ASSERT_NE(remark, nullptr);
        // The item's enabled mark, which its edit box follows as read-only or not.
        EXPECT_EQ((remark->state & 0x4u) != 0, c.form);
        editor->DestroyWindow();
    }
}

TEST_F(SortingFormTest, SaveSendsTheHeaderWithTheThreeGoodsPagesUnderTheirNames)
{
    auto editor = OpenStoredSorting();
    ASSERT_TRUE(editor);
    editor->OnCommandId(0, 1938);
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateWMSSorting").empty(); }, 10000));
    const std::string sent = fake.CallsTo("/api/updateWMSSorting").back().json;
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSSorting").empty());
    EXPECT_EQ(sent.rfind(R"({"items":[{)", 0), 0u) << sent;
    EXPECT_NE(sent.find(R"("id":"9101")"), std::string::npos) << sent;
    const size_t out = sent.find(R"("WMS_ORDER_OUT_GOODS_LIST":[)");
    const size_t items = sent.find(R"("WMS_ORDER_GOODS_ITEM":[)");
    const size_t in = sent.find(R"("WMS_ORDER_IN_GOODS_LIST":[)");
    ASSERT_NE(out, std::string::npos) << sent;
    ASSERT_NE(items, std::string::npos) << sent;
    ASSERT_NE(in, std::string::npos) << sent;
    EXPECT_LT(out, items);
    EXPECT_LT(items, in);
    EXPECT_EQ(sent.find(R"("WMS_ORDER_GOODS_LIST")"), std::string::npos) << sent;
    // The rows of each page under its own name.
    EXPECT_LT(sent.find("HD-DT300"), items) << sent;
    EXPECT_GT(sent.find("C-02-01"), in) << sent;
    editor->DestroyWindow();
}

TEST_F(SortingFormTest, AStoredOrderAsksTheCustomersRateOnceItsCustomerIsKnown)
{
    auto editor = OpenStoredSorting();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWMSRate").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    const auto calls = fake.CallsTo("/api/queryWMSRate");
    std::vector<std::string> first;
    for (const auto& call : calls) {
        if (call.json.find(R"("offset":"0")") != std::string::npos ||
            call.json.find("offset") == std::string::npos)
            first.push_back(call.json);
    }
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].find(Utf8Text(u8"\"customer_name\":\"杭州恒达纺织有限公司\"")), std::string::npos)
        << first[0];
    editor->DestroyWindow();
}

TEST_F(SortingFormTest, TheRightsGiveTheEditButtonsAndTheMoneyPages)
{
    struct Case {
        std::vector<const char*> rights;
        bool editButtons;
        int printLeft;
        bool moneyPages;
    };
    const Case cases[] = {
        {{"wms_sorting_new", "wms_sorting_charge_insert"}, true, 230, true},
        {{"wms_sorting_update"}, true, 230, false},
        {{}, false, 28, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printLeft);
        grids.rights.children.clear();
        for (const char* right : c.rights)
            grids.Grant(right);
        auto editor = OpenEditor("CRZWMSSortingDlg", {{"id", "9101"}, {"order_type", "sort"}}, false);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->FindItemById(kCmdModify) != nullptr, c.editButtons);
        EXPECT_EQ(editor->FindItemById(kCmdSave) != nullptr, c.editButtons);
        const CControlItem* print = editor->FindItemById(2001);
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->name_rc.left, c.printLeft);
        EXPECT_EQ(editor->GetPage(CRZWMSOrderDlg::kChargePage) != nullptr, c.moneyPages);
        EXPECT_EQ(editor->GetPage(CRZWMSOrderDlg::kExpensePage) != nullptr, c.moneyPages);
        EXPECT_NE(editor->GetPage(CRZWMSOrderDlg::kSortingInPage), nullptr);
        // F4 and F2 do nothing for a user who may neither enter nor change orders.
        if (!c.editButtons) {
            editor->OnCommandId(0, 1901);
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_TRUE(fake.CallsTo("/api/updateWMSSorting").empty());
        }
        editor->DestroyWindow();
    }
}

// The sorting fee items lay out as form w4 lays its fee lines, in the sorting form's own rows
// under 应收费用: eight places a row of (W - 48) / 8, one field a name, the fee item the service
// sends twice or under a key's name making no second field; the stored values show and go back.
TEST_F(SortingFormTest, TheFeeLinesOfTheSortingFeeItemsLieUnderTheFeeBarAndAreSaved)
{
    CAPPParamItem& fees = grids.orderFeeItems["WMS_SORTING"];
    const auto addFee = [&](const char* name, std::initializer_list<const char*> flags) {
        CAPPParamItem* fee = fees.AddObject("item");
        fee->AddChild("fee_name", name);
        for (const char* flag : flags)
            fee->AddChild(flag, "1");
    };
    addFee("sorting_fee", {"has_quantity", "has_price"});
    addFee("packing_fee", {"has_quantity", "has_price"});
    addFee("sorting_fee", {"has_quantity"});
    addFee("customer_id", {});
    addFee("is_sorting_fee", {"has_quantity"});
    addFee("reinforce_fee", {"has_quantity", "has_price"});
    addFee("total_fee", {});
    auto editor = OpenStoredSorting();
    ASSERT_TRUE(editor);
    const CControlItem* bar = editor->FindItemIn("WMS_ORDER", "recv_fee_title");
    ASSERT_NE(bar, nullptr);
    const std::vector<std::string> order = {"sorting_count",   "sorting_rate",   "sorting_fee",
                                            "packing_count",   "packing_rate",   "packing_fee",
                                            "reinforce_count", "reinforce_rate", "reinforce_fee",
                                            "total_fee",       "settlement_type"};
    std::vector<std::string> lines;
    for (const CControlItem* item : editor->FindItem("WMS_ORDER")->GetChildren()) {
        if (item != bar && item->name_rc.top > bar->name_rc.top)
            lines.emplace_back(item->name.str());
    }
    EXPECT_EQ(lines, order);
    const int place = (1300 - 48) / 8;
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const CControlItem* item = editor->FindItemIn("WMS_ORDER", order[i].c_str());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc.left, 20 + static_cast<int>(i % 8) * place);
        EXPECT_EQ(item->name_rc.top, bar->name_rc.top + 32 + static_cast<int>(i / 8) * 32);
        EXPECT_EQ(item->name_rc.Height(), 32);
        EXPECT_EQ(item->value_rc.Width(), place - 80);
    }
    EXPECT_TRUE(editor->FindItemIn("WMS_ORDER", "total_fee")->fmt & 0x200);
    EXPECT_EQ(editor->FindItemIn("WMS_ORDER", "settlement_type")->GetChildren().size(), 3u);
    EXPECT_EQ(editor->FindItemIn("WMS_ORDER", "is_sorting_fee"), nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor->FindItemIn("WMS_ORDER", "sorting_count")->GetValue() == "120"; }, 10000));
    editor->OnCommandId(0, 1938);
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateWMSSorting").empty(); }, 10000));
    const std::string sent = fake.CallsTo("/api/updateWMSSorting").back().json;
    for (const char* field :
         {R"("sorting_count":120)", R"("sorting_rate":0.5)", R"("settlement_type":"monthly")"})
        EXPECT_NE(sent.find(field), std::string::npos) << field << "\n" << sent;
    const size_t fee = sent.find(R"("sorting_fee":)");
    ASSERT_NE(fee, std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("sorting_fee":)", fee + 1), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("customer_id":)", sent.find(R"("customer_id":)") + 1), std::string::npos) << sent;
    editor->DestroyWindow();
}

// A sorting goods page takes the form of an editor of no size, fee lines included: their boxes
// come out inverted, which the page bears; each fee field is there once, with the order's value.
TEST_F(SortingFormTest, AGoodsPageTakesTheFeeLinesOfAnEditorOfNoSize)
{
    CAPPParamItem& fees = grids.orderFeeItems["WMS_SORTING"];
    for (const char* name : {"sorting_fee", "sorting_fee", "total_fee"}) {
        CAPPParamItem* fee = fees.AddObject("item");
        fee->AddChild("fee_name", name);
        fee->AddChild("has_quantity", "1");
    }
    auto page = OpenGoodsList({{"order_type", "sort"}, {"id", "9101"}, {"sorting_count", "120"}});
    ASSERT_TRUE(page);
    const CControlItem* form = page->FindItem("WMS_ORDER");
    ASSERT_NE(form, nullptr);
    int counts = 0;
    for (const CControlItem* item : form->GetChildren())
        counts += item->name == "sorting_count" ? 1 : 0;
    EXPECT_EQ(counts, 1);
    const CControlItem* count = form->FindItemSz("sorting_count");
    ASSERT_NE(count, nullptr);
    EXPECT_LT(count->value_rc.Width(), 0);
    EXPECT_EQ(count->value, "120");
    for (const char* name : {"sorting_fee", "total_fee", "settlement_type"})
        EXPECT_NE(form->FindItemSz(name), nullptr) << name;
    page->DestroyWindow();
}

// 分拣费 as the user types its count: by the customer's sorting rate when one applies (kind "26"
// or the fee's own name, no box type, charged by count), which also replaces the rate shown;
// else by the rate typed. A product past the range keeps the fee as it was and says so.
TEST_F(SortingFormTest, TheSortingFeeTakesTheCustomersSortingRateElseTheTypedOneAndKeepsItsValueOnOverflow)
{
    fake.ServePath("/api/queryWMSRate",
                   [](const CAPPParamItem&) { return std::string(R"({"code":"0","items":[]})"); });
    CAPPParamItem* fee = grids.orderFeeItems["WMS_SORTING"].AddObject("item");
    fee->AddChild("fee_name", "sorting_fee");
    fee->AddChild("has_quantity", "1");
    fee->AddChild("has_price", "1");
    const auto rateLine = [](const char* feeType, const char* feeName, const char* chargeType,
                             const char* boxType, const char* price) {
        return std::string(R"({"id":"1","number":"","f_type":")") + feeType + R"(","fee_name":")" + feeName +
               R"(","c_type":")" + chargeType + R"(","q_type":"1","box_type":")" + boxType +
               R"(","price":")" + price + R"("})";
    };
    struct Case {
        const char* name;
        std::string rate; // the customer's rate line, or none
        const char* count;
        const char* typedRate;
        const char* fee;       // the fee shown after the count is typed
        const char* shownRate; // the rate shown then
        bool overflow;
    };
    const Case cases[] = {
        {"no rate line: the typed rate", "", "120", "0.5", "60", "0.5", false},
        {"no rate line and no rate", "", "120", "", "0", "", false},
        {"a sorting rate line", rateLine("26", "", "3", "", "0.8"), "120", "0.5", "96", "0.8", false},
        {"a line by the fee's name", rateLine("11", "sorting_fee", "3", "", "0.25"), "40", "0.5", "10",
         "0.25", false},
        {"a line of a box type is not the order's", rateLine("26", "", "3", "pallet", "0.8"), "120", "0.5",
         "60", "0.5", false},
        {"a line charged by weight is not the count's", rateLine("26", "", "1", "", "0.8"), "120", "0.5",
         "60", "0.5", false},
        {"a product past the range", "", "9000000000000", "99999999999", "7.5", "99999999999", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = OpenStoredSorting();
        ASSERT_TRUE(editor);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWMSRate").empty(); }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        editor->OnCommandId(0, 1938);
        const std::string json = R"({"code":"0","items":[)" + c.rate + "]}";
        CAPPParamItem reply;
        ASSERT_TRUE(ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size())));
        editor->FillHolderFromReply(editor->FindItem("customer_rate"), reply.FindChild("items"), 0);
        // The form's boxes tell the editor of each edit: the count, then the rate, start from
        // nothing, the fee stands at a value of its own, then the count is typed.
        editor->SetItemValue("WMS_ORDER", "sorting_count", "0");
        editor->SetItemValue("WMS_ORDER", "sorting_rate", c.typedRate);
        editor->SetItemValue("WMS_ORDER", "sorting_fee", "7.5");
        warnings.clear();
        if (c.overflow)
            CatchWarning();
        editor->SetItemValue("WMS_ORDER", "sorting_count", c.count);
        platform::test::ClearModalScript();
        EXPECT_EQ(warnings.size(), c.overflow ? 1u : 0u);
        if (c.overflow && !warnings.empty()) {
            EXPECT_EQ(warnings[0], "金额或数量过大，无法计算！");
        }
        const auto shown = [&](const char* name) {
            return std::strtod(editor->FindItemIn("WMS_ORDER", name)->GetValue().str().c_str(), nullptr);
        };
        EXPECT_DOUBLE_EQ(shown("sorting_fee"), std::strtod(c.fee, nullptr))
            << editor->FindItemIn("WMS_ORDER", "sorting_fee")->GetValue().str();
        EXPECT_EQ(editor->FindItemIn("WMS_ORDER", "sorting_rate")->GetValue().IsEmpty(),
                  *c.shownRate == '\0');
        EXPECT_DOUBLE_EQ(shown("sorting_rate"), std::strtod(c.shownRate, nullptr));
        editor->DestroyWindow();
    }
}

TEST_F(SortingFormTest, ALineWithoutAPositiveQuantityOnEitherSideKeepsTheOrderBack)
{
    for (const CRZWMSOrderDlg::PageSlot slot :
         {CRZWMSOrderDlg::kGoodsListPage, CRZWMSOrderDlg::kSortingInPage}) {
        SCOPED_TRACE(slot);
        const size_t before = fake.CallsTo("/api/updateWMSSorting").size();
        auto editor = OpenStoredSorting();
        ASSERT_TRUE(editor);
        editor->OnCommandId(0, 1938);
        CMyListCtrl* grid = editor->GetPage(slot)->GetMainListControl();
        Type(*grid, grid->GetRowId(0), "quantity", "-1");
        warnings.clear();
        CatchWarning();
        editor->OnCommandId(0, 1901);
        EXPECT_EQ(warnings, std::vector<std::string>{"第1行数量必须大于0，本单不能保存！"});
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/updateWMSSorting").size(), before);

        Type(*grid, grid->GetRowId(0), "quantity", "2");
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/updateWMSSorting").size() > before; }, 10000));
        EXPECT_EQ(warnings.size(), 1u);
        editor->DestroyWindow();
    }
}
