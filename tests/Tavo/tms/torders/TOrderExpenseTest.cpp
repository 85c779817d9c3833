// The T-order expense editor against the stand-in: a new expense of an order with the order's
// summary, the freight by price type from the order's quantities (overflow included), two saves
// of one expense, a second expense after a save and its own update, a stored expense shown
// read-only whose freight reads the quantities of its own summary, and the order's expense list.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/tms/torders/RZTMSTOrderCastListDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderExpenseDlg.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

class TOrderExpenseTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // The editor as the list's 添加支出 opens it for the order, or on a stored expense.
    std::unique_ptr<CRZTMSTOrderExpenseDlg> OpenEditor(const char* orderId, const char* expenseId = nullptr)
    {
        auto editor = std::make_unique<CRZTMSTOrderExpenseDlg>(&host);
        if (expenseId != nullptr) {
            editor->m_record.SetValue("id", expenseId);
        } else {
            editor->m_editNew = 1;
            editor->m_record.SetValue("order_id", orderId);
        }
        editor->SetDialogSize(800, 660);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        const char* filled =
            expenseId != nullptr ? CRZTMSTOrderExpenseDlg::kTable : CRZTMSTOrderExpenseDlg::kOrderTable;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !editor->GetItemValue(filled, "order_number").IsEmpty(); }, 5000));
        return editor;
    }
    static void Set(CRZTMSTOrderExpenseDlg& editor, const char* name, const char* value)
    {
        editor.SetItemValue(CRZTMSTOrderExpenseDlg::kTable, name, value);
    }
    static CString Value(CRZTMSTOrderExpenseDlg& editor, const char* name)
    {
        return editor.GetItemValue(CRZTMSTOrderExpenseDlg::kTable, name);
    }
    bool AwaitCalls(const char* path, size_t count)
    {
        return platform::test::PumpUntil([&] { return fake.CallsTo(path).size() >= count; }, 5000);
    }
};

TEST_F(TOrderExpenseTest, ANewExpenseShowsItsOrderAndOffersTheSuppliers)
{
    auto editor = OpenEditor("88101");
    const FakeCall order = fake.CallsTo("/api/queryRZTOrder").back();
    EXPECT_NE(order.json.find(R"("id":"88101")"), std::string::npos) << order.json;
    EXPECT_NE(order.json.find(R"("department_id":"7")"), std::string::npos) << order.json;
    const auto summary = [&](const char* name) {
        return editor->GetItemValue(CRZTMSTOrderExpenseDlg::kOrderTable, name);
    };
    EXPECT_EQ(summary("order_number"), CString("TO2612100101"));
    EXPECT_EQ(summary("weight"), CString("10.20"));
    EXPECT_EQ(Value(*editor, "order_id"), CString("88101"));
    EXPECT_EQ(Value(*editor, "incurred_date"), CString(FormatDateOffset(0).substr(0, 10).c_str()));
    // The summary is shown, not typed.
    EXPECT_NE(editor->FindItemIn(CRZTMSTOrderExpenseDlg::kOrderTable, "customer_name")->fmt & 0x200u, 0u);
    // The total sums the money fields of the expense, and only them.
    const CControlItem* total = editor->FindItemIn(CRZTMSTOrderExpenseDlg::kTable, "r_total_fee");
    ASSERT_NE(total, nullptr);
    std::vector<std::string> summands;
    for (const CControlItem* part : total->GetChildren())
        summands.push_back(part->name.str());
    EXPECT_EQ(summands.size(), 27u);
    for (const char* absent : {"r_price", "r_total_fee", "r_warehouse_in_fee_rate", "is_r_advanced_fee"})
        EXPECT_EQ(std::find(summands.begin(), summands.end(), absent), summands.end()) << absent;
    for (const char* present : {"r_freight", "r_other_fee", "r_point_fee", "r_express_fee"})
        EXPECT_NE(std::find(summands.begin(), summands.end(), present), summands.end()) << present;
    editor->DestroyWindow();
}

TEST_F(TOrderExpenseTest, FreightFollowsThePriceTypeFromTheOrdersQuantities)
{
    struct Case {
        const char* type;
        const char* price;
        const char* freight;
    };
    const Case cases[] = {
        {"weight", "2.5", "8.0000000000"}, // weight 3.2
        {"piece", "2.5", "30.0000000000"}, // 12 pieces
        {"volume", "2.5", "6.0750000000"}, // 2.43
        {"vehicle", "2.5", "7"},           // not by quantity: kept
        {"weight", "abc", "0.0000000000"}, // no number counts as 0
    };
    auto editor = OpenEditor("88101");
    editor->SetItemValue(CRZTMSTOrderExpenseDlg::kOrderTable, "weight", "3.2");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.price);
        Set(*editor, "r_freight", "7");
        Set(*editor, "r_pickup_fee", "50");
        Set(*editor, "r_price_type", c.type);
        Set(*editor, "r_price", c.price);
        editor->CalcFreightByPriceType();
        // The exact product is what the field keeps and sends.
        EXPECT_EQ(editor->FindItemIn(CRZTMSTOrderExpenseDlg::kTable, "r_freight")->value, CString(c.freight));
    }
    // Past 64 bits the freight stays and the editor says so.
    std::string warning;
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* d = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = d->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    Set(*editor, "r_freight", "7");
    Set(*editor, "r_price_type", "weight");
    Set(*editor, "r_price", "900000000000");
    editor->SetItemValue(CRZTMSTOrderExpenseDlg::kOrderTable, "weight", "90000000000");
    editor->CalcFreightByPriceType();
    EXPECT_EQ(editor->FindItemIn(CRZTMSTOrderExpenseDlg::kTable, "r_freight")->value, CString("7"));
    EXPECT_EQ(warning, "计费金额超出范围");
    editor->DestroyWindow();
}

TEST_F(TOrderExpenseTest, TwoSavesUpdateTheExpenseTheFirstInsertedAndNewStartsAnother)
{
    auto editor = OpenEditor("88101");
    Set(*editor, "supplier", "杭州顺达物流有限公司");
    Set(*editor, "r_freight", "300");
    editor->OnCommandId(0, 1901);
    // In flight: 保存 waits, and a second press sends nothing.
    EXPECT_TRUE(editor->SaveInFlight());
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitCalls("/api/insertRZTOrderExpense", 1));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->SaveInFlight(); }, 5000));
    EXPECT_EQ(fake.CallsTo("/api/insertRZTOrderExpense").size(), 1u);
    const std::string first = fake.CallsTo("/api/insertRZTOrderExpense").back().json;
    EXPECT_NE(first.find(R"("order_id":"88101")"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("r_freight":"300)"), std::string::npos) << first;
    // The expense takes the id the service gave it; 修改 and 保存 update that one.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Value(*editor, "id") == "77301"; }, 5000));
    editor->OnCommandId(0, 1938);
    Set(*editor, "r_freight", "320");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitCalls("/api/updateRZTOrderExpense", 1));
    const std::string update = fake.CallsTo("/api/updateRZTOrderExpense").back().json;
    EXPECT_NE(update.find(R"("id":"77301")"), std::string::npos) << update;
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->SaveInFlight(); }, 5000));
    // 新建 after the save: another expense of the same order, inserted, not the first updated.
    editor->OnCommandId(0, 1900);
    EXPECT_EQ(Value(*editor, "id"), CString());
    EXPECT_EQ(Value(*editor, "supplier"), CString());
    EXPECT_EQ(editor->GetItemValue(CRZTMSTOrderExpenseDlg::kOrderTable, "id"), CString("88101"));
    Set(*editor, "supplier", "浙江快捷配送有限公司");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitCalls("/api/insertRZTOrderExpense", 2));
    const std::string second = fake.CallsTo("/api/insertRZTOrderExpense").back().json;
    EXPECT_EQ(second.find(R"("id":"77301")"), std::string::npos) << second;
    EXPECT_EQ(fake.CallsTo("/api/updateRZTOrderExpense").size(), 1u);
    // The second expense goes on under the id the service gave it: its next save updates it,
    // neither inserting it again nor touching the first.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Value(*editor, "id") == "77302"; }, 5000));
    editor->OnCommandId(0, 1938);
    Set(*editor, "r_freight", "410");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitCalls("/api/updateRZTOrderExpense", 2));
    const std::string again = fake.CallsTo("/api/updateRZTOrderExpense").back().json;
    EXPECT_NE(again.find(R"("id":"77302")"), std::string::npos) << again;
    EXPECT_NE(again.find(R"("order_id":"88101")"), std::string::npos) << again;
    EXPECT_NE(again.find(R"("r_freight":"410)"), std::string::npos) << again;
    EXPECT_EQ(fake.CallsTo("/api/insertRZTOrderExpense").size(), 2u);
    editor->DestroyWindow();
}

TEST_F(TOrderExpenseTest, AStoredExpenseIsShownLockedAndPricesFromItsOwnSummary)
{
    auto editor = OpenEditor(nullptr, "77201");
    const FakeCall query = fake.CallsTo("/api/queryRZTOrderExpense").back();
    for (const char* part : {R"("rz_query_type":"order")", R"("id":"77201")", R"("department_id":"7")"})
        EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
    EXPECT_EQ(editor->FindItem(CRZTMSTOrderExpenseDlg::kOrderTable), nullptr);
    EXPECT_EQ(Value(*editor, "supplier"), CString(platform::GbkToUtf8String("杭州顺达物流有限公司").c_str()));
    EXPECT_EQ(editor->FindItem(CRZTMSTOrderExpenseDlg::kTable)->state & 0x4, 0u);
    editor->OnCommandId(0, 1938);
    Set(*editor, "r_price_type", "weight");
    Set(*editor, "r_price", "2");
    editor->CalcFreightByPriceType();
    EXPECT_EQ(editor->FindItemIn(CRZTMSTOrderExpenseDlg::kTable, "r_freight")->value,
              CString("20.4000000000"));
    editor->DestroyWindow();
}

TEST_F(TOrderExpenseTest, TheExpenseListShowsTheOrdersExpensesWithTheMoneyColumnsInTheirPlace)
{
    CRZTMSTOrderCastListDlg list(&host);
    list.m_record.SetValue("order_id", "88101");
    list.SetDialogSize(1020, 600);
    ASSERT_TRUE(list.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CMyListCtrl* grid = list.GetMainListControl();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
    const std::string query = fake.CallsTo("/api/queryRZTOrderExpense").back().json;
    EXPECT_NE(query.find(R"("order_id":"88101")"), std::string::npos) << query;
    EXPECT_NE(query.find(R"("rows":"50")"), std::string::npos) << query;
    const CControlItem* columns = list.FindItem(CRZTMSTOrderCastListDlg::kList);
    std::vector<std::string> names;
    for (const CControlItem* column : columns->GetChildren())
        names.push_back(column->name.str());
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("incurred_date"), at("order_number"));
    EXPECT_LT(at("r_price"), at("r_total_fee"));
    EXPECT_LT(at("r_freight"), at("collect"));
    // r_back stands after the collections, not among the money columns.
    EXPECT_EQ(at("r_back"), at("v_collection_fee") + 1);
    list.DestroyWindow();
}

TEST_F(TOrderExpenseTest, TheExpenseListStopsAtTheFrameworksCap)
{
    // An order whose expenses never end: every chunk comes back full.
    fake.ServePath("/api/queryRZTOrderExpense", [](const CAPPParamItem& params) {
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        std::string json =
            R"({"code":"0","offset":")" + std::to_string(offset) + R"(","rows":"50","items":[)";
        for (int i = 0; i < 50; ++i)
            json += std::string(i ? "," : "") + R"({"id":")" + std::to_string(500000 + offset + i) +
                    R"(","order_id":"88101","supplier":"S"})";
        return json + "]}";
    });
    CRZTMSTOrderCastListDlg list(&host);
    list.m_record.SetValue("order_id", "88101");
    list.SetDialogSize(1020, 600);
    ASSERT_TRUE(list.Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return list.GetMainListControl()->GetItemCount() == 4000; }, 30000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZTOrderExpense").size(), 80u);
    list.DestroyWindow();
}

} // namespace
