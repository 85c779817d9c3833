// The simple dispatch orders against the stand-in: the list page's bar and buttons by right, the
// form loaded by id and kept read-only, a new order inserted through the simple dispatch path,
// 作废 through its own path, openers that need a row with a positive id, and the batch dispatch
// of the ticked waiting vehicles.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/dispatch/RZDispatchDlg.h"
#include "Tavo/fleet/dispatch/RZDispatchMgSubDlg.h"
#include "Tavo/fleet/dispatch/RZDispatchVehicleMgSubDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// Checks the simple dispatch list, form and vehicle batch page by comparing what is on screen with
// the requests the fake service recorded. This helper parses the latest request to a path and
// gives an empty tree when there was none, so a missing call shows up as empty values. The fixture
// owns the session and the one open form; tests set the rights with Grant before opening a page or
// form, then send commands and pump until the expected call appears. Several tests also check that
// the ordinary dispatch paths received nothing.
std::unique_ptr<CAPPParamItem> DispatchLastParams(FakeService& fake, const std::string& path)
{
    auto params = std::make_unique<CAPPParamItem>();
    const auto calls = fake.CallsTo(path);
    if (!calls.empty())
        (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                            static_cast<int>(calls.back().json.size()));
    return params;
}

class SimpleDispatchTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_dispatch") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        theSession = login.get();
    }
    void TearDown() override
    {
        // A test may have destroyed the window already and left the object, hence the handle
        // check. The form goes before the session pointer is cleared, so its closing code still
        // finds a session.
        if (form && form->GetSafeHwnd())
            form->DestroyWindow();
        form.reset();
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    // Replaces the rights instead of adding to them, so an empty list means no rights at all and
    // cases in a loop do not build on each other.
    void Grant(const std::vector<const char*>& rights)
    {
        tms.rights.children.clear();
        for (const char* right : rights)
            tms.Grant(right);
    }
    // Waits for the exact number of rows and then for outstanding work to finish, so a request
    // counted afterwards comes from the test's own action and not from the opening query.
    template <class Page> std::unique_ptr<Page> Open(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The form as the list opens it: new, or a saved order by id.
    CRZDispatchDlg& OpenForm(const char* id)
    {
        form = std::make_unique<CRZDispatchDlg>(nullptr);
        // New or stored is settled before Create: a null id marks the form as new, any other id is
        // the record to load. Replacing the form member also drops the object of an earlier call.
        if (id == nullptr)
            form->m_editNew = 1;
        else
            form->SetRecordId(id);
        form->SetDialogSize(800, 600);
        EXPECT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        platform::test::ProcessEvents();
        return *form;
    }
    CControlItem* Field(const char* name) const { return form->FindItemIn(CRZDispatchDlg::kTable, name); }
    // FALSE means disabled, without a window or not on the form at all. Like Field, it needs
    // OpenForm to have run, as it uses the form unchecked.
    BOOL Enabled(int id) const
    {
        CControlItem* button = form->FindItemById(id);
        return button && button->window ? button->window->IsWindowEnabled() : FALSE;
    }

    std::unique_ptr<CSession> login;
    std::unique_ptr<CRZDispatchDlg> form;
};

TEST_F(SimpleDispatchTest, TheListShowsItsBarAndItsButtonsByRights)
{
    struct Case {
        std::vector<const char*> rights;
        std::set<int> buttons;
    };
    const Case cases[] = {
        {{}, {}},
        {{"rz_dispatch_new", "rz_dispatch_update"}, {1900, 1938}},
        {{"rz_dispatch_invalid", "rz_dispatch_delete", "rz_dispatch_arrived", "rz_dispatch_unarrived"},
         {1450, 1903, 1921, 1922}},
    };
    for (const Case& c : cases) {
        Grant(c.rights);
        // A fresh page is opened for each case, after Grant, because the test looks at which
        // buttons exist and not at whether they are enabled.
        auto page = Open<CRZDispatchMgSubDlg>(4);
        for (const int id : {1900, 1938, 1450, 1903, 1921, 1922})
            EXPECT_EQ(page->FindItemById(id) != nullptr, c.buttons.count(id) == 1) << id;
        page->DestroyWindow();
    }
    auto page = Open<CRZDispatchMgSubDlg>(4);
    CControlItem* bar = page->FindItem(page->m_queryContainerName);
    for (const char* name : {"rz_start_date", "rz_stop_date", "number", "customer_name", "vehicle_number",
                             "driver_name", "dispatch_state", "is_closed"})
        EXPECT_NE(bar->FindItemSz(name), nullptr) << name;
    // The bar starts with the value 2, and the opening query has to carry the same value without
    // any input from the user.
    EXPECT_EQ(bar->FindItemSz("is_closed")->GetValue(), "2");
    EXPECT_EQ(DispatchLastParams(fake, "/api/queryRZDispatch")->GetChildValue("is_closed"), "2");
    page->DestroyWindow();
}

TEST_F(SimpleDispatchTest, OpenersNeedARowWithAPositiveId)
{
    RecordDialogs({"CRZDispatchDlg"});
    auto page = Open<CRZDispatchMgSubDlg>(4);
    // The opener runs a modal dialog, so its answer must be waiting before OnNew is called.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnNew(0, 1900);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(800, 600).cx);
    // No current row: nothing, rather than an empty form that would insert.
    page->GetMainListControl()->SetCurSel(-1);
    page->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), 1u);
    page->GetMainListControl()->SetCurSel(0);
    CRZTable* row = page->GetCurrentRecord(page->FindItem(CRZDispatchMgSubDlg::kList));
    ASSERT_NE(row, nullptr);
    // The real id is kept because the loop writes bad values into the list's own record; it is put
    // back for the opening that must succeed.
    const CString id = row->GetValue("id");
    // The whole text has to be a positive number: 12x is refused although it starts with digits,
    // and so are empty text, zero and a negative id. The count stays at 1, the dialog opened by
    // OnNew.
    for (const char* bad : {"", "0", "-3", "12x"}) {
        row->SetValue("id", bad);
        page->OnListActivate(0, 0);
        EXPECT_EQ(opened.size(), 1u) << bad;
    }
    row->SetValue("id", id);
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].args.GetField("id"), id);
    page->DestroyWindow();
}

TEST_F(SimpleDispatchTest, TheFormButtonsFollowTheRights)
{
    struct Case {
        std::vector<const char*> rights;
        std::set<int> buttons;
    };
    // The update right and the new right each bring the same six buttons on their own. Without
    // rights 1417 and 1936 remain, and the invalid right adds only 1937 to those two.
    const Case cases[] = {
        {{"rz_dispatch_update"}, {1912, 1903, 1938, 1901, 1417, 1936}},
        {{"rz_dispatch_new"}, {1912, 1903, 1938, 1901, 1417, 1936}},
        {{}, {1417, 1936}},
        {{"rz_dispatch_invalid"}, {1937, 1417, 1936}},
    };
    for (const Case& c : cases) {
        Grant(c.rights);
        OpenForm(nullptr);
        for (const int id : {1912, 1903, 1938, 1901, 1937, 1417, 1936})
            EXPECT_EQ(form->FindItemById(id) != nullptr, c.buttons.count(id) == 1) << id;
        form->DestroyWindow();
    }
}

TEST_F(SimpleDispatchTest, ASavedOrderLoadsByIdAndStaysReadOnly)
{
    Grant({"rz_dispatch_new", "rz_dispatch_update", "rz_dispatch_invalid"});
    OpenForm("78001");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("number")->GetValue() == "PD2612180001"; }, 10000));
    EXPECT_EQ(DispatchLastParams(fake, "/api/queryRZDispatch")->GetChildValue("id"), "78001");
    EXPECT_EQ(Field("driver_name")->GetValue().str(), reinterpret_cast<const char*>(u8"王建军"));
    form->UpdateButtons();
    // Both commands stay off although the new and update rights are granted, so rights alone do
    // not open a saved order for editing.
    EXPECT_FALSE(Enabled(1938));
    EXPECT_FALSE(Enabled(1901));
    // The order was loaded through the simple query, and the ordinary dispatch query must not have
    // been used beside it.
    EXPECT_TRUE(fake.CallsTo("/api/queryDispatch").empty());

    // 作废 after the question, to the simple dispatch path only.
    platform::test::PushModalAnswer(IDOK);
    form->OnCommandId(0, 1937);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/invalidRZDispatch").empty(); }, 10000));
    EXPECT_EQ(DispatchLastParams(fake, "/api/invalidRZDispatch")
                  ->FindChild("items")
                  ->children.front()
                  ->GetChildValue("id"),
              "78001");
    EXPECT_TRUE(fake.CallsTo("/api/invalidDispatch").empty());
}

TEST_F(SimpleDispatchTest, ANewOrderIsInsertedThroughTheSimplePath)
{
    Grant({"rz_dispatch_new"});
    // Set before the form is opened, which then shows the dispatch time as a datetime field.
    login->dispatchingHasTime = true;
    OpenForm(nullptr);
    CControlItem* time = Field("dispatch_time");
    EXPECT_EQ(time->type, "datetime");
    // A full date and time such as 2026-12-18 09:30:00 has 10 + 1 + 8 = 19 characters; a date
    // alone would have 10.
    EXPECT_EQ(time->GetValue().GetLength(), 19);
    // The offset follows the width of a value box: with boxes 200 wide, the number's caption
    // starts 2 * 200 + 160 = 560 to the right of the dispatch time's caption.
    EXPECT_EQ(Field("number")->name_rc.left,
              Field("dispatch_time")->name_rc.left + 2 * (Field("vehicle_number")->value_rc.Width()) + 160);
    EXPECT_FALSE(Enabled(1937)); // nothing to invalidate yet
    // Values as the form holds them (the service's text): a register vehicle's plate.
    Field("vehicle_number")->SetValue(platform::GbkToUtf8String("浙A5C318").c_str());
    Field("customer_name")->SetValue(platform::GbkToUtf8String("杭州万家电器有限公司").c_str());
    Field("freight")->SetValue("1200");
    form->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertRZDispatch").empty(); }, 10000));
    auto sent = DispatchLastParams(fake, "/api/insertRZDispatch");
    const CAPPParamItem* items = sent->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    EXPECT_EQ(items->children.front()->GetChildValue("freight"), "1200");
    // The insert must not reach the ordinary dispatch orders, neither as a new record nor as a
    // change to one.
    EXPECT_TRUE(fake.CallsTo("/api/insertDispatch").empty());
    EXPECT_TRUE(fake.CallsTo("/api/updateDispatch").empty());
    login->dispatchingHasTime = false;
}

TEST_F(SimpleDispatchTest, BatchDispatchSendsTheTickedVehiclesWithNumbers)
{
    Grant({"rz_dispatch_new"});
    auto page = Open<CRZDispatchVehicleMgSubDlg>(5);
    EXPECT_EQ(DispatchLastParams(fake, "/api/queryVehicle")->GetChildValue("vehicle_state"), "waiting");
    CMyListCtrl* grid = page->GetMainListControl();
    // Nothing ticked: nothing sent.
    page->OnCommandId(0, 1900);
    platform::test::ProcessEvents();
    EXPECT_TRUE(fake.CallsTo("/api/insertRZDispatch").empty());

    // Rows 2, 4 and 5 ticked; the fifth vehicle has no number and is left out.
    for (const int pos : {1, 3, 4})
        grid->SetCheck(grid->GetRowId(pos), 0, 1);
    page->UpdateButtons();
    // The opening query is already in the record, so the count is taken before the command and
    // only a higher one proves that the list was asked again.
    const size_t queries = fake.CallsTo("/api/queryVehicle").size();
    page->OnCommandId(0, 1900);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertRZDispatch").empty(); }, 10000));
    auto sent = DispatchLastParams(fake, "/api/insertRZDispatch");
    const CAPPParamItem* items = sent->FindChild("items");
    ASSERT_NE(items, nullptr);
    std::vector<std::string> seqs;
    for (const auto& item : items->children) {
        // The sequence is the row's place in the list counted from 1, not its place in the batch:
        // positions 1 and 3 give 2 and 4. Position 4 would give 5, but that vehicle is skipped.
        seqs.push_back(item->GetChildValue("iseq"));
        EXPECT_EQ(item->GetChildValue("d_type"), "1");
        EXPECT_FALSE(item->GetChildValue("vehicle_number").empty());
    }
    EXPECT_EQ(seqs, (std::vector<std::string>{"2", "4"}));
    // The list is asked again: the dispatched vehicles no longer wait.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryVehicle").size() > queries; }, 10000));
    // Five vehicles less the two dispatched leaves three, the ticked one without a number still
    // among them.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 3; }, 10000))
        << grid->GetItemCount();
    page->DestroyWindow();
}

} // namespace
