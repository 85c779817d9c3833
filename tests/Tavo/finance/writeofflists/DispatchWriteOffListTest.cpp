// 派车单核销: no 查看 in its row, its rights, its columns of the fleet dispatch layout, and the
// 代收货款 items, which gate on and act on the one column a dispatch bill carries.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDispatchSubDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

namespace
{

// Checks the dispatch bill write-off page through its button row, its query bar and its fee menu,
// with a fake service recording what it asks. The branch test needs live item windows, installed
// before the page opens, because it picks a value in a real combo box and then queries again. The
// collection test first reads the menu's state for an open and a settled fee, then sends the
// command and inspects the arguments of the dialog it opens.
class DispatchWriteOffListTest : public WriteOffListTest
{
};

TEST_F(DispatchWriteOffListTest, TheRowHasNoViewButtonAndFollowsTheDispatchRights)
{
    // Three rights give four buttons, as dispatch_verification_new brings both 1528 and 1501.
    // Unverify and close are not granted, so 1544 and 1502 must be missing.
    GrantAll({"dispatch_verify", "dispatch_verification_new", "dispatch_unclose"});
    auto page = Open<CRZFinanceVerificationDispatchSubDlg>(12);
    const auto row = ToolRow(*page);
    std::vector<int> ids;
    for (const auto& entry : row)
        ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{1548, 1528, 1501, 1503}));
    ASSERT_EQ(row.size(), 4u);
    // With no view button, 1548 leads the row, 10 px to the right of the list's caption.
    EXPECT_EQ(row[0].second.left, page->FindItem(page->m_mainListName)->name_rc.right + 10);
    // The group gaps hold although a neighbour is missing: 14 px before 1528 without 1544, and 22
    // px before 1503 without 1502.
    EXPECT_EQ(row[1].second.left - row[0].second.right, 6 + 8);
    EXPECT_EQ(row[3].second.left - row[2].second.right, 6 + 16);
    EXPECT_EQ(LastBody("/api/queryDispatch")->GetChildValue("rz_query_type"), "fee|finance");
    EXPECT_EQ(page->FindItem(page->m_mainListName)->ui_table, "ui_table_fleet_dispatch");
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "number")->displayname, "单号:");
}

// The session works for two branches: the bar's 网点 stands where the bar lists it, between
// 发货单位 and the state filters, and the branch chosen there narrows the query.
TEST_F(DispatchWriteOffListTest, TheBranchComboStandsBetweenTheConsignorAndTheStateFilters)
{
    // The bar's values read from its windows, as in the program.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    auto page = Open<CRZFinanceVerificationDispatchSubDlg>(12);
    const CString& bar = page->m_queryContainerName;
    const CControlItem* consignor = page->FindItemIn(bar, "consignor_name");
    CControlItem* branch = page->FindItemIn(bar, "department_id");
    const CControlItem* closed = page->FindItemIn(bar, "is_closed");
    ASSERT_NE(consignor, nullptr);
    ASSERT_NE(branch, nullptr);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(branch->displayname, "网点:");
    // Neighbouring items touch: the branch caption starts exactly where the consignor's value
    // field ends, and equal tops put both on one line of the bar.
    EXPECT_EQ(branch->name_rc.left, consignor->value_rc.right);
    EXPECT_EQ(branch->name_rc.top, consignor->name_rc.top);
    EXPECT_EQ(closed->name_rc.left, branch->value_rc.right);
    CMyComboBox* box = item_windows::LiveComboOf(branch);
    ASSERT_NE(box, nullptr);
    // SelectString returns the index of the match and a negative value when the text is not in the
    // list, so this also proves that the branch was loaded.
    ASSERT_GE(box->SelectString("宁波分公司", TRUE), 0);
    // Opening the page has already queried once. Waiting for the count to rise above this number
    // keeps LastBody from returning that earlier query, which had no branch chosen.
    const size_t asked = fake.CallsTo("/api/queryDispatch").size();
    page->QueryList(0, 1, 0, "", "");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryDispatch").size() > asked; }, 10000));
    // The query carries the branch's id, not the name picked in the combo.
    EXPECT_EQ(LastBody("/api/queryDispatch")->GetChildValue("department_id"), "15");
}

TEST_F(DispatchWriteOffListTest, CollectionItemsGateAndActOnTheCollectionFee)
{
    GrantAll({"dispatch_verification_new", "dispatch_close"});
    RecordDialogs({"CRZFinanceVerificationDlg"});
    auto page = Open<CRZFinanceVerificationDispatchSubDlg>(12);
    const struct {
        const char* number;
        bool open;
    } cases[] = {{"PC2612100061", true}, {"PC2612130064", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        MakeCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        // 32842 is present in both cases and only turns grey when the fee is not open, whereas
        // 32813 disappears: for PC2612130064 the first is grey and the second absent.
        const WriteOffMenuItem* writeOff = FindMenuItem(items, 32842);
        ASSERT_NE(writeOff, nullptr);
        EXPECT_EQ(writeOff->grey, !c.open);
        EXPECT_EQ(FindMenuItem(items, 32813) != nullptr, c.open);
    }
    MakeCurrent(*page, "PC2612100061");
    // 2 is the value of IDCANCEL: the dialog is dismissed, since only the arguments it was opened
    // with matter here.
    platform::test::PushModalAnswer(2);
    page->SendMessage(WM_COMMAND, 32842, 0);
    platform::test::ClearModalScript();
    // Checked without waiting, because the dialog opens and closes inside the SendMessage call.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "collection_fee");
    EXPECT_EQ(opened[0].args.GetField("order_id"), "73101");
}

} // namespace
