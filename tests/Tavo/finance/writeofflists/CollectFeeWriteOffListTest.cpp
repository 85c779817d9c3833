// 代收核销, the collected fees of the distribution centre's waybills: the page lists the
// centre's waybills with their collected fees, offers 查看 and the write-off pair without the
// 8 px before it, has no close or reopen entries (it has no path for them) and sends nothing to
// an empty path; its fee menu closes a collected fee on the waybill.

#include "Tavo/finance/writeofflists/RZFinanceVerificationCollectFeeSubDlg.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/PageShot.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

namespace
{

class CollectFeeWriteOffListTest : public WriteOffListTest
{
};

TEST_F(CollectFeeWriteOffListTest, ListsTheCentresWaybillsWithViewAndTheWriteOffPairOnly)
{
    GrantAll({"rz_distribution_verification_new", "rz_distribution_close", "rz_distribution_unclose"});
    auto page = Open<CRZFinanceVerificationCollectFeeSubDlg>(5);
    const auto body = LastBody("/api/queryDCSOrder");
    EXPECT_EQ(body->GetChildValue("rz_query_type"), "fee|finance");
    EXPECT_EQ(body->GetChildValue("site_type"), "origin");
    EXPECT_NE(RowOfNumber(*page, "HZ2612200101"), 0);
    EXPECT_EQ(page->m_dcMode, 1);

    const auto row = ToolRow(*page);
    std::vector<int> ids;
    for (const auto& entry : row)
        ids.push_back(entry.first);
    // Even a holder of both close rights gets no 结清 or 取消结清.
    EXPECT_EQ(ids, (std::vector<int>{1944, 1528, 1501}));
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[1].second.left - row[0].second.right, 6);

    const CControlItem* list = page->FindItem(page->m_mainListName);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name, "ui_table_collect_fee_verification_mg");
    EXPECT_EQ(list->ui_table, "ui_table_rz_shipping_order");
    EXPECT_EQ(list->table_name, "RZ_SHIPPING_ORDER");
    EXPECT_EQ(list->displayname, "运单列表:");
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "number")->displayname, "单号:");
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "consignee_name"), nullptr);
    // No state filters on this bar.
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "is_closed"), nullptr);
    host.ShowWindow(SW_SHOW);
    page->ShowWindow(SW_SHOW);
    EXPECT_TRUE(WaitUntilDone());
    ShootPage(page->m_hWnd, "collect-fee-write-off-list");
}

TEST_F(CollectFeeWriteOffListTest, CloseCommandsReachingThePageSendNothing)
{
    GrantAll({"rz_distribution_verification_new", "rz_distribution_close", "rz_distribution_unclose"});
    auto page = Open<CRZFinanceVerificationCollectFeeSubDlg>(5);
    Tick(*page, {"HZ2612200101", "HZ2612200102"});
    const size_t before = fake.Calls().size();
    // Whatever would be asked is answered yes; still nothing may go out.
    for (const int command : {1502, 1503}) {
        SCOPED_TRACE(command);
        platform::test::PushModalAnswer(IDOK);
        page->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
        platform::test::ClearModalScript();
    }
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), before);
    for (const auto& call : fake.Calls())
        EXPECT_FALSE(call.path.empty() || call.path == "/api/" || call.path == "/");
}

TEST_F(CollectFeeWriteOffListTest, FeeMenuFollowsEachCollectedFeeAndClosesIt)
{
    GrantAll({"rz_distribution_verification_new", "rz_shipping_order_verification_new"});
    auto page = Open<CRZFinanceVerificationCollectFeeSubDlg>(5);
    // 到付 (collect) and 代收货款 (collection_fee): open, written off in part, closed or none.
    const struct {
        const char* number;
        bool collectOpen;
        bool collectClosed;
        bool collectionOpen;
    } cases[] = {
        {"HZ2612200101", true, false, true},
        {"HZ2612220104", false, true, true},
        {"HZ2612230105", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        MakeCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        const WriteOffMenuItem* collect = FindMenuItem(items, 32816);
        EXPECT_EQ(collect != nullptr && !collect->grey, c.collectOpen);
        EXPECT_EQ(FindMenuItem(items, 32800) != nullptr, c.collectOpen);
        EXPECT_EQ(FindMenuItem(items, 32988) != nullptr, c.collectClosed);
        const WriteOffMenuItem* collection = FindMenuItem(items, 32842);
        EXPECT_EQ(collection != nullptr && !collection->grey, c.collectionOpen);
    }

    MakeCurrent(*page, "HZ2612200101");
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(prompt, nullptr);
        prompt->m_value = "现金已收";
        prompt->EndDialog(IDOK);
    });
    page->SendMessage(WM_COMMAND, 32800, 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/closeFee").empty(); }, 20000));
    const auto body = LastBody("/api/closeFee");
    const CAPPParamItem* items = body->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem& item = *items->children.front();
    EXPECT_EQ(item.GetChildValue("id"), "98101");
    EXPECT_EQ(item.GetChildValue("fee_type"), "collect");
    EXPECT_EQ(item.GetChildValue("table_name"), "RZ_SHIPPING_ORDER");
    EXPECT_EQ(item.GetChildValue("closed_remark"), platform::GbkToUtf8String("现金已收"));
}

} // namespace
