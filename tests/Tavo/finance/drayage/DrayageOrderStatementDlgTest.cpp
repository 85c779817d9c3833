// The drayage statement by order against the fake service: its rows of the statement family, the
// frame with its two tabs, a new statement filled with picked drayage orders whose goods arrive
// in full, a saved one with its orders and goods, the totals to the cent over every line, the
// goods kept in step with removed orders, saving once, events naming an order, and the print
// layout built without a window.

#include "tests/Tavo/finance/drayage/DrayageOrderStatementHarness.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/finance/drayage/DrayageOrderStatementFamily.h"

#include <cstdlib>
#include <string>

namespace
{

// Plain TEST, because the two rows are constant data that need neither a window nor the fake
// service.
TEST(DrayageOrderStatementFamilyTest, TheEditorAndListRowsHoldTheDrayageByOrderValues)
{
    // Both rows are taken by reference and checked field by field, so a failed line names the
    // exact field that changed.
    const StatementEditorType& type = DrayageOrderStatementType();
    EXPECT_STREQ(type.headerTable, "RZ_DRAYAGE_ORDER_STATEMENT");
    EXPECT_STREQ(type.printType, "drayage_order_statement");
    EXPECT_STREQ(type.sourceKey, "drayage_order_id");
    EXPECT_STREQ(type.DocumentKeyName(), "drayage_order_id");
    EXPECT_STREQ(type.itemQueryType, "fee|d_order|finance");
    EXPECT_STREQ(type.statementIdKey, "drayage_order_statement_id");
    EXPECT_EQ(type.pickerKind, 1824);
    EXPECT_STREQ(type.buttonRights, "rz_drayage_order_statement_");
    EXPECT_STREQ(type.documentEvent, "rz_drayage_order");
    EXPECT_STREQ(type.statementEvent, "rz_drayage_order_statement");
    EXPECT_EQ(type.pageWidth, 2800);
    EXPECT_EQ(type.pageHeight, 2100);
    const StatementListType& list = DrayageOrderStatementList();
    EXPECT_STREQ(list.counterpartPath, "/api/queryRZDrayageOrderStatementCarrier");
    EXPECT_STREQ(list.editorClass, "CRZFinanceDrayageOrderStatementDlg");
    EXPECT_EQ(list.editorWidth, 1200);
    EXPECT_EQ(list.editorHeight, 740);
    // The statement's own department goes with it, as the family's lists hand it over.
    EXPECT_TRUE(list.editorDepartment);
    // back() takes the last variant, so a variant added behind this one moves the check to the new
    // entry.
    EXPECT_EQ(list.variants.back().pageId, 254);
    EXPECT_STREQ(list.variants.back().right, "rz_drayage_order_statement_mg");
    for (const char* path :
         {type.queryPath, type.insertPath, type.updatePath, type.invalidPath, type.deleteItemPath,
          type.itemQueryPath, list.queryPath, list.invalidPath, list.deletePath, list.verifyPath,
          list.unverifyPath, list.donePath, list.undonePath})
        EXPECT_NE(std::string(path).find("RZDrayageOrderStatement"), std::string::npos) << path;
}

TEST_F(DrayageOrderStatementTest, ANewStatementOpensOnItsInfoTabWithAnEmptyGoodsTabAndAsksForNothingOfItsOwn)
{
    auto& dlg = OpenShell(nullptr);
    CRZSubSheet& sheet = dlg.Sheet();
    ASSERT_EQ(sheet.GetTabCount(), 2);
    EXPECT_EQ(sheet.GetFirstTab()->m_title, CString("账单信息"));
    EXPECT_EQ(sheet.GetCurrentTab(), sheet.GetFirstTab());
    EXPECT_EQ(sheet.GetFirstTab()->m_next->m_title, CString("货物清单"));
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建短驳对账单"));
    EXPECT_EQ(Header("statement_state"), "waiting");
    // On a date like 2026-12-01, substr(8) leaves "01", the first of the month. An empty date
    // would throw here instead of failing the comparison.
    EXPECT_EQ(Header("statement_start_date").substr(8), "01");
    // With no id there is nothing to load, so neither the statement nor its goods may be asked
    // for; only the driver and vehicle choices are fetched.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZDrayageOrderStatement").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryRZDrayageOrderStatementGoods").empty());
    EXPECT_EQ(GoodsGrid()->GetItemCount(), 0);
    // The drivers and vehicles of the month, under the statement's department.
    EXPECT_EQ(QueryParams("/api/queryRZDrayageOrderDriver"),
              (std::vector<std::string>{"rz_start_date=" + Header("statement_start_date"),
                                        "rz_stop_date=" + Header("statement_date"), "rz_query_type=statement",
                                        "department_id=12"}));
    EXPECT_EQ(fake.CallsTo("/api/queryRZDrayageOrderVehicle").size(), 1U);
}

TEST_F(DrayageOrderStatementTest, ASavedStatementShowsItsOrdersAndTheGoodsTheyCarry)
{
    auto& dlg = OpenShell("88001");
    // The goods come in through a request of their own, so the grid must not be read before they
    // have arrived.
    WaitForGoods();
    // The number is read from the fake's book, so the caption and goods tab checks follow the
    // fixture instead of repeating a literal.
    const std::string number = Book().Field(kTable, "88001", "number");
    EXPECT_EQ(dlg.GetCaptionText(), CString("短驳对账单【") + number.c_str() + "】");
    // The vectors are compared element by element, so a changed parameter order fails just as a
    // missing parameter does.
    EXPECT_EQ(QueryParams("/api/queryRZDrayageOrderStatementItem"),
              (std::vector<std::string>{"rz_query_type=fee|d_order|finance",
                                        "drayage_order_statement_id=88001", "department_id=12"}));
    EXPECT_EQ(Lines(), 2U);
    // This request carries department 7 where the item request above carries 12, so the two values
    // must not be swapped or merged.
    EXPECT_EQ(QueryParams("/api/queryRZDrayageOrderStatementGoods"),
              (std::vector<std::string>{"rz_query_type=fee", "id=88001", "department_id=7"}));
    // One entry per goods row: two for the first order and three for the second, five in all for
    // only two statement lines.
    EXPECT_EQ(GoodsOrders(), (std::vector<std::string>{"66201", "66201", "66202", "66202", "66202"}));
    EXPECT_EQ(Goods().m_record.GetValue("number"), CString(number.c_str()));
    EXPECT_EQ(Header("payable"), Book().Field(kTable, "88001", "payable"));
    // The goods grid's columns: those of the goods table it holds.
    const CControlItem* grid = Goods().FindItem(CRZFinanceDrayageOrderStatementGoodsListSubPage::kGoodsList);
    EXPECT_NE(grid->FindItemSz("consignee_name"), nullptr);
    EXPECT_EQ(grid->FindItemSz("collect_freight"), nullptr);
}

TEST_F(DrayageOrderStatementTest, OrdersPickedIntoANewStatementBringAllTheirGoodsAndTheTotals)
{
    // More goods than one request brings.
    Book().AddGoods("66203", 94);
    auto& dlg = OpenShell(nullptr);
    (void)dlg;
    existingProbe = {{"66203", false}};
    // The picker's answer has to be in place before OnAdd runs, since OnAdd opens the picker and
    // works on what it hands back.
    PickOrders({{{"id", "66203"}, {"prepay", "90"}, {"collect_freight", "22"}, {"department_id", "12"}},
                {{"id", "66205"}, {"prepay", "75"}, {"increase_fee", "10"}, {"department_id", "12"}}});
    Info().OnAdd(0, 1912);
    WaitForGoods();
    EXPECT_EQ(pickerArgs.mode, 1824);
    EXPECT_EQ(pickerArgs.GetField("department_id"), CString("12"));
    EXPECT_FALSE(existingProbe["66203"]);
    EXPECT_EQ(Lines(), 2U);
    // 90 + 75 + the increase of 10 payable; 22 + the same 10 receivable.
    EXPECT_EQ(Cents(Header("payable")), 17500);
    EXPECT_EQ(Cents(Header("receivable")), 3200);
    // Order 66203 has one goods row of its own, so the 94 added make 95. They come at offsets 0,
    // 40 and 80 as 40, 40 and 15 rows, which are calls 0 to 2; call 3 fetches the two rows of
    // 66205.
    const auto calls = fake.CallsTo("/api/queryRZDrayageOrderRelateGoods");
    ASSERT_EQ(calls.size(), 4U); // 95 goods in chunks of 40, then the other order's
    EXPECT_NE(calls[0].json.find(R"("drayage_order_id":"66203")"), std::string::npos) << calls[0].json;
    EXPECT_NE(calls[0].json.find(R"("rz_query_type":"fee|s_order")"), std::string::npos) << calls[0].json;
    EXPECT_NE(calls[2].json.find(R"("offset":"80")"), std::string::npos) << calls[2].json;
    EXPECT_NE(calls[3].json.find(R"("drayage_order_id":"66205")"), std::string::npos) << calls[3].json;
    EXPECT_EQ(GoodsGrid()->GetItemCount(), 95 + 2);
    // The same order picked again merges its goods instead of doubling them.
    Goods().QueryOrderGoods("66205", "12");
    WaitForGoods();
    EXPECT_EQ(GoodsGrid()->GetItemCount(), 95 + 2);
    // Picking fills the window only; nothing is booked until the statement is saved.
    EXPECT_TRUE(fake.CallsTo("/api/insertRZDrayageOrderStatement").empty());
}

// Checks which rows go for a given order id, and that the records behind the grid shrink together
// with the rows shown.
TEST_F(DrayageOrderStatementTest, RemovingAnOrdersGoodsTakesExactlyItsRowsComparedByValue)
{
    struct Case {
        const char* what;
        const char* order;
        std::vector<std::string> left;
    };
    // Ids are compared as numbers, so 066202 takes the three rows of 66202. An id that is not all
    // digits must not be read up to its first letter: 66201a would otherwise take the rows of
    // 66201. An empty id must not count as zero or as a wildcard. Adjacent rows are listed because
    // a loop that removes by index can step over the row that moves up.
    const Case cases[] = {
        {"leading zeros name the same order", "066202", {"66201", "66201"}},
        {"rows next to each other all go", "66201", {"66202", "66202", "66202"}},
        {"an order without goods", "66209", {"66201", "66201", "66202", "66202", "66202"}},
        {"a non-digit id matches nothing", "66201a", {"66201", "66201", "66202", "66202", "66202"}},
        {"an empty id matches nothing", "", {"66201", "66201", "66202", "66202", "66202"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly loaded statement, because the removal before it changed
        // the grid. The removal touches the window only, so all five rows are back after
        // reopening.
        OpenShell("88001");
        WaitForGoods();
        shell->RemoveOrderGoods(c.order);
        EXPECT_EQ(GoodsOrders(), c.left);
        // The grid and its record list are counted separately; a row gone from one but not the
        // other would let later code work on goods no longer shown.
        EXPECT_EQ(Goods()
                      .FindTableContainer(CRZFinanceDrayageOrderStatementGoodsListSubPage::kGoodsList)
                      ->Records()
                      .size(),
                  c.left.size());
        shell->DestroyWindow();
    }
}

TEST_F(DrayageOrderStatementTest, AnUnsavedLineGoesWithItsGoodsAndASavedOneOnlyAfterTheServiceDeletedIt)
{
    OpenShell(nullptr);
    PickOrders({{{"id", "66203"}, {"prepay", "90"}}, {{"id", "66205"}, {"prepay", "75"}}});
    Info().OnAdd(0, 1912);
    WaitForGoods();
    // DeleteRecord works on the selected line. Row 0 is order 66203, as the lines keep the order
    // in which they were picked.
    LineGrid()->SetCurSel(0);
    Info().DeleteRecord(0, 1903);
    EXPECT_EQ(Lines(), 1U);
    EXPECT_EQ(GoodsOrders(), (std::vector<std::string>{"66205", "66205"}));
    // The line was never booked, so it has no id the service could delete; it leaves the window
    // without a request.
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZDrayageOrderStatementItem").empty());
    shell->DestroyWindow();

    OpenShell("88001");
    WaitForGoods();
    // The id must be read before the delete, since the book no longer holds the line afterwards.
    // It is the id of the line, not of the order, that the delete request carries.
    const std::string lineId = Book().Lines(kTable, "88001")[1].at("id");
    LineGrid()->SetCurSel(1);
    int asked = 0;
    std::string question;
    // The answer is scripted before DeleteRecord because the question is modal and would hold the
    // call until someone closes it. IDOK stands for the user's consent.
    platform::test::PushModalAction([&](HWND box) {
        ++asked;
        if (auto* shown = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box)))
            question = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // Opening the statement has already queried it, so the count taken here is what tells the
    // later reading apart from the first one.
    const size_t queries = fake.CallsTo("/api/queryRZDrayageOrderStatement").size();
    Info().DeleteRecord(0, 1903);
    // The line goes only once the service has answered, so messages are pumped until the count
    // drops. Settle then lets the requests that follow the delete finish before they are counted.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return Lines() == 1; }, 20000));
    Settle();
    EXPECT_EQ(asked, 1);
    // The text is compared whole, leading spaces included, and must name the second line by its
    // number rather than by its id.
    EXPECT_EQ(question, "    您真的要删除单号为【TH261210102】的记录吗?  删除后将不能恢复!");
    EXPECT_EQ(Sent("/api/deleteRZDrayageOrderStatementItem"),
              (std::vector<std::vector<std::string>>{{"id=" + lineId}}));
    // Only the goods of the deleted line's order, 66202, are gone; the two rows of 66201 remain.
    EXPECT_EQ(GoodsOrders(), (std::vector<std::string>{"66201", "66201"}));
    // The statement is read again with everything.
    ASSERT_GT(fake.CallsTo("/api/queryRZDrayageOrderStatement").size(), queries);
    EXPECT_TRUE(Has(QueryParams("/api/queryRZDrayageOrderStatement"), "rz_query_type=all"));
}

TEST_F(DrayageOrderStatementTest, TotalsCountEveryValidLineToTheCentIncreasesOnBothSides)
{
    struct Case {
        const char* what;
        std::vector<std::map<std::string, std::string>> rows;
        long long payable;
        long long paid;
        long long receivable;
        long long received;
    };
    // Worked sums in cents: 10.005 rounds to 10.01, and with 5 gives 1501. In the long case the
    // payables 1 to 8 add up to 36, less 1.50 makes 3450, and the paid 4 gives 400. Its receivable
    // is the increase of 8 plus 100, while 0.004 rounds to nothing, so 10800, with 50 received as
    // 5000. In the increase case 20 and 5 appear on both sides.
    const Case cases[] = {
        {"half up per value", {{{"prepay", "10.005"}, {"collect", "5"}}}, 1501, 0, 0, 0},
        {"an increase raises both",
         {{{"increase_fee", "20"}, {"v_increase_fee", "5"}}},
         2000,
         500,
         2000,
         500},
        {"an invalid line counts nowhere",
         {{{"prepay", "10"}, {"collection_fee", "9"}, {"is_invalid", "1"}}},
         0,
         0,
         0,
         0},
        {"all eight payables and a negative",
         {{{"prepay", "1"},
           {"collect", "2"},
           {"receipt_pay", "3"},
           {"monthly", "4"},
           {"owed", "5"},
           {"card", "6"},
           {"oil_card", "7"},
           {"increase_fee", "8"},
           {"v_monthly", "4"}},
          {{"prepay", "-1.50"},
           {"collection_fee", "100"},
           {"collect_freight", "0.004"},
           {"v_collection_fee", "50"}}},
         3450,
         400,
         10800,
         5000},
        {"no lines", {}, 0, 0, 0, 0},
    };
    // A new statement per case keeps lines of the case before out of the sums; the case without
    // lines relies on this to show zeros.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenShell(nullptr);
        for (const auto& row : c.rows) {
            auto* line = new CRZTable;
            for (const auto& [name, value] : row)
                line->SetValue(name.c_str(), value.c_str());
            // The rows go straight into the list, without the picker, so amounts can be tested
            // that belong to no order in the book and no goods are requested.
            Info().AddItemRow(Info().FindItem(Info().m_itemTable), line);
        }
        Info().ComputeTotals();
        EXPECT_EQ(Cents(Header("payable")), c.payable);
        EXPECT_EQ(Cents(Header("v_payable")), c.paid);
        EXPECT_EQ(Cents(Header("receivable")), c.receivable);
        EXPECT_EQ(Cents(Header("v_receivable")), c.received);
        // The open amount is read from its own control and must equal payable minus paid, for
        // example 3450 - 400 = 3050 in the long case.
        EXPECT_EQ(Cents(Info().FindItem("c_v_payable")->GetValue().str()), c.payable - c.paid);
        shell->DestroyWindow();
    }
}

TEST_F(DrayageOrderStatementTest, SumsTooLargeLeaveTheHeaderAsItWasWithAMessage)
{
    OpenShell(nullptr);
    std::string warning;
    // The text is kept only when the box is a warning, but whatever box appears is closed, as a
    // modal box left open would block the test.
    platform::test::PushModalAction([&](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // A known amount is set first, so a header left alone can be told from one reset to zero or
    // filled with a wrapped sum.
    Info().SetItemValue(Info().m_tableName, "payable", "12.00");
    // One line alone is 9,000,000,000,000,000,000 cents, which still fits a signed 64-bit number
    // (about 9.22 * 10^18). The two together are 1.8 * 10^19 and do not, so it is the adding that
    // must be guarded, not just the reading of each value.
    for (int i = 0; i < 2; ++i) {
        auto* line = new CRZTable;
        line->SetValue("prepay", "90000000000000000");
        Info().AddItemRow(Info().FindItem(Info().m_itemTable), line);
    }
    Info().ComputeTotals();
    platform::test::ClearModalScript();
    EXPECT_EQ(Header("payable"), "12.00");
    EXPECT_FALSE(warning.empty());
}

TEST_F(DrayageOrderStatementTest, ANewStatementIsInsertedOnceWithOneSlimItemPerOrder)
{
    OpenShell(nullptr);
    PickOrders({{{"id", "66203"}, {"prepay", "90"}}, {{"id", "66205"}, {"prepay", "75"}}});
    Info().OnAdd(0, 1912);
    WaitForGoods();
    // 保存 twice before the answer: one insert.
    Info().SendMessage(WM_COMMAND, 1901, 0);
    // No messages are pumped between the two commands, so the first save is still waiting for its
    // answer when the second arrives and must be ignored.
    Info().SendMessage(WM_COMMAND, 1901, 0);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !Info().IsSaveInFlight(); }, 15000));
    // After the save the goods are asked for again under the new id, so the checks below need this
    // second wait.
    WaitForGoods();
    ASSERT_EQ(fake.CallsTo("/api/insertRZDrayageOrderStatement").size(), 1U);
    const std::string json = fake.CallsTo("/api/insertRZDrayageOrderStatement").back().json;
    // The empty id marks a line not booked yet, and iseq counts from 1 in the order of the list.
    EXPECT_NE(json.find(R"({"id":"","drayage_order_id":"66203","iseq":"1"})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"({"id":"","drayage_order_id":"66205","iseq":"2"})"), std::string::npos) << json;
    // The grid's own rows are not sent beside the slim ones.
    EXPECT_EQ(json.find(R"("prepay")"), std::string::npos) << json;
    EXPECT_EQ(json.find(R"("pay_limit_date")"), std::string::npos) << json;
    EXPECT_EQ(Book().Inserted(), 1);
    // The service assigns the id, so it is looked up in the book after the insert; the last id is
    // that of the new statement.
    const std::string id = Book().Ids(kTable).back();
    EXPECT_EQ(shell->GetCaptionText(),
              CString("短驳对账单【") + Book().Field(kTable, id, "number").c_str() + "】");
    // Saved, the statement's goods come from the service.
    EXPECT_TRUE(Has(QueryParams("/api/queryRZDrayageOrderStatementGoods"), "id=" + id));
    // One goods row for 66203 and two for 66205, the same as before saving, so the reading neither
    // doubled nor lost any.
    EXPECT_EQ(GoodsOrders().size(), 1U + 2U);
}

TEST_F(DrayageOrderStatementTest, AnInsertWhoseReplyIsLostAfterBookingIsNeverSentAgainAndKeepsTheGoods)
{
    OpenShell(nullptr);
    PickOrders({{{"id", "66203"}, {"prepay", "90"}}});
    Info().OnAdd(0, 1912);
    WaitForGoods();
    // The fault cuts the connection after the service has booked, so the window sees a failure
    // although the statement exists. Sending again would book it twice.
    fake.FailPath("/api/insertRZDrayageOrderStatement", FakeFault::CutConnection, 1);
    // Every box the save raises is answered; the last warning is kept.
    std::string warning;
    for (int i = 0; i < 3; ++i)
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    Info().SendMessage(WM_COMMAND, 1901, 0);
    // A lost reply must still end the in-flight state, or the window would wait forever.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !Info().IsSaveInFlight(); }, 20000));
    Settle();
    // Three answers were scripted but fewer boxes may have come; the rest are dropped so that none
    // of them answers a later box.
    platform::test::ClearModalScript();
    EXPECT_EQ(warning, kStatementInsertUnknownText);
    EXPECT_EQ(Book().Inserted(), 1); // the service booked it
    // The save is no longer in flight, so from here on it is this state that has to hold back the
    // next 保存.
    EXPECT_TRUE(Info().IsInsertUnknown());
    Info().SendMessage(WM_COMMAND, 1901, 0);
    // Settle gives a second insert time to reach the fake; counting at once could pass merely
    // because the request had not arrived yet.
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/insertRZDrayageOrderStatement").size(), 1U);
    // Nothing came back to say which goods are the statement's: those shown stay.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZDrayageOrderStatementGoods").empty());
    EXPECT_EQ(GoodsOrders(), (std::vector<std::string>{"66203"}));
    fake.ClearFailures();
}

TEST_F(DrayageOrderStatementTest, AWriteToADoneStatementIsRefusedAndItsLinesStay)
{
    OpenShell("88002");
    // The count is taken from the book before the attempt and serves twice below: for the lines
    // stored and for those shown.
    const size_t before = Book().Lines(kTable, "88002").size();
    Info().OnModify(0, 1938);
    // Every box the save raises is answered; the last warning is kept.
    std::string warning;
    for (int i = 0; i < 3; ++i)
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    Info().SendMessage(WM_COMMAND, 1901, 0);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !Info().IsSaveInFlight(); }, 20000));
    Settle();
    platform::test::ClearModalScript();
    // Only the presence of a warning is required here; its wording is left open.
    EXPECT_FALSE(warning.empty());
    EXPECT_EQ(Book().Lines(kTable, "88002").size(), before);
    EXPECT_EQ(Book().Field(kTable, "88002", "statement_state"), "done");
    EXPECT_EQ(Lines(), before);
}

TEST_F(DrayageOrderStatementTest, AnEventAboutOneOfItsOrdersReadsTheStatementAgainWithEverything)
{
    // In queryType, null and the empty string differ: null expects no request, while an empty
    // string expects one that does not ask for everything.
    struct Case {
        const char* event;
        const char* id;
        const char* queryType; // null: nothing is asked
    };
    // Statement 88001 holds 66201 and 66202, so the event for 066202 matches by value and 66204
    // does not. An event about the statement itself reads it again without the full query, and one
    // about another statement is ignored.
    const Case cases[] = {
        {"rz_drayage_order", "066202", "all"},
        {"rz_drayage_order", "66204", nullptr},
        {"rz_drayage_order_statement", "88001", ""},
        {"rz_drayage_order_statement", "88002", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.id);
        OpenShell("88001");
        WaitForGoods();
        const size_t before = fake.CallsTo("/api/queryRZDrayageOrderStatement").size();
        CAPPParamItem row;
        row.AddChild("id", c.id);
        Info().RefreshEventRow(c.event, &row);
        // Needed above all for the cases that expect silence: no request can be claimed only after
        // one has had time to go out.
        Settle();
        const auto calls = fake.CallsTo("/api/queryRZDrayageOrderStatement");
        if (c.queryType == nullptr) {
            EXPECT_EQ(calls.size(), before);
        } else {
            ASSERT_EQ(calls.size(), before + 1);
            // Checked both ways: the full query must be asked for when an order changed and must
            // not be when the statement itself did.
            EXPECT_EQ(Has(QueryParams("/api/queryRZDrayageOrderStatement"), "rz_query_type=all"),
                      std::string(c.queryType) == "all");
        }
        shell->DestroyWindow();
    }
}

TEST_F(DrayageOrderStatementTest, TheWriteOffOpensOnlyForASavedStatement)
{
    struct Case {
        const char* id; // null: a new statement
        int opened;
    };
    const Case cases[] = {{nullptr, 0}, {"88002", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id != nullptr ? c.id : "new");
        OpenShell(c.id);
        std::string table;
        int opened = 0;
        // For a new statement this action stays unused and the counter at 0; ClearModalScript then
        // removes it before the next case.
        platform::test::PushModalAction([&](HWND box) {
            ++opened;
            if (auto* writeOff = dynamic_cast<CRZFinanceVerificationStatementDlg*>(CWnd::FromHandle(box)))
                table = writeOff->m_tableName.str() + "#" + writeOff->m_record.GetValue("id").str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
        // SendMessage returns only after the modal dialog has been closed, so the counter can be
        // read without pumping.
        Info().SendMessage(WM_COMMAND, 1501, 0);
        platform::test::ClearModalScript();
        EXPECT_EQ(opened, c.opened);
        if (c.opened != 0) {
            EXPECT_EQ(table, std::string(kTable) + "#88002");
        }
        shell->DestroyWindow();
    }
}

TEST_F(DrayageOrderStatementTest, EnterOpensTheDrayageOrderOfTheLine)
{
    OpenShell("88001");
    std::vector<std::string> opened;
    // The creator is replaced by one that records its arguments and returns no dialog, so the test
    // sees what would be opened without building the order window.
    RegisterDialogCreator("CRZTMSDrayageOrderDlg", [&opened](const DialogOpenArgs& args) {
        opened.push_back(args.GetField("id").str() + "@" + std::to_string(args.height));
        return std::unique_ptr<CMyDialog>();
    });
    LineGrid()->SetCurSel(0);
    Info().OnListActivate(29, Info().FindItem(Info().m_itemTable)->id);
    ASSERT_EQ(opened.size(), 1U);
    // Id and requested height in one string: the first line's order, opened 720 high.
    EXPECT_EQ(opened[0], "66201@720");
}

TEST_F(DrayageOrderStatementTest, ThePrintLayoutIsBuiltWithoutAWindowAndTitledByTheCompanyOrTheVehicle)
{
    // This object is never created as a window, so the layout must come from defaults alone,
    // without reading any control; the title then names the company.
    CRZFinanceDrayageOrderStatementInfoSubDlg designer;
    // The caller owns the layout tree, so it is held in a unique_ptr here and for the ticked
    // layout below.
    std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("drayage_order_statement", 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2800, 2100));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流短驳【对账单】"));
    const CControlItem* list = root->FindItemSz("RZ_DRAYAGE_ORDER_STATEMENT_ITEM");
    ASSERT_NE(list, nullptr);
    // The list keeps 100 units from the left, right and bottom edges of the 2800 by 2100 page:
    // 2700 is 2800 - 100 and 2000 is 2100 - 100.
    EXPECT_EQ(list->value_rc, CRect(100, 260, 2700, 2000));
    EXPECT_NE(list->FindItemSz("dispatch_time"), nullptr);
    EXPECT_NE(list->FindItemSz("d_increase_fee"), nullptr);
    EXPECT_EQ(list->GetChild(0)->name_rc.bottom, 26);
    for (const char* name :
         {"statement_start_date", "statement_date", "amount", "carrier_name", "carrier_phone", "number"})
        EXPECT_NE(root->FindItemSz(name), nullptr) << name;
    EXPECT_EQ(root->FindItemSz("amount")->displayname, CString("应付:"));
    EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("carrier_sign"), nullptr);
    EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("bank_account_info"), nullptr);

    OpenShell("88001");
    static_cast<CMyCheckBox*>(Info().FindItem("title_use_custom")->window)->SetCheck(TRUE, TRUE);
    // The tick's messages have to be handled before the layout is built, since the title is fixed
    // when the tree is made and not when it is printed.
    platform::test::ProcessEvents();
    std::unique_ptr<CControlItem> ticked(Info().BuildPrintLayout("drayage_order_statement", 1));
    EXPECT_EQ(ticked->FindItemSz("title")->displayname, CString("浙A3M215短驳【对账单】"));
    // Fills the record the page prints from; amount takes the header's payable, matching the label
    // 应付 checked above.
    Info().SupplyPrintValues();
    EXPECT_EQ(Info().m_record.GetValue("amount"), Info().GetItemValue(Info().m_tableName, "payable"));
    EXPECT_EQ(Info().m_record.GetValue("start_date"), CString("2026-12-01"));
    const int width = 1123;
    const int height = 794;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    // The bitmap selected before is remembered so that it can be put back at the end.
    CBitmap* old = dc.SelectObject(&bitmap);
    // The ink counts below compare with white, so the page has to start out entirely white.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    (void)Info().PrintTemplatePage(&dc, "drayage_order_statement", 0, 0, 0, ticked.get(), 0, 0, 1, nullptr,
                                   nullptr, 1, 1);
    const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
    // Saves the page as a picture only when the variable is set; its value is a path prefix to
    // which the file ending is added.
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
        (void)shot.SavePng((std::string(keep) + "-drayage-order.png").c_str());
    // Title band, heading row and the list all carry ink.
    EXPECT_GT(shot.CountDifferent(CRect(40, 15, width - 40, 70), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(30, 72, width - 40, 98), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(40, 100, width - 40, 185), RGB(255, 255, 255)), 500);
    // Locals are destroyed in reverse order, the bitmap before the dc, and GDI does not delete a
    // bitmap still selected into one; so it is deselected first.
    dc.SelectObject(old);
}

} // namespace
