// The T-order income editor against the stand-in: opened by the list's command on the order's
// id and shown locked, its total over the order's fee components, and the fee-only save.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/tms/torders/RZTMSTOrderIncomeDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderIncomeMgSubDlg.h"
#include "src/numbers/FixedPoint.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class TOrderIncomeEditorTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        // Fields are read from their windows, as the program reads them.
        itemWindows.Install(&fieldWindows);
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
    }
    std::unique_ptr<CRZTMSTOrderIncomeDlg> OpenEditor(const char* id)
    {
        auto editor = std::make_unique<CRZTMSTOrderIncomeDlg>(&host);
        editor->m_record.SetValue("id", id);
        editor->m_record.SetValue("department_id", "7");
        editor->SetDialogSize(800, 600);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (std::string(id) == "88101") {
            EXPECT_TRUE(
                platform::test::PumpUntil([&] { return !Value(*editor, "order_number").IsEmpty(); }, 5000));
        }
        return editor;
    }
    CTestMadeWindows<CItemWindowsContext, &CreatePageControls> fieldWindows;
    ItemWindowsScope itemWindows;

    static CString Value(CRZTMSTOrderIncomeDlg& editor, const char* name)
    {
        return editor.GetItemValue(CRZTMSTOrderIncomeDlg::kTable, name);
    }
    static void Type(CRZTMSTOrderIncomeDlg& editor, const char* name, const char* value)
    {
        editor.SetItemValue(CRZTMSTOrderIncomeDlg::kTable, name, value);
        const CControlItem* item = editor.FindItemIn(CRZTMSTOrderIncomeDlg::kTable, name);
        editor.OnItemModified(0, item->id);
    }
};

} // namespace

TEST_F(TOrderIncomeEditorTest, TheListsCommandOpensTheOrdersFeesLockedByItsId)
{
    recorded.emplace_back("CRZTMSTOrderIncomeDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderIncomeDlg>("CRZTMSTOrderIncomeDlg");
    auto page = std::make_unique<CRZTMSTOrderIncomeMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == kSampleRows; }, 10000));
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    const CString id = grid->GetItemData(grid->GetRowId(0))->GetValue("id");
    CRZTMSTOrderIncomeDlg* shown = nullptr;
    bool locked = false;
    platform::test::PushModalAction([&](HWND box) {
        shown = dynamic_cast<CRZTMSTOrderIncomeDlg*>(CWnd::FromHandle(box));
        if (shown != nullptr) {
            (void)platform::test::PumpUntil([&] { return !Value(*shown, "order_number").IsEmpty(); }, 20000);
            locked = (shown->FindItem(CRZTMSTOrderIncomeDlg::kTable)->state & 0x4) == 0;
        }
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(page->OnCommandId(0, 1622), 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(locked);
    const FakeCall query = fake.CallsTo("/api/queryRZTOrder").back();
    for (const std::string& part : {R"("id":")" + id.str() + "\"", std::string(R"("rz_query_type":"fee")"),
                                    std::string(R"("rows":"1")")})
        EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
    page->DestroyWindow();
}

TEST_F(TOrderIncomeEditorTest, AnIdThatIsNoPositiveNumberAsksForNothing)
{
    for (const char* id : {"", "0", "-3", "12a"}) {
        const size_t before = fake.CallsTo("/api/queryRZTOrder").size();
        auto editor = OpenEditor(id);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/queryRZTOrder").size(), before) << id;
        EXPECT_EQ(Value(*editor, "order_number"), CString()) << id;
        editor->DestroyWindow();
    }
}

TEST_F(TOrderIncomeEditorTest, TheTotalSumsTheOrdersFeesAndLeavesThePaymentSharesOut)
{
    auto editor = OpenEditor("88101");
    EXPECT_EQ(ParseFixedPoint(Value(*editor, "total_fee").str(), 2), 12240);
    // The total is shown, never typed.
    EXPECT_NE(editor->FindItemIn(CRZTMSTOrderIncomeDlg::kTable, "total_fee")->fmt & 0x200u, 0u);
    editor->OnCommandId(0, 1938);
    struct FeeCase {
        const char* field;
        const char* value;
        const char* total;
    };
    // Each step types one field; the total as it stands after it.
    const FeeCase cases[] = {
        {"freight", "100", "100.00"},
        {"pickup_fee", "20.5", "120.50"},
        {"forklift_fee", "3", "123.50"},
        {"damaged_fee", "-10", "113.50"},
        {"other_fee", "0.25", "113.75"},
        {"loading_fee", "7", "113.75"}, // shown, but no fee the order keeps
        {"prepay", "50", "113.75"},     // a share of the total, not a fee
        {"monthly", "63.75", "113.75"},
        {"rebate", "9", "113.75"},           // paid out, not charged
        {"collection_fee", "500", "113.75"}, // the goods' value collected, not a fee
        {"freight", "abc", "13.75"},         // no number counts as nothing
    };
    for (const FeeCase& c : cases) {
        Type(*editor, c.field, c.value);
        EXPECT_EQ(ParseFixedPoint(Value(*editor, "total_fee").str(), 2), ParseFixedPoint(c.total, 2))
            << c.field << "=" << c.value << " gives " << Value(*editor, "total_fee").str();
    }
    const CControlItem* total = editor->FindItemIn(CRZTMSTOrderIncomeDlg::kTable, "total_fee");
    std::vector<std::string> summands;
    for (const CControlItem* part : total->GetChildren())
        summands.push_back(part->name.str());
    for (const char* absent :
         {"total_fee", "prepay", "monthly", "collect", "v_freight", "tax_amount", "rebate"})
        EXPECT_EQ(std::find(summands.begin(), summands.end(), absent), summands.end()) << absent;
    editor->DestroyWindow();
}

TEST_F(TOrderIncomeEditorTest, SaveSendsTheFeesToTheFeeUpdateAndLocksTheFormAgain)
{
    auto editor = OpenEditor("88101");
    editor->OnCommandId(0, 1938);
    Type(*editor, "pickup_fee", "30");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateRZTOrderFee").empty(); }, 5000));
    const std::string sent = fake.CallsTo("/api/updateRZTOrderFee").back().json;
    for (const char* part : {R"("id":"88101")", R"("pickup_fee":"30")", R"("total_fee":"152.4)"})
        EXPECT_NE(sent.find(part), std::string::npos) << sent;
    EXPECT_TRUE(fake.CallsTo("/api/insertRZTOrder").empty());
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return (editor->FindItem(CRZTMSTOrderIncomeDlg::kTable)->state & 0x4) == 0; }, 5000));
    editor->DestroyWindow();
}
