// What the user entered stays entered, however late the service answers: a reply that comes after
// the typing fills the fields nobody touched and leaves the typed ones as typed, through the
// dialog's own reply path; the page's own writes and a save that takes the entries set the fields
// again.

#include "tests/Tavo/framework/dialog/HeldRequestsForm.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace platform::test;

class ItemEntriesTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&session);
        ASSERT_TRUE(form.Create(kTestTemplate));
        form.m_editNew = 1;
        ProcessEvents();
    }
    void TearDown() override
    {
        form.DestroyWindow();
        DialogTestBase::TearDown();
    }
    CControlItem& Field(const char* name) { return *form.FindItemIn("RZ_CUSTOMER", name); }
    static std::string Shown(const CControlItem& item)
    {
        CString text;
        item.window->GetWindowText(text);
        return text.str();
    }
    // Typed as the user types: into the box with the focus, whose own text changes and says so.
    void Type(const char* name, const std::string& gbk)
    {
        Field(name).window->SetFocus();
        Field(name).window->SetWindowText(gbk.c_str());
        ProcessEvents();
    }
    // The customer asked for, as the page asks for its record.
    void AskForTheCustomer()
    {
        CAPPParamItem params;
        params.AddChild("id", "3301");
        (void)form.SendQuery("/api/queryRZCustomer", "RZ_CUSTOMER", &params, 0, 1, kFlagQuiet);
        ASSERT_FALSE(session.asked.empty());
    }
    // The service's answer to the last query, handed to the dialog as the client hands it.
    void Answer(const char* body)
    {
        ASSERT_FALSE(session.asked.empty());
        auto* reply = new CAPPParamItem;
        ASSERT_NE(ParseJsonText(reply, body, static_cast<int>(std::string(body).size())), nullptr);
        session.asked.back().StampReply(*reply);
        form.PostReply(reply);
        ProcessEvents();
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    HeldRequestsEnvironment session;
    CCustomerFormDlg form;
};

const char* const kCustomer = Utf8(
    u8R"({"code":"0","items":[{"id":"3301","name":"义乌小商品城","remark":"月结客户","code":"KH0021"}]})");

// Fault: the record's answer, come after the typing, put the service's remark over the typed one.
TEST_F(ItemEntriesTest, AnAnswerAfterTheTypingFillsOnlyTheFieldsNobodyTouched)
{
    AskForTheCustomer();
    Type("name", "温州鹿城");
    Type("remark", "温州专车");
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("name")), "温州鹿城");
    EXPECT_EQ(Shown(Field("remark")), "温州专车");
    EXPECT_EQ(Field("remark").GetValue(), Utf8(u8"温州专车"));
    EXPECT_EQ(Shown(Field("code")), "KH0021");
    // A second answer of the same record leaves the typing as well.
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "温州专车");
}

TEST_F(ItemEntriesTest, WhatThePageShowsItselfIsNoEntry)
{
    // The page's own value, its box's change report handled after it: still the page's.
    Field("remark").SetValue(Utf8(u8"老客户"));
    ProcessEvents();
    EXPECT_FALSE(Field("remark").entered);
    // Nor is a page's write into the box's window itself, the focus elsewhere.
    Field("name").window->SetFocus();
    Field("remark").window->SetWindowText("临时");
    ProcessEvents();
    EXPECT_FALSE(Field("remark").entered);
    AskForTheCustomer();
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "月结客户");
}

TEST_F(ItemEntriesTest, ThePagesOwnWriteAndASaveSetTheFieldAgain)
{
    // The user's own action (a choice's cascade, 新增) writes over the typing.
    Type("remark", "温州专车");
    Field("remark").SetValue(Utf8(u8"老客户"));
    EXPECT_EQ(Shown(Field("remark")), "老客户");
    EXPECT_FALSE(Field("remark").entered);

    // A save that went out took the typing; what the page shows after it is the page's again.
    Type("remark", "温州专车");
    CAPPParamItem params;
    ASSERT_GE(form.PostSave("/api/insertRZCustomer", "RZ_CUSTOMER", &params, kFlagQuiet), 0);
    AskForTheCustomer();
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "月结客户");
}

TEST_F(ItemEntriesTest, AFormTurnedToAnotherRecordForgetsTheTyping)
{
    AskForTheCustomer();
    Type("remark", "温州专车");
    item_entries::Forget(*form.FindItem("RZ_CUSTOMER"));
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "月结客户");
}

} // namespace
