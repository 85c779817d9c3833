// The form a hand-over asks before it is closed: its rows by the journal option, what an
// untouched OK hands back, the chosen account set's code, the lookup sent with or without the
// combo, and the length limits of the voucher and the remarks.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/FrameworkPickerCreators.h"
#include "Tavo/framework/pickers/SelectAccountSetAndVerificationInfoDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/system/SysTime.h"
#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include <ctime>

namespace
{

// These tests open the hand-over close form in two ways. Two of them go through the dialog factory
// as a modal, with a queued action working the form from inside and the result read once the call
// returns. The third builds the form directly and modeless, so that its members can be read after
// ValidateForm. The journal option lives in the shared session and is set before each form is
// created.
class HandOverCloseFormTest : public StatementWriteOffTest
{
  protected:
    void SetUp() override
    {
        StatementWriteOffTest::SetUp();
        // The modal tests name the form's class as a string, so its creator has to be registered
        // before they run.
        RegisterFrameworkPickerCreators();
    }
    DialogOpenArgs Args()
    {
        DialogOpenArgs args;
        args.owner = &page;
        args.width = 400;
        args.height = 400;
        // The department given here has to come back as department_id=12 in the account set
        // lookup.
        args.SetField("department_id", "12");
        return args;
    }
    static std::string Today()
    {
        // The date takes 10 characters and a terminator, so 16 bytes hold it.
        char text[16];
        const std::time_t now = GetWallClockTime();
        (void)std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
        return text;
    }
};

TEST_F(HandOverCloseFormTest, TheAccountSetRowIsThereOnlyWhileWriteOffsPostToTheJournal)
{
    const struct {
        bool journal;
        std::vector<std::string> rows;
    } cases[] = {
        {true, {"accounting_voucher", "op_time", "account_set_id", "remark", "is_closed", "closed_remark"}},
        {false, {"accounting_voucher", "op_time", "remark", "is_closed", "closed_remark"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journal ? "journal on" : "journal off");
        session->vToJournal = c.journal;
        // The calls of the first case are still counted in the second, so each case is measured
        // against the count taken just before it opens the form.
        const size_t before = fake.CallsTo("/api/queryRZAccountSet").size();
        std::vector<std::string> rows;
        std::vector<int> tops;
        std::string caption;
        // The action is queued first because OpenDialogModal does not return until the form is
        // closed. The action must therefore close it itself, here with command 1905, which yields
        // IDCANCEL.
        platform::test::PushModalAction([&](HWND window) {
            auto& form = *static_cast<CSelectAccountSetAndVerificationInfoDlg*>(CWnd::FromHandle(window));
            caption = form.m_captionText.str();
            for (const CControlItem* item : form.FindItem("VERIFICATION_INFO")->GetChildren()) {
                rows.push_back(item->name.str());
                // With the journal off, remark follows op_time directly. A gap left for the absent
                // account set row would put 64 between their tops instead of 32.
                tops.push_back(item->name_rc.top);
            }
            Settle();
            form.OnCommandId(0, 1905);
        });
        EXPECT_EQ(OpenDialogModal("CSelectAccountSetAndVerificationInfoDlg", Args()), IDCANCEL);
        EXPECT_EQ(caption, "输入核销信息");
        EXPECT_EQ(rows, c.rows);
        // Rows close up: one row of 32 below the other.
        for (size_t i = 1; i < tops.size(); ++i)
            EXPECT_EQ(tops[i] - tops[i - 1], 32) << rows[i];
        // The lookup goes out either way, for sets still in use of the department.
        EXPECT_EQ(fake.CallsTo("/api/queryRZAccountSet").size(), before + 1);
        EXPECT_EQ(QueryParams("/api/queryRZAccountSet"),
                  (std::vector<std::string>{"department_id=12", "is_stoped=0"}));
    }
}

TEST_F(HandOverCloseFormTest, AnUntouchedOkHandsBackTodayUnsettledAndEmptyTexts)
{
    session->vToJournal = false;
    platform::test::PushModalAction([&](HWND window) {
        Settle();
        static_cast<CMyDialog*>(CWnd::FromHandle(window))->OnCommandId(0, 1911);
    });
    CRZTable result;
    ASSERT_EQ(OpenDialogModal("CSelectAccountSetAndVerificationInfoDlg", Args(), &result), IDOK);
    // Only the first 10 characters are compared, which leaves out any time of day after the date.
    EXPECT_EQ(result.GetValue("op_time").str().substr(0, 10), Today());
    EXPECT_EQ(result.GetValue("is_closed"), "0");
    // account_set_id has no row while the journal is off, yet the result is read for it all the
    // same and must be empty.
    for (const char* empty : {"accounting_voucher", "remark", "closed_remark", "account_set_id"})
        EXPECT_EQ(result.GetValue(empty), "") << empty;
}

TEST_F(HandOverCloseFormTest, TheTypedValuesAndTheChosenSetComeBackInTheMembers)
{
    session->vToJournal = true;
    auto form = std::make_unique<CSelectAccountSetAndVerificationInfoDlg>(nullptr);
    form->SetDialogSize(400, 400);
    // No opener fills in the fields here, so the department is put into the record by hand before
    // Create.
    form->m_record.SetValue("department_id", "12");
    ASSERT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    auto* sets = static_cast<CMyComboBox*>(form->FindItem("account_set_id")->window);
    // The combo is filled by the answer to the lookup, so choosing 802 has to wait until at least
    // two entries are there.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return sets->GetCount() >= 2; }, 20000));
    sets->SelectCode("802", TRUE);
    const std::string remark = "cash of 2026-12";
    for (const auto& [name, text] : {std::pair{"accounting_voucher", std::string("JZ-2026-1207")},
                                     std::pair{"remark", remark}, std::pair{"closed_remark", remark}})
        form->FindItem(name)->window->SetWindowText(text.c_str());
    CControlItem* box = form->FindItem("is_closed");
    box->SetValue("1");
    box->RefreshControl();
    platform::test::ProcessEvents();
    // The texts so far exist only in the controls. The members are compared after ValidateForm has
    // accepted the form.
    ASSERT_TRUE(form->ValidateForm());
    EXPECT_EQ(form->account_set_id, "802");
    EXPECT_EQ(form->accounting_voucher, "JZ-2026-1207");
    EXPECT_EQ(form->remark.str(), remark);
    EXPECT_EQ(form->closed_remark.str(), remark);
    EXPECT_EQ(form->is_closed, "1");
    EXPECT_EQ(form->op_time.str().substr(0, 10), Today());
    // The voucher stops at 64 characters, the remarks at 255.
    EXPECT_EQ(form->FindItem("accounting_voucher")->length, 64);
    EXPECT_EQ(form->FindItem("remark")->length, 255);
    EXPECT_EQ(form->FindItem("closed_remark")->length, 255);
    // The window is destroyed while the form object still exists, before the unique_ptr frees it.
    form->DestroyWindow();
}

} // namespace
