// 派车单核销 of the TMS: its row without 查看 under the fleet's audit and write-off rights and its
// own close rights, the general fee menu with the whole-bill items under those close rights, and
// nothing offered that no command serves (装卸费, the batch write-off).

#include "Tavo/finance/writeofflists/RZFinanceTMSDispatchVerificationMgSubDlg.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

namespace
{

// Checks the dispatch list from its buttons to its requests: which buttons the rights put on the
// row, which menu items a bill's state greys or leaves out, and which ids go out when ticked bills
// are audited or closed. The rights are set before a page is opened. The menu is made for the
// current bill, so MakeCurrent comes before it, while the audit and close commands work on the
// ticked bills.
class TmsDispatchWriteOffListTest : public WriteOffListTest
{
  protected:
    // Tells a usable button from the rest: a missing item, an item without a window and a disabled
    // window all give false.
    static bool Enabled(CRZWriteOffListPage& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Empties the rights before granting, so that those of an earlier page in the same test do not
    // count for the next one.
    void GrantOnly(std::initializer_list<const char*> rights)
    {
        tms.rights.children.clear();
        GrantAll(rights);
    }
};

// The branch's bills, the one the loading workbench loaded this morning among them.
constexpr int kBranchBills = 12;

TEST_F(TmsDispatchWriteOffListTest, TheRowStartsWithTheAuditAndLeavesTheBatchWriteOffDisabled)
{
    GrantAll({"dispatch_verify", "dispatch_unverify", "dispatch_verification_new", "rz_dispatch_close",
              "rz_dispatch_unclose"});
    auto page = Open<CRZFinanceTMSDispatchVerificationMgSubDlg>(kBranchBills);
    const auto row = ToolRow(*page);
    std::vector<int> ids;
    for (const auto& entry : row)
        ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{1548, 1544, 1528, 1501, 1502, 1503}));
    // The positions below index the row up to 4, so a shorter row must end the test here.
    ASSERT_EQ(row.size(), 6u);
    const CControlItem* list = page->FindItem(page->m_mainListName);
    // The row starts 10 to the right of the list's caption. The gaps then mark the groups: 14
    // between 1544 and 1528, and 22 between 1501 and 1502.
    EXPECT_EQ(row[0].second.left, list->name_rc.right + 10);
    EXPECT_EQ(row[2].second.left - row[1].second.right, 6 + 8);
    EXPECT_EQ(row[4].second.left - row[3].second.right, 6 + 16);
    EXPECT_EQ(page->FindItem("show_select_only"), nullptr);
    EXPECT_EQ(list->ui_table, "ui_table_fleet_dispatch");
    EXPECT_EQ(list->table_name, "DISPATCH");
    EXPECT_EQ(list->displayname, "运单列表:");
    const auto body = LastBody("/api/v1/tms/dispatch/query");
    EXPECT_EQ(body->GetChildValue("rz_query_type"), "fee|finance");
    EXPECT_EQ(body->GetChildValue("is_closed"), "2");
    // A bill is made current first, so that 1528 is not disabled merely for want of a row. On the
    // same bill 1501 is enabled, which shows that the write-off right has been taken up.
    MakeCurrent(*page, "TD2612100071");
    EXPECT_FALSE(Enabled(*page, 1528));
    EXPECT_TRUE(Enabled(*page, 1501));
    // The close rights are the page's own: the fleet's "dispatch_close" shows no 结清.
    GrantOnly({"dispatch_close", "dispatch_unclose"});
    auto plain = Open<CRZFinanceTMSDispatchVerificationMgSubDlg>(kBranchBills);
    // No item at all is expected here, not a greyed one: a button whose right is missing is left
    // off the row.
    EXPECT_EQ(plain->FindItemById(kCmdSettle), nullptr);
    EXPECT_EQ(plain->FindItemById(kCmdUnsettle), nullptr);
}

TEST_F(TmsDispatchWriteOffListTest, WholeBillItemsFollowTheCloseRightsAndTheBillsState)
{
    // Closing needs its right and an open bill, reopening its right and a closed one. TD2612100071
    // is open and TD2612120073 closed, so with both rights the first greys only the reopening and
    // the second only the closing. With the reopening right alone the open bill greys both.
    const struct {
        const char* number;
        bool mayClose;
        bool mayReopen;
        bool closeGrey;
        bool reopenGrey;
    } cases[] = {
        {"TD2612100071", true, true, false, true},  {"TD2612120073", true, true, true, false},
        {"TD2612100071", false, true, true, true},  {"TD2612120073", true, false, true, true},
        {"TD2612120073", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + (c.mayClose ? " close" : "") + (c.mayReopen ? " reopen" : ""));
        // The write-off right is held in all rounds, and the two close rights are added to it as
        // the case says, before the page opens.
        GrantOnly({"dispatch_verification_new"});
        if (c.mayClose)
            tms.Grant("rz_dispatch_close");
        if (c.mayReopen)
            tms.Grant("rz_dispatch_unclose");
        auto page = Open<CRZFinanceTMSDispatchVerificationMgSubDlg>(kBranchBills);
        MakeCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeDispatchVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        const WriteOffMenuItem* close = FindMenuItem(items, 32828);
        const WriteOffMenuItem* reopen = FindMenuItem(items, 32829);
        // Unlike the buttons of the row, the whole-bill items stay in the menu without their
        // rights and are merely greyed.
        ASSERT_NE(close, nullptr);
        ASSERT_NE(reopen, nullptr);
        EXPECT_EQ(close->grey, c.closeGrey);
        EXPECT_EQ(reopen->grey, c.reopenGrey);
    }
}

TEST_F(TmsDispatchWriteOffListTest, FeeItemsFollowTheBillsFeesAndHandlingIsNotOffered)
{
    GrantAll({"dispatch_verification_new"});
    auto page = Open<CRZFinanceTMSDispatchVerificationMgSubDlg>(kBranchBills);
    const struct {
        const char* number;
        UINT writeOff;
        bool present[3]; // write-off, close, reopen
        bool writeOffGrey;
    } cases[] = {
        // An open prepaid amount: write off and close, no reopening.
        {"TD2612100071", 32814, {true, true, false}, false},
        // 装车费 charged and open.
        {"TD2612100071", 32822, {true, true, false}, false},
        // No loading fee on the bill: only the greyed write-off.
        {"TD2612110072", 32822, {true, false, false}, true},
        // A closed bill: the write-off greyed.
        {"TD2612120073", 32817, {true, false, false}, true},
    };
    // One page serves all four cases, with a fresh menu made after each change of the current
    // bill.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + std::to_string(c.writeOff));
        MakeCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeDispatchVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        // Write-off, close and reopen of one fee, in the order of "present". The last branch of
        // either choice serves 32817, the one other id in the table, so a case with a further fee
        // needs branches of its own here.
        const UINT triple[3] = {c.writeOff,
                                c.writeOff == 32814   ? 32796u
                                : c.writeOff == 32822 ? 32894u
                                                      : 32802u,
                                c.writeOff == 32814   ? 32990u
                                : c.writeOff == 32822 ? 32869u
                                                      : 32987u};
        // Compares presence, not greyness. For 32822 on TD2612100071 both 32822 and 32894 must be
        // found and 32869 must not; on TD2612110072 only 32822 remains.
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(FindMenuItem(items, triple[n]) != nullptr, c.present[n]) << n;
        // A missing item has already been reported by the loop above, so this only keeps a null
        // from being dereferenced.
        if (const WriteOffMenuItem* item = FindMenuItem(items, c.writeOff)) {
            EXPECT_EQ(item->grey, c.writeOffGrey);
        }
        for (const UINT handling : {32993u, 32994u, 32995u})
            EXPECT_EQ(FindMenuItem(items, handling), nullptr) << handling;
    }
    // With no bill current there is nothing to make a menu for, and the call must answer false.
    MakeCurrent(*page, nullptr);
    CMenu none;
    EXPECT_FALSE(page->MakeDispatchVerifyMenu(none));
}

TEST_F(TmsDispatchWriteOffListTest, CheckedBillsAreAuditedAndClosedOnTheVersionedPaths)
{
    GrantAll({"dispatch_verify", "rz_dispatch_close"});
    auto page = Open<CRZFinanceTMSDispatchVerificationMgSubDlg>(kBranchBills);
    Tick(*page, {"TD2612100071", "TD2612110072"});
    page->SendMessage(WM_COMMAND, 1548, 0);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/verify").empty(); }, 10000));
    // The bill already audited is left out.
    EXPECT_EQ(SentIds("/api/v1/tms/dispatch/verify"), (std::vector<std::string>{"96701"}));
    // The request is logged as it arrives, before the stand-in has booked it.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return WriteOffDocumentField(fake.RecordStore(), "96701", "is_verified") == "1"; }, 10000));

    Tick(*page, {"TD2612100071", "TD2612120073"});
    // The prompt is modal and runs inside the SendMessage below, so what to do with it has to be
    // queued first. The text is put straight into the dialog's value before it is ended with OK.
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(prompt, nullptr);
        prompt->m_value = "运费已结";
        prompt->EndDialog(IDOK);
    });
    page->SendMessage(WM_COMMAND, 1502, 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/tms/dispatch/close").empty(); },
                                          20000));
    // TD2612120073 is closed already, so ticking it adds nothing to the request.
    EXPECT_EQ(SentIds("/api/v1/tms/dispatch/close"), (std::vector<std::string>{"96701"}));
    // The request shows what was asked for and the record shows that it was booked, which may come
    // a little later.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return WriteOffDocumentField(fake.RecordStore(), "96701", "is_closed") == "1"; }, 10000));
}

} // namespace
