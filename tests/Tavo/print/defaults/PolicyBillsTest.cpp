// 保单管理 against the fake service: the policies asked for by the insurance period and the bar's
// conditions, the balance asked for by 余额查询 only, of the policy account only, and Enter
// handing the current policy to its dialog.

#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/print/defaults/RZPolicyBillMgSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the policy page in a real host window with its client talking to the fake service.
// Requests are read back from the fake, and attempts to open the policy dialog are collected in
// opened.
class PolicyBillsTest : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
    };

    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
        RegisterProgramResources();
        RegisterChildPageTemplate();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1280, 800), nullptr, 0));
        ASSERT_TRUE(store.Open());
        // The definitions sit in a shared container, so they are loaded only if no earlier test in
        // the process has done so.
        if (theTableContainer.FindUITable("ui_table_policy_bill") == nullptr)
            theTableContainer.LoadDefinitions();
        // The department that the balance request is later expected to carry as department_id.
        env.departmentId = "7";
        InstallDialogEnvironment(&env);
        StartClientOnFake(client, fake, targets);
        env.client = &client;
        RegisterPrintCreators();
        // Records the arguments and returns no dialog, so the tests can check what would be opened
        // without a second window appearing. The lambda captures this fixture, which is why
        // TearDown has to replace it.
        RegisterDialogCreator("CPolicyBillDlg",
                              [this](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  opened.push_back(args);
                                  return nullptr;
                              });
    }
    void TearDown() override
    {
        // The page may be absent if SetUp failed or the test never opened it. Its window is
        // destroyed before the object that owns it, and both go before the parent host window.
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
        // Handles what is still queued while the host window and the client exist.
        platform::test::ProcessEvents();
        RegisterDialogCreator("CPolicyBillDlg", nullptr);
        if (host.GetSafeHwnd() != nullptr)
            host.DestroyWindow();
        // Members are destroyed only after TearDown, so the client stops while the fake service
        // and the targets it was started on are still alive.
        client.Stop();
        DialogTestBase::TearDown();
    }

    // Returns once the list holds exactly one row, that is, when the query sent on opening has
    // been answered. The list control is checked for null because the wait may begin before it
    // exists. EXPECT is used since fatal assertions need a function returning void.
    CRZPolicyBillMgSubDlg& OpenPage()
    {
        page = std::make_unique<CRZPolicyBillMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1200, 700);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() == 1;
            },
            10000));
        return *page;
    }

    // The parameters of the last request to the path.
    std::unique_ptr<CAPPParamItem> LastSent(const std::string& path) const
    {
        // If the path was never called the item stays empty but is not null, so callers may
        // dereference the result without a check.
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }

    ItemWindowsScope itemWindows;
    CWnd host;
    ProgramStoreScope store;
    Environment env;
    FakeService fake;
    CRZAPIClient client;
    // Built from client, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    WatchedClient watchedClient{client};
    DialogMapTargets targets;
    std::unique_ptr<CRZPolicyBillMgSubDlg> page;
    std::vector<DialogOpenArgs> opened;
};

} // namespace

// Opening the page is enough to send the policy query; the balance has to wait for command 1505.
TEST_F(PolicyBillsTest, ThePoliciesAreAskedForByTheInsurancePeriodAndTheBalanceOnlyByItsButton)
{
    CRZPolicyBillMgSubDlg& shown = OpenPage();
    const std::unique_ptr<CAPPParamItem> sent = LastSent("/api/queryPolicyBill");
    const CAPPParamItem& query = *sent;
    // The period's two days, in order, and the first page of the list; no condition left empty
    // is sent as one.
    const std::string start = query.GetChildValue("rz_start_date");
    const std::string stop = query.GetChildValue("rz_stop_date");
    ASSERT_EQ(start.size(), 10u) << query.ToJson();
    ASSERT_EQ(stop.size(), 10u) << query.ToJson();
    // A comparison of text, which puts dates in order only if they have a fixed width and start
    // with the year; the two length checks before it cover the width.
    EXPECT_LE(start, stop);
    EXPECT_EQ(query.GetChildValue("offset"), "0");
    // atoi gives 0 for empty or non-numeric text, so this also fails when no page size was sent.
    EXPECT_GT(std::atoi(query.GetChildValue("rows").c_str()), 0);
    for (const char* unasked : {"policy_number", "order_number", "policy_bill_state"})
        EXPECT_TRUE(query.GetChildValue(unasked).empty()) << unasked << " " << query.ToJson();
    // These two checks must come before the command, as they show that opening the page neither
    // fills the balance nor asks for it.
    EXPECT_EQ(shown.GetItemValue("SERVICE_ACCOUNT", "balance"), CString());
    EXPECT_TRUE(fake.CallsTo("/api/queryServiceAccount").empty());

    (void)shown.OnCommandId(0, 1505);
    // The answer arrives through the message loop, so events are pumped until the field is filled.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !shown.GetItemValue("SERVICE_ACCOUNT", "balance").IsEmpty(); }, 10000));
    ASSERT_EQ(fake.CallsTo("/api/queryServiceAccount").size(), 1u);
    const std::unique_ptr<CAPPParamItem> asked = LastSent("/api/queryServiceAccount");
    const CAPPParamItem& account = *asked;
    EXPECT_EQ(account.GetChildValue("service_type"), "POLICY_ORDER");
    EXPECT_EQ(account.GetChildValue("department_id"), "7");
    // The policy account's balance, not the liability account's that the same book holds.
    EXPECT_EQ(std::atof(shown.GetItemValue("SERVICE_ACCOUNT", "balance").GetString()), 2680.5);
}

// Covers the path from a typed condition to a new request, a refilled list, and the record handed
// to the policy dialog.
TEST_F(PolicyBillsTest, ATypedPolicyNumberNarrowsTheQueryAndEnterOpensTheCurrentPolicy)
{
    CRZPolicyBillMgSubDlg& shown = OpenPage();
    // Opening the page has already sent one query, so the wait below looks for a count above this
    // one.
    const size_t before = fake.CallsTo("/api/queryPolicyBill").size();
    // The list has one row both before and after the narrowed query, so the count cannot show that
    // it was refilled. The row's id can.
    const int listedRow = shown.GetMainListControl()->GetRowId(0);
    shown.SetItemValue(shown.m_queryContainerName.GetString(), "policy_number", "PZJ2026121600017");
    (void)shown.OnCommandId(0, 1978);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryPolicyBill").size() > before; }, 10000));
    EXPECT_EQ(LastSent("/api/queryPolicyBill")->GetChildValue("policy_number"), "PZJ2026121600017");
    // The narrowed answer fills the list anew: its one row is a new one.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            CMyListCtrl* list = shown.GetMainListControl();
            return list->GetItemCount() == 1 && list->GetRowId(0) != listedRow;
        },
        10000));

    // Without a current row Enter opens nothing; with one, the policy by its id.
    CMyListCtrl* grid = shown.GetMainListControl();
    // Clears the current row first, so the activation that follows has no policy to open.
    grid->SetCurSel(-1);
    platform::test::ProcessEvents();
    shown.OnListActivate(0, 0);
    EXPECT_TRUE(opened.empty());
    // The row is selected by the index found for its id, after the refill has given it a new one.
    grid->SetCurSel(grid->GetRowIndex(grid->GetRowId(0)));
    platform::test::ProcessEvents();
    const CRZTable* current = shown.GetCurrentRecord(shown.FindItem(CRZPolicyBillMgSubDlg::kList));
    // Fatal, since the record is dereferenced next. Policy 8801 must be current before Enter is
    // tried again.
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetValue("id"), CString("8801"));
    shown.OnListActivate(0, 0);
    // Fatal too, because opened[0] is read next. Exactly one entry also confirms that the earlier
    // activation added none.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].GetField("id"), CString("8801"));
    // The expected width goes through the page's own fitting of 800 by 760, so the check also
    // holds on a screen too small for that size.
    EXPECT_EQ(opened[0].width, shown.FitSizeToScreen(800, 760).cx);
}
