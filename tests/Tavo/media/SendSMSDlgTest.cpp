// The SMS dialog in its three modes: the items and buttons each shows, the content's
// editability by type and mode, the template lookups it makes, and the choice it hands back.

#include "Tavo/media/sms/SendSMSDlg.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/media/MediaCreators.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Stands in for the program around the SMS dialog: it answers for the session, the department and
// the rights, and is also the gateway that records each request as text. The fixture installs it
// before a dialog is made, and Open creates the dialog through the factory in one of three modes.
// Choose then plays the user's part on an item, and OnCommandId presses a button. The tests read
// the effects from the dialog's items, its chosen values and the recorded requests.
class SmsDialogEnvironment : public CDialogEnvironment, public CApiGateway
{
  public:
    bool HasSession() const override { return true; }
    CString GetCurrentDepartmentId() const override { return "12"; }
    // The environment is its own gateway. Query and Post append to its lists, so the const of this
    // getter has to be cast away; the fixture's object is not const.
    CApiGateway* GetApiClient() const override { return const_cast<SmsDialogEnvironment*>(this); }
    const CAPPParamItem* GetPermissionList() const override { return &rights; }
    // Reports 0 and adds nothing to the parameters, so a lookup brings back no template. The entry
    // is the path, a space and the parameters as JSON, or nothing after the space when there are
    // none.
    int Query(const APPRequestIdentity& request, CAPPParamItem* params, int /*offset*/, int /*rows*/) override
    {
        queries.push_back(request.apiPath + " " + (params != nullptr ? params->ToJson() : ""));
        return 0;
    }
    int Post(const APPRequestIdentity& request, CAPPParamItem* params) override
    {
        // Unlike a query, a post is recorded with its tag between path and parameters.
        posts.push_back(request.apiPath + " " + request.tag + " " +
                        (params != nullptr ? params->ToJson() : ""));
        return 0;
    }
    // Empty until GrantTemplateRight adds an entry, which means that a test starts without the
    // template right.
    CAPPParamItem rights;
    std::vector<std::string> queries;
    std::vector<std::string> posts;
};

class SendSMSDlgTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        RegisterProgramResources();
        itemWindows.Install(&services);
        // Ids the fake hands out stay clear of those the dialog numbers itself.
        services.nextId = 30000;
        // These are the order types; the customer mode's types are the dialog's own and need no
        // constants.
        services.AddConstant("sms_type", "arrival", "到货通知");
        services.AddConstant("sms_type", "delivery", "送货通知");
        InstallDialogEnvironment(&environment);
        RegisterMediaCreators();
    }
    void TearDown() override
    {
        // Pending events are handled while the environment is still installed; only then is the
        // pointer to this fixture's member withdrawn.
        platform::test::ProcessEvents();
        InstallDialogEnvironment(nullptr);
    }
    void GrantTemplateRight()
    {
        environment.rights.AddObject("item")->AddChild("name", CSendSMSDlg::kTemplateRight);
    }
    // The dialog as the factory makes it for the mode, shown modeless.
    std::unique_ptr<CSendSMSDlg> Open(int mode, const char* table = "RZ_TRANSPORT_ORDER")
    {
        DialogOpenArgs args;
        args.mode = mode;
        args.width = 520;
        args.height = 380;
        // With no table name the field is left out altogether rather than set empty.
        if (table != nullptr)
            args.SetField("table_name", table);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CSendSMSDlg", args);
        // The cast is tried while the first pointer still owns the dialog, so a wrong type is
        // destroyed on return. Only after it succeeds is ownership released and taken over by the
        // typed pointer.
        auto* dialog = dynamic_cast<CSendSMSDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CSendSMSDlg> owned(dialog);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate));
        return owned;
    }
    // Looks at the style of the live window, which follows the chosen type; false too when the
    // item or its window does not exist.
    static bool ContentReadOnly(CSendSMSDlg& dialog)
    {
        const CControlItem* content = dialog.FindItem("sms_content");
        return content != nullptr && content->window != nullptr &&
               (content->window->GetStyle() & ES_READONLY) != 0;
    }
    // Looks at the item's own format, not the window: the bit is set in order mode and clear in
    // the other two, whatever the window's present state.
    static bool ContentPermanentlyReadOnly(CSendSMSDlg& dialog)
    {
        const CControlItem* content = dialog.FindItem("sms_content");
        return content != nullptr && (content->fmt & 0x200) != 0;
    }
    // Acts out a user's choice: the value is stored, shown in the window and then reported to the
    // dialog by hand. The order matters, since the handler works from the item's value. The value
    // need not be among those offered.
    static void Choose(CSendSMSDlg& dialog, const char* name, const char* value)
    {
        CControlItem* item = dialog.FindItem(name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
        item->ShowValue(value);
        dialog.OnItemChanged(0, item->id);
    }

    // Declared before the item windows that are installed on it, so it is destroyed after them.
    CFakeItemWindowServices services;
    ItemWindowsScope itemWindows;
    SmsDialogEnvironment environment;
};

TEST_F(SendSMSDlgTest, EachModeShowsItsItemsAndButtons)
{
    // Buttons are checked in both directions, those that must exist and those that must not.
    // Without the right, template mode still opens with editable content and a receiver, but loses
    // 1938 and 1901 and keeps only 1912.
    const struct {
        const char* name;
        int mode;
        bool right;
        bool receiver;
        bool readOnly;
        std::vector<int> buttons;
        std::vector<int> absent;
    } cases[] = {
        {"order", CSendSMSDlg::kOrderMode, false, true, true, {1911, 1905}, {1901, 1938, 1912}},
        {"customer", CSendSMSDlg::kCustomerMode, false, false, false, {1901, 1911, 1905}, {1938, 1912}},
        {"template", CSendSMSDlg::kTemplateMode, true, true, false, {1938, 1901, 1912}, {1911, 1905}},
        {"template without the right",
         CSendSMSDlg::kTemplateMode,
         false,
         true,
         false,
         {1912},
         {1938, 1901, 1911, 1905}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one environment, so a right granted to an earlier case is taken away
        // first.
        environment.rights.children.clear();
        if (c.right)
            GrantTemplateRight();
        auto dialog = Open(c.mode);
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->GetCaptionText().GetString(), "发送短信");
        // The form carries the opener's table name.
        EXPECT_NE(dialog->FindItem("RZ_TRANSPORT_ORDER"), nullptr);
        EXPECT_EQ(dialog->FindItem("sms_receiver") != nullptr, c.receiver);
        EXPECT_EQ(ContentPermanentlyReadOnly(*dialog), c.readOnly);
        for (int id : c.buttons)
            EXPECT_NE(dialog->FindItemById(id), nullptr) << id;
        for (int id : c.absent)
            EXPECT_EQ(dialog->FindItemById(id), nullptr) << id;
        dialog->DestroyWindow();
    }
}

TEST_F(SendSMSDlgTest, TheTypesOfferedAreTheModesOwn)
{
    auto customer = Open(CSendSMSDlg::kCustomerMode);
    ASSERT_NE(customer, nullptr);
    std::vector<std::string> codes;
    // The customer mode's choices are children of the item, listed in the order offered; the order
    // mode's item names a table to fetch them from instead.
    for (const CControlItem* choice : customer->FindItem("sms_type")->GetChildren())
        codes.push_back(choice->name.str());
    EXPECT_EQ(codes, (std::vector<std::string>{"festival", "move", "marketing"}));
    customer->DestroyWindow();

    auto order = Open(CSendSMSDlg::kOrderMode);
    ASSERT_NE(order, nullptr);
    const CControlItem* type = order->FindItem("sms_type");
    EXPECT_EQ(type->table_name.str(), "RZ_CONSTANT");
    EXPECT_EQ(type->table_type_item_value.str(), "sms_type");
    // The receiver starts as the consignor before anything is chosen; the template lookup below
    // relies on the same start.
    EXPECT_EQ(order->FindItem("sms_receiver")->GetValue().str(), "consignor");
    order->DestroyWindow();
}

TEST_F(SendSMSDlgTest, TheContentIsEditableByTypeAndMode)
{
    GrantTemplateRight();
    // The type is set directly, so a mode can be given one it does not offer: "arrival" in
    // customer mode locks the content, while "marketing" leaves it open.
    const struct {
        int mode;
        const char* type;
        bool readOnly;
    } cases[] = {
        // The order mode shows the template only, whatever the type.
        {CSendSMSDlg::kOrderMode, "arrival", true},
        {CSendSMSDlg::kOrderMode, "festival", true},
        {CSendSMSDlg::kCustomerMode, "arrival", true},
        {CSendSMSDlg::kCustomerMode, "marketing", false},
        // Templates of the order types are edited in template mode.
        {CSendSMSDlg::kTemplateMode, "arrival", false},
        {CSendSMSDlg::kTemplateMode, "festival", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + c.type);
        auto dialog = Open(c.mode);
        ASSERT_NE(dialog, nullptr);
        Choose(*dialog, "sms_type", c.type);
        EXPECT_EQ(ContentReadOnly(*dialog), c.readOnly);
        dialog->DestroyWindow();
    }
}

TEST_F(SendSMSDlgTest, ChoosingTypeAndReceiverLooksTheTemplateUp)
{
    GrantTemplateRight();
    auto dialog = Open(CSendSMSDlg::kTemplateMode, nullptr);
    ASSERT_NE(dialog, nullptr);
    // This choice already triggers a lookup, with the receiver still at its starting value. The
    // second choice repeats it with the new receiver, hence two queries with different receivers.
    Choose(*dialog, "sms_type", "arrival");
    Choose(*dialog, "sms_receiver", "consignee");
    ASSERT_EQ(environment.queries.size(), 2U);
    // Searching backwards from position 0 tests for a prefix; the fields after the receiver are
    // left unchecked.
    EXPECT_EQ(environment.queries[0].rfind(
                  R"(/api/queryRZSMSTemp {"sms_type":"arrival","sms_receiver":"consignor",)", 0),
              0U)
        << environment.queries[0];
    EXPECT_EQ(environment.queries[1].rfind(
                  R"(/api/queryRZSMSTemp {"sms_type":"arrival","sms_receiver":"consignee",)", 0),
              0U)
        << environment.queries[1];
    // 添加词条 has nothing to do.
    const size_t before = environment.queries.size() + environment.posts.size();
    // Queries and posts are counted together, so a request of either kind would show.
    dialog->OnCommandId(0, 1912);
    EXPECT_EQ(environment.queries.size() + environment.posts.size(), before);
    dialog->DestroyWindow();
}

TEST_F(SendSMSDlgTest, ConfirmingHandsTheChoiceBackAndCancellingLeavesIt)
{
    auto dialog = Open(CSendSMSDlg::kOrderMode);
    ASSERT_NE(dialog, nullptr);
    Choose(*dialog, "sms_type", "delivery");
    Choose(*dialog, "sms_receiver", "both");
    dialog->FindItem("sms_content")->SetValue("text");
    // Cancelling after the items have been changed: the choices stay in the items, and neither the
    // chosen type nor the record takes them over.
    dialog->OnCommandId(0, 1905);
    EXPECT_TRUE(dialog->m_chosenType.IsEmpty());
    EXPECT_TRUE(dialog->m_record.GetValue("sms_type").IsEmpty());
    dialog->DestroyWindow();

    // A fresh dialog, so that what confirming stores cannot come from the cancelled one.
    auto confirmed = Open(CSendSMSDlg::kOrderMode);
    ASSERT_NE(confirmed, nullptr);
    Choose(*confirmed, "sms_type", "delivery");
    Choose(*confirmed, "sms_receiver", "both");
    // Confirming copies the type and the receiver to two places, the chosen values and the record,
    // and both are checked.
    confirmed->OnCommandId(0, 1911);
    EXPECT_EQ(confirmed->m_chosenType.str(), "delivery");
    EXPECT_EQ(confirmed->m_chosenReceiver.str(), "both");
    EXPECT_EQ(confirmed->m_record.GetValue("sms_type").str(), "delivery");
    EXPECT_EQ(confirmed->m_record.GetValue("sms_receiver").str(), "both");
    confirmed->DestroyWindow();

    auto customer = Open(CSendSMSDlg::kCustomerMode, "RZ_CUSTOMER");
    ASSERT_NE(customer, nullptr);
    Choose(*customer, "sms_type", "move");
    customer->OnCommandId(0, 1911);
    EXPECT_EQ(customer->m_chosenType.str(), "move");
    // The customer mode has no receiver item, so confirming leaves the receiver empty rather than
    // falling back to the consignor.
    EXPECT_TRUE(customer->m_chosenReceiver.IsEmpty());
    customer->DestroyWindow();
}

} // namespace
