// The write-off menus and commands on a sample page: the batch and row menus per table, by the
// row's amounts, closed flags and the user's rights, read back as shown; and every command
// family acting on the current or ticked rows, with what reached the service.

#include "tests/Tavo/core/lists/WriteOffPageSample.h"

#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "src/text/Encoding.h"

#include <gtest/gtest.h>

namespace
{

// Each test opens a sample page through the fixture, points it at a table, a current row or ticked
// rows, and then reads back a menu or chooses a command id. Menus come back as lists of id,
// caption and grey flag. Commands leave their traces in the dialogs recorded in opened, the
// questions asked and the items posted to the service. Answers to prompts, questions, menus and
// modal dialogs are queued before the command that needs them. Several checks build on the state
// left by the step before, so the order within a test matters.
constexpr UINT kSep = 0; // a separator line

// Keeps the menu's order and its separators, so comparing the result with a list checks position
// and grouping as well as presence.
std::vector<UINT> ShownIds(const std::vector<ShownItem>& items)
{
    std::vector<UINT> ids;
    for (const ShownItem& item : items)
        ids.push_back(item.id);
    return ids;
}

// Returns the first item with the id, or null when the menu lacks it. The pointer points into the
// caller's vector, so that vector has to outlive its use.
const ShownItem* FindShown(const std::vector<ShownItem>& items, UINT id)
{
    for (const ShownItem& item : items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// The layout that names the transfer orders' custom fees.
void RegisterTransferLayout()
{
    static const UITableRecipe recipe{"ui_table_rz_transfer_order"};
    // The container is global and outlives a single test, so an existing layout is extended and a
    // new one is built only when none is registered.
    UITableDef* layout = theTableContainer.FindUITable(recipe.name);
    if (!layout)
        layout = theTableContainer.BuildUITable(recipe);
    // The program's own layout may name them already; the service's captions win.
    layout->AddColumn("fee_1", "装&卸费", "money", 80)->displayname = "装&卸费";
    // The "&" inside the name is deliberate test data: a menu would take a single one as a
    // mnemonic mark, so it shows whether captions get escaped.
    layout->AddColumn("fee_2", "仓储&费", "money", 80)->displayname = "仓储&费";
}

class WriteOffMenuTest : public WriteOffPageTest
{
  protected:
    // The base set-up runs first. After that, the dialogs named here are recorded in opened, where
    // the command tests read their name and arguments.
    void SetUp() override
    {
        WriteOffPageTest::SetUp();
        RecordDialogs({"CRZFinanceVerificationDlg", "CRZTMSVerificationListDlg",
                       "CRZTMSFinanceShippingOrderBatchVerificationDlg",
                       "CRZTMSFinanceTransferOrderBatchVerificationDlg"});
    }
};

TEST_F(WriteOffMenuTest, BatchMenusPerTable)
{
    RegisterTransferLayout();
    // dc and embedded are written to the page's m_dcMode and dc_embedded. ids is the whole
    // expected menu in order, not a selection.
    struct Case {
        const char* table;
        int dc;
        int embedded;
        std::vector<UINT> ids;
    };
    // Distribution fees show the effect of the two flags: dc 1 adds the group 33140, 33141 before
    // 33166, and dc 1 with embedded 1 leaves only 33005 and 33008. The drayage goods menu starts
    // and ends with a separator, so a single one at either edge is expected output.
    const Case cases[] = {
        {"RZ_SHIPPING_ORDER",
         0,
         0,
         {32773, 32774, 32891, 32777, 32779, 32781, 32783, kSep, 33030, kSep, 32947, kSep, 32788, 32975,
          33105, 33133, 32786, 33065}},
        {"RZ_TRANSPORT_ORDER", 0, 0, {32773, 32774, 32891, 32777, 32781, 32790, kSep,
                                      33119, 32942, 32996, 32943, 33158, 33159, 33121,
                                      32941, kSep,  32947, kSep,  33133, 32786, 32948}},
        {"RZ_TRANSFER_ORDER",
         0,
         0,
         {32773, 32774, 32891, 32777, 32779, 32781, 32783, kSep, 33230, 33231, 33232, 33233, kSep, 32786,
          32948}},
        {"RZ_DRAYAGE_ORDER",
         0,
         0,
         {32773, 32774, 32891, 32777, 32781, kSep, 32944, kSep, 32945, 32946, 32947, kSep, 32786, 32948}},
        {"RZ_DRAYAGE_ORDER_RELATE_GOODS",
         0,
         0,
         {kSep, 33151, 32942, 32996, 32943, 32944, 33158, 33159, 32941, kSep, 32947, kSep}},
        {"RZ_DISTRIBUTION_FEE", 0, 0, {33002, kSep, 33005, 33008, kSep, 33166}},
        {"RZ_DISTRIBUTION_FEE", 1, 0, {33002, kSep, 33005, 33008, kSep, 33140, 33141, kSep, 33166}},
        {"RZ_DISTRIBUTION_FEE", 1, 1, {33005, 33008}},
        {"DISPATCH",
         0,
         0,
         {32773, 32774, 32891, 32777, 32781, kSep, 33048, 33049, 33050, 32788, 32975, 33133, 32786}},
        {"WMS_ORDER", 0, 0, {32773, 32777, 33058}},
        {"RZ_EXPENSE",
         0,
         0,
         {32773, 32774, 32891, 32777, 32779, 32781, 32783, kSep, 32788, 32975, 33133, 32786, 33065}},
    };
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " dc " + std::to_string(c.dc) + " embedded " +
                     std::to_string(c.embedded));
        // One page serves every case. Changing these members is enough, because the menu is built
        // from their current values on each call.
        page->m_tableName = c.table;
        page->m_dcMode = c.dc;
        page->dc_embedded = c.embedded;
        EXPECT_EQ(ShownIds(BatchMenu(*page)), c.ids);
    }
    // The transfer list names its custom fees after its layout; "&" is shown as itself.
    page->m_tableName = "RZ_TRANSFER_ORDER";
    // Both flags go back to 0 so that the caption checks don't depend on which case came last in
    // the table.
    page->m_dcMode = 0;
    page->dc_embedded = 0;
    const std::vector<ShownItem> transfer = BatchMenu(*page);
    // The layout's "装&卸费" gains the suffix "核销" and its "&" is doubled, which a menu draws as one
    // "&".
    EXPECT_EQ(FindShown(transfer, 33230)->caption, "装&&卸费核销");
    // 33232 is the third of the four custom fee ids starting at 33230, and its caption falls back
    // to the fee's number, 3.
    EXPECT_EQ(FindShown(transfer, 33232)->caption, "费用3核销");
    page->DestroyWindow();
}

TEST_F(WriteOffMenuTest, RowMenusFollowAmountsClosedFlagsAndRights)
{
    RegisterTransferLayout();
    // Absent means the id is not in the menu at all, while Grey means it is listed but cannot be
    // chosen. The two are kept apart because a closed fee drops its write-off item, whereas a zero
    // amount only greys it.
    enum State { Absent, Enabled, Grey };
    struct Case {
        const char* name;
        const char* table;
        int dc;
        const char* right; // granted for this case, null: none
        const char* row;
        UINT id;
        State state;
        const char* caption; // null: not checked
    };
    // Read the cases in groups that vary one condition. For 32816, row HX2612170002 has an open
    // fee and gives Enabled, HX2612170001 has a zero fee and gives Grey, and HX2612170003 has a
    // closed fee and gives Absent. In its place the closed fee offers 32988, grey until
    // rz_shipping_order_close is granted. For custom fees the page's own name comes before the
    // transfer layout's, so fee_1 reads "费用1核销" here although the batch menu shows "装&&卸费核销".
    const Case cases[] = {
        {"open fee", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170002", 32816, Enabled, "到付核销"},
        {"open fee closes", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170002", 32800, Enabled, "到付结清"},
        {"open fee has no reopen", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170002", 32988, Absent, nullptr},
        {"zero fee", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170001", 32816, Grey, nullptr},
        {"zero fee no close", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170001", 32800, Absent, nullptr},
        // the page's layout names the fee: its caption, then 核销, 结清 or 取消结清
        {"closed fee reopens", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170003", 32988, Grey, "到付取消结清"},
        {"closed fee with right", "RZ_SHIPPING_ORDER", 0, "rz_shipping_order_close", "HX2612170003", 32988,
         Enabled, nullptr},
        {"closed fee no write-off", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170003", 32816, Absent, nullptr},
        {"closed document", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170004", 32814, Grey, nullptr},
        {"closed document no close", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170004", 32796, Absent, nullptr},
        {"whole close without right", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170004", 32829, Grey, nullptr},
        {"whole reopen with right", "RZ_SHIPPING_ORDER", 0, "rz_shipping_order_close", "HX2612170004", 32829,
         Enabled, nullptr},
        {"whole close of a closed one", "RZ_SHIPPING_ORDER", 0, "rz_shipping_order_close", "HX2612170004",
         32828, Grey, nullptr},
        {"closed other fee reopens", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170001", 33090, Enabled,
         nullptr},
        {"closed other fee", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170001", 32938, Absent, nullptr},
        {"open other fee", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170002", 33090, Absent, nullptr},
        {"pickup never", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170002", 32874, Absent, nullptr},
        {"deposit held", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170001", 33076, Enabled, nullptr},
        {"deposit held no undo", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170001", 33077, Absent, nullptr},
        {"deposit returned", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170002", 33077, Enabled, nullptr},
        {"records", "RZ_SHIPPING_ORDER", 0, nullptr, "HX2612170002", 33160, Enabled, "查看核销记录"},
        // the collected amounts of the transfer list are "c_" columns
        {"transfer collected freight", "RZ_TRANSFER_ORDER", 0, nullptr, "HX2612170002", 32792, Enabled,
         nullptr},
        {"transfer collection closed", "RZ_TRANSFER_ORDER", 0, nullptr, "HX2612170003", 32981, Grey, nullptr},
        // the page's own layout names fee_1; the transfer layout names fee_2, "&" doubled in the text
        {"custom fee by the page", "RZ_TRANSFER_ORDER", 0, nullptr, "HX2612170001", 33218, Enabled,
         "费用1核销"},
        {"custom fee by the layout", "RZ_TRANSFER_ORDER", 0, nullptr, "HX2612170001", 33221, Grey,
         "仓储&&费核销"},
        // drayage goods judge their damage by the goods' own column
        {"goods damage", "RZ_DRAYAGE_ORDER_RELATE_GOODS", 0, nullptr, "HX2612170002", 33116, Enabled,
         nullptr},
        {"goods collected freight", "RZ_DRAYAGE_ORDER_RELATE_GOODS", 0, nullptr, "HX2612170002", 32821,
         Enabled, nullptr},
        // distribution fees, by side
        {"distribution collected", "RZ_DISTRIBUTION_FEE", 0, nullptr, "HX2612170002", 32901, Enabled,
         "代收运费核销"},
        {"distribution damage", "RZ_DISTRIBUTION_FEE", 0, nullptr, "HX2612170002", 32911, Enabled, nullptr},
        {"centre damage", "RZ_DISTRIBUTION_FEE", 1, nullptr, "HX2612170002", 32912, Enabled, nullptr},
        {"paying side hidden", "RZ_DISTRIBUTION_FEE", 0, nullptr, "HX2612170002", 33134, Absent, nullptr},
        {"increase without action", "RZ_DISTRIBUTION_FEE", 0, nullptr, "HX2612170002", 32905, Absent,
         nullptr},
        {"advance without action", "RZ_DISTRIBUTION_FEE", 0, nullptr, "HX2612170002", 32909, Absent, nullptr},
        // dispatch orders
        {"dispatch rebate reopen", "DISPATCH", 0, nullptr, "HX2612170001", 32865, Enabled, "取消回扣结清"},
        {"dispatch rebate", "DISPATCH", 0, nullptr, "HX2612170001", 32819, Absent, nullptr},
        // order expenses settled in a statement
        {"settled expense", "RZ_T_ORDER_EXPENSE", 0, "rz_t_order_expense_close", "HX2612170003", 33092, Grey,
         nullptr},
        {"settled expense reopen", "RZ_T_ORDER_EXPENSE", 0, "rz_t_order_expense_close", "HX2612170003", 32829,
         Grey, nullptr},
        {"open expense", "RZ_T_ORDER_EXPENSE", 0, nullptr, "HX2612170001", 33092, Enabled, nullptr},
        // arrived transport orders
        {"card on arrival", "RZ_TRANSPORT_ORDER", 0, nullptr, "HX2612170005", 32806, Enabled, "货到打卡结清"},
        {"warehouse fee closes", "RZ_TRANSPORT_ORDER", 0, nullptr, "HX2612170005", 32845, Grey, nullptr},
        {"centre has no whole close", "RZ_TRANSPORT_ORDER", 1, nullptr, "HX2612170005", 32828, Absent,
         nullptr},
    };
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->m_tableName = c.table;
        page->m_dcMode = c.dc;
        // Rights from the previous case must not carry over, or a case meant to run without a
        // right would find its item enabled.
        tms.rights.Clear();
        if (c.right)
            tms.Grant(c.right);
        Current(*page, c.row);
        const std::vector<ShownItem> menu = RowMenu(*page);
        // An empty menu would let every Absent case pass without testing anything, so the menu has
        // to hold something first.
        ASSERT_FALSE(menu.empty());
        const ShownItem* item = FindShown(menu, c.id);
        // For an absent item there is nothing further to inspect, so the grey and caption checks
        // are skipped.
        if (c.state == Absent) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        // This has to be an ASSERT, since the next checks dereference the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->grey, c.state == Grey);
        if (c.caption) {
            EXPECT_EQ(item->caption, c.caption);
        }
    }
    // Without a current row there is no menu.
    Current(*page, nullptr);
    EXPECT_TRUE(RowMenu(*page).empty());
    page->DestroyWindow();
}

// Checks two rules over many tables instead of exact lists: no two separators stand next to each
// other, and an offered item resolves to an action for its table.
TEST_F(WriteOffMenuTest, MenusNeverShowDoubledSeparatorsOrItemsWithoutAction)
{
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    Current(*page, "HX2612170002");
    for (const char* table :
         {"RZ_SHIPPING_ORDER", "RZ_TRANSPORT_ORDER", "RZ_TRANSFER_ORDER", "RZ_DRAYAGE_ORDER",
          "RZ_DRAYAGE_ORDER_RELATE_GOODS", "RZ_DISTRIBUTION_FEE", "DISPATCH", "WMS_ORDER", "RZ_T_ORDER",
          "RZ_TMS_DISPATCH", "RZ_EXPENSE", "DISPATCH_EXPENSE"}) {
        SCOPED_TRACE(table);
        page->m_tableName = table;
        // The braced list keeps both menus alive for the whole loop, so the references into them
        // stay valid.
        for (const auto& menu : {RowMenu(*page), BatchMenu(*page)}) {
            // Starts at 1 because each entry is compared with the one before it. A lone separator
            // at the start or end passes.
            for (size_t i = 1; i < menu.size(); ++i)
                EXPECT_FALSE(menu[i].id == kSep && menu[i - 1].id == kSep);
            for (const ShownItem& item : menu) {
                // Separators carry no command, and the view and document commands are exempt from
                // the lookup below.
                if (item.id == kSep || item.id == kCmdMenuView ||
                    CRZFinanceVerificationSubDlg::IsDocumentCommand(item.id))
                    continue;
                // The lookup takes the table as well as the id, so an item counts as missing its
                // action if it has none for this particular table. The id is printed on failure.
                EXPECT_NE(FindWriteOffCommand(item.id, table, false).action, WriteOffAction::None) << item.id;
            }
        }
    }
    page->DestroyWindow();
}

// Runs as one sequence on one page. The fee closed early on is reopened later, so moving or
// removing a step changes what the following ones find.
TEST_F(WriteOffMenuTest, CommandsActOnTheCurrentOrTickedRows)
{
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    Current(*page, "HX2612170002");

    // Single write-off of one fee, and of the whole document.
    for (const auto& [id, fee] : {std::pair{32816u, "collect"}, std::pair{32828u, "closed"},
                                  std::pair{32829u, "unclosed"}, std::pair{33031u, "insurance"}}) {
        SCOPED_TRACE(id);
        // Emptied before each command so that a size of 1 proves this command alone opened exactly
        // one dialog.
        opened.clear();
        // A modal dialog holds up its caller until it is answered, so the answer has to be waiting
        // before Choose runs.
        platform::test::PushModalAnswer(2);
        Choose(*page, id);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, "CRZFinanceVerificationDlg");
        // For a single fee the field holds the fee's column, such as "collect". The whole-document
        // commands 32828 and 32829 put "closed" and "unclosed" there instead.
        EXPECT_EQ(opened[0].args.GetField("fee_type"), fee);
        EXPECT_EQ(opened[0].args.GetField("order_id"), "70002");
    }

    // Closing one fee of the current row asks for a remark and names the fee by its column.
    AnswerPrompt("已收");
    Choose(*page, 32800);
    ASSERT_TRUE(AwaitPost("/api/closeFee"));
    // The remark is typed in GBK and must arrive as UTF-8. The row HX2612170002 is sent by its id,
    // 70002.
    EXPECT_EQ(ItemsSentTo("/api/closeFee"),
              (SentItems{{"fee_type=collect", "table_name=RZ_SHIPPING_ORDER", "id=70002", "department_id=12",
                          "closed_remark=" + platform::GbkToUtf8String("已收")}}));

    // Reopening over ticked rows sends only those whose fee is closed.
    TickRows(*page, {"HX2612170002", "HX2612170003"});
    AnswerQuestion(true);
    Choose(*page, 32988);
    ASSERT_TRUE(AwaitPost("/api/uncloseFee"));
    // One question covers both ticked rows; it is not repeated per row.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要对【到付】进行【取消结清】吗？");
    // The first row's fee was closed a moment ago by the service's answer.
    EXPECT_EQ(
        ItemsSentTo("/api/uncloseFee"),
        (SentItems{{"fee_type=collect", "table_name=RZ_SHIPPING_ORDER", "id=70002", "department_id=12"},
                   {"fee_type=collect", "table_name=RZ_SHIPPING_ORDER", "id=70003", "department_id=12"}}));
    // Ticked rows take precedence over the current one, so the ticks are cleared before the checks
    // that expect only the current row to be sent.
    page->Grid()->UncheckAll();

    // Deposits: only from the state that allows it.
    Current(*page, "HX2612170001");
    // The undo is chosen first, while this row's deposit is still held and the undo has to do
    // nothing. After 33076 the state may have changed, and the undo could then be legitimate.
    Choose(*page, 33077);
    Choose(*page, 33076);
    ASSERT_TRUE(AwaitPost("/api/closeRZTransportOrderDeposit"));
    EXPECT_EQ(ItemsSentTo("/api/closeRZTransportOrderDeposit"),
              (SentItems{{"id=70001", "department_id=12"}}));
    // Checked after the other post has arrived, so a wrongly sent undo would have had its chance
    // to show up.
    EXPECT_TRUE(fake.CallsTo("/api/uncloseRZTransportOrderDeposit").empty());
    Current(*page, "HX2612170002");
    // The same order of undo first, then return, for the second kind of deposit, which has its own
    // pair of service calls.
    Choose(*page, 33079);
    Choose(*page, 33078);
    ASSERT_TRUE(AwaitPost("/api/closeRZTransportOrderMDeposit"));
    EXPECT_TRUE(fake.CallsTo("/api/uncloseRZTransportOrderMDeposit").empty());

    // The write-off records of the row.
    opened.clear();
    platform::test::PushModalAnswer(2);
    Choose(*page, 33160);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "CRZTMSVerificationListDlg");
    EXPECT_EQ(opened[0].args.GetField("order_id"), "70002");
    EXPECT_EQ(opened[0].args.GetField("order_type"), "RZ_SHIPPING_ORDER");
    EXPECT_EQ(opened[0].args.GetField("department_id"), "12");
    // The expected width is computed by the page's own fitting, so the check also holds on a
    // screen too small for 1200 by 700.
    EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(1200, 700).cx);

    // A batch command opens the batch dialog with its code; the page's own entry wins.
    opened.clear();
    platform::test::PushModalAnswer(2);
    Choose(*page, 32774);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "CRZTMSFinanceShippingOrderBatchVerificationDlg");
    EXPECT_EQ(opened[0].args.mode, 1776);
    opened.clear();
    // No modal answer is queued, because the page handles this id itself: its counter goes up by
    // one and no dialog opens.
    Choose(*page, kOwnBatchCommand);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(page->ownBatches, 1);

    // Without a current row the row commands do nothing.
    Current(*page, nullptr);
    opened.clear();
    Choose(*page, 32816);
    Choose(*page, 33160);
    EXPECT_TRUE(opened.empty());
    page->DestroyWindow();
}

// Follows a custom fee from its command id to the dialog's arguments: 33230 gives fee_1 and 33232
// gives fee_3.
TEST_F(WriteOffMenuTest, CustomFeeBatchCarriesTheLayoutsCaptionAsUtf8)
{
    RegisterTransferLayout();
    auto page = OpenWriteOffPage("RZ_TRANSFER_ORDER");
    opened.clear();
    platform::test::PushModalAnswer(2);
    Choose(*page, 33230);
    ASSERT_EQ(opened.size(), 1u);
    // Custom fees pass mode 0 and are told apart by the fee_type field, unlike the batch command
    // above that carries its own code.
    EXPECT_EQ(opened[0].args.mode, 0);
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "fee_1");
    // The argument keeps the single "&". Doubling belongs to menu text only and must not leak into
    // the name handed to the dialog.
    EXPECT_EQ(opened[0].args.GetField("fee_name").str(), platform::GbkToUtf8String("装&卸费"));
    // A custom fee the layout does not name goes without a caption.
    theTableContainer.FindUITable("ui_table_rz_transfer_order")->RemoveColumn("fee_3");
    opened.clear();
    platform::test::PushModalAnswer(2);
    Choose(*page, 33232);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "fee_3");
    EXPECT_EQ(opened[0].args.GetField("fee_name"), "");
    page->DestroyWindow();
}

// Covers the path the other tests skip by calling Choose directly: the toolbar button opens the
// menu, and the picked item is then carried out as a command.
TEST_F(WriteOffMenuTest, AChosenMenuItemReachesItsCommand)
{
    tms.Grant("rz_shipping_order_verification_new");
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    Current(*page, "HX2612170002");
    opened.clear();
    // The menu's answer and the dialog's answer are both queued up front, since pressing the
    // button leads through one to the other.
    platform::test::PushMenuAnswer(32816);
    platform::test::PushModalAnswer(2);
    page->OnCommandId(30, 1501);
    // The command may still be waiting in the message queue when OnCommandId returns, so messages
    // are pumped until the dialog is recorded or 5000 ms have passed.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !opened.empty(); }, 5000));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "collect");
    // The menu stands at the button's lower left corner.
    ASSERT_EQ(page->menuAt.size(), 1u);
    CRect button;
    // GetWindowRect gives screen coordinates, so the recorded menu position is compared in screen
    // coordinates too.
    page->FindItemById(kCmdWriteOff)->window->GetWindowRect(&button);
    EXPECT_EQ(page->menuAt[0], CPoint(button.left, button.bottom));
    page->DestroyWindow();
}

} // namespace
