// The 3PL settlement list against the fake service's submitted orders: 驳回 takes the ticked
// orders that were submitted, or with nothing ticked the list's filter, and its question says
// which; ticked orders of which none may be rejected send nothing and ask nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/threepl/RZTMSSettlementItemMgSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

class ThreePLSettlementListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        for (const char* right : {"3pl_order_reject", "3pl_order_close", "3pl_order_unclose"})
            env.Grant(right);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMSSettlementItemMgSubDlg> Open()
    {
        auto page = std::make_unique<CRZTMSSettlementItemMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 620);
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() > 1; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static int Row(CRZTMSSettlementItemMgSubDlg& page, size_t position)
    {
        return page.GetMainListControl()->GetRowId(static_cast<int>(position));
    }
};

// The bar's 已结 choice stands after the branch combo and shows nothing at opening; the query asks
// by the code of the entry chosen, no condition while none is, and for submitted orders only,
// after 清除 too.
TEST_F(ThreePLSettlementListTest, TheQueryAsksForSubmittedOrdersAndForTheClosedEntryChosen)
{
    // The bar's values are read from its boxes, as the program reads them.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    auto page = Open();
    CControlItem* bar = page->FindItem(page->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    CControlItem* closed = bar->FindItemSz("is_closed");
    const CControlItem* department = bar->FindItemSz("department_id");
    ASSERT_NE(closed, nullptr);
    ASSERT_NE(department, nullptr);
    EXPECT_EQ(closed->name_rc.left, department->value_rc.right);
    auto* box = dynamic_cast<CMyComboBox*>(closed->window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCurSel(), -1);
    ASSERT_EQ(box->GetCount(), 2);
    EXPECT_EQ(std::string(box->GetItemText(0)), "结清");
    // What the user does before 查询: pick an entry by its place, or one of these.
    constexpr int kAsOpened = -2;
    constexpr int kClear = -1;
    const struct {
        const char* what;
        int entry;
        const char* closedSent; // null: no condition
    } cases[] = {
        {"nothing chosen", kAsOpened, nullptr},
        {"结清", 0, "1"},
        {"the empty entry", 1, "0"},
        {"清除", kClear, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.entry >= 0)
            box->SetCurSel(c.entry, TRUE);
        else if (c.entry == kClear)
            page->OnCommandId(0, kCmdClearQuery);
        const size_t before = fake.CallsTo("/api/query3PLOrder").size();
        page->OnCommandId(0, kCmdQuery);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/query3PLOrder").size() > before; }, 5000));
        EXPECT_TRUE(WaitUntilDone());
        CAPPParamItem sent;
        const std::string json = fake.CallsTo("/api/query3PLOrder").back().json;
        (void)ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size()));
        EXPECT_EQ(sent.GetChildValue("is_submit"), "1") << json;
        if (c.closedSent != nullptr)
            EXPECT_EQ(sent.GetChildValue("is_closed"), c.closedSent) << json;
        else
            EXPECT_EQ(sent.FindChild("is_closed"), nullptr) << json;
    }
    page->DestroyWindow();
}

TEST_F(ThreePLSettlementListTest, ARejectionTakesTheTickedSubmittedOrdersOrTheFilterAndSaysWhich)
{
    auto page = Open();
    CMyListCtrl* grid = page->GetMainListControl();
    const std::string firstId = grid->GetItemData(Row(*page, 0))->GetValue("id").str();
    const std::string secondId = grid->GetItemData(Row(*page, 1))->GetValue("id").str();
    const struct {
        const char* what;
        std::vector<size_t> ticked;
        std::vector<size_t> unsubmitted;
        const char* question; // nullptr: none asked
        std::vector<std::string> sentIds;
        bool filter;
    } cases[] = {
        {"ticked, none submitted", {0, 1}, {0, 1}, nullptr, {}, false},
        {"two ticked, one not submitted", {0, 1}, {1}, "您确认要驳回所选的订单吗？", {firstId}, false},
        {"nothing ticked: the filter", {}, {}, "您确认要驳回所筛选的订单吗？", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t position : {0U, 1U})
            grid->GetItemData(Row(*page, position))->SetValue("is_submit", "1");
        for (size_t position : c.unsubmitted)
            grid->GetItemData(Row(*page, position))->SetValue("is_submit", "0");
        grid->UncheckAll();
        for (size_t position : c.ticked)
            grid->SetCheck(Row(*page, position), 0, 1);
        platform::test::ProcessEvents();
        const size_t before = fake.CallsTo("/api/reject3PLOrder").size();
        CString asked;
        platform::test::ClearModalScript();
        platform::test::PushModalAction([&asked](HWND box) {
            auto* question = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(question, nullptr);
            asked = question->m_text;
            question->EndDialog(1);
        });
        page->RejectFiltered();
        if (c.question == nullptr) {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_TRUE(asked.IsEmpty()) << asked.str();
            EXPECT_EQ(fake.CallsTo("/api/reject3PLOrder").size(), before);
            continue;
        }
        EXPECT_EQ(asked, c.question);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/reject3PLOrder").size() == before + 1; }, 20000));
        const std::string sent = fake.CallsTo("/api/reject3PLOrder").back().json;
        for (const std::string& id : {firstId, secondId}) {
            const bool expected = std::find(c.sentIds.begin(), c.sentIds.end(), id) != c.sentIds.end();
            EXPECT_EQ(sent.find(R"("id":")" + id + "\"") != std::string::npos, expected)
                << id << " in " << sent;
        }
        EXPECT_EQ(sent.find(R"("strict":"1")") != std::string::npos, c.filter) << sent;
        EXPECT_NE(sent.find(R"("department_id":"7")"), std::string::npos) << sent;
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return IsWindowEnabled(page->GetSafeHwnd()) != FALSE; }, 5000));
    }
    page->DestroyWindow();
}

TEST_F(ThreePLSettlementListTest, ACommandWithoutItsRightSendsNothingFromAKeyOrAPost)
{
    // 已结 and 取消已结, each with every right of the page but its own: its button is hidden, and
    // the command as a key or a posted message delivers it is refused too (they ask nothing).
    const struct {
        int id;
        const char* right;
        const char* path;
        const char* submitted; // the rows' is_submit, so that the command would take them
        const char* closed;
    } cases[] = {
        {kCmdClose, "3pl_order_close", "/api/close3PLOrder", "1", "0"},
        {kCmdUnclose, "3pl_order_unclose", "/api/unclose3PLOrder", "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        env.rights.Clear();
        for (const char* right : {"3pl_order_reject", "3pl_order_close", "3pl_order_unclose",
                                  "settlement_verify", "settlement_unverify", "settlement_calc"})
            if (std::string(right) != c.right)
                env.Grant(right);
        auto page = Open();
        EXPECT_EQ(page->FindItemById(c.id), nullptr);
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        CRZTable* row = grid->GetItemData(Row(*page, 0));
        row->SetValue("is_submit", c.submitted);
        row->SetValue("is_closed", c.closed);
        row->SetValue("is_verified", "0");
        row->SetValue("is_invalid", "0");
        grid->SetCheck(Row(*page, 0), 0, 1);
        platform::test::ProcessEvents();
        const size_t before = fake.CallsTo(c.path).size();
        page->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        page->DestroyWindow();
    }
}

} // namespace
