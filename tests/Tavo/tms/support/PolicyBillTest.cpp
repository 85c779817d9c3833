// The policy dialog against the fake service's insurer: a new policy for a dispatch order with
// its accounts, plans and regions, the premium by account kind, the trial that must price it
// before it is bought, the purchase, a stored policy and its file, and a log without identity
// numbers.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/support/SupportDialogFixture.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/support/PolicyBillDlg.h"
#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace policy_test
{

// Drives a CPolicyBillDlg through its controls and command ids, then checks what the form holds
// and which requests the fake service received. A test opens the dialog with OpenNew, or by hand
// for a stored policy, acts through Type, Command or a combo, and pumps messages until the reply
// shows, because replies come in while messages are processed. This list collects what the dialog
// hands to the shell, so nothing is really opened. SetUp empties it, since it outlives each test.
std::vector<std::string> g_policyLaunched;

// A free function has no fixture to write to, so it records in the global list. It keeps the last
// argument alone, which the tests compare with the address to be opened; argv must not be empty.
// Returning true reports the launch as done.
bool RecordPolicyLaunch(const std::vector<std::string>& argv)
{
    g_policyLaunched.push_back(argv.back());
    return true;
}

class PolicyBillTest : public SupportDialogTest
{
  protected:
    void SetUp() override
    {
        SupportDialogTest::SetUp();
        g_policyLaunched.clear();
        // Set before a test creates its dialog, so every launch made by the dialog is recorded.
        platform::SetShellLauncher(&RecordPolicyLaunch);
    }
    void TearDown() override
    {
        // The handle is null when a test stopped before Create or the window is already gone. The
        // window goes first, then the object, and both before the base TearDown, because the
        // dialog was built on the fixture's host.
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        // The launcher is shared by the whole process; left in place, it would go on recording for
        // tests that run after this one.
        platform::SetShellLauncher(nullptr);
        SupportDialogTest::TearDown();
    }
    // A new policy for dispatch order 73006, as 购买保险 hands it, once the accounts, the plans
    // and the regions have come: a form filled before them would be refused at its trial.
    void OpenNew()
    {
        // Set before the dialog is created. The first test expects this same text in insured_name.
        login->companyName = Utf8Text(u8"杭州顺远物流有限公司");
        login->companyAddress = Utf8Text(u8"杭州市余杭区良渚街道物流园8号");
        dialog = std::make_unique<CPolicyBillDlg>(&host);
        dialog->m_editNew = 1;
        dialog->m_orderType = "RZ_DISPATCH";
        for (const auto& [name, value] :
             {std::pair{"order_id", "73006"}, std::pair{"vehicle_number", "A8K316"},
              std::pair{"freight", "2800"}, std::pair{"mark_number", "PC2612150004"}})
            dialog->m_record.SetValue(name, value);
        dialog->SetDialogSize(800, 760);
        // An ASSERT that fails here leaves OpenNew but not the test that called it, so callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The product code shows that the account has been taken over; the two waits after it
        // cover the three plans and the three provinces. Each wait ends as soon as its condition
        // holds.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Value("product_code") == "HY01"; }, 10000));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Combo("goods_type")->GetCount() == 3; }, 10000));
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return Combo("origin_province")->GetCount() == 3; }, 10000));
        platform::test::ProcessEvents();
    }
    std::string Value(const char* name) const
    {
        return dialog->GetItemValue(CPolicyBillDlg::kTable, name).str();
    }
    CControlItem* Field(const char* name) const { return dialog->FindItemIn(CPolicyBillDlg::kTable, name); }
    // Null means either that the table has no such field or that its window is not a combo. Most
    // callers use the result unchecked, so a new field name must be one of a combo.
    CMyComboBox* Combo(const char* name) const
    {
        CControlItem* item = Field(name);
        return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
    }
    // Events are processed before returning, so values worked out from the field, such as the
    // premium, are up to date when the next line reads them.
    void Type(const char* name, const char* text)
    {
        Field(name)->window->SetWindowText(text);
        platform::test::ProcessEvents();
    }
    // Fills what the user must fill on a goods policy.
    void FillGoodsPolicy()
    {
        ASSERT_GE(Combo("goods_type")->SetCurSel(0, TRUE), 0);
        ASSERT_GE(Combo("package_type")->SelectCode("XZ", TRUE), 0);
        ASSERT_GE(Combo("loading_type")->SelectCode("1", TRUE), 0);
        Type("goods_descr", "120件");
        // The province comes first because its choice fills the city list; events are processed in
        // between so that index 0 of the city combo exists when it is picked.
        for (const auto& [province, city, code] : {std::tuple{"origin_province", "origin_city", "330000"},
                                                   std::tuple{"dest_province", "dest_city", "320000"}}) {
            ASSERT_GE(Combo(province)->SelectCode(code, TRUE), 0) << province;
            platform::test::ProcessEvents();
            ASSERT_GE(Combo(city)->SetCurSel(0, TRUE), 0) << city;
            platform::test::ProcessEvents();
        }
        // With the account's rate of 3 this gives a premium of 50 x 3 = 150.
        Type("insured_amount", "50");
    }
    // Calls the handler directly, so a disabled button does not stop it. Tests that care about the
    // button check Enabled separately.
    void Command(int id)
    {
        dialog->OnCommandId(0, id);
        platform::test::ProcessEvents();
    }
    // An empty result means that no warning came up while the command and the events after it ran.
    // A reply that arrives later is not covered.
    std::string WarningOf(int command)
    {
        return WarningDuring([&] { Command(command); });
    }

    std::unique_ptr<CPolicyBillDlg> dialog;
};

TEST_F(PolicyBillTest, ANewPolicyTakesTheFirstAccountItsPlansAndTheInsurersRegions)
{
    ASSERT_NO_FATAL_FAILURE(OpenNew());
    const auto accounts = SentParams("/api/queryServiceAccount");
    EXPECT_EQ(accounts->GetChildValue("service_type"), "POLICY_ORDER|LIABILITY");
    EXPECT_EQ(accounts->GetChildValue("service_state"), "enabled");
    EXPECT_EQ(accounts->GetChildValue("department_id"), "12");
    EXPECT_EQ(SentParams("/api/queryZJXLProvince")->GetChildValue("department_id"), "12");
    // The plans are asked for by the product code of the account that was taken.
    EXPECT_EQ(SentParams("/api/queryInsuranceProducts")->GetChildValue("product_code"), "HY01");
    // The account's terms, but never its id as the policy's.
    EXPECT_EQ(Value("service_account_id"), "5101");
    EXPECT_EQ(Value("rate"), "3");
    EXPECT_EQ(Value("id"), "");
    // The same minimum appears in two forms: with two decimals for the check and its warning, and
    // shortened to 5 in the label below.
    EXPECT_EQ(dialog->MinimumPremium(), "5.00");
    EXPECT_EQ(dialog->FindItem("min_coverage")->displayname, "最低保费：5元");
    EXPECT_EQ(Value("order_id"), "73006");
    EXPECT_EQ(Value("order_type"), "RZ_DISPATCH");
    EXPECT_EQ(Value("goods_name"), "\xe7\x99\xbe\xe8\xb4\xa7"); // 百货, held in UTF-8
    // The insured is the account's, read-only.
    EXPECT_EQ(Value("insured_name"), Utf8Text(u8"杭州顺远物流有限公司"));
    // A goods policy shows the plan and hides the freight. The liability test expects the reverse.
    EXPECT_TRUE(Field("goods_type")->visible);
    EXPECT_FALSE(Field("freight")->visible);

    // The provinces, then a province's cities with its code.
    ASSERT_EQ(Combo("origin_province")->GetCount(), 3);
    EXPECT_STREQ(Combo("origin_province")->GetItemText(0), "浙江省");
    ASSERT_GE(Combo("origin_province")->SelectCode("330000", TRUE), 0);
    platform::test::ProcessEvents();
    EXPECT_EQ(Combo("origin_city")->GetCount(), 3);
    EXPECT_EQ(Value("origin_province_code"), "330000");

    // A plan of general goods keeps the goods name and sets its scheme.
    ASSERT_GE(Combo("goods_type")->SetCurSel(2, TRUE), 0);
    platform::test::ProcessEvents();
    EXPECT_EQ(Value("schemeCode"), "7");
    EXPECT_EQ(Value("insurance_product_id"), "6203");
    EXPECT_EQ(Value("goods_name"), "");
}

// Follows the two buttons through their states: trial on and purchase off, swapped once the trial
// is done, and back again when the amount changes. The purchase is then made on the second trial.
TEST_F(PolicyBillTest, OnlyAPremiumTheInsurerPricedCanBeBoughtAndTheDialogStaysOpen)
{
    ASSERT_NO_FATAL_FAILURE(OpenNew());
    ASSERT_NO_FATAL_FAILURE(FillGoodsPolicy());
    EXPECT_EQ(Value("premium_amount"), "150");
    EXPECT_FALSE(Enabled(*dialog, 1901));
    EXPECT_TRUE(Enabled(*dialog, kCmdPremiumTrial));

    EXPECT_EQ(WarningOf(kCmdPremiumTrial), "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->TrialDone(); }, 5000));
    const auto tried = SentParams("/api/testZJXLInsurance");
    const CAPPParamItem* item = tried->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChildValue("insured_amount"), "50");
    // No step of the test sets this state; the dialog adds it to the request itself.
    EXPECT_EQ(item->GetChildValue("policy_bill_state"), "waiting");
    EXPECT_EQ(item->GetChildValue("order_id"), "73006");
    EXPECT_TRUE(Enabled(*dialog, 1901));
    EXPECT_FALSE(Enabled(*dialog, kCmdPremiumTrial));
    // The form as the insurer priced it, with the identity numbers it knows.
    EXPECT_EQ(Value("holder_id"), "91330100MA2H3K5X7Q");

    // A changed amount needs a new trial.
    Type("insured_amount", "60");
    // The trial is dropped by the edit alone, before any new request, and the premium is worked
    // out again at once: 60 x 3 = 180.
    EXPECT_FALSE(dialog->TrialDone());
    EXPECT_FALSE(Enabled(*dialog, 1901));
    EXPECT_EQ(Value("premium_amount"), "180");
    EXPECT_EQ(WarningOf(kCmdPremiumTrial), "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->TrialDone(); }, 5000));

    EXPECT_EQ(WarningOf(1901), "");
    // The policy number comes with the answer to the purchase, so waiting for it shows that the
    // reply has reached the form.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Value("policy_number") == "PZJ202612190001"; }, 5000));
    const auto bought = SentParams("/api/buyInsurance");
    // The purchase must carry the premium of the second trial, not the 150 of the first.
    EXPECT_EQ(bought->FindChild("items")->FindChild("item")->GetChildValue("premium_amount"), "180");
    EXPECT_NE(dialog->GetSafeHwnd(), nullptr);
}

TEST_F(PolicyBillTest, APremiumBelowTheAccountsMinimumIsRefusedAndNothingIsSent)
{
    ASSERT_NO_FATAL_FAILURE(OpenNew());
    ASSERT_NO_FATAL_FAILURE(FillGoodsPolicy());
    // 1 x 3 = 3, which is under the account's 5.00. The refusal comes while the command runs, so
    // the check for no request can follow without a wait.
    Type("insured_amount", "1");
    EXPECT_EQ(Value("premium_amount"), "3");
    EXPECT_EQ(WarningOf(kCmdPremiumTrial), "保费不足5.00元，最低保费为5.00元");
    EXPECT_TRUE(fake.CallsTo("/api/testZJXLInsurance").empty());
}

TEST_F(PolicyBillTest, ALiabilityAccountPricesTheFreightWithItsMinimum)
{
    ASSERT_NO_FATAL_FAILURE(OpenNew());
    // Index 1 is the liability account; OpenNew leaves the first one, a goods account, chosen.
    ASSERT_GE(Combo("name")->SetCurSel(1, TRUE), 0);
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog->ServiceType(), "LIABILITY");
    EXPECT_FALSE(Field("goods_type")->visible);
    // The hidden field must lose its red value colour as well as its place on the form.
    EXPECT_NE(Field("goods_type")->value_color, RGB(255, 0, 0));
    EXPECT_TRUE(Field("freight")->visible);
    EXPECT_EQ(Field("rate")->displayname, "运费百分之:");
    // The rate is 0.5 percent and the minimum 30. A freight of 8000 gives 40, while 2000 gives
    // only 10 and is raised to 30. An empty freight counts as zero and is raised to 30 too.
    const struct {
        const char* freight;
        const char* premium;
    } cases[] = {{"2000", "30"}, {"8000", "40"}, {"", "30"}};
    for (const auto& c : cases) {
        Type("freight", c.freight);
        EXPECT_EQ(Value("premium_amount"), c.premium) << c.freight;
    }
}

TEST_F(PolicyBillTest, TheNoticeOpensTheChosenAccountsOwnPage)
{
    ASSERT_NO_FATAL_FAILURE(OpenNew());
    // Opening a new policy must not launch anything by itself, or the wait below would end on the
    // wrong entry.
    ASSERT_TRUE(g_policyLaunched.empty());
    Command(1418);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !g_policyLaunched.empty(); }, 5000));
    EXPECT_EQ(g_policyLaunched.back(), "https://insure.tavo56.com/notice/cargo.html");
}

TEST_F(PolicyBillTest, AStoredPolicyIsShownReadOnlyAndItsFileOpensOnlyAsAWebPage)
{
    dialog = std::make_unique<CPolicyBillDlg>(&host);
    // A record id in place of m_editNew makes the dialog read a stored policy, so OpenNew is not
    // used here.
    dialog->SetRecordId("8801");
    dialog->m_record.SetValue("department_id", "12");
    dialog->SetDialogSize(800, 760);
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Value("policy_number") == "PZJ2026121600017"; }, 10000));
    platform::test::ProcessEvents();
    EXPECT_EQ(SentParams("/api/queryPolicyBill")->GetChildValue("id"), "8801");
    // A stored policy is shown without asking for the accounts.
    EXPECT_TRUE(fake.CallsTo("/api/queryServiceAccount").empty());
    EXPECT_FALSE(Enabled(*dialog, 1901));
    EXPECT_FALSE(dialog->FindItemById(kCmdPremiumTrial)->window->IsWindowVisible());
    ASSERT_TRUE(Enabled(*dialog, 1421));

    Command(1421);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !g_policyLaunched.empty(); }, 5000));
    EXPECT_EQ(g_policyLaunched.back(), "https://insure.tavo56.com/policy/PZJ2026121600017.pdf");
    const auto asked = SentParams("/api/getInsurancePolicyFile");
    EXPECT_EQ(asked->GetChildValue("policy_number"), "PZJ2026121600017");
    EXPECT_EQ(asked->GetChildValue("product_code"), "HY01");

    // A file address that is no web page starts nothing.
    fake.ServePath("/api/getInsurancePolicyFile", [](const CAPPParamItem&) {
        return std::string(R"({"code":"0","items":[{"policy_file_url":"file:///bin/sh"}]})");
    });
    // The first launch is removed so that the final check sees only what the second command does.
    g_policyLaunched.clear();
    // The path has been called once already, so the wait has to look for a higher count, not for a
    // first call.
    const size_t before = fake.CallsTo("/api/getInsurancePolicyFile").size();
    Command(1421);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/getInsurancePolicyFile").size() > before; }, 5000));
    // A recorded call does not mean that its answer has been handled. This wait lets a wrong
    // launch happen before the list is checked.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(g_policyLaunched.empty());
}

TEST_F(PolicyBillTest, TheLogNamesTheAccountButNoIdentityNumber)
{
    TempDir folder;
    const std::string path = folder.Path() + "/tavo.log";
    // The log goes back to its level and is closed whichever way the test ends.
    struct DetailedLog {
        // Takes the level at construction, so the object must exist before LogThreshold is
        // changed. It is declared after the folder and therefore destroyed first, which closes the
        // log while its directory still exists.
        int threshold = LogThreshold.load();
        ~DetailedLog()
        {
            theLog.Close();
            LogThreshold = threshold;
        }
    } log;
    LogThreshold = 4;
    ASSERT_EQ(theLog.Open(path.c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(OpenNew());
    ASSERT_NO_FATAL_FAILURE(FillGoodsPolicy());
    // A warning instead of the trial or the purchase is answered and fails the test.
    ASSERT_EQ(WarningOf(kCmdPremiumTrial), "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->TrialDone(); }, 5000));
    ASSERT_EQ(WarningOf(1901), "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/buyInsurance").empty(); }, 5000));
    // The purchase answered, so that nothing of it is logged after the log is read.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Value("policy_number").empty(); }, 5000));
    // Closed before reading so that everything written is in the file. The destructor closes it a
    // second time.
    theLog.Close();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Proves that the log was written at this level; without it the last check would also pass on
    // an empty file.
    EXPECT_NE(text.str().find("service account 5101 product HY01"), std::string::npos);
    // The number did go out with the purchase, so its absence from the log below means something.
    EXPECT_NE(fake.CallsTo("/api/buyInsurance").front().json.find("91330100MA2H3K5X7Q"), std::string::npos);
    EXPECT_EQ(text.str().find("91330100MA2H3K5X7Q"), std::string::npos);
}

} // namespace policy_test
