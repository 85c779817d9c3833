// The distribution-fee write-off list in its three variants (the centre's side, the other side,
// the centre's collections): words, bar, buttons and columns by variant; 删除 only of fees
// neither verified nor closed, counted so; and the row menu without 增款 and 减款.

#include "Tavo/finance/writeofflists/RZFinanceVerificationDistributionSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

#include <memory>

namespace
{

// Opens the distribution-fee page the way an opener does, with a direction, a mode and a dcMode
// that together select one of three variants, and checks how each differs in query words, buttons,
// filters and columns. OpenVariant returns only after the list has loaded its four fees, so the
// tests can tick rows and count calls at once. The variant and the user's rights both limit what
// is offered: several tests grant every right so that whatever is missing must come from the
// variant. Deletion is followed through to the fake service's record store.
class DistributionWriteOffListTest : public WriteOffListTest
{
  protected:
    // Opens one variant and hands its ownership to the caller. A null `direction` leaves the field
    // unset instead of sending an empty one; the collection variant is opened that way.
    std::unique_ptr<CRZFinanceVerificationDistributionSubDlg> OpenVariant(const char* direction, int mode,
                                                                          int dcMode)
    {
        DialogOpenArgs args;
        args.owner = &host;
        if (direction != nullptr)
            args.SetField("direction", direction);
        args.mode = mode;
        args.dcMode = dcMode;
        std::unique_ptr<CMyDialog> made = CRZFinanceVerificationDistributionSubDlg::MakeForOpener(args);
        // The factory returns the base type, so ownership is released and taken up again under the
        // page's own type, which the tests need for DeletableRows and MakeDistributionVerifyMenu.
        std::unique_ptr<CRZFinanceVerificationDistributionSubDlg> page(
            dynamic_cast<CRZFinanceVerificationDistributionSubDlg*>(made.release()));
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Waits for exactly four rows, the number expected in every variant, and then for the
        // remaining work to end. Changing the number of sample fees means changing this figure
        // too, or each opening runs into the 10 second limit.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CMyListCtrl* grid = page->GetMainListControl();
                return grid != nullptr && grid->GetItemCount() == 4;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // A button that is missing or has no window counts as not enabled, so the caller need not look
    // for it first.
    static bool Enabled(CRZWriteOffListPage& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(DistributionWriteOffListTest, EachVariantAsksItsWordsAndShowsItsBarButtonsAndColumns)
{
    // The user holds all six rights, so a button missing from the row is due to the variant alone.
    GrantAll({"rz_distribution_verify", "rz_distribution_unverify", "rz_distribution_verification_new",
              "rz_distribution_close", "rz_distribution_unclose", "rz_distribution_fee_delete"});
    // Income and payment share a list name but swap total columns: c_total_fee shows only for
    // income and o_total_fee only for payment. Only payment has 1903. The collection variant has
    // its own list name, no state filters, and just the view button and the write-off pair.
    const struct {
        const char* name;
        const char* direction;
        int mode;
        int dcMode;
        const char* words;
        std::vector<int> tools;
        bool closedFilter;
        const char* listName;
        const char* shownColumn;
        const char* absentColumn;
    } cases[] = {
        {"income",
         "1",
         0,
         0,
         "fee|finance|in",
         {1944, 1548, 1544, 1528, 1501, 1502, 1503},
         true,
         "ui_table_rz_distribution_verification_mg",
         "c_total_fee",
         "o_total_fee"},
        {"payment",
         "0",
         0,
         0,
         "fee|finance|out",
         {1944, 1548, 1544, 1528, 1501, 1502, 1503, 1903},
         true,
         "ui_table_rz_distribution_verification_mg",
         "o_total_fee",
         "c_total_fee"},
        {"collection",
         nullptr,
         1,
         1,
         "fee|finance|in|collect",
         {1944, 1528, 1501},
         false,
         CRZFinanceVerificationDistributionSubDlg::kCollectListName,
         "collect",
         "r_total_fee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = OpenVariant(c.direction, c.mode, c.dcMode);
        EXPECT_EQ(LastBody("/api/queryRZDistributionFinance")->GetChildValue("rz_query_type"), c.words);
        std::vector<int> ids;
        // Probes the ids in a fixed order, so this compares which buttons exist and not how they
        // are arranged on screen.
        for (const int id : {1944, 1548, 1544, 1528, 1501, 1502, 1503, 1903}) {
            if (page->FindItemById(id) != nullptr)
                ids.push_back(id);
        }
        EXPECT_EQ(ids, c.tools);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "is_closed") != nullptr, c.closedFilter);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "is_reconciled") != nullptr, c.closedFilter);
        EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "consignor_name"), nullptr);
        const CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->name, c.listName);
        EXPECT_EQ(list->table_name, "RZ_DISTRIBUTION_FINANCE");
        EXPECT_EQ(list->displayname, "运单列表:");
        EXPECT_NE(list->FindItemSz(c.shownColumn), nullptr);
        EXPECT_EQ(list->FindItemSz(c.absentColumn), nullptr);
        page->DestroyWindow();
    }
}

// A command reaches the page from a key or a post as well as from its button: one the variant
// leaves off its row does nothing, though the user holds every right.
TEST_F(DistributionWriteOffListTest, ACommandTheVariantLeavesOffItsRowDoesNothingFromAPost)
{
    GrantAll({"rz_distribution_verify", "rz_distribution_unverify", "rz_distribution_verification_new",
              "rz_distribution_close", "rz_distribution_unclose", "rz_distribution_fee_delete"});
    // Payment has no case here because its row carries all eight commands. For the other two,
    // `leftOff` is what their rows lack in the test above: one command for income, five for
    // collection.
    const struct {
        const char* name;
        const char* direction;
        int mode;
        int dcMode;
        std::vector<int> leftOff;
    } cases[] = {
        {"income", "1", 0, 0, {kCmdDelete}},
        {"collection", nullptr, 1, 1, {kCmdVerify, kCmdUnverify, kCmdSettle, kCmdUnsettle, kCmdDelete}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = OpenVariant(c.direction, c.mode, c.dcMode);
        MakeCurrent(*page, "HZ2612100021");
        // Every fee is ticked and one is current, so a command cannot stay silent merely for want
        // of a row to act on.
        Tick(*page, {"HZ2612100021", "HZ2612110022", "HZ2612120023", "HZ2612130024"});
        // Counted after opening, so the page's own first queries are not held against the
        // commands.
        const size_t calls = fake.Calls().size();
        for (const int id : c.leftOff) {
            SCOPED_TRACE(id);
            // The case is meaningful only while the button is absent; if a variant gained it, the
            // test stops here instead of sending the command.
            ASSERT_EQ(page->FindItemById(id), nullptr);
            // An unscripted question fails the test at once.
            page->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
            EXPECT_TRUE(WaitUntilDone());
        }
        EXPECT_EQ(fake.Calls().size(), calls);
        page->DestroyWindow();
    }
}

TEST_F(DistributionWriteOffListTest, DeleteTakesOnlyFeesNeitherVerifiedNorClosedAndCountsThem)
{
    GrantAll({"rz_distribution_fee_delete"});
    auto page = OpenVariant("0", 0, 0);
    // A null number leaves no row current and the empty Tick leaves none checked, so the delete
    // button has nothing to work on and must be disabled.
    MakeCurrent(*page, nullptr);
    Tick(*page, {});
    EXPECT_FALSE(Enabled(*page, 1903));
    // Only verified and closed fees checked: nothing to delete.
    Tick(*page, {"HZ2612110022", "HZ2612120023"});
    EXPECT_FALSE(Enabled(*page, 1903));
    EXPECT_TRUE(page->DeletableRows().empty());
    // A current fee that is verified counts for nothing either.
    Tick(*page, {});
    // With nothing checked, the current row is what the button could act on, so it is tested by
    // itself.
    MakeCurrent(*page, "HZ2612110022");
    EXPECT_FALSE(Enabled(*page, 1903));

    // A mixed choice enables the button as long as it contains a deletable fee. Of these four, the
    // second and third were ruled out above, which leaves 96951 and 96954 to be sent.
    Tick(*page, {"HZ2612100021", "HZ2612110022", "HZ2612120023", "HZ2612130024"});
    EXPECT_TRUE(Enabled(*page, 1903));
    // The first attempt is cancelled at the question and must send nothing; the same choice is
    // then confirmed, which shows that cancelling leaves the ticks in place.
    platform::test::PushModalAnswer(IDCANCEL);
    page->SendMessage(WM_COMMAND, 1903, 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZDistributionFee").empty());
    platform::test::PushModalAnswer(IDOK);
    page->SendMessage(WM_COMMAND, 1903, 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/deleteRZDistributionFee").empty(); }, 5000));
    EXPECT_EQ(SentIds("/api/deleteRZDistributionFee"), (std::vector<std::string>{"96951", "96954"}));
    // Looks past the request at its effect: the deleted fee is gone from the fake service's store,
    // while 96952, ticked but not sent, is still there.
    EXPECT_FALSE(HoldsWriteOffDocument(fake.RecordStore(), "96951"));
    EXPECT_TRUE(HoldsWriteOffDocument(fake.RecordStore(), "96952"));
}

TEST_F(DistributionWriteOffListTest, TheRowMenuOffersNeitherIncreaseNorDecreaseAndGatesDamageOnItsSide)
{
    GrantAll({"rz_distribution_verification_new"});
    auto page = OpenVariant("0", 0, 0);
    // The page shows the payment side, and the two fees differ only in whether their damage item
    // is open there.
    const struct {
        const char* number;
        bool damageOpen;
    } cases[] = {{"HZ2612130024", true}, {"HZ2612100021", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        MakeCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeDistributionVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        // None of the six ids may appear, not even greyed, whichever fee is current.
        for (const UINT id : {32905u, 32906u, 33000u, 32907u, 32908u, 33001u})
            EXPECT_EQ(FindMenuItem(items, id), nullptr) << id;
        const WriteOffMenuItem* damage = FindMenuItem(items, 32911);
        ASSERT_NE(damage, nullptr);
        // 32911 stays in the menu and turns grey when damage is not open, while 32912 is present
        // only when it is open: HZ2612100021 therefore shows a grey 32911 and no 32912.
        EXPECT_EQ(damage->grey, !c.damageOpen);
        EXPECT_EQ(FindMenuItem(items, 32912) != nullptr, c.damageOpen);
    }
}

} // namespace
