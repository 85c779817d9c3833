// The record form's save while its request is out: a second press of 保存 sends nothing, and any
// answer to it (success, refusal, time-out, a reply that is no JSON) lets the next press save again.
// An editor that keeps a save back itself leaves no save waiting. While the save is out the form
// takes no typing, as the answer fills it again.

#include "Tavo/framework/items/ItemWindows.h"
#include "src/json/Json.h"
#include "tests/Tavo/framework/dialog/HeldRequestsForm.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace platform::test;

bool TakesTyping(CMyDialog& form, const char* field)
{
    const CControlItem* item = form.FindItemIn("RZ_CUSTOMER", field);
    return item != nullptr && item->window != nullptr && (item->window->GetStyle() & ES_READONLY) == 0;
}

class SaveInFlightTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&session);
        ASSERT_TRUE(form.Create(kTestTemplate));
        form.m_editNew = 1;
        form.FindItemIn("RZ_CUSTOMER", "name")->SetValue("义乌小商品城");
        // Failure answers show a warning; it is closed as a person closes it.
        for (int n = 0; n < 8; ++n)
            PushModalAction([](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    }
    void TearDown() override
    {
        ClearModalScript();
        form.DestroyWindow();
        DialogTestBase::TearDown();
    }
    void PressSave()
    {
        form.OnCommandId(0, 1901);
        ProcessEvents();
    }
    // The answer to the last post, as the client hands it to the dialog.
    void Answer(const char* body)
    {
        ASSERT_FALSE(session.sent.empty());
        auto* reply = new CAPPParamItem;
        if (*body != '\0') {
            ASSERT_NE(ParseJsonText(reply, body, static_cast<int>(std::string(body).size())), nullptr);
        }
        session.sent.back().StampReply(*reply);
        form.PostReply(reply);
        ProcessEvents();
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    HeldRequestsEnvironment session;
    CCustomerFormDlg form;
};

struct Outcome {
    const char* name;
    const char* reply;
};
const Outcome kOutcomes[] = {
    {"refused", R"({"code":"1","msg":"客户名称已存在"})"},
    {"timed out", R"({"code":"504"})"},
    {"no JSON", ""},
    // Last: the saved customer's next save goes to the update path.
    {"saved", R"({"code":"0","items":[{"id":"3301","name":"义乌小商品城"}]})"},
};

TEST_F(SaveInFlightTest, ASecondPressWhileTheSaveIsOutSendsNothingAndAnyAnswerAllowsTheNext)
{
    for (const Outcome& outcome : kOutcomes) {
        SCOPED_TRACE(outcome.name);
        session.sent.clear();
        form.m_editNew = 1;
        PressSave();
        PressSave();
        ASSERT_EQ(session.sent.size(), 1u);
        EXPECT_EQ(session.sent[0].apiPath, "/api/insertRZCustomer");
        EXPECT_EQ(session.sent[0].tag, "RZ_CUSTOMER");
        // 保存 stays grey however the buttons are worked out meanwhile.
        form.UpdateButtons();
        EXPECT_FALSE(::IsWindowEnabled(form.FindItemById(kCmdSave)->window->GetSafeHwnd()));

        Answer(outcome.reply);
        PressSave();
        EXPECT_EQ(session.sent.size(), 2u);
        Answer(R"({"code":"1","msg":"重复"})");
    }
}

TEST_F(SaveInFlightTest, ASaveTheEditorKeepsBackLeavesNothingWaiting)
{
    form.keepBack = true;
    PressSave();
    EXPECT_TRUE(session.sent.empty());
    PressSave();
    EXPECT_EQ(session.sent.size(), 1u);
}

// A refusal (or a save the editor kept back) opens again exactly the fields that took typing
// before; a saved form is closed by the handling of its answer, as it always was.
TEST_F(SaveInFlightTest, WhileTheSaveIsOutTheFormTakesNoTypingAndARefusalOpensWhatWasOpen)
{
    // A new record: the form is open but for the code.
    item_windows::Enable(*form.FindItem("RZ_CUSTOMER"), TRUE);
    item_windows::EnableItem(*form.FindItem("RZ_CUSTOMER"), "code", FALSE);
    ASSERT_TRUE(TakesTyping(form, "name"));
    ASSERT_FALSE(TakesTyping(form, "code"));
    struct Case {
        const char* name;
        const char* reply; // null: the editor keeps the save back
        bool openAfter;
    };
    const Case cases[] = {
        {"refused", R"({"code":"1","msg":"客户名称已存在"})", true},
        {"timed out", R"({"code":"504"})", true},
        {"kept back", nullptr, true},
        {"saved", R"({"code":"0","items":[{"id":"3301","name":"义乌小商品城"}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.sent.clear();
        form.keepBack = c.reply == nullptr;
        PressSave();
        if (c.reply != nullptr) {
            ASSERT_EQ(session.sent.size(), 1u);
            for (const char* field : {"name", "remark", "code"})
                EXPECT_FALSE(TakesTyping(form, field)) << field << " takes typing while the save is out";
            Answer(c.reply);
        } else {
            EXPECT_TRUE(session.sent.empty());
        }
        EXPECT_EQ(TakesTyping(form, "name"), c.openAfter);
        EXPECT_EQ(TakesTyping(form, "remark"), c.openAfter);
        EXPECT_FALSE(TakesTyping(form, "code")) << "the field the form keeps closed was opened";
    }
}

// Another request's answer (a save of a list, with its own tag) does not end the form's wait.
TEST_F(SaveInFlightTest, AnAnswerForAnotherTagKeepsTheFormsSaveWaiting)
{
    PressSave();
    ASSERT_EQ(session.sent.size(), 1u);
    auto* other = new CAPPParamItem;
    other->SetChildValue("code", "0");
    APPRequestIdentity list = session.sent[0];
    list.tag = "RZ_CUSTOMER_LIST";
    list.StampReply(*other);
    form.PostReply(other);
    ProcessEvents();
    PressSave();
    EXPECT_EQ(session.sent.size(), 1u);
    Answer(R"({"code":"0"})");
    PressSave();
    EXPECT_EQ(session.sent.size(), 2u);
}

} // namespace
