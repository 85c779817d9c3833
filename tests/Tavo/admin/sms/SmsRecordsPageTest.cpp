// 短信记录 against the stand-in: the sent messages listed and found by mobile number, the template
// buttons only for their holders while the export stays, the template editor opened in its
// template mode at its size, and 恢复默认 sent only after the question.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/AdminSettingsCreators.h"
#include "Tavo/admin/sms/RZSMSMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the sent-message page with a chosen set of rights and checks what its buttons and commands
// do. Each page test goes through OpenMessages, which grants the rights, creates the window and
// waits until the first list has arrived. After that a test sends commands directly and compares
// the fake service's calls, the recorded dialogs and the questions asked. Modal answers have to be
// scripted before the command that needs them. The table definitions are shared by the whole suite
// and are loaded just when the page's own table is missing.
class SmsRecordsPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The container is global, so another suite in the same process may have filled it
        // already. It is emptied before loading, so that old definitions do not mix with the new
        // ones.
        if (theTableContainer.FindUITable(CRZSMSMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // The reset test expects this branch back as department_id in its request.
        tms.departmentId = "7";
    }
    std::unique_ptr<CRZSMSMgSubDlg> OpenMessages(std::initializer_list<const char*> rights)
    {
        // Granted before the page exists, because the tests look for the buttons as soon as it is
        // open. Grants add to those already held.
        for (const char* right : rights)
            tms.Grant(right);
        auto page = std::make_unique<CRZSMSMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Five rows are the whole unfiltered list. Waiting for them, and then for all requests to
        // finish, keeps the opening query out of the call counts a test takes afterwards.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 5; },
                                              10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
};

TEST_F(SmsRecordsPageTest, TemplateButtonsNeedTheirRightsWhileTheExportStays)
{
    const struct {
        const char* what;
        std::initializer_list<const char*> rights;
        bool templates, reset;
    } cases[] = {
        {"neither", {}, false, false},
        {"templates only", {"rz_sms_temp_update"}, true, false},
        {"both", {"rz_sms_temp_update", "rz_sms_temp_reset"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rights belong to the fixture and not to the page, so without this a case would
        // inherit those of the case before it.
        tms.rights.Clear();
        auto page = OpenMessages(c.rights);
        EXPECT_EQ(page->FindItemById(kCmdSmsTemplates) != nullptr, c.templates);
        EXPECT_EQ(page->FindItemById(kCmdResetSmsTemplates) != nullptr, c.reset);
        // Expected in all three cases, even with no right granted.
        EXPECT_NE(page->FindItemById(kCmdExportWorkbook), nullptr);
        page->DestroyWindow();
    }
}

TEST_F(SmsRecordsPageTest, MessagesAreFoundByMobileNumber)
{
    auto page = OpenMessages({});
    CControlItem* mobile = page->FindItemIn("query_condition", "mobile");
    ASSERT_NE(mobile, nullptr);
    EXPECT_NE(page->FindItemIn("query_condition", "rz_stop_date"), nullptr);
    mobile->SetValue("1360000");
    // Opening the page has already queried once or more, so the test waits for the count to grow
    // past this value; only then is the last call the search.
    const size_t asked = fake.CallsTo("/api/querySMS").size();
    page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/querySMS").size() > asked; }, 10000));
    CAPPParamItem params;
    const std::string json = fake.CallsTo("/api/querySMS").back().json;
    ASSERT_TRUE(ParseJsonText(&params, json.c_str(), static_cast<int>(json.size())));
    EXPECT_EQ(params.GetChildValue("mobile"), "1360000");
    // A wait of its own, since the call can be on record before the grid has taken in the answer.
    // The filter leaves one of the five rows.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 1; }, 10000));
    CMyListCtrl* grid = page->GetMainListControl();
    // The position is first turned into a row id, because the grid's item data is looked up by id.
    const CRZTable* row = grid->GetItemData(grid->GetRowId(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValue("reason_code"), "E102");
}

TEST_F(SmsRecordsPageTest, TheTemplateEditorOpensInItsTemplateModeAndNothingIsAskedAfter)
{
    RecordDialogs({"CSendSMSDlg"});
    auto page = OpenMessages({"rz_sms_temp_update"});
    const size_t asked = fake.CallsTo("/api/querySMS").size();
    // Queued ahead of the command, because the command does not return until the modal dialog has
    // been answered.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, kCmdSmsTemplates);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.mode, 2);
    EXPECT_EQ(opened[0].args.width, 520);
    EXPECT_EQ(opened[0].args.height, 380);
    EXPECT_EQ(opened[0].args.owner, page.get());
    // Cancelling the editor must not reload the list, so the count is the one taken before it
    // opened.
    EXPECT_EQ(fake.CallsTo("/api/querySMS").size(), asked);
}

TEST_F(SmsRecordsPageTest, ResettingTheTemplatesAsksFirst)
{
    auto page = OpenMessages({"rz_sms_temp_reset"});
    const char* question =
        "您确认要对短信模板进行恢复默认操作吗？恢复后，短信模板将还原成系统默认的模板样式!";
    // The refusal comes first: the check for no calls would mean nothing once an accepted reset is
    // on record.
    AnswerQuestion(false);
    page->OnCommandId(0, kCmdResetSmsTemplates);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/resetRZSMSTemp").empty());

    AnswerQuestion(true);
    page->OnCommandId(0, kCmdResetSmsTemplates);
    ASSERT_TRUE(AwaitPost("/api/resetRZSMSTemp"));
    CAPPParamItem params;
    const std::string json = fake.CallsTo("/api/resetRZSMSTemp").back().json;
    ASSERT_TRUE(ParseJsonText(&params, json.c_str(), static_cast<int>(json.size())));
    EXPECT_EQ(params.GetChildValue("department_id"), "7");
    // Both rounds asked, with the same words, so an earlier answer is not remembered.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], question);
    EXPECT_EQ(questions[1], question);
}

TEST_F(SmsRecordsPageTest, TheMenuMakesTheRecordsByTheirName)
{
    // The creators must be registered before a dialog can be made by its name.
    RegisterAdminSettingsCreators();
    const std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZSMSMgSubDlg", DialogOpenArgs{});
    // A dynamic_cast of null gives null, so this one check covers both an unknown name and a wrong
    // class.
    EXPECT_NE(dynamic_cast<CRZSMSMgSubDlg*>(made.get()), nullptr);
}

TEST_F(SmsRecordsPageTest, ATemplateCommandWithoutItsRightDoesNothingFromAKeyOrAPost)
{
    RecordDialogs({"CSendSMSDlg"});
    const struct {
        int command;
        const char* held; // the other template right
    } cases[] = {
        {kCmdSmsTemplates, "rz_sms_temp_reset"},
        {kCmdResetSmsTemplates, "rz_sms_temp_update"},
    };
    // Each case holds the opposite right, which shows that neither right stands in for the other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        tms.rights.Clear();
        auto page = OpenMessages({c.held});
        // The button is absent, but a key or a posted message can still deliver its command, so
        // the page must check the right again when the command arrives.
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        opened.clear();
        // Nothing is asked or opened: an unscripted dialog fails the test at once.
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(fake.CallsTo("/api/resetRZSMSTemp").empty());
        page->DestroyWindow();
    }
}

} // namespace
