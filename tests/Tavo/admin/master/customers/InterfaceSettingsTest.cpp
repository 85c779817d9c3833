// The interface settings against the stand-in, in both modes: a customer's record read by its
// id, a carrier's by "carrier_id"; the captions DEBANG gives the four parameters, and ZHANYAN's
// third one over them (the others are never set back); the password in a masked edit; the
// credentials, bank account included, sent to the service but never written to tavo.log; the
// form emptied when the dialog closes.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/customers/RZCustomerIFDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{

// Takes the interface settings dialog through its whole life, once per mode: open it on a record,
// check captions and values, change something, close it, then search the log. Both tests begin
// with Open, which leaves the dialog in m_settings; Field, Value, Caption and HoldsNothing read
// that member, so they need Open to have run. The table definitions are loaded for the suite,
// while each test gets its own item windows and log file, and TearDown puts back the item windows
// and log threshold that were there before. LogText closes the log, so it comes after the last
// step whose output matters.
constexpr UINT kPasswordEdit = 0x100;

class InterfaceSettingsTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The container is global, so definitions that are already there are kept. Without the
        // carrier table it is emptied first and loaded as a whole, not added to.
        if (theTableContainer.FindUITable("ui_table_rz_carrier_if") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // The program's own item windows: the type is a real drop-down, the password a real edit.
        m_savedWindows = &ControlItemContext();
        (void)InstallControlItemContext(&m_programWindows);
        // LogThreshold is global too: the old value is read before the next line overwrites it,
        // and TearDown writes it back.
        m_threshold = LogThreshold.load();
        LogThreshold = 4;
        // With no log file LogText would return an empty string, and the searches for secrets
        // would pass without proving anything, so a failed open stops the test here.
        ASSERT_EQ(theLog.Open(m_logFolder.File("tavo.log").c_str()), 0);
    }
    void TearDown() override
    {
        // A test may end before Open or after the window has gone, so both the pointer and the
        // handle are checked. The window is destroyed before its object, and both before the item
        // windows are switched back.
        if (m_settings && m_settings->GetSafeHwnd())
            m_settings->DestroyWindow();
        m_settings.reset();
        theLog.Close();
        LogThreshold = m_threshold;
        (void)InstallControlItemContext(m_savedWindows);
        // The base goes last, in the reverse order of SetUp, because the dialog was created on its
        // host window.
        TmsListPageTest::TearDown();
    }
    // The settings as their opener makes them (mode 1: a carrier's), once the record is shown.
    CRZCustomerIFDlg& Open(int mode, const char* key, const char* id)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = mode;
        args.width = 460;
        args.height = 600;
        // The key goes with the mode: "id" with 7101 for the customer, "carrier_id" with 4101 for
        // the carrier.
        args.SetField(key, id);
        std::unique_ptr<CMyDialog> made = CRZCustomerIFDlg::MakeForOpener(args);
        // MakeForOpener returns the base type. The cast is not checked at run time, so it relies
        // on the maker having built a CRZCustomerIFDlg; release passes ownership on to m_settings.
        m_settings.reset(static_cast<CRZCustomerIFDlg*>(made.release()));
        EXPECT_TRUE(m_settings->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The record arrives after Create has returned, so messages are pumped until if_host has
        // text; a record with an empty if_host would run into the time limit. These are EXPECTs
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !Value("if_host").empty(); }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return *m_settings;
    }
    // Searches the table the dialog itself names, so one field name serves both modes. The result
    // is null when the form has no such item, which the tests use to tell the two forms apart.
    CControlItem* Field(const char* name) { return m_settings->FindItemIn(m_settings->m_tableName, name); }
    // After closing, the item is gone with the form or holds no value.
    bool HoldsNothing(const char* name)
    {
        const CControlItem* item = Field(name);
        return item == nullptr || item->value.IsEmpty();
    }
    std::string Value(const char* name)
    {
        return m_settings->GetItemValue(m_settings->m_tableName.GetString(), name).str();
    }
    std::string Caption(const char* name)
    {
        const CControlItem* item = Field(name);
        // Captions are held in GBK and the expected texts are UTF-8, hence the conversion. A
        // missing item gives "(none)", which fails the comparison readably instead of
        // dereferencing null.
        return item != nullptr ? platform::GbkToUtf8String(item->displayname.str()) : std::string("(none)");
    }
    std::string LogText()
    {
        // Closed before reading, so that lines still buffered are in the file.
        theLog.Close();
        std::ifstream in(m_logFolder.File("tavo.log"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A u8 literal is made of char8_t and does not convert to std::string; the bytes are already
    // UTF-8, so only the pointer type changes.
    static std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    // Held by the fixture and not by the test body, so TearDown still reaches the dialog when an
    // ASSERT leaves the test early.
    std::unique_ptr<CRZCustomerIFDlg> m_settings;

  private:
    TempDir m_logFolder;
    // Installed by address, so it has to live until TearDown installs the saved context again.
    CItemWindowsContext m_programWindows;
    CControlItemContext* m_savedWindows = nullptr;
    int m_threshold = 0;
};

TEST_F(InterfaceSettingsTest, ACustomersDebangRecordNamesItsParametersAndZhanyanRenamesOnlyTheThird)
{
    CRZCustomerIFDlg& settings = Open(0, "id", "7101");
    EXPECT_EQ(platform::GbkToUtf8String(settings.m_captionText.str()), U8(u8"客户接口配置"));
    const auto asked = fake.CallsTo("/api/queryRZCustomerIF");
    // One query exactly: a second load of the same record would fail here. It also makes asked[0]
    // valid.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].json.find(R"("id":"7101")"), std::string::npos) << asked[0].json;
    EXPECT_EQ(asked[0].json.find("carrier_id"), std::string::npos) << asked[0].json;
    EXPECT_EQ(Value("if_type"), "DEBANG");
    EXPECT_EQ(Value("if_passwd"), "Th#2026pw");
    // fmt is tested for this one bit, whatever other bits are set.
    EXPECT_NE(Field("if_passwd")->fmt & kPasswordEdit, 0u);
    // The two forms differ in their items: is_get_order exists only for the customer and
    // if_bank_account only for the carrier, and the other test checks the reverse.
    EXPECT_NE(Field("is_get_order"), nullptr);
    EXPECT_EQ(Field("if_bank_account"), nullptr);
    // The first text is expected for the type as loaded, the second after the switch. Only the
    // if_param3 row differs; the other three show that the switch leaves their captions alone.
    const struct {
        const char* name;
        const char8_t* debang;
        const char8_t* afterZhanyan;
    } params[] = {
        {"if_param1", u8"客户代码:", u8"客户代码:"},
        {"if_param2", u8"sign值:", u8"sign值:"},
        {"if_param3", u8"下单模式:", u8"快递单号回传地址:"},
        {"if_param4", u8"产品类型:", u8"产品类型:"},
    };
    for (const auto& param : params)
        EXPECT_EQ(Caption(param.name), U8(param.debang)) << param.name;

    CControlItem* type = Field("if_type");
    type->ShowValue(CString("ZHANYAN"));
    // The test reports the change itself, with the item's id, after setting the value.
    settings.OnItemChanged(0, type->id);
    ASSERT_EQ(Value("if_type"), "ZHANYAN");
    for (const auto& param : params)
        EXPECT_EQ(Caption(param.name), U8(param.afterZhanyan)) << param.name;

    // Closing empties the form and the record, credentials first.
    settings.CloseForm(0, 1936);
    EXPECT_TRUE(WaitUntilDone());
    for (const char* name : {"if_passwd", "if_appkey", "if_appid", "if_account", "if_host"})
        EXPECT_TRUE(HoldsNothing(name)) << name;
    EXPECT_TRUE(settings.m_record.GetValue("id").IsEmpty());
    const std::string log = LogText();
    // Finding the request path proves that the log was written and read, which gives the searches
    // for secrets their meaning.
    EXPECT_NE(log.find("/api/queryRZCustomerIF"), std::string::npos);
    for (const char* secret : {"Th#2026pw", "9f3c1a77e2", "TH20260311", "tianhe_wh"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(InterfaceSettingsTest, ACarriersRecordIsReadAndSavedByCarrierIdAndItsSecretsStayOutOfTheLog)
{
    CRZCustomerIFDlg& settings = Open(1, "carrier_id", "4101");
    EXPECT_EQ(platform::GbkToUtf8String(settings.m_captionText.str()), U8(u8"承运商接口配置"));
    EXPECT_EQ(settings.m_tableName, CString("RZ_CARRIER_IF"));
    const auto asked = fake.CallsTo("/api/queryRZCarrierIF");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].json.find(R"("carrier_id":"4101")"), std::string::npos) << asked[0].json;
    EXPECT_TRUE(fake.CallsTo("/api/queryRZCustomerIF").empty());
    EXPECT_EQ(Value("if_type"), "ZHANYAN");
    EXPECT_EQ(Caption("if_param3"), U8(u8"快递单号回传地址:"));
    EXPECT_EQ(Value("if_bank_account"), "6222021202009988776");
    EXPECT_NE(Field("if_passwd")->fmt & kPasswordEdit, 0u);
    EXPECT_EQ(Field("is_get_order"), nullptr);

    // 修改, a new password, 保存: the service gets it under the carrier's id.
    settings.OnModify(0, 1938);
    // The item is looked up after OnModify, not kept from before it.
    CControlItem* password = Field("if_passwd");
    password->ShowValue(CString("Zy!new2027"));
    settings.OnItemModified(0, password->id);
    settings.SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/setCarrierIF"));
    // back() takes the latest post and needs at least one, which the ASSERT before it ensures.
    const std::string saved = fake.CallsTo("/api/setCarrierIF").back().json;
    EXPECT_NE(saved.find(R"("carrier_id":"4101")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("if_passwd":"Zy!new2027")"), std::string::npos) << saved;

    settings.CloseForm(0, 1936);
    EXPECT_TRUE(WaitUntilDone());
    for (const char* name : {"if_passwd", "if_appkey", "if_bank_account", "carrier_id"})
        EXPECT_TRUE(HoldsNothing(name)) << name;
    EXPECT_TRUE(settings.m_record.GetValue("carrier_id").IsEmpty());
    const std::string log = LogText();
    EXPECT_NE(log.find("/api/setCarrierIF"), std::string::npos);
    // The password typed above is in this list, so the save request is covered as well as the
    // query.
    for (const char* secret : {"Aj#2026zy", "Zy!new2027", "c7e1b2d94a", "6222021202009988776", "anji_wl"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

} // namespace
