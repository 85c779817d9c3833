// The fleet's record editors against the fake service: the tyre operations per mode (path,
// title, default state, what is open for input), a stock-in booked once, the stock-in amount
// table, and violations entered with the user's department.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"
#include "tests/Tavo/fleet/records/FleetBoxes.h"
#include "tests/support/TempDir.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/certify/DriverCertifyFiles.h"
#include "Tavo/fleet/certify/DriverCertifyMgSubDlg.h"
#include "Tavo/fleet/gate/RZGuradMgSubDlg.h"
#include "Tavo/fleet/masterdata/FleetMasterDlg.h"
#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"
#include "Tavo/fleet/masterdata/FleetMasterMgSubDlg.h"
#include "platform/system/Shell.h"

#include "Tavo/fleet/tyres/FleetTyreDlg.h"
#include "Tavo/fleet/tyres/FleetTyreInfoDlg.h"
#include "Tavo/fleet/violations/FleetViolationDlg.h"
#include "Tavo/framework/items/ItemWindows.h"

#include "src/json/Json.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Exercises the tyre, violation, gate, parts and driver certification windows against the fake
// service, together with the plain functions for amounts, picture files and addresses. A window
// test sets mode, rights and record id before Create, pumps messages until the list or record has
// arrived, issues a command and then reads the latest posted JSON. The fixtures own their windows
// and destroy them before the base fixture is torn down. Table definitions, the manual clock, the
// shell launcher and the scripted box answers are shared beyond one test, so fixtures load, reset
// or restore them.
TEST(TyreStockInAmountTest, WholeQuantityTimesPriceAtTheFeeDecimals)
{
    struct Case {
        const char* quantity;
        const char* price;
        int decimals;
        INT64 amount;
    };
    // Amounts are whole numbers scaled by the decimals: 4 x 12.5 at 2 is 5000, meaning 50.00. The
    // price is rounded before multiplying: 1.005 becomes 1.01 and times 3 gives 303, while
    // rounding the product 3.015 would give 302. A quantity is cut to its whole part, so 2.9
    // counts as 2; text without a number counts as 0 and leading blanks are skipped.
    const Case cases[] = {
        {"4", "12.5", 2, 5000}, {"3", "1.005", 2, 303}, {"3", "1.005", 0, 3}, {"3", "1.005", 3, 3030},
        {"2.9", "1", 2, 200},   {"abc", "5", 2, 0},     {"", "5", 2, 0},      {"  7", "2", 1, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.price);
        // Starts at -1 so that the cases expecting 0 prove that the function wrote the result.
        INT64 amount = -1;
        ASSERT_TRUE(TyreStockInAmount(c.quantity, c.price, c.decimals, amount));
        EXPECT_EQ(amount, c.amount);
    }
    // A count past 64 bits saturates, and the product is refused rather than wrapped.
    EXPECT_EQ(TyreQuantityCount("99999999999999999999999"), std::numeric_limits<INT64>::max());
    // Starts at 5 to show that a refused product leaves the caller's value alone.
    INT64 amount = 5;
    EXPECT_FALSE(TyreStockInAmount("99999999999999999999999", "2", 2, amount));
    EXPECT_EQ(amount, 5);
}

// Holds one pointer for each editor kind. A test creates just the one it needs, so the others stay
// null and the clean-up has to accept that.
class FleetRecordsTest : public FleetDispatchTest
{
  protected:
    // Leftover box answers are dropped first, so that none reaches a box of a later test. The
    // windows go before the objects that own them, and both before the base fixture is torn down.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        // The three pointers have different types, so each is cast to the common base to fit in
        // one list. The handle check skips a window the test has already destroyed.
        for (CMyDialog* dialog : {static_cast<CMyDialog*>(tyre.get()), static_cast<CMyDialog*>(info.get()),
                                  static_cast<CMyDialog*>(violation.get())})
            if (dialog != nullptr && dialog->GetSafeHwnd())
                dialog->DestroyWindow();
        tyre.reset();
        info.reset();
        violation.reset();
        FleetDispatchTest::TearDown();
    }
    // Tells whether the user could type into the item. An unknown name or an item without a window
    // counts as closed too, so a false result does not prove that the item exists.
    static bool Open(CMyDialog& dialog, const char* table, const char* item)
    {
        const CControlItem* found = dialog.FindItemIn(table, item);
        // Enabled items carry the state bit; read-only ones the flag.
        return found != nullptr && found->window != nullptr && (found->state & 0x4) != 0 &&
               (found->fmt & 0x200) == 0;
    }
    // Asks the window itself whether it is enabled; a button that was never created counts as off.
    static bool ButtonOn(CMyDialog& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Parses the latest call on the path. Without a call the result is an empty tree, not null, so
    // a test must wait for the call before it follows FindChild("items"). The caller owns the
    // tree, and children taken from it are valid only while the returned pointer is kept.
    std::unique_ptr<CAPPParamItem> LastPosted(const char* path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }

    std::unique_ptr<CFleetTyreDlg> tyre;
    std::unique_ptr<CFleetTyreInfoDlg> info;
    std::unique_ptr<CFleetViolationDlg> violation;
};

TEST_F(FleetRecordsTest, EachTyreOperationOpensWithItsPathTitleStateAndInputs)
{
    // One row for each operation and origin of the tyre. The open and closed lists name items that
    // must or must not take input, and saveAtOnce tells whether the save button is on before
    // anything was changed.
    struct Case {
        int mode;
        bool fromStock;
        const char* path;
        const char* title;
        const char* state;
        std::vector<const char*> open;
        std::vector<const char*> closed;
        bool saveAtOnce;
    };
    // Mode 1478 is listed twice because the origin matters: for a tyre from stock its number can
    // be typed, for one from the usage list it is fixed. In the last four modes remark is open,
    // mileage is closed and saving is possible at once.
    const Case cases[] = {
        {1478,
         true,
         "/api/v1/Tyre/put",
         "装车",
         "tyre_on",
         {"tyre_number", "vehicle_number", "amount", "remark"},
         {"supplier", "number", "tyre_state"},
         false},
        {1478,
         false,
         "/api/v1/Tyre/put",
         "装车",
         "tyre_on",
         {"vehicle_number", "remark"},
         {"tyre_number"},
         false},
        {1484,
         true,
         "/api/v1/Tyre/sale",
         "外销",
         "tyre_sale",
         {"tyre_number", "buyer", "amount"},
         {"tyre_state"},
         false},
        {1947,
         false,
         "/api/v1/Tyre/remove",
         "拆下",
         "tyre_in",
         {"mileage", "remark"},
         {"tread", "vehicle_number"},
         false},
        {1480, false, "/api/v1/Tyre/return", "更换", "tyre_change", {"remark"}, {"mileage", "tread"}, true},
        {1485, false, "/api/v1/Tyre/unreturn", "取消更换", "tyre_in", {"remark"}, {"mileage"}, true},
        {1481, false, "/api/v1/Tyre/scrap", "报废", "tyre_scrap", {"remark"}, {"mileage"}, true},
        {1486, false, "/api/v1/Tyre/unscrap", "取消报废", "tyre_in", {"remark"}, {"mileage"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        tyre = std::make_unique<CFleetTyreDlg>(nullptr);
        // Mode and origin are set before Create, since title, paths and items are all checked on
        // the window that Create builds.
        tyre->m_mode = c.mode;
        tyre->m_fromUsageList = c.fromStock ? 0 : 1;
        if (c.fromStock) {
            // From stock there is no usage record to load: the form is new and the record is
            // seeded by hand with the tyre's stock data.
            tyre->m_editNew = 1;
            tyre->m_record.SetValue("tyre_info_id", "6201");
            tyre->m_record.SetValue("number", "LT-29580");
        } else {
            // From the usage list the form modifies a stored record, which is loaded by its id.
            tyre->m_editModify = 1;
            tyre->SetRecordId("6303");
        }
        tyre->SetDialogSize(360, 500);
        ASSERT_TRUE(tyre->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        // Loading has to be over before the items are checked, as the usage cases depend on the
        // stored record.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(tyre->m_captionText, c.title);
        // Insert and update lead to the same path, so the operation is posted to one address
        // whichever way the form saves.
        EXPECT_EQ(tyre->m_apiPaths[kPathInsert], c.path);
        EXPECT_EQ(tyre->m_apiPaths[kPathUpdate], c.path);
        // State and number are compared only on the stock path, where the number was seeded above.
        // The form has no id item there, so it has nowhere to take an id from.
        if (c.fromStock) {
            EXPECT_EQ(tyre->FindItemIn(CFleetTyreDlg::kTable, "tyre_state")->GetValue(), c.state);
            EXPECT_EQ(tyre->FindItemIn(CFleetTyreDlg::kTable, "number")->GetValue(), "LT-29580");
            EXPECT_EQ(tyre->FindItemIn(CFleetTyreDlg::kTable, "id"), nullptr);
        }
        for (const char* name : c.open)
            EXPECT_TRUE(Open(*tyre, CFleetTyreDlg::kTable, name)) << name;
        for (const char* name : c.closed)
            EXPECT_FALSE(Open(*tyre, CFleetTyreDlg::kTable, name)) << name;
        EXPECT_EQ(ButtonOn(*tyre, 1901), c.saveAtOnce);
        // The next case reuses the same pointer, so window and object are removed here instead of
        // in TearDown.
        tyre->DestroyWindow();
        tyre.reset();
    }
}

// Saves first without the required tyre number and then with it, on the same form, which shows
// that a refused save does not block the next one.
TEST_F(FleetRecordsTest, ATyreFromStockGoesOutWithoutIdAndNeedsItsNumber)
{
    tyre = std::make_unique<CFleetTyreDlg>(nullptr);
    tyre->m_mode = 1478;
    tyre->m_fromUsageList = 0;
    tyre->m_editNew = 1;
    tyre->m_record.SetValue("tyre_info_id", "6201");
    tyre->SetDialogSize(360, 500);
    ASSERT_TRUE(tyre->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    // The answer is scripted before SaveForm because the box is modal and runs inside that call.
    // The shared string is filled by the time SaveForm returns.
    const auto warned = AnswerFleetBox(IDOK);
    tyre->SaveForm(0, 1901);
    EXPECT_EQ(*warned, "【轮胎编码:】的内容不能为空，请输入正确内容后再保存!");
    EXPECT_TRUE(fake.CallsTo("/api/v1/Tyre/put").empty());
    tyre->FindItemIn(CFleetTyreDlg::kTable, "tyre_number")->SetValue("TY26122701");
    tyre->FindItemIn(CFleetTyreDlg::kTable, "vehicle_number")->SetValue("ZJA3K821");
    tyre->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/Tyre/put").empty(); }, 10000));
    // Kept in a variable because item below points into this tree.
    const auto posted = LastPosted("/api/v1/Tyre/put");
    const CAPPParamItem* item = posted->FindChild("items")->children.front().get();
    // The child itself must be absent; an id sent with an empty value would fail here.
    EXPECT_EQ(item->FindChild("id"), nullptr);
    EXPECT_EQ(item->GetChildValue("tyre_info_id"), "6201");
    // The test sets neither the state nor the department, so these values show that the editor
    // added them on its own.
    EXPECT_EQ(item->GetChildValue("tyre_state"), "tyre_on");
    EXPECT_EQ(item->GetChildValue("department_id"), "12");
}

TEST_F(FleetRecordsTest, AStockInIsBookedOnceAndStaysLocked)
{
    // Stock-in mode, new flag and record id go together: the form books a new stock-in, but for
    // the stored tyre type 6101, which it has to load first.
    info = std::make_unique<CFleetTyreInfoDlg>(nullptr);
    info->m_stockInMode = 1;
    info->m_editNew = 1;
    info->SetRecordId("6101");
    info->SetDialogSize(340, 540);
    ASSERT_TRUE(info->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    EXPECT_EQ(info->m_captionText, "轮胎入库");
    // A filled number means the record has arrived. Typing earlier would risk the reply landing on
    // top of the typed values.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !info->FindItemIn("TYRE_IN_LIST", "number")->GetValue().IsEmpty(); }, 10000));
    CControlItem* quantity = info->FindItemIn("TYRE_IN_LIST", "quantity");
    CControlItem* price = info->FindItemIn("TYRE_IN_LIST", "price");
    price->SetValue("12.5");
    quantity->SetValue("4");
    // The change is reported by hand with the quantity's item id, after both factors are set: 4 x
    // 12.5 is shown as 50, without trailing zeros.
    info->OnItemModified(0, quantity->id);
    EXPECT_EQ(info->FindItemIn("TYRE_IN_LIST", "amount")->GetValue(), "50");
    info->UpdateButtons();
    // The button must be on before the booking, or finding it off at the end would say nothing
    // about the lock.
    ASSERT_TRUE(ButtonOn(*info, 1901));
    info->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/Tyre/in").empty(); }, 10000));
    // The recorded call alone is not enough: the lock rests on this flag, so the attempts below
    // wait until it is set.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return info->m_stockInBooked; }, 10000));
    const auto posted = LastPosted("/api/v1/Tyre/in");
    const CAPPParamItem* item = posted->FindChild("items")->children.front().get();
    EXPECT_EQ(item->GetChildValue("id"), "6101");
    EXPECT_EQ(item->GetChildValue("quantity"), "4");
    // 修改 and F4 do nothing now; nothing can post the stock-in again.
    (void)info->OnCommandId(0, 1938);
    info->OnModify(0, 1938);
    // Even a field marked as modified must not bring the save button back after the booking.
    quantity->SetModified(TRUE);
    info->UpdateButtons();
    EXPECT_FALSE(ButtonOn(*info, 1901));
    EXPECT_FALSE(Open(*info, "TYRE_IN_LIST", "amount"));
    EXPECT_EQ(fake.CallsTo("/api/v1/Tyre/in").size(), 1u);
}

TEST_F(FleetRecordsTest, ANewViolationBelongsToTheUsersDepartment)
{
    violation = std::make_unique<CFleetViolationDlg>(nullptr);
    violation->m_editNew = 1;
    violation->SetDialogSize(680, 500);
    ASSERT_TRUE(violation->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    // The time is already filled in on a new form, before any input.
    EXPECT_FALSE(violation->FindItemIn(CFleetViolationDlg::kTable, "violation_time")->GetValue().IsEmpty());
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryEmployee").empty(); }, 10000));
    // The list of people to choose from is limited to drivers by the query itself, not afterwards
    // in the form.
    EXPECT_EQ(LastPosted("/api/queryEmployee")->GetChildValue("job"), "driver");
    violation->FindItemIn(CFleetViolationDlg::kTable, "notice_number")->SetValue("3301061234567899");
    violation->SaveForm(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertViolation").empty(); }, 10000));
    const auto posted = LastPosted("/api/insertViolation");
    const CAPPParamItem* item = posted->FindChild("items")->children.front().get();
    // The department was never entered in this test; the editor has to supply it.
    EXPECT_EQ(item->GetChildValue("department_id"), "12");
    EXPECT_EQ(item->GetChildValue("notice_number"), "3301061234567899");
    // Unlike the tyre from stock above, this holds for an id sent empty as well as for one left
    // out.
    EXPECT_TRUE(item->GetChildValue("id").empty());
}

TEST_F(FleetRecordsTest, AStoredViolationOpensLockedWithModifySaveAndExitAndModifyAsksForTheDrivers)
{
    violation = std::make_unique<CFleetViolationDlg>(nullptr);
    violation->SetRecordId("81003");
    violation->SetDialogSize(680, 500);
    ASSERT_TRUE(violation->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    // Waits for the stored notice number itself, so the checks below see the loaded record and not
    // the empty form.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return violation->FindItemIn(CFleetViolationDlg::kTable, "notice_number")->GetValue() ==
                   "3301061234567803";
        },
        10000));
    EXPECT_FALSE(Open(*violation, CFleetViolationDlg::kTable, "notice_number"));
    for (const int id : {1938, 1901, 1936})
        EXPECT_NE(violation->FindItemById(id), nullptr) << id;
    // 修改 opens the form and asks for the drivers again, so that another may be picked.
    EXPECT_TRUE(fake.CallsTo("/api/queryEmployee").empty());
    (void)violation->OnCommandId(0, 1938);
    // The form opens within the command, so this is checked without pumping; the drivers' request
    // needs the message loop.
    EXPECT_TRUE(Open(*violation, CFleetViolationDlg::kTable, "notice_number"));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryEmployee").empty(); }, 10000));
    EXPECT_EQ(LastPosted("/api/queryEmployee")->GetChildValue("job"), "driver");
}

} // namespace

namespace gate_page_test
{

// Opens the gate page on the manual clock, so that its periodic refresh runs only when a test
// advances the time.
class GatePageTest : public TmsListPageTest
{
  protected:
    // The definitions are shared by the whole test program and are loaded again only when the
    // table this page needs is not there.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_wms_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // Switched before a page exists, so that the page's timer is started on the manual clock
        // and not on real time.
        platform::test::UseManualClock(true);
        TmsListPageTest::SetUp();
        tms.Grant("guard_wms_out_pass");
    }
    // The page goes while the manual clock is still on, and the real clock comes back last for the
    // tests that follow.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
        TmsListPageTest::TearDown();
        platform::test::UseManualClock(false);
    }
    // Returns the row id, not the position in the list: SetCurSel needs it passed through
    // GetRowIndex, while GetItemData takes it as it is. An unknown note number gives 0.
    int RowOf(const char* note) const
    {
        CMyListCtrl* grid = page->GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("note_number") == note)
                return grid->GetRowId(pos);
        return 0;
    }
    bool PassOn() const
    {
        const CControlItem* button = page->FindItemById(1399);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    std::unique_ptr<CRZGuradMgSubDlg> page;
};

TEST_F(GatePageTest, ReleasesOnlyWaitingVehiclesAfterTheQuestionAndRefreshesQuietly)
{
    page = std::make_unique<CRZGuradMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1400, 700);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 4; }, 10000));
    CAPPParamItem asked;
    const std::string json = fake.CallsTo("/api/queryWMSOrderOutPass").back().json;
    (void)ParseJsonText(&asked, json.c_str(), static_cast<int>(json.size()));
    EXPECT_EQ(asked.GetChildValue("order_type"), "out");

    // By state: only PS may go.
    struct Case {
        const char* note;
        bool on;
    };
    // The row that may be released comes last on purpose: it stays current after the loop, and the
    // commands below act on it.
    for (const Case& c :
         {Case{"CK2612270002", false}, Case{"CK2612270003", false}, Case{"CK2612270001", true}}) {
        grid->SetCurSel(grid->GetRowIndex(RowOf(c.note)));
        page->UpdateButtons();
        EXPECT_EQ(PassOn(), c.on) << c.note;
    }
    // No: nothing sent. Yes: the row's id, with the plate only inside the question's brackets.
    const auto question = AnswerFleetBox(2);
    (void)page->OnCommandId(0, 1399);
    // The question runs inside the command, so after a No this can be checked at once.
    EXPECT_TRUE(fake.CallsTo("/api/passWMSOrderOut").empty());
    EXPECT_EQ(*question, "您确认要放行【浙A3K821】吗？");
    (void)AnswerFleetBox(1);
    (void)page->OnCommandId(0, 1399);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/passWMSOrderOut").empty(); }, 10000));
    CAPPParamItem sent;
    const std::string passed = fake.CallsTo("/api/passWMSOrderOut").back().json;
    (void)ParseJsonText(&sent, passed.c_str(), static_cast<int>(passed.size()));
    // 83001 is the id of the row with note CK2612270001, which the loop left current.
    EXPECT_EQ(sent.FindChild("items")->children.front()->GetChildValue("id"), "83001");

    // Thirty seconds on the manual clock: one more query, from the first page.
    EXPECT_TRUE(WaitUntilDone());
    // Opening the page and the release may both have caused queries, so the refresh is counted
    // from here.
    const std::size_t before = fake.CallsTo("/api/queryWMSOrderOutPass").size();
    // One second short of the period nothing may be asked; the further 1000 ms complete the 30000
    // and bring exactly one query.
    platform::test::AdvanceClock(29000);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryWMSOrderOutPass").size(), before);
    platform::test::AdvanceClock(1000);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSOrderOutPass").size() == before + 1; }, 10000));
    CAPPParamItem again;
    const std::string refreshed = fake.CallsTo("/api/queryWMSOrderOutPass").back().json;
    (void)ParseJsonText(&again, refreshed.c_str(), static_cast<int>(refreshed.size()));
    EXPECT_EQ(again.GetChildValue("offset"), "0");
    // Destroyed, the page's timer dies with it.
    page->DestroyWindow();
    // Two full periods pass without a page, and the count has to stay where the single refresh
    // left it.
    platform::test::AdvanceClock(60000);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryWMSOrderOutPass").size(), before + 1);
}

// Without the right 放行 is neither shown nor done from a key or a post: no question, nothing sent.
TEST_F(GatePageTest, WithoutTheRightAPostedPassAsksNothingAndSendsNothing)
{
    // Takes away the right that SetUp granted. This has to come before the page is created, since
    // the page is expected to be built without the button.
    tms.rights.children.clear();
    page = std::make_unique<CRZGuradMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1400, 700);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 4; }, 10000));
    // The item is missing altogether, not merely disabled.
    EXPECT_EQ(page->FindItemById(1399), nullptr);
    // The vehicle that may go.
    grid->SetCurSel(grid->GetRowIndex(RowOf("CK2612270001")));
    // Emptied right before the post, so that any box found afterwards comes from this command.
    platform::test::ClearMessageBoxLog();
    // Posted straight to the page, as a key would do, so the missing button cannot be what stops
    // the command.
    page->PostMessage(WM_COMMAND, 1399, 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(platform::test::MessageBoxLog().empty());
    EXPECT_TRUE(fake.CallsTo("/api/passWMSOrderOut").empty());
}

} // namespace gate_page_test

namespace certify_files_test
{

// Binary mode keeps the bytes as given; in text mode some platforms would change the line ends
// inside the PNG signature. A failed ASSERT leaves only this helper, and the calling test goes on.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    (void)std::fwrite(bytes.data(), 1, bytes.size(), file);
    (void)std::fclose(file);
}

TEST(DriverCertifyFilesTest, APictureIsJudgedByItsBytesAndItsSize)
{
    TempDir folder;
    struct Case {
        const char* name;
        std::string bytes;
        DriverPictureCheck check;
        const char* subtype;
    };
    // An empty file is read but is no picture. The large one has three signature bytes plus the
    // full limit, so it is three bytes over; it is refused for its size while its type is still
    // reported.
    const Case cases[] = {
        {"front.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + "JFIF", DriverPictureCheck::Ok, "jpg"},
        {"back.png", std::string("\x89PNG\r\n\x1A\n", 8) + "IHDR", DriverPictureCheck::Ok, "png"},
        {"licence.pdf", "%PDF-1.7\n", DriverPictureCheck::Ok, "pdf"},
        // A renamed text file and a PNG named .jpg: the bytes decide.
        {"renamed.jpg", "not a picture at all", DriverPictureCheck::NotAPicture, ""},
        {"png-named.jpg", std::string("\x89PNG\r\n\x1A\n", 8), DriverPictureCheck::Ok, "png"},
        {"empty.jpg", "", DriverPictureCheck::NotAPicture, ""},
        {"large.jpg", std::string("\xFF\xD8\xFF", 3) + std::string(kDriverPictureMaxBytes, 'x'),
         DriverPictureCheck::TooLarge, "jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder.File(c.name), c.bytes);
        const DriverPictureFile file = CheckDriverPicture(folder.File(c.name));
        EXPECT_EQ(file.check, c.check);
        EXPECT_EQ(file.subtype, c.subtype);
    }
    // A file that cannot be opened has its own result, different from one that opens but holds no
    // picture.
    EXPECT_EQ(CheckDriverPicture(folder.File("missing.jpg")).check, DriverPictureCheck::Unreadable);
    EXPECT_FALSE(DriverPictureMessage(DriverPictureCheck::NotAPicture).IsEmpty());
    // An empty message means that there is nothing to report.
    EXPECT_TRUE(DriverPictureMessage(DriverPictureCheck::Ok).IsEmpty());
}

TEST(DriverCertifyFilesTest, ThePicturePageIsOnlyAPlainWebAddress)
{
    struct Case {
        const char* host;
        const char* id;
        const char* url;
    };
    // A slash at the end of the host is not doubled. An empty address means refused: a scheme
    // other than http or https, a user part, a blank, no host, an id with anything after its
    // digits, or the id 0.
    const Case cases[] = {
        {"http://web.example.cn", "84001",
         "http://web.example.cn/queryPicture.html?order_id=84001&flow=drv_certify&offset=0&rows=80"},
        {"https://web.example.cn/", "7",
         "https://web.example.cn/queryPicture.html?order_id=7&flow=drv_certify&offset=0&rows=80"},
        {"file:///etc/passwd", "84001", ""},
        {"http://user@web.example.cn", "84001", ""},
        {"http://web.example.cn/a b", "84001", ""},
        {"", "84001", ""},
        {"http://web.example.cn", "84001&rows=9999", ""},
        {"http://web.example.cn", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.id);
        EXPECT_EQ(BuildDriverCertifyPictureUrl(c.host, c.id), c.url);
    }
}

} // namespace certify_files_test

namespace master_families_test
{

// Opens the parts page with all its rights, so a button that is off is off because of the rows and
// not for want of a right.
class PartsPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_vehicle_parts") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // Granted before a test creates its page, so the buttons are there from the start.
        for (const char* right : {"vehicle_parts_insert", "vehicle_parts_disable", "vehicle_parts_enable",
                                  "vehicle_parts_invalid", "vehicle_parts_delete"})
            tms.Grant(right);
    }
    bool On(int id) const
    {
        const CControlItem* button = page->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Gives the row id for the part number, or 0 when no row has it.
    int RowOf(const char* number) const
    {
        CMyListCtrl* grid = page->GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                return grid->GetRowId(pos);
        return 0;
    }
    // The page may be null, because the editor test never opens one.
    void TearDown() override
    {
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
        TmsListPageTest::TearDown();
    }
    std::unique_ptr<CFleetMasterMgSubDlg> page;
};

TEST_F(PartsPageTest, DisableAndEnableFollowTheCurrentRowWhateverIsTicked)
{
    // One page class serves several kinds of master data; the family found by this name supplies
    // the settings, such as the paths checked below.
    const FleetMasterFamily* parts = FindFleetMasterFamily("CRZFleetVehiclePartsMgSubDlg");
    ASSERT_NE(parts, nullptr);
    page = std::make_unique<CFleetMasterMgSubDlg>(*parts, &host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 3; }, 10000));
    EXPECT_EQ(page->m_apiPaths[kPathDisable], "/api/v1/VehicleParts/disable");
    EXPECT_EQ(page->m_apiPaths[kPathEnableUsed], "/api/v1/VehicleParts/enable");
    // A disabled part ticked, an enabled one current: only 停用 is offered.
    grid->GetItemData(RowOf("LT-1200"))->SetValue("is_disabled", "1");
    // SetCheck takes the row id, SetCurSel the position. The tick stays on this row through all
    // the checks that follow, so only the current row changes between them.
    grid->SetCheck(RowOf("LT-1200"), 0, 1);
    grid->SetCurSel(grid->GetRowIndex(RowOf("LX-1012")));
    page->UpdateButtons();
    EXPECT_TRUE(On(1670));
    EXPECT_FALSE(On(1671));
    // Now the ticked row is current as well, and its disabled flag turns the two buttons round.
    grid->SetCurSel(grid->GetRowIndex(RowOf("LT-1200")));
    page->UpdateButtons();
    EXPECT_FALSE(On(1670));
    EXPECT_TRUE(On(1671));
    // Without a current row neither.
    grid->SetCurSel(-1);
    page->UpdateButtons();
    EXPECT_FALSE(On(1670));
    EXPECT_FALSE(On(1671));
}

TEST_F(PartsPageTest, TheModelEditorLooksBrandsUpOnlyWhileEditing)
{
    const FleetMasterFamily* models = FindFleetMasterFamily("CRZFleetVehicleModelDlg");
    ASSERT_NE(models, nullptr);
    auto editor = std::make_unique<CFleetMasterDlg>(*models, &host);
    editor->SetRecordId("3201");
    editor->SetDialogSize(320, 400);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/VehicleModel/query").empty(); },
                                          10000));
    EXPECT_TRUE(WaitUntilDone());
    // This means something only after the wait above: by then loading is over, and a lookup of the
    // brands would have been recorded.
    EXPECT_TRUE(fake.CallsTo("/api/v1/VehicleBrand/query").empty());
    // The brand item is part of the form from the start, although its choices are not asked for
    // until 修改.
    EXPECT_NE(editor->FindItemIn("VEHICLE_MODEL", "brand_id"), nullptr);
    (void)editor->OnCommandId(0, 1938);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/VehicleBrand/query").empty(); },
                                          10000));
    // The editor is local to this test, so the fixture's TearDown does not destroy it.
    editor->DestroyWindow();
}

} // namespace master_families_test

namespace certify_page_test
{

// Stands outside the fixture because the launcher is a plain function, which has no access to a
// test's members.
std::vector<std::string> g_certifyLaunched;

// Keeps the last argument, which is the address to open, and reports success without starting
// anything. The argument list must not be empty.
bool RecordCertifyLaunch(const std::vector<std::string>& argv)
{
    g_certifyLaunched.push_back(argv.back());
    return true;
}

// Replaces both ways out of the page: addresses go to the recording launcher and the editor's
// openings are recorded by name and arguments.
class CertifyPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_driver_certify") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* right : {"driver_certify_new", "driver_certify_delete", "driver_certify_auth"})
            tms.Grant(right);
        // The host ends in a slash, so the address checked below also shows that the page joins it
        // without doubling the slash.
        tms.webHost = "http://127.0.0.1:1/";
        g_certifyLaunched.clear();
        platform::SetShellLauncher(&RecordCertifyLaunch);
        RecordDialogs({"CDriverCertifyDlg"});
    }
    void TearDown() override
    {
        // The launcher is shared by the whole program, so it is reset before anything else is
        // taken down.
        platform::SetShellLauncher(nullptr);
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
        TmsListPageTest::TearDown();
    }
    int RowOf(const char* mobile) const
    {
        CMyListCtrl* grid = page->GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("drv_mobile") == mobile)
                return grid->GetRowId(pos);
        return 0;
    }
    // Calls OpenRow with the cell packed the way the grid reports it: column index and row id. The
    // column is looked up by name, so the test does not depend on the column order.
    void DoubleClick(const char* mobile, const char* column)
    {
        CMyListCtrl* grid = page->GetMainListControl();
        const ColumnInfo* info = grid->FindColumnByName(column);
        ASSERT_NE(info, nullptr) << column;
        const CControlItem* list = page->FindItem(CDriverCertifyMgSubDlg::kList);
        // The double click's first press makes the row current.
        grid->SetCurSel(grid->GetRowIndex(RowOf(mobile)));
        page->OpenRow(static_cast<WPARAM>(MakeGridCellParam(info->m_index, RowOf(mobile))),
                      static_cast<LPARAM>(list->id));
    }
    std::unique_ptr<CDriverCertifyMgSubDlg> page;
};

TEST_F(CertifyPageTest, ThePictureCellOpensThePicturePageAndOtherCellsTheEditor)
{
    page = std::make_unique<CDriverCertifyMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 3; }, 10000));
    // The one row here whose picture cell leads to the address; its record id 84001 becomes the
    // order_id.
    DoubleClick("13857112233", "pic_count");
    ASSERT_EQ(g_certifyLaunched.size(), 1u);
    EXPECT_EQ(g_certifyLaunched.front(),
              "http://127.0.0.1:1/queryPicture.html?order_id=84001&flow=drv_certify&offset=0&rows=80");
    // The picture cell opens the address instead of the editor, not in addition to it.
    EXPECT_TRUE(OpenedNames().empty());
    // No pictures, or another cell: the editor for the row.
    // The recorded editors end at once.
    platform::test::PushModalAnswer(IDCANCEL);
    // Each opening uses up one scripted answer, so an answer is pushed before every double click
    // that should end in the editor.
    DoubleClick("13857166032", "pic_count");
    platform::test::PushModalAnswer(IDCANCEL);
    DoubleClick("13967145520", "drv_name");
    // Neither of the two editor openings may have launched an address as well.
    EXPECT_EQ(g_certifyLaunched.size(), 1u);
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CDriverCertifyDlg", "CDriverCertifyDlg"}));
    EXPECT_EQ(opened.back().args.GetField("id"), "84002");
    // 司机认证 posts the current row alone, ticked rows or not.
    grid->SetCheck(RowOf("13857166032"), 0, 1);
    // The ticked row and the current row are different on purpose, so the posted id shows which of
    // them the command went by.
    grid->SetCurSel(grid->GetRowIndex(RowOf("13967145520")));
    (void)page->OnCommandId(0, 1672);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/authDriverCertify").empty(); }, 10000));
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/authDriverCertify").back().json;
    (void)ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size()));
    // The count matters as much as the id: the ticked row must not be sent beside the current one.
    ASSERT_EQ(sent.FindChild("items")->children.size(), 1u);
    EXPECT_EQ(sent.FindChild("items")->children.front()->GetChildValue("id"), "84002");
}

} // namespace certify_page_test
