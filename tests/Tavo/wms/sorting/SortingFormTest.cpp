// The sorting order form opened through the seam on the fake service's sorting orders: edit mode
// by the order's state, the save of the header with its three goods pages under their names, the
// customer's rate asked once a stored order's customer is known, and the buttons and pages the
// user's rights give.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/wms/sorting/RZWMSSortingDlg.h"
#include "tests/support/FakeServiceSorting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

constexpr const char* kSortingFormRights[] = {"wms_sorting_new", "wms_sorting_update", "wms_sorting_charge_query"};

} // namespace

class SortingFormTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        ResetSortingBook();
        grids.rights.children.clear();
        for (const char* right : kSortingFormRights)
            grids.Grant(right);
    }
    // The stored order 9101 once its three goods pages show their rows.
    std::unique_ptr<CRZWMSOrderDlg> OpenStoredSorting()
    {
        auto editor = OpenEditor("CRZWMSSortingDlg", {{"id", "9101"}, {"order_type", "sort"}, {"bill_type", "A"}}, false);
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
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateWMSSorting").empty(); }, 10000));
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
    (void)platform::test::PumpUntil([] { return false; }, 300);
    const auto calls = fake.CallsTo("/api/queryWMSRate");
    std::vector<std::string> first;
    for (const auto& call : calls) {
        if (call.json.find(R"("offset":"0")") != std::string::npos || call.json.find("offset") == std::string::npos)
            first.push_back(call.json);
    }
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].find(Utf8Text(u8"\"customer_name\":\"杭州恒达纺织有限公司\"")), std::string::npos) << first[0];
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
        EXPECT_EQ(editor->FindItemById(1938) != nullptr, c.editButtons);
        EXPECT_EQ(editor->FindItemById(1901) != nullptr, c.editButtons);
        const CControlItem* print = editor->FindItemById(2001);
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->name_rc.left, c.printLeft);
        EXPECT_EQ(editor->GetPage(CRZWMSOrderDlg::kChargePage) != nullptr, c.moneyPages);
        EXPECT_EQ(editor->GetPage(CRZWMSOrderDlg::kExpensePage) != nullptr, c.moneyPages);
        EXPECT_NE(editor->GetPage(CRZWMSOrderDlg::kSortingInPage), nullptr);
        // F4 and F2 do nothing for a user who may neither enter nor change orders.
        if (!c.editButtons) {
            editor->OnCommandId(0, 1901);
            (void)platform::test::PumpUntil([] { return false; }, 200);
            EXPECT_TRUE(fake.CallsTo("/api/updateWMSSorting").empty());
        }
        editor->DestroyWindow();
    }
}
