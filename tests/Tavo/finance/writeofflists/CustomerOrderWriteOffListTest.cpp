// 订单核销 of the older customer orders: the transport page's row without 只显选中 and with the
// orders' rights, the bar of order dates, consignors and settlement, 查看 opening the order's
// read-only view and Enter its editor, the fee menu only for a holder of the write-off right,
// and 审核 and 结清 posting the chosen orders.

#include "Tavo/finance/writeofflists/RZFinanceTMSOrderVerificationMgSubDlg.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/PageShot.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

#include <algorithm>

namespace
{

// Opens the customer order write-off page against a fake service and checks it from two sides:
// what it shows (button row, query bar, columns, fee menu) and what it sends or opens. Rights live
// in the shared `tms` object; the tests of the button row and of the posts grant them before
// opening the page, while the fee menu test grants one on an open page. Posted bodies are read
// back from `fake`, and opened dialogs from `opened` with their arguments. Modal answers are
// queued before the command that needs them.
class CustomerOrderWriteOffListTest : public WriteOffListTest
{
};

// Five rights give six buttons, since rz_order_verification_new brings the pair 1528 and 1501;
// with 1944, which needs no right, the full row has seven.
constexpr const char* kAllOrderRights[] = {"rz_order_verify", "rz_order_unverify",
                                           "rz_order_verification_new", "rz_order_close", "rz_order_unclose"};

TEST_F(CustomerOrderWriteOffListTest, TheRowFollowsTheOrderRightsWithItsGaps)
{
    const struct {
        std::vector<const char*> rights;
        std::vector<int> shown;
    } cases[] = {
        {{std::begin(kAllOrderRights), std::end(kAllOrderRights)},
         {1944, 1548, 1544, 1528, 1501, 1502, 1503}},
        // Without the write-off pair the 16 px after it goes too.
        {{"rz_order_verify", "rz_order_close"}, {1944, 1548, 1502}},
        {{}, {1944}},
    };
    for (const auto& c : cases) {
        // Rights outlast a page, so each case starts from none; otherwise the second case would
        // still hold all five and show seven buttons instead of three.
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = Open<CRZFinanceTMSOrderVerificationMgSubDlg>(12);
        const auto row = ToolRow(*page);
        std::vector<int> ids;
        for (const auto& entry : row)
            ids.push_back(entry.first);
        EXPECT_EQ(ids, c.shown);
        // No 只显选中: 查看 leads the row.
        EXPECT_EQ(page->FindItem("show_select_only"), nullptr);
        // Expected gaps are the ordinary 6 px plus a group gap. The full row has 14 px between
        // 1544 and 1528 and 22 px between 1501 and 1502. The three-button row keeps 14 px between
        // 1548 and 1502, because the 8 px stays when the pair is gone. A lone 1944 has no gap to
        // measure.
        if (c.shown.size() == 7) {
            EXPECT_EQ(row[3].second.left - row[2].second.right, 6 + 8);
            EXPECT_EQ(row[5].second.left - row[4].second.right, 6 + 16);
        } else if (c.shown.size() == 3) {
            EXPECT_EQ(row[2].second.left - row[1].second.right, 6 + 8);
        }
        page->DestroyWindow();
    }
}

TEST_F(CustomerOrderWriteOffListTest, QueriesWithItsWordsAndBuildsItsBar)
{
    auto page = Open<CRZFinanceTMSOrderVerificationMgSubDlg>(12);
    const auto body = LastBody("/api/queryRZOrder");
    EXPECT_EQ(body->GetChildValue("rz_query_type"), "fee|finance|receipt");
    // The parameter must be missing altogether, not sent with an empty value.
    EXPECT_EQ(body->FindChild("site_type"), nullptr);
    EXPECT_FALSE(fake.CallsTo("/api/queryConsignorName").empty());
    const struct {
        const char* name;
        const char* caption;
    } bar[] = {{"consignor_name", "发货单位:"},
               {"settlement_type", "结算方式:"},
               {"is_closed", "结清:"},
               {"is_reconciled", "对账:"}};
    for (const auto& entry : bar) {
        SCOPED_TRACE(entry.name);
        const CControlItem* item = page->FindItemIn(page->m_queryContainerName, entry.name);
        // Stops the test on a missing item, because the next line reads through the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->displayname, entry.caption);
    }
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "department_id"), nullptr);
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "driver_name"), nullptr);
    const CControlItem* list = page->FindItem(page->m_mainListName);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->displayname, "订单列表:");
    EXPECT_EQ(list->ui_table, "ui_table_rz_order");
    // Listed columns the order layout lacks are left out, the rest keep their order.
    CMyListCtrl* grid = page->GetMainListControl();
    std::vector<std::string> names;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index))
            names.push_back(column->Name().str());
    // Gives a column's position in the grid, or `names.size()` when it is not there: with 12
    // names, an absent column yields 12. The v_prepay check below relies on this to show that the
    // column was left out.
    const auto at = [&names](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("po_time"), at("number"));
    EXPECT_LT(at("number"), at("goods_name"));
    EXPECT_LT(at("total_fee"), at("freight"));
    EXPECT_EQ(at("v_prepay"), static_cast<long>(names.size()));
    // The checks above work on a hidden page; it is shown only for the picture, which is taken
    // once pending work has finished.
    host.ShowWindow(SW_SHOW);
    page->ShowWindow(SW_SHOW);
    EXPECT_TRUE(WaitUntilDone());
    ShootPage(page->m_hWnd, "customer-order-write-off-list");
}

TEST_F(CustomerOrderWriteOffListTest, ViewOpensTheReadOnlyOrderAndEnterItsEditor)
{
    RecordDialogs({"CRZTMSOrderMainInfoDlg", "CRZTMSOrderDlg"});
    auto page = Open<CRZFinanceTMSOrderVerificationMgSubDlg>(12);
    MakeCurrent(*page, "DD26121002");
    // The answer has to be queued first: SendMessage returns only after the command is handled, so
    // a modal dialog opened by it would leave no chance to answer afterwards.
    platform::test::PushModalAnswer(IDOK);
    page->SendMessage(WM_COMMAND, 1944, 0);
    platform::test::PushModalAnswer(IDOK);
    // Stands in for Enter on the list by calling the activation handler directly with the list's
    // control id.
    page->OnListActivate(0, page->FindItem(page->m_mainListName)->id);
    platform::test::ClearModalScript();
    // The order of the names ties each dialog to its trigger: the view command opened the first
    // and the activation the second. Both must carry 66002, the id of the current order
    // DD26121002.
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CRZTMSOrderMainInfoDlg", "CRZTMSOrderDlg"}));
    for (const auto& dialog : opened)
        EXPECT_EQ(dialog.args.GetField("id"), "66002") << dialog.name;
}

TEST_F(CustomerOrderWriteOffListTest, TheFeeMenuOpensOnlyForAHolderOfTheWriteOffRight)
{
    RecordDialogs({"CRZFinanceVerificationDlg"});
    auto page = Open<CRZFinanceTMSOrderVerificationMgSubDlg>(12);
    MakeCurrent(*page, "DD26121001");
    // The menu's answer waits for the first menu that shows: none without the right.
    platform::test::PushMenuAnswer(32814);
    // Answers the write-off dialog that the chosen menu item opens. Like the menu answer, it stays
    // queued through the first right click, which opens nothing.
    platform::test::PushModalAnswer(IDOK);
    page->OnRightClick(0, 0);
    // Lets pending work finish, so that an empty `opened` means no dialog came rather than that it
    // was looked at too early.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(opened.empty());
    // Granted while the page is open: the second click on the same page succeeds, so the right is
    // looked up at the click and not remembered from opening.
    tms.Grant("rz_order_verification_new");
    page->OnRightClick(0, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !opened.empty(); }, 5000));
    platform::test::ClearModalScript();
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "prepay");
    EXPECT_EQ(opened[0].args.GetField("order_id"), "66001");

    // 现付 still open is offered; a zero 月结 shows greyed; a closed 月结 offers only its
    // reopening, greyed for a user without the orders' close right.
    const struct {
        const char* number;
        UINT id;
        bool present;
        bool grey;
    } cases[] = {{"DD26121001", 32814, true, false},
                 {"DD26121001", 32817, true, true},
                 {"DD26121004", 32817, false, false},
                 {"DD26121004", 32987, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + std::to_string(c.id));
        // The menu is built for the current row, so the row must be set before MakeVerifyMenu is
        // called.
        MakeCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        const WriteOffMenuItem* item = FindMenuItem(items, c.id);
        ASSERT_EQ(item != nullptr, c.present);
        // An absent item has no grey state to compare, so the `grey` value of the third case is
        // never read.
        if (item != nullptr) {
            EXPECT_EQ(item->grey, c.grey);
        }
    }
}

TEST_F(CustomerOrderWriteOffListTest, VerifyAndClosePostTheChosenOrders)
{
    for (const char* right : kAllOrderRights)
        tms.Grant(right);
    auto page = Open<CRZFinanceTMSOrderVerificationMgSubDlg>(12);
    // 66006 is verified already: only the other goes.
    Tick(*page, {"DD26121005", "DD26121006"});
    // Two orders are ticked but only 66005 may be posted. No modal answer is queued here, unlike
    // for the close command below.
    page->SendMessage(WM_COMMAND, 1548, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/verifyRZOrder").empty(); }, 5000));
    EXPECT_EQ(SentIds("/api/verifyRZOrder"), (std::vector<std::string>{"66005"}));

    // Tick sets the whole choice and does not add to the earlier one, which is why the notice
    // below counts 2 orders and not 4.
    Tick(*page, {"DD26121007", "DD26121009"});
    // Runs while the prompt is up: it checks the question, fills in the remark and ends the dialog
    // with IDOK, as a user would. The cast succeeds only if FromHandle finds the program's own
    // CInputNameDlg object behind the window.
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->m_notice, "您确认要【结清】选中的2单吗？");
        prompt->m_value = "对账完成";
        prompt->EndDialog(IDOK);
    });
    page->SendMessage(WM_COMMAND, 1502, 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/closeRZOrder").empty(); }, 20000));
    // The comparison depends on order: the ids go out as 66009, 66007, the reverse of the order in
    // which the orders are ticked above.
    EXPECT_EQ(SentIds("/api/closeRZOrder"), (std::vector<std::string>{"66009", "66007"}));
    const auto body = LastBody("/api/closeRZOrder");
    // The remark is typed in GBK but travels as UTF-8, so the expected text is converted before
    // comparing.
    EXPECT_EQ(body->FindChild("items")->children.front()->GetChildValue("closed_remark"),
              platform::GbkToUtf8String("对账完成"));
    // The service keeps the closing: queried again, the order reads closed.
    page->SendMessage(WM_COMMAND, 1978, 0);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            // Looks the row up afresh on every poll, because the new query may replace the rows. A
            // row id of 0 means the order is not listed at that moment; the record then stays null
            // and the wait goes on.
            const int rowId = RowOfNumber(*page, "DD26121007");
            const CRZTable* record = rowId ? page->GetMainListControl()->GetItemData(rowId) : nullptr;
            return record != nullptr && record->GetValue("is_closed") == "1";
        },
        5000));
}

} // namespace
