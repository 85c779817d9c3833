// 进出库单核销: the warehouse orders' row without audit, the state filters of both sides, 核销
// writing the whole fee off at once, 查看 that views nothing kept disabled, and the whole-order
// items of the row menu under the page's close rights.

#include "Tavo/finance/writeofflists/RZFinanceVerificationWMSOrderPMgSubDlg.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

namespace
{

class WmsOrderWriteOffListTest : public WriteOffListTest
{
  protected:
    // False covers a missing button and one without a window as well as a disabled one. A test
    // that expects false has to show separately that the button exists.
    static bool Enabled(CRZWriteOffListPage& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Replaces the rights where GrantAll adds to them, so a case in a loop does not inherit those
    // of the case before.
    void GrantOnly(std::initializer_list<const char*> rights)
    {
        tms.rights.children.clear();
        GrantAll(rights);
    }
};

TEST_F(WmsOrderWriteOffListTest, TheRowHasNoAuditAndClosesUpWithoutTheWriteOffPair)
{
    // The gap is measured between 1502 and the button before it. With the write-off pair that
    // neighbour is 1501 and the gap is 6 + 16 = 22; without the pair it is 1944 and the gap is 6.
    const struct {
        std::initializer_list<const char*> rights;
        std::vector<int> ids;
        int gapBeforeClose;
    } cases[] = {
        {{"wms_order_verification", "wms_order_close", "wms_order_unclose"},
         {1944, 1528, 1501, 1502, 1503},
         6 + 16},
        {{"wms_order_close", "wms_order_unclose"}, {1944, 1502, 1503}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.size());
        GrantOnly(c.rights);
        auto page = Open<CRZFinanceVerificationWMSOrderPMgSubDlg>(40);
        const auto row = ToolRow(*page);
        // ToolRow looks the ids up in a fixed order and skips missing ones, so this comparison
        // proves which buttons exist. Their places are proved by the rectangles checked below.
        std::vector<int> ids;
        for (const auto& entry : row)
            ids.push_back(entry.first);
        EXPECT_EQ(ids, c.ids);
        ASSERT_EQ(row.size(), c.ids.size());
        EXPECT_EQ(row[0].second.left, page->FindItem(page->m_mainListName)->name_rc.right + 10);
        EXPECT_EQ(row[row.size() - 2].second.left - row[row.size() - 3].second.right, c.gapBeforeClose);
        EXPECT_EQ(page->FindItem("show_select_only"), nullptr);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "department_id"), nullptr);
        // 1944 must stay disabled even with a current order. The id list above has already shown
        // that the button is there.
        MakeCurrent(*page, "RK2612100081");
        EXPECT_FALSE(Enabled(*page, 1944));
        page->DestroyWindow();
    }
    // LastBody parses the latest request to the path, so after the loop this is the query of the
    // last page opened.
    const auto body = LastBody("/api/v1/wms/order/query");
    EXPECT_EQ(body->GetChildValue("rz_query_type"), "fee|finance");
    for (const char* state : {"is_closed", "is_reconciled", "is_r_reconciled"})
        EXPECT_EQ(body->GetChildValue(state), "2") << state;
}

TEST_F(WmsOrderWriteOffListTest, WriteOffOpensTheDialogForTheWholeFeeOfTheCurrentOrder)
{
    GrantAll({"wms_order_verification"});
    RecordDialogs({"CRZFinanceVerificationDlg"});
    auto page = Open<CRZFinanceVerificationWMSOrderPMgSubDlg>(40);
    MakeCurrent(*page, "CK2612110082");
    // One answer is enough, because 1501 opens the dialog directly here, with no menu to choose
    // from first.
    platform::test::PushModalAnswer(2);
    page->SendMessage(WM_COMMAND, 1501, 0);
    platform::test::ClearModalScript();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "total_fee");
    EXPECT_EQ(opened[0].args.GetField("order_id"), "70802");
}

TEST_F(WmsOrderWriteOffListTest, WholeOrderItemsFollowTheCloseRightsAndTheOrdersState)
{
    // The first two cases hold both rights, so the order's state alone decides: RK2612100081 can
    // be closed and RK2612120083 reopened. The last two withhold the one right that the state
    // calls for, and both items end up grey.
    const struct {
        const char* number;
        bool mayClose;
        bool mayReopen;
        bool closeGrey;
        bool reopenGrey;
    } cases[] = {
        {"RK2612100081", true, true, false, true},
        {"RK2612120083", true, true, true, false},
        {"RK2612100081", false, true, true, true},
        {"RK2612120083", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + (c.mayClose ? " close" : "") + (c.mayReopen ? " reopen" : ""));
        GrantOnly({"wms_order_verification"});
        if (c.mayClose)
            tms.Grant("wms_order_close");
        if (c.mayReopen)
            tms.Grant("wms_order_unclose");
        auto page = Open<CRZFinanceVerificationWMSOrderPMgSubDlg>(40);
        MakeCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeWmsVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        const WriteOffMenuItem* close = FindMenuItem(items, 32828);
        const WriteOffMenuItem* reopen = FindMenuItem(items, 32829);
        // A missing right or an unfitting state greys these items but does not remove them, so
        // both must be found in each case.
        ASSERT_NE(close, nullptr);
        ASSERT_NE(reopen, nullptr);
        EXPECT_EQ(close->grey, c.closeGrey);
        EXPECT_EQ(reopen->grey, c.reopenGrey);
        page->DestroyWindow();
    }
    // The driver's fee: open on the first order, closed on the last.
    GrantOnly({"wms_order_verification"});
    // Neither close right is granted here, which shows that the fee's own items do not depend on
    // them.
    auto page = Open<CRZFinanceVerificationWMSOrderPMgSubDlg>(40);
    const struct {
        const char* number;
        bool writeOff;
        bool reopen;
    } fees[] = {{"RK2612100081", true, false}, {"CK2612130084", false, true}};
    for (const auto& f : fees) {
        SCOPED_TRACE(f.number);
        MakeCurrent(*page, f.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeWmsVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        // The write-off item counts as offered only when present and not grey, so a false here
        // accepts either form. The reopening item is judged by its presence alone.
        EXPECT_EQ(FindMenuItem(items, 33059) != nullptr && !FindMenuItem(items, 33059)->grey, f.writeOff);
        EXPECT_EQ(FindMenuItem(items, 33061) != nullptr, f.reopen);
    }
}

} // namespace
