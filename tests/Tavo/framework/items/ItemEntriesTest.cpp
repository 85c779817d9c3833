// What the user entered stays entered, however late the service answers: a reply that comes after
// the typing fills the fields nobody touched and leaves the typed ones as typed, through the
// dialog's own reply path; the page's own writes and a save that takes the entries set the fields
// again.

#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace platform::test;

// Records every request and answers none: the test answers when it chooses.
class HeldRequestsEnvironment : public TestEnvironment
{
  public:
    int Query(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows) override
    {
        sent.push_back(request);
        return TestEnvironment::Query(request, params, offset, rows);
    }
    int Post(const APPRequestIdentity& request, CAPPParamItem* params) override
    {
        sent.push_back(request);
        TestEnvironment::Post(request, params);
        return 1;
    }
    std::vector<APPRequestIdentity> sent;
};

class CCustomerFormDlg : public CMyDialog
{
  public:
    CCustomerFormDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(400, 300);
        m_tableName = "RZ_CUSTOMER";
        m_apiPaths[kPathInsert] = "/api/insertRZCustomer";
        auto* form = new CControlItem;
        form->name = "RZ_CUSTOMER";
        form->type = "table";
        form->db_type = "table";
        form->AddItem("name", "客户名称", nullptr, "string", "edit", 0)->id = 2601;
        form->AddItem("remark", "备注", nullptr, "string", "edit", 0)->id = 2602;
        form->AddItem("credit", "信用额度", nullptr, "money", "edit", 0)->id = 2603;
        AddItem(form);
    }
};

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
    // Typed as the user types: the box's own text changes and it says so.
    void Type(const char* name, const std::string& gbk)
    {
        Field(name).window->SetWindowText(gbk.c_str());
        ProcessEvents();
    }
    // The customer asked for, as the page asks for its record.
    void AskForTheCustomer()
    {
        CAPPParamItem params;
        params.AddChild("id", "3301");
        (void)form.SendQuery("/api/queryRZCustomer", "RZ_CUSTOMER", &params, 0, 1, kFlagQuiet);
        ASSERT_FALSE(session.sent.empty());
    }
    // The service's answer to the last request, handed to the dialog as the client hands it.
    void Answer(const char* body)
    {
        ASSERT_FALSE(session.sent.empty());
        auto* reply = new CAPPParamItem;
        ASSERT_NE(ParseJsonText(reply, body, static_cast<int>(std::string(body).size())), nullptr);
        session.sent.back().StampReply(*reply);
        form.PostReply(reply);
        ProcessEvents();
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    HeldRequestsEnvironment session;
    CCustomerFormDlg form;
};

const char* const kCustomer = Utf8(
    u8R"({"code":"0","items":[{"id":"3301","name":"义乌小商品城","remark":"月结客户","credit":"5000.00"}]})");

// Fault: the record's answer, come after the typing, put the service's remark over the typed one.
TEST_F(ItemEntriesTest, AnAnswerAfterTheTypingFillsOnlyTheFieldsNobodyTouched)
{
    AskForTheCustomer();
    Type("remark", "温州专车");
    Type("credit", "800");
    Answer(kCustomer);
    EXPECT_EQ(Shown(Field("remark")), "温州专车");
    EXPECT_EQ(Field("remark").GetValue(), Utf8(u8"温州专车"));
    EXPECT_EQ(Shown(Field("credit")), "800");
    EXPECT_EQ(Shown(Field("name")), "义乌小商品城");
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
