// The transport orders of a truck-freight report row against the stand-in: what the query
// carries for each shape of row and period, the unpaid-fee path, and the one editor the list
// keeps open, known by its id: closed by the user, replaced, kept when it holds unsaved input,
// and outliving the list.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/tms/drilldown/RZTMSTransportOrderListDlg.h"
#include "src/dates/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// An editor that counts its lives, standing in for the transport-order editor.
int gDrillDownProbesAlive = 0;

// A real window on the empty template, so it can be opened, closed and looked up like an editor.
// The counter rises in the constructor and falls in the destructor, which tells a deleted editor
// from one that is merely closed.
class CDrillDownProbe : public CRZBaseDlg
{
  public:
    CDrillDownProbe() : CRZBaseDlg(kEmptyTemplate, nullptr) { ++gDrillDownProbesAlive; }
    ~CDrillDownProbe() override { --gDrillDownProbesAlive; }
    // Returning TRUE leaves the first focus to the dialog manager, whatever the base class
    // answered.
    BOOL OnInitDialog() override
    {
        CRZBaseDlg::OnInitDialog();
        return TRUE;
    }
};

class TransportOrderDrillDownTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        // The grids are the program's, column bands included.
        itemWindows.Install(&fieldWindows);
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        // The counter is global and outlives the fixture, so it is reset in case an earlier test
        // ended with a probe still alive.
        gDrillDownProbesAlive = 0;
    }
    void TearDown() override
    {
        // The creators registered by the tests capture local variables by reference. An empty one
        // takes their place here, also after a failed ASSERT, so that no later test can call into
        // variables that are gone.
        RegisterDialogCreator("CRZTMSTransportOrderDlg", {});
        TOrderPageTest::TearDown();
    }
    // Returns as soon as the window exists, without waiting for the query or its rows. The caller
    // owns the list and destroys its window.
    std::unique_ptr<CMyDialog> OpenList(const DialogOpenArgs& args)
    {
        std::unique_ptr<CMyDialog> list = CRZTMSTransportOrderListDlg::MakeForOpener(args);
        EXPECT_TRUE(list->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return list;
    }
    // An empty driver or carrier leaves the field out altogether, whereas the dates are set even
    // when empty. The case without a stop date therefore passes an empty rz_stop_date, not a
    // missing one.
    static DialogOpenArgs RowArgs(const char* driver, const char* carrier, const std::string& start,
                                  const std::string& stop)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 700;
        args.SetField("department_id", "7");
        if (*driver != '\0')
            args.SetField("driver_name", driver);
        if (*carrier != '\0')
            args.SetField("carrier_name", carrier);
        args.SetField("rz_start_date", start.c_str());
        args.SetField("rz_stop_date", stop.c_str());
        return args;
    }
    // Waits until the path has any call at all, so it suits a path the test has not used before.
    // For repeated queries the tests compare the call count instead.
    std::string LastQuery(const char* path)
    {
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(path).empty(); }, 5000)) << path;
        const auto calls = fake.CallsTo(path);
        return calls.empty() ? std::string() : calls.back().json;
    }
    // Declared ahead of itemWindows, which keeps a pointer to it, so that it is destroyed after
    // the scope.
    CTestMadeWindows<CItemWindowsContext, &CreatePageControls> fieldWindows;
    ItemWindowsScope itemWindows;
};

// These live as long as the program, so the c_str() pointers taken from them for the case table
// and the row arguments stay valid.
const std::string kDrillDownWang = Utf8Text(u8"王建国");
const std::string kDrillDownFleet = Utf8Text(u8"杭州顺远车队");

} // namespace

// Opens a fresh list for each row of a table. Some parts must be in every query; the case adds
// those that depend on its driver, carrier, period or order id.
TEST_F(TransportOrderDrillDownTest, TheQueryCarriesWhatTheRowAndPeriodHold)
{
    const std::string weekAgo = GetDateAfterDays(-7);
    const std::string today = GetDateAfterDays(0);
    const std::string longAgo = GetDateAfterDays(-3700);
    // For driver, carrier and order an empty string means that the field is not passed. The sent
    // and unsent entries are pieces of JSON text, either a quoted name or a name with its value.
    struct QueryCase {
        const char* what;
        const char* driver;
        const char* carrier;
        std::string start;
        std::string stop;
        const char* order;
        std::vector<std::string> sent;
        std::vector<std::string> unsent;
    };
    // The period is sent whole or not at all: a start 3700 days back removes today's stop date as
    // well, and an empty stop removes a valid start. An order id goes only as a positive number,
    // so "71a" and "0" are left out.
    const QueryCase cases[] = {
        {"driver and carrier",
         kDrillDownWang.c_str(),
         kDrillDownFleet.c_str(),
         weekAgo,
         today,
         "",
         {R"("driver_name":")" + kDrillDownWang + "\"", R"("carrier_name":")" + kDrillDownFleet + "\"",
          R"("rz_start_date":")" + weekAgo + "\"", R"("rz_stop_date":")" + today + "\""},
         {R"("transport_order_id")"}},
        {"no carrier",
         kDrillDownWang.c_str(),
         "",
         weekAgo,
         today,
         "",
         {R"("driver_name")"},
         {R"("carrier_name")"}},
        {"no driver",
         "",
         kDrillDownFleet.c_str(),
         weekAgo,
         today,
         "",
         {R"("carrier_name")"},
         {R"("driver_name")"}},
        {"a start past 3600 days",
         kDrillDownWang.c_str(),
         "",
         longAgo,
         today,
         "",
         {},
         {R"("rz_start_date")", R"("rz_stop_date")"}},
        {"no stop",
         kDrillDownWang.c_str(),
         "",
         weekAgo,
         "",
         "",
         {},
         {R"("rz_start_date")", R"("rz_stop_date")"}},
        {"an order id",
         kDrillDownWang.c_str(),
         "",
         weekAgo,
         today,
         "71001",
         {R"("transport_order_id":"71001")"},
         {}},
        {"an order id that is no number",
         kDrillDownWang.c_str(),
         "",
         weekAgo,
         today,
         "71a",
         {},
         {R"("transport_order_id")"}},
        {"order id zero", kDrillDownWang.c_str(), "", weekAgo, today, "0", {}, {R"("transport_order_id")"}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases have already used this path, so only a call beyond this count belongs to
        // the list opened below.
        const size_t before = fake.CallsTo(CRZTMSTransportOrderListDlg::kQueryPath).size();
        DialogOpenArgs args = RowArgs(c.driver, c.carrier, c.start, c.stop);
        if (*c.order != '\0')
            args.SetField("transport_order_id", c.order);
        auto list = OpenList(args);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo(CRZTMSTransportOrderListDlg::kQueryPath).size() > before; }, 5000));
        const std::string json = fake.CallsTo(CRZTMSTransportOrderListDlg::kQueryPath).back().json;
        // Expected in every case, so strict is sent with a driver alone and with a carrier alone,
        // not just when both are named.
        for (const std::string& part :
             {std::string(R"("strict":"1")"), std::string(R"("rz_query_type":"fee|finance")"),
              std::string(R"("department_id":"7")"), std::string(R"("rows":"40")")})
            EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
        for (const std::string& part : c.sent)
            EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
        // A quoted name is enough to fail, so a condition sent with an empty value counts as sent.
        for (const std::string& part : c.unsent)
            EXPECT_EQ(json.find(part), std::string::npos) << part << " in " << json;
        list->DestroyWindow();
    }
}

// Waits for the driver's two orders, then checks the order of the payment columns and one row,
// both as stored in its record and as displayed in the grid.
TEST_F(TransportOrderDrillDownTest, TheRowsShowEachPaymentKindWithItsWrittenOffPart)
{
    auto list = OpenList(
        RowArgs(kDrillDownWang.c_str(), kDrillDownFleet.c_str(), GetDateAfterDays(-14), GetDateAfterDays(0)));
    CMyListCtrl* grid = list->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
    std::vector<std::string> columns;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index))
            columns.push_back(column->Name().str());
    const std::vector<std::string> paired = {"prepay",       "v_prepay",       "receipt_pay", "v_receipt_pay",
                                             "collect",      "v_collect",      "monthly",     "v_monthly",
                                             "collect_card", "v_collect_card", "oil_card",    "v_oil_card"};
    // Each kind is followed by its written-off part.
    const auto at = std::find(columns.begin(), columns.end(), "prepay");
    ASSERT_NE(at, columns.end());
    // The twelve names are compared as one unbroken run starting at prepay. A column slipped in
    // between, or a pair in the wrong order, fails even if all the names are present.
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(paired.size())), paired);
    // Position 1 is the second row. The record and the cell text are looked up by row id, so the
    // position is converted first.
    const int rowId = grid->GetRowId(1);
    EXPECT_EQ(grid->GetItemData(rowId)->GetValue("number"), "YS202612170005");
    EXPECT_EQ(grid->GetItemData(rowId)->GetValue("v_monthly"), "0.00");
    // This reads the text of the cell, while the two checks above read the record behind the row.
    EXPECT_EQ(grid->GetItemTextByName(rowId, "monthly"), "2600");
    list->DestroyWindow();
}

// Same row and period as in the payment-column test, where the ordinary mode finds two orders; the
// unpaid mode must find one.
TEST_F(TransportOrderDrillDownTest, TheUnpaidModeAsksTheUnpaidFeePath)
{
    DialogOpenArgs args =
        RowArgs(kDrillDownWang.c_str(), kDrillDownFleet.c_str(), GetDateAfterDays(-14), GetDateAfterDays(0));
    args.mode = CRZTMSTransportOrderListDlg::kUnpaidFeesOnly;
    const size_t before = fake.CallsTo(CRZTMSTransportOrderListDlg::kQueryPath).size();
    auto list = OpenList(args);
    const std::string json = LastQuery(CRZTMSTransportOrderListDlg::kUnpaidQueryPath);
    EXPECT_NE(json.find(R"("strict":"1")"), std::string::npos) << json;
    CMyListCtrl* grid = list->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 1; }, 5000));
    // The unpaid path takes the place of the ordinary one; it is not asked in addition to it.
    EXPECT_EQ(fake.CallsTo(CRZTMSTransportOrderListDlg::kQueryPath).size(), before);
    list->DestroyWindow();
}

// Follows one editor slot through its states in order: opened, closed by the user, opened for
// another order, replaced, kept or dropped with unsaved input, and finally left behind by the
// list. Later steps rely on the editor that the earlier ones left open.
TEST_F(TransportOrderDrillDownTest, OneEditorIsKeptByItsIdReplacedAskedForAndOutlivesTheList)
{
    std::vector<CString> openedIds;
    RegisterDialogCreator("CRZTMSTransportOrderDlg",
                          [&](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto probe = std::make_unique<CDrillDownProbe>();
                              ApplyDialogOpenArgs(*probe, args);
                              // The list passes no owner. Windows destroys owned windows together
                              // with their owner, so an editor owned by the list could not stay
                              // open after it.
                              EXPECT_EQ(args.owner, nullptr);
                              return probe;
                          });
    auto list = OpenList(
        RowArgs(kDrillDownWang.c_str(), kDrillDownFleet.c_str(), GetDateAfterDays(-14), GetDateAfterDays(0)));
    CMyListCtrl* grid = list->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
    // MakeForOpener returns the base type, but the activation handler and the editor slot belong
    // to the list class. The pointer does not own the list and ends with it.
    auto* drill = static_cast<CRZTMSTransportOrderListDlg*>(list.get());
    // Selects the row and calls the activation handler directly, with events processed after both
    // steps so that posted work is finished before anything is checked.
    const auto enterOn = [&](int position) {
        grid->SetCurSel(position);
        platform::test::ProcessEvents();
        drill->OnListActivate(29, 0);
        platform::test::ProcessEvents();
    };
    // Asked anew each time and not stored, because closing or replacing the editor deletes the
    // object an older pointer would refer to.
    const auto current = [&] { return drill->m_editor.Current(); };

    enterOn(0);
    ASSERT_NE(current(), nullptr);
    // Position 0 holds order 71001 and position 1 holds order 71005; the id in the editor's record
    // tells which row it was opened for.
    EXPECT_EQ(current()->m_record.GetValue("id"), "71001");
    EXPECT_EQ(gDrillDownProbesAlive, 1);
    // The user closes it: it is gone, and the list never touches it again.
    current()->SendMessage(WM_CLOSE);
    // Events are processed before the counter is read, so a deletion left to the message queue has
    // happened by then.
    platform::test::ProcessEvents();
    EXPECT_EQ(gDrillDownProbesAlive, 0);
    EXPECT_EQ(current(), nullptr);
    enterOn(1);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->m_record.GetValue("id"), "71005");
    // Another order replaces it.
    const UINT replaced = current()->GetDialogId();
    enterOn(0);
    EXPECT_EQ(gDrillDownProbesAlive, 1);
    {
        // The lock is held for this lookup alone; the block ends before the next activation opens
        // or closes a dialog.
        CLockGuard guard(theDialogMapLock);
        EXPECT_EQ(FindDialog(replaced), nullptr);
    }
    EXPECT_EQ(current()->m_record.GetValue("id"), "71001");
    // Unsaved input: kept when the user says so, dropped when not.
    current()->m_pendingChanges = 1;
    // The answer is queued first because the question is modal and appears inside the activation.
    // IDCANCEL keeps order 71001 with its input; IDOK gives it up and lets 71005 take its place.
    platform::test::PushModalAnswer(IDCANCEL);
    enterOn(1);
    // One probe is alive whichever answer was given, so it is the record id that shows whether the
    // editor was kept or replaced.
    EXPECT_EQ(gDrillDownProbesAlive, 1);
    EXPECT_EQ(current()->m_record.GetValue("id"), "71001");
    platform::test::PushModalAnswer(IDOK);
    enterOn(1);
    EXPECT_EQ(gDrillDownProbesAlive, 1);
    EXPECT_EQ(current()->m_record.GetValue("id"), "71005");
    // The list goes; its last editor stays, and deletes itself once closed.
    CMyDialog* last = current();
    list->DestroyWindow();
    // From here on list, drill, grid and the two lambdas must not be used; only last still refers
    // to a living window.
    list.reset();
    platform::test::ProcessEvents();
    EXPECT_EQ(gDrillDownProbesAlive, 1);
    EXPECT_TRUE(last->GetSafeHwnd() != nullptr);
    last->SendMessage(WM_CLOSE);
    // Closing deletes the editor itself, as no list is left to do it, so last is not touched again
    // and only the counter is read.
    platform::test::ProcessEvents();
    EXPECT_EQ(gDrillDownProbesAlive, 0);
}

// Feeds unusable ids to a row that would otherwise open, then activates the list with nothing
// selected. The creator counts its calls, so even a briefly opened editor would be noticed.
TEST_F(TransportOrderDrillDownTest, ARowWithoutAPositiveIdOpensNothing)
{
    int made = 0;
    RegisterDialogCreator("CRZTMSTransportOrderDlg",
                          [&](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                              ++made;
                              return std::make_unique<CDrillDownProbe>();
                          });
    auto list = OpenList(
        RowArgs(kDrillDownWang.c_str(), kDrillDownFleet.c_str(), GetDateAfterDays(-14), GetDateAfterDays(0)));
    CMyListCtrl* grid = list->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
    auto* drill = static_cast<CRZTMSTransportOrderListDlg*>(list.get());
    for (const char* id : {"", "0", "-4", "71a"}) {
        // Overwrites the id in the record behind the first row, so the activation meets the bad
        // value on a row that is otherwise complete.
        grid->GetItemData(grid->GetRowId(0))->SetValue("id", id);
        grid->SetCurSel(0);
        drill->OnListActivate(29, 0);
        // The count is not reset between the ids, so the first id to open an editor is the first
        // one reported.
        EXPECT_EQ(made, 0) << id;
    }
    // No current row: nothing either.
    grid->SetCurSel(-1);
    drill->OnListActivate(29, 0);
    EXPECT_EQ(made, 0);
    list->DestroyWindow();
}
