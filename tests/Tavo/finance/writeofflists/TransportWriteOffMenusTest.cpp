// 大车核销's own menus: the row menu set up by its fixed order of runs (shared triples, the
// wholly closed row, the closing right, the distribution-centre flag) and the batch menu, whose
// items open the transport batch write-off for their fee with the column's caption in UTF-8.

#include "Tavo/finance/writeofflists/TransportWriteOffMenus.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "src/text/Encoding.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

namespace
{

// Enabled and Grey both need the item to be in the menu and differ by its grey flag. Absent means
// that no item carries the id, which is how a removed item is told from a greyed one.
enum class Shown { Enabled, Grey, Absent };

struct MenuExpectation {
    UINT id;
    Shown shown;
};

// The expected list names just the ids that matter to the case, so an id left out is not checked.
// closeRight adds the closing right to the write-off right, and dcMode is copied to the page
// before its menu is built.
struct RowMenuCase {
    const char* label;
    const char* number;
    bool closeRight;
    int dcMode;
    std::vector<MenuExpectation> expected;
};

class TransportWriteOffMenusTest : public WriteOffListTest
{
  protected:
    // Returns the first popup's items as copies, which outlive the local CMenu. An empty result
    // also stands for a menu the page refused to make, so callers test for it before they look up
    // ids.
    std::vector<WriteOffMenuItem> RowMenu(CRZFinanceVerificationTransportOrderSubDlg& page)
    {
        CMenu menu;
        if (!page.MakeTransportVerifyMenu(menu))
            return {};
        return WriteOffMenuItems(menu);
    }
};

TEST_F(TransportWriteOffMenusTest, RowMenuFollowsTheRunsOverTheRowsFeesAndTheClosingRight)
{
    // Three cases use YS2612100001, so their differences come from the right and the mode alone:
    // 32828 and 32829 are enabled and grey with the closing right, both grey without it, and both
    // gone when dcMode is 1.
    const RowMenuCase cases[] = {
        {"open order",
         "YS2612100001",
         true,
         0,
         {{32814, Shown::Enabled},
          {32796, Shown::Enabled},
          {32990, Shown::Absent},
          // No collect freight: write-off greyed, closing and reopening gone.
          {32816, Shown::Grey},
          {32800, Shown::Absent},
          {32988, Shown::Absent},
          {33142, Shown::Enabled},
          {33143, Shown::Enabled},
          // The goods-line loading fee has no amount; the later runs can only bring back the write-off.
          {32822, Shown::Enabled},
          {32894, Shown::Absent},
          {32869, Shown::Absent},
          {32823, Shown::Enabled},
          {32895, Shown::Absent},
          {32828, Shown::Enabled},
          {32829, Shown::Grey},
          {32936, Shown::Absent},
          {32775, Shown::Enabled},
          {33160, Shown::Enabled}}},
        {"prepay closed, other fee open",
         "YS2612110002",
         true,
         0,
         {{32814, Shown::Absent},
          {32796, Shown::Absent},
          {32990, Shown::Enabled},
          {32815, Shown::Enabled},
          {32938, Shown::Enabled},
          {33090, Shown::Absent},
          {32939, Shown::Absent}}},
        {"wholly closed",
         "YS2612120003",
         true,
         0,
         {{32817, Shown::Grey},
          {32802, Shown::Absent},
          {32987, Shown::Absent},
          {32845, Shown::Grey},
          {32896, Shown::Absent},
          {32828, Shown::Grey},
          {32829, Shown::Enabled}}},
        {"without the closing right", "YS2612100001", false, 0, {{32828, Shown::Grey}, {32829, Shown::Grey}}},
        {"distribution centre", "YS2612100001", true, 1, {{32828, Shown::Absent}, {32829, Shown::Absent}}},
    };
    for (const RowMenuCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Grants add up in the shared rights, so they are emptied for each case. Otherwise
        // "without the closing right" would still hold rz_transport_order_close from the cases
        // before it.
        tms.rights.children.clear();
        tms.Grant("rz_transport_order_verification_new");
        if (c.closeRight)
            tms.Grant("rz_transport_order_close");
        auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
        page->m_dcMode = c.dcMode;
        MakeCurrent(*page, c.number);
        const auto items = RowMenu(*page);
        // An empty menu would satisfy the Absent expectations without proving anything, so it
        // stops the test here.
        ASSERT_FALSE(items.empty());
        for (const MenuExpectation& e : c.expected) {
            SCOPED_TRACE(e.id);
            const WriteOffMenuItem* item = FindMenuItem(items, e.id);
            // Absent is settled before the null check below, which would fail for an item that is
            // rightly missing.
            if (e.shown == Shown::Absent) {
                EXPECT_EQ(item, nullptr);
                continue;
            }
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->grey, e.shown == Shown::Grey);
        }
        page->DestroyWindow();
    }
}

TEST_F(TransportWriteOffMenusTest, RowMenuItemsReadTheLayoutsCaptionsAndNeedACurrentRow)
{
    tms.Grant("rz_transport_order_verification_new");
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    // A null number selects index -1, which leaves no current row, and the row menu must then come
    // back empty even though the right is granted.
    MakeCurrent(*page, nullptr);
    EXPECT_TRUE(RowMenu(*page).empty());
    MakeCurrent(*page, "YS2612100001");
    const auto items = RowMenu(*page);
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transport_order");
    // The expected caption is built from the layout's display name plus the suffix, so renaming a
    // column in the layout does not break the test. A changed suffix or a fee tied to another
    // column does.
    for (const auto& [id, fee, suffix] :
         {std::tuple{32814u, "prepay", "核销"}, std::tuple{33143u, "detention_fee", "结清"}}) {
        const WriteOffMenuItem* item = FindMenuItem(items, id);
        ASSERT_NE(item, nullptr);
        const CControlItem* column = layout->FindColumn(fee);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(item->caption, std::string(column->displayname.str()) + suffix);
    }
    // The order of the resource stays: 查看, the records, then the fee rows.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].id, 32775u);
    EXPECT_EQ(items[1].id, 33160u);
}

TEST_F(TransportWriteOffMenusTest, ChoosingAWriteOffItemOpensTheWriteOffOfThatFeeForTheCurrentOrder)
{
    tms.Grant("rz_transport_order_verification_new");
    RecordDialogs({"CRZFinanceVerificationDlg"});
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    MakeCurrent(*page, "YS2612100001");
    // Both answers are queued before the command is sent: 33142 is the item picked from the row
    // menu, and 2 is the result handed to the dialog that the choice opens.
    platform::test::PushMenuAnswer(33142);
    platform::test::PushModalAnswer(2);
    page->SendMessage(WM_COMMAND, 1501, 0);
    // The dialog may open only after SendMessage has returned, so messages are pumped for up to
    // 3000 ms. The script is cleared after that wait, since clearing it earlier could take away
    // the dialog's answer.
    platform::test::PumpUntil([&] { return !opened.empty(); }, 3000);
    platform::test::ClearModalScript();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "detention_fee");
    EXPECT_EQ(opened[0].args.GetField("order_id"), "71101");
    EXPECT_EQ(opened[0].args.GetField("table_name"), "RZ_TRANSPORT_ORDER");
}

TEST_F(TransportWriteOffMenusTest, BatchItemsOpenTheTransportBatchWriteOffForTheirFee)
{
    tms.Grant("rz_transport_order_verification_new");
    RecordDialogs({"CRZTMSFinanceTransportOrderBatchVerificationDlg"});
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    CMenu menu;
    ASSERT_TRUE(page->MakeTransportBatchMenu(menu));
    const auto items = WriteOffMenuItems(menu);
    // Separators have id 0 and are left out, so the remaining ids must match TransportBatchItems()
    // in number and order.
    std::vector<UINT> ids;
    for (const WriteOffMenuItem& item : items)
        if (item.id != 0)
            ids.push_back(item.id);
    std::vector<UINT> expected;
    for (const TransportBatchItem& item : TransportBatchItems())
        expected.push_back(item.id);
    EXPECT_EQ(ids, expected);
    // Index 6 is the seventh entry with separators counted, hence the check on the full item list
    // and not on ids.
    ASSERT_GT(items.size(), 6u);
    EXPECT_EQ(items[6].id, 0u) << "a separator after 货到打卡";

    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transport_order");
    // Gives an empty string when the layout has no such column. The comparison in the loop could
    // then match two empty captions, which the last check of this test rules out for prepay.
    auto captionOf = [&](const char* fee) {
        const CControlItem* column = layout->FindColumn(fee);
        return column ? GbkToUtf8String(column->displayname.str()) : std::string();
    };
    const struct {
        UINT id;
        int kind;
        const char* fee;
        bool captioned;
    } cases[] = {
        {32773, 0, "prepay", true},
        // The truck detention fee opens its own batch write-off.
        {33145, 0, "detention_fee", true},
        {33267, 0, "subsidy", true},
        {32947, 0, "damaged_fee", true},
        // The base's fee kinds: no field, no caption.
        {33030, 1796, "", false},
        {32941, 1793, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Records pile up over the loop, so they are cleared for the count of one to belong to
        // this command. The id is sent straight to the page, without going through the menu built
        // above.
        opened.clear();
        platform::test::PushModalAnswer(2);
        page->SendMessage(WM_COMMAND, c.id, 0);
        platform::test::ClearModalScript();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args.mode, c.kind);
        EXPECT_EQ(opened[0].args.GetField("fee_type"), c.fee);
        EXPECT_EQ(opened[0].args.GetField("fee_name").str(), c.captioned ? captionOf(c.fee) : std::string());
    }
    EXPECT_FALSE(captionOf("prepay").empty());
}

TEST_F(TransportWriteOffMenusTest, WithoutTheBatchButtonTheBatchMenuDoesNotOpen)
{
    // Nothing is granted here, unlike in the batch test above, and the page answers false instead
    // of making an empty menu.
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    CMenu menu;
    EXPECT_FALSE(page->MakeTransportBatchMenu(menu));
}

// A plain TEST is enough, as the run table is read without a page or the service.
TEST(TransportWriteOffRuns, RunOrderKeepsItsSharedTriplesAndEndsWithTheDeposits)
{
    const auto runs = TransportFeeRuns();
    // The indexes below reach 43, so a shorter table has to stop the test before they are used.
    ASSERT_EQ(runs.size(), 44u);
    EXPECT_STREQ(runs.front().fee, "detention_fee");
    EXPECT_STREQ(runs[5].fee, "d_loading_fee");
    EXPECT_STREQ(runs[26].fee, "loading_fee");
    // Runs 5 and 26 are different fees that name the same write-off item. Their order therefore
    // matters: a later run meets the item as the earlier one left it, and moving either run can
    // change what the row menu shows.
    EXPECT_EQ(runs[5].verifyId, runs[26].verifyId);
    EXPECT_STREQ(runs[32].fee, "road_fee");
    EXPECT_STREQ(runs[38].fee, "road_fee");
    EXPECT_STREQ(runs[42].fee, "deposit");
    EXPECT_EQ(runs[42].verifyId, 0u);
    EXPECT_EQ(runs[43].closeId, 33078u);
}

} // namespace
