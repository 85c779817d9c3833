// The charge editor on the fake service: the base charge follows quantity and rate, cash follows
// the base charge of a prepaid charge, a picked customer names the bill only when it names no
// other, an existing charge shows its fee read-only and ignores picks before 修改, and a save
// without its required amount stops with the framework's message.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/charges/ChargeHarness.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/charges/RZChargeDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace
{

// The editor's form with windows for its combos and dates, as the program makes them.
void CreateChargeEditorControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "combo") {
        CreatePageControls(item, dialog, mode);
        return;
    }
    if (item.type != "list" && item.GetChildCount() > 0 && !item.window) {
        for (CControlItem* child : item.GetChildren())
            CreateChargeEditorControls(*child, dialog, mode);
        if (item.type == "container" || item.type == "table" || item.type == "group")
            return;
    }
    CreateListTestControls(item, dialog, mode);
}

class ChargeEditorTest : public ChargeTest
{
  protected:
    void SetUp() override
    {
        ChargeTest::SetUp();
        testWindows.makeControls = &CreateChargeEditorControls;
    }
    void TearDown() override
    {
        programWindows.reset();
        if (login)
            theSession = nullptr;
        ChargeTest::TearDown();
    }
    // The program's item windows, the constant boxes offering the service's constants as after a
    // login, for a test that saves the form as a user fills it: the save sends what its combos show.
    void UseProgramWindows()
    {
        const std::string constants = FakeService::FixtureText("api_queryGlobalParams.json");
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, constants.c_str(), static_cast<int>(constants.size())), nullptr);
        login = std::make_unique<CSession>();
        (void)login->StoreConstants(reply.FindChild("RZ_CONSTANT"), false);
        theSession = login.get();
        programWindows = std::make_unique<CCoreItemServices>();
    }
    std::unique_ptr<CRZChargeDlg> OpenEditor(const char* id)
    {
        auto editor = std::make_unique<CRZChargeDlg>(&host);
        editor->SetDialogSize(800, 600);
        if (id == nullptr)
            editor->m_editNew = 1;
        else
            editor->SetRecordId(id);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (id != nullptr) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return !editor->GetItemValue(CRZChargeDlg::kTable, "charge_no").IsEmpty(); }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return editor;
    }
    static void Type(CRZChargeDlg& editor, const char* name, const char* text)
    {
        CControlItem* item = editor.FindItemIn(CRZChargeDlg::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(text);
        editor.OnItemModified(EN_CHANGE, item->id);
    }
    // Typed into the field's own window, which tells the editor of the change itself.
    static void TypeLive(CRZChargeDlg& editor, const char* name, const char* text)
    {
        CControlItem* item = editor.FindItemIn(CRZChargeDlg::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(text);
    }
    // The fee picked from 费用代码 as a user picks it, once the fee items are in.
    static void ChooseFee(CRZChargeDlg& editor, const char* code)
    {
        CControlItem* item = editor.FindItemIn(CRZChargeDlg::kTable, "fee_code");
        ASSERT_NE(item, nullptr);
        CMyComboBox* fees = item_windows::LiveComboOf(item);
        ASSERT_NE(fees, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fees->SelectCode(code, FALSE) >= 0; }, 10000))
            << "no fee " << code << " among " << fees->GetCount();
        editor.OnItemChanged(CBN_SELCHANGE, item->id);
    }
    static std::string Shown(CRZChargeDlg& editor, const char* name)
    {
        return editor.GetItemValue(CRZChargeDlg::kTable, name).str();
    }

    std::unique_ptr<CSession> login;
    std::unique_ptr<CCoreItemServices> programWindows;
};

TEST_F(ChargeEditorTest, TheBaseChargeFollowsQuantityAndRate)
{
    auto editor = OpenEditor(nullptr);
    const struct {
        const char* qty;
        const char* rate;
        const char* base;
    } cases[] = {{"2", "3.5", "7"}, {"0.5", "1", "0.5"}, {"0", "3", ""}, {"", "3", ""}, {"4", "2.25", "9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qty) + " x " + c.rate);
        Type(*editor, "qty", c.qty);
        Type(*editor, "rate", c.rate);
        EXPECT_EQ(Shown(*editor, "base_charge"), c.base);
    }
}

TEST_F(ChargeEditorTest, AProductTooLargeLeavesTheAmountEmptyWithAWarningAndTheSaveStops)
{
    // The form's fields are the program's windows: a save sends the fee its combo shows.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    auto editor = OpenEditor(nullptr);
    TypeLive(*editor, "rate", "100000");
    CatchWarning();
    TypeLive(*editor, "qty", "100000");
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "计费数量或费率超出范围，无法计算基础费！");
    EXPECT_EQ(Shown(*editor, "base_charge"), "");
    // The required base charge now stops the save before anything is sent.
    ChooseFee(*editor, "storage_fee");
    CatchWarning();
    (void)editor->OnCommandId(0, 1901);
    ASSERT_EQ(warnings.size(), 2U);
    EXPECT_NE(warnings[1].find("的内容不能为空，请输入正确内容后再保存!"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("基础费"), std::string::npos) << warnings[1];
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertCharge").empty());
}

TEST_F(ChargeEditorTest, CashFollowsTheBaseChargeOfAPrepaidChargeOnly)
{
    auto editor = OpenEditor(nullptr);
    EXPECT_EQ(editor->m_record.GetValue("payment_type"), "monthly");
    Type(*editor, "cash", "5");
    Type(*editor, "base_charge", "100");
    EXPECT_EQ(Shown(*editor, "cash"), "5");
    CControlItem* payment = editor->FindItemIn(CRZChargeDlg::kTable, "payment_type");
    payment->SetValue("prepay");
    editor->OnItemChanged(CBN_SELCHANGE, payment->id);
    EXPECT_EQ(Shown(*editor, "cash"), "100");
    Type(*editor, "base_charge", "120");
    EXPECT_EQ(Shown(*editor, "cash"), "120");
}

TEST_F(ChargeEditorTest, APickedCustomerNamesTheBillOnlyWhenNoOtherNameIsSet)
{
    auto editor = OpenEditor(nullptr);
    CControlItem* customer = editor->FindItemIn(CRZChargeDlg::kTable, "customer_name");
    const std::string first = Utf8Text(u8"杭州天禾电器有限公司");
    customer->SetValue(first.c_str());
    editor->OnItemChanged(CBN_SELCHANGE, customer->id);
    EXPECT_EQ(editor->m_record.GetValue("bill_to_name"), first.c_str());

    editor->m_record.SetValue("bill_to_name", Utf8Text(u8"杭州天禾集团").c_str());
    customer->SetValue(Utf8Text(u8"宁波港城五金制品厂").c_str());
    editor->OnItemChanged(CBN_SELCHANGE, customer->id);
    EXPECT_EQ(editor->m_record.GetValue("bill_to_name"), Utf8Text(u8"杭州天禾集团").c_str());
}

TEST_F(ChargeEditorTest, AnExistingChargeShowsItsFeeReadOnlyAndIgnoresPicksBeforeModify)
{
    auto editor = OpenEditor("88104");
    const std::string asked = LastSent("/api/queryCharge", "id");
    EXPECT_EQ(asked, "88104");
    CControlItem* fee = editor->FindItemIn(CRZChargeDlg::kTable, "fee_code");
    ASSERT_NE(fee, nullptr);
    EXPECT_EQ(fee->type, "edit");
    EXPECT_NE(fee->fmt & 0x200U, 0U);
    EXPECT_EQ(Shown(*editor, "fee_code"), "delivery_fee");
    // A pick before 修改 changes nothing: the prepaid charge's cash stays.
    const std::string cash = Shown(*editor, "cash");
    editor->FindItemIn(CRZChargeDlg::kTable, "base_charge")->SetValue("1");
    CControlItem* payment = editor->FindItemIn(CRZChargeDlg::kTable, "payment_type");
    editor->OnItemChanged(CBN_SELCHANGE, payment->id);
    EXPECT_EQ(Shown(*editor, "cash"), cash);
}

TEST_F(ChargeEditorTest, ASaveGoesByItsIdAndARefusalKeepsTheInputAndTheSaveButton)
{
    UseProgramWindows();
    auto editor = OpenEditor(nullptr);
    EXPECT_EQ(fake.CallsTo("/api/queryOrderRFee").size(), 1U);
    EXPECT_EQ(fake.CallsTo("/api/queryRZCustomer").size(), 1U);
    ChooseFee(*editor, "packing_fee");
    TypeLive(*editor, "qty", "10");
    TypeLive(*editor, "rate", "2.5");
    // The service's answer fails: its words show, and the input and 保存 stay for another try.
    fake.FailPath("/api/insertCharge", FakeFault::ServiceError);
    CatchWarning();
    (void)editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertCharge"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warnings.empty(); }, 10000));
    EXPECT_EQ(platform::GbkToUtf8String(warnings[0]), Utf8Text(u8"【internal error】"));
    const SentItems sent = ItemsSentTo("/api/insertCharge");
    ASSERT_EQ(sent.size(), 1U);
    for (const char* field : {"id=", "fee_code=packing_fee", "base_charge=25", "payment_type=monthly"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_EQ(Shown(*editor, "base_charge"), "25");
    EXPECT_TRUE(ButtonEnabled(*editor, 1901));
    fake.ClearFailures();
    platform::test::ClearModalScript();

    auto existing = OpenEditor("88101");
    (void)existing->OnCommandId(0, 1938);
    Type(*existing, "remark", "ok");
    CatchWarning();
    (void)existing->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateCharge"));
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(IdsSentTo("/api/updateCharge"), (std::vector<std::string>{"88101"}));
    EXPECT_TRUE(fake.CallsTo("/api/insertCharge").size() == 1U);
}

} // namespace
