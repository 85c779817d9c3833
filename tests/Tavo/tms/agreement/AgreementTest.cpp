// 运输协议 in a real transport-order dialog on the sample order 71001: the built-in page, the
// clauses composed from the order and again after it changed, correcting and saving the parties,
// the commands by state and rights, and the print options.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/agreement/AgreementCreators.h"
#include "Tavo/tms/agreement/RZTMSTransportOrderProtocolSubDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderProtocolSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "platform/gdi/PaintDC.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Agreement = CRZTMSTransportOrderProtocolSubDlg;
using AgreementPage = CRZTMSTransportOrderProtocolSubPage;

// Fixture that owns one transport order dialog at a time. Open creates it and waits for the
// agreement to be filled. Page and Form then reach the agreement through unchecked pointers, so
// they may be used only after Open has succeeded. Clauses checks each step and can be polled
// earlier.
class AgreementTest : public TOrderPageTest
{
  protected:
    // The base set-up runs first because the lines after it adjust the environment, login and
    // rights it provides.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The environment and the login get the same department, 12. The tests store their clause
        // text and print templates under that id.
        env.departmentId = "12";
        login->departmentId = "12";
        login->departmentTitle = Utf8Text(u8"杭州分公司").c_str();
        login->departmentPhone = "0571-86020000";
        RegisterTransportOrderCreators();
        env.Grant("updateRZTransportOrder");
        // One made-up printer replaces the machine's own list, and the binding written below names
        // that same printer, so printing does not depend on what is installed.
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Agreement Recorder"};
            return true;
        });
        platform::test::RecordPrintJobs(true, 254);
        (void)WriteBoundPrinter(MakePrinterBindingKey("ltll_agreement", CString()), "Agreement Recorder");
        // Settings that the tests expect a command to write are reset first. A later "true" for
        // two on a sheet must then come from the test's own action.
        for (const char* name : {"consignee_address", "consignor_address"})
            (void)SetConfigValue(name, "");
        (void)SetConfigValue("transprot_printer_two", "false");
    }
    // The window is destroyed while its C++ object still exists, and the base fixture goes last
    // because the dialog was opened on its host. The editor is null here when a test opened no
    // dialog or closed it itself.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (editor)
            editor->DestroyWindow();
        editor.reset();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        TOrderPageTest::TearDown();
    }
    // Returns once the clauses contain 1800, the freight of the sample order. By then the order is
    // loaded and the agreement text is composed from it, so the tests can read fields without
    // waiting again.
    void Open()
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1400;
        args.height = 800;
        args.SetField("transport_type", "ltll");
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
        // Ownership passes from the factory's base pointer to the fixture. A dialog of another
        // class becomes null in the cast and stops at the check below.
        editor.reset(dynamic_cast<CRZTMSTransportOrderDlg*>(made.release()));
        ASSERT_TRUE(editor);
        editor->SetRecordId("71001");
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return Clauses().find("1800") != std::string::npos; }, 10000))
            << Clauses();
    }
    AgreementPage& Page() { return *dynamic_cast<AgreementPage*>(editor->m_protocolPage); }
    Agreement& Form() { return *Page().Agreement(); }
    std::string Field(const char* name)
    {
        const CControlItem* item = Form().FindItemIn(Agreement::kTable, name);
        return item != nullptr ? item->GetValue().str() : std::string("<none>");
    }
    // Gives empty text until the dialog, its page and the form inside all exist, which lets Open
    // poll it while they are being built.
    std::string Clauses()
    {
        if (editor == nullptr || editor->m_protocolPage == nullptr || Page().Agreement() == nullptr)
            return {};
        return Field("provision");
    }
    // A button that does not exist or has no window counts as disabled, so a false result does not
    // prove that the button is there.
    bool Enabled(CMyDialog& dialog, int id)
    {
        const CControlItem* item = dialog.FindItemById(id);
        return item != nullptr && item->window != nullptr && item->window->IsWindowEnabled();
    }
    // Whether the field takes input (an edit is made read-only, not disabled).
    bool FieldEnabled(const char* name)
    {
        const CControlItem* item = Form().FindItemIn(Agreement::kTable, name);
        // Bit 0x4 of the item's state is tested instead of the window, because a read-only edit
        // still reports itself as enabled.
        return item != nullptr && (item->state & 0x4) != 0;
    }
    // Calls the page's handler directly without a click, so a disabled button would not stop it.
    // Tests check Enabled separately.
    void Command(int id)
    {
        Page().OnCommandId(0, id);
        EXPECT_TRUE(WaitUntilDone());
    }

    std::unique_ptr<CRZTMSTransportOrderDlg> editor;
};

TEST_F(AgreementTest, TheBuiltInPageHasItsTitleClausesAndHiddenFieldsWithoutAWindow)
{
    // No dialog is opened in this test, so it registers the agreement creators itself before
    // asking for the form by name.
    RegisterAgreementCreators();
    std::unique_ptr<CControlItem> root(BuildDesignForm("ltll_agreement"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "RZ_TRANSPORT_ORDER");
    // The unit is a tenth of a millimetre, 254 to the inch as in the last test's conversion, which
    // makes 2970 by 2100 a landscape A4 page.
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2970, 2100));
    EXPECT_EQ(root->owner, nullptr);
    const CControlItem* title = root->FindItemSz("title");
    ASSERT_NE(title, nullptr);
    // The title is centred on the page: 150 is left free on the left, and 2970 - 2820 = 150 on the
    // right.
    EXPECT_EQ(title->name_rc, CRect(150, 100, 2820, 276));
    const CControlItem* provision = root->FindItemSz("provision");
    ASSERT_NE(provision, nullptr);
    EXPECT_EQ(provision->name_rc.top, 1420);
    EXPECT_EQ(provision->value_rc.bottom, 1948);
    EXPECT_EQ(provision->window, nullptr);
    // The carrier block's last row, 88 lower per row from 628.
    EXPECT_EQ(root->FindItemSz("vehicle_type")->name_rc.top, 980);
    EXPECT_EQ(root->FindItemSz("freight")->GetChildCount() > 0, true);
}

TEST_F(AgreementTest, TheClausesAreFilledFromTheOrderAndFilledAfreshWhenTheOrderChanges)
{
    Open();
    EXPECT_NE(Clauses().find(Utf8Text(u8"运费1800元，其中现付600元、到付700元、回付200元")),
              std::string::npos)
        << Clauses();
    // The weight is taken from the loaded record, so the check expects the clause to carry it
    // exactly as the record holds it.
    EXPECT_NE(Clauses().find(Utf8Text(u8"本车共38件，重") + editor->m_record.GetValue("total_weight").str() +
                             Utf8Text(u8"吨")),
              std::string::npos)
        << Clauses();
    EXPECT_NE(Clauses().find(Utf8Text(u8"于2026-12-18 10:00:00前")), std::string::npos) << Clauses();
    // The consignor is the branch itself: this is the department title that SetUp gave the login.
    EXPECT_EQ(Field("consignor_name"), Utf8Text(u8"杭州分公司"));
    // Both amounts carry trailing zeros on purpose: "2000.00" must read 2000 in the clause and
    // "0.50" must read 0.5.
    editor->m_record.SetValue("freight", "2000.00");
    editor->m_record.SetValue("prepay", "0.50");
    // The new amounts exist only in the dialog's record until this call makes the page take them
    // over and compose the clauses again.
    Page().LoadParentRecord();
    EXPECT_NE(Clauses().find(Utf8Text(u8"运费2000元，其中现付0.5元")), std::string::npos) << Clauses();
    // The old freight must be gone, which shows that the text was replaced and not appended to.
    EXPECT_EQ(Clauses().find("1800"), std::string::npos) << Clauses();
    // The branch's own clause text stands before the order's.
    ASSERT_TRUE(theLogisticsDB.SetConfigParam(DialogEnvironment().GetCompanyId(), "12", "xml",
                                              "ltll_provision", "", Utf8Text(u8"运费【运费】元整").c_str(),
                                              "1", nullptr));
    Page().LoadParentRecord();
    // The bracketed label 【运费】 gives way to the freight, 2000. Comparing the whole text shows that
    // none of the clauses composed by default remain.
    EXPECT_EQ(Clauses(), Utf8Text(u8"运费2000元整"));
    ASSERT_TRUE(theLogisticsDB.SetConfigParam(DialogEnvironment().GetCompanyId(), "12", "xml",
                                              "ltll_provision", "", "", "2", nullptr));
}

TEST_F(AgreementTest, ModifyUnlocksOnlyThePartiesAndSaveSendsThemAndRemembersTheAddresses)
{
    Open();
    EXPECT_TRUE(Enabled(Page(), kCmdModify));
    EXPECT_FALSE(Enabled(Page(), kCmdSave));
    EXPECT_FALSE(FieldEnabled("consignee_name"));
    Command(kCmdModify);
    EXPECT_TRUE(FieldEnabled("consignee_name"));
    EXPECT_TRUE(FieldEnabled("consignee_address"));
    EXPECT_TRUE(FieldEnabled("signed_date"));
    EXPECT_FALSE(FieldEnabled("number"));
    // The clauses are composed from the order, so they stay locked along with the order's number
    // and freight.
    EXPECT_FALSE(FieldEnabled("provision"));
    EXPECT_FALSE(FieldEnabled("freight"));
    EXPECT_FALSE(Enabled(Page(), kCmdModify));

    Form().SetItemValue(Agreement::kTable, "consignee_name", Utf8Text(u8"宁波惠民家电城").c_str());
    Form().SetItemValue(Agreement::kTable, "consignee_address",
                        Utf8Text(u8"宁波市鄞州区天童南路88号").c_str());
    // Calls are counted before the command so that the wait below accepts only a post made by this
    // save.
    const size_t before = fake.CallsTo("/api/updateRZTransportOrderProtocol").size();
    Command(kCmdSave);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateRZTransportOrderProtocol").size() > before; }, 5000));
    const std::string posted = fake.CallsTo("/api/updateRZTransportOrderProtocol").back().json;
    EXPECT_NE(posted.find(R"("id":"71001")"), std::string::npos) << posted;
    EXPECT_NE(posted.find(Utf8Text(u8"\"consignee_name\":\"宁波惠民家电城\"")), std::string::npos) << posted;
    EXPECT_EQ(GetConfigValue("consignee_address"), Utf8Text(u8"宁波市鄞州区天童南路88号").c_str());
    // The fields are polled because the lock may return later than the post that was just seen.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !FieldEnabled("consignee_name"); }, 5000));
    EXPECT_TRUE(Enabled(Page(), kCmdModify));
}

TEST_F(AgreementTest, TheCommandsFollowTheOrdersStateAndTheRights)
{
    Open();
    // Either the update or the insert right allows modifying, while the differently spelled third
    // right does not. A state of arrived or invalid blocks modifying even with the right. Printing
    // stays possible in all five rows.
    const struct {
        const char* state;
        const char* right;
        bool modify;
        bool print;
    } cases[] = {{"loaded", "updateRZTransportOrder", true, true},
                 {"loaded", "insertRZTransportOrder", true, true},
                 {"loaded", "rz_transport_order_update", false, true},
                 {"arrived", "updateRZTransportOrder", false, true},
                 {"invalid", "updateRZTransportOrder", false, true}};
    for (const auto& c : cases) {
        // Rights are cleared for each row. Otherwise the update right from an earlier row would
        // still enable modifying in the third one.
        env.rights.Clear();
        env.Grant(c.right);
        editor->m_record.SetValue("transport_order_state", c.state);
        // Writing the state straight into the record does not refresh the buttons, so the form is
        // told to.
        Form().UpdateButtons();
        EXPECT_EQ(Enabled(Page(), kCmdModify), c.modify) << c.state << c.right;
        EXPECT_EQ(Enabled(Page(), kCmdPrint), c.print) << c.state << c.right;
        if (std::string(c.state) == "invalid") {
            EXPECT_FALSE(Enabled(Page(), kCmdSave));
        }
    }
    // An order the service does not keep yet gets no command.
    editor->m_record.SetValue("id", "");
    Form().UpdateButtons();
    for (const int id : {kCmdSave, kCmdModify, kCmdPrint})
        EXPECT_FALSE(Enabled(Page(), id)) << id;
    editor->m_record.SetValue("id", "71001");
}

TEST_F(AgreementTest, TwoOnASheetReachesTheFormAndThePrinterSetupOnlyWhenItChanged)
{
    Open();
    // This tick box belongs to the page. The form has an item of the same name under its own
    // table, and the test follows the value from one to the other.
    CControlItem* twice = Page().FindItemIn("ltll_agreement", "transprot_printer_two");
    ASSERT_NE(twice, nullptr);
    twice->SetValue("1");
    // Setting the value in code stands in for the user's tick, so the change is reported to the
    // page by hand.
    Page().OnItemModified(25, twice->id);
    EXPECT_EQ(Form().GetItemValue(Agreement::kTable, "transprot_printer_two"), "1");
    // One choice has three spellings: "1" in the form, "true" in the settings and an unquoted true
    // in the posted JSON.
    EXPECT_EQ(GetConfigValue("transprot_printer_two"), "true");
    const size_t before = fake.CallsTo("/api/updateSetupPrinter").size();
    Command(kCmdPrint);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateSetupPrinter").size() > before; }, 5000));
    const std::string posted = fake.CallsTo("/api/updateSetupPrinter").back().json;
    EXPECT_NE(posted.find(R"("transprot_printer_two":true)"), std::string::npos) << posted;
    EXPECT_NE(posted.find(R"("type":"ltll_agreement")"), std::string::npos) << posted;
    ASSERT_EQ(platform::test::RecordedPrintJobs().size(), 1u);
    // A second print with nothing changed sends no setup.
    Command(kCmdPrint);
    // The count still starts before the first print, so one more call in total means the second
    // print added none.
    EXPECT_EQ(fake.CallsTo("/api/updateSetupPrinter").size(), before + 1);
    EXPECT_EQ(platform::test::RecordedPrintJobs().size(), 2u);
}

// The stored template holds only number_of_order and the clauses. The form must still have its
// goods list as main list, because the goods are counted from it.
TEST_F(AgreementTest, ATemplateWithoutAGoodsListGetsAHiddenOneThatCountsTheGoods)
{
    CAPPParamItem row;
    row.AddChild("id", "8802");
    row.AddChild("company_id", DialogEnvironment().GetCompanyId().str());
    row.AddChild("department_id", "12");
    row.AddChild("type", "ltll_agreement");
    row.AddChild("name", "agreement");
    row.AddChild("version", "1");
    row.AddChild("is_used", "1");
    row.AddChild(
        "content",
        "<item><type>note</type><value_rc><left>0</left><top>0</top><right>2100</right><bottom>1480</bottom>"
        "</value_rc><item><name>number_of_order</name><type>edit</type><db_type>string</db_type><name_rc>"
        "<left>100</left><top>100</top><right>300</right><bottom>170</bottom></name_rc><value_rc><left>300"
        "</left><top>100</top><right>600</right><bottom>170</bottom></value_rc></item><item><name>provision"
        "</name><type>edit</type><db_type>string</db_type><value_rc><left>100</left><top>200</top><right>"
        "2000</right><bottom>800</bottom></value_rc></item></item>");
    // The template has to be stored before the dialog is created, since the form picks its page
    // while opening.
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 1400;
    args.height = 800;
    args.SetField("transport_type", "ltll");
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
    editor.reset(dynamic_cast<CRZTMSTransportOrderDlg*>(made.release()));
    editor->SetRecordId("71001");
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Clauses().find("1800") != std::string::npos; }, 10000));
    // The stored row's id proves that this template is in use and not the built-in page.
    EXPECT_EQ(Form().TemplateId(), "8802");
    EXPECT_EQ(Form().m_mainListName, Agreement::kGoodsList);
    Page().ReloadPage();
    EXPECT_EQ(Form().FindItem("number_of_order")->GetValue(), "3");
    // Removed so that it cannot serve a later agreement of department 12.
    theLogisticsDB.DeletePrintTemplate("8802");
}

// A stored agreement of a page beyond any paper sizes its window from the clamped page; one
// nested deeper than the template reader follows is refused and the built-in page serves.
TEST_F(AgreementTest, AHostileTemplateSizesNothingBeyondTheClampAndDeepNestingGivesTheBuiltInPage)
{
    // The first loop opens 300 items without closing them and the second closes them all, so each
    // item lies inside the one before.
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<item><name>n" + std::to_string(i) + "</name><type>table</type>";
    for (int i = 0; i < 300; ++i)
        deep += "</item>";
    // Both templates carry a clauses field because Open waits for text in it. Without one, the
    // huge page would run into the 10 second limit.
    const std::string provision =
        "<item><name>provision</name><type>edit</type><db_type>string</db_type><value_rc>"
        "<left>100</left><top>200</top><right>2000</right><bottom>800</bottom></value_rc>"
        "</item>";
    const struct {
        const char* what;
        std::string content;
        bool builtIn;
    } cases[] = {
        {"a huge page",
         "<item><type>note</type><value_rc><left>0</left><top>0</top><right>9000000</right><bottom>"
         "9000000</bottom></value_rc>" +
             provision + "</item>",
         false},
        {"deep nesting",
         "<item><type>note</type><value_rc><left>0</left><top>0</top><right>2100</right><bottom>"
         "1480</bottom></value_rc>" +
             provision + deep + "</item>",
         true},
    };
    CClientDC screen(nullptr);
    const int dpiX = screen.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = screen.GetDeviceCaps(LOGPIXELSY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CAPPParamItem row;
        row.AddChild("id", "8803");
        row.AddChild("company_id", DialogEnvironment().GetCompanyId().str());
        row.AddChild("department_id", "12");
        row.AddChild("type", "ltll_agreement");
        row.AddChild("name", "agreement");
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content", c.content);
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
        Open();
        const CControlItem* root = Form().FindItem(Agreement::kTable);
        ASSERT_NE(root, nullptr);
        if (c.builtIn) {
            EXPECT_EQ(root->value_rc, CRect(0, 0, 2970, 2100));
            // The built-in page has vehicle_type and neither stored template does, so its presence
            // tells which page was used.
            EXPECT_NE(root->FindItemSz("vehicle_type"), nullptr);
            // Page units become pixels by integer division: at 96 dpi the width is 2970 * 96 / 254
            // = 1122 and the height 2100 * 96 / 254 = 793.
            EXPECT_EQ(Form().GetInitialWidth(), 2970 * dpiX / 254);
            EXPECT_EQ(Form().GetInitialHeight(), 2100 * dpiY / 254);
        } else {
            EXPECT_EQ(root->FindItemSz("vehicle_type"), nullptr);
            // The window follows kMaxPageSide, not the 9000000 that the template asks for.
            EXPECT_EQ(Form().GetInitialWidth(), Agreement::kMaxPageSide * dpiX / 254);
            EXPECT_EQ(Form().GetInitialHeight(), Agreement::kMaxPageSide * dpiY / 254);
        }
        // The dialog is closed and the row deleted inside the loop, because the next case stores
        // its template under the same id and opens a new dialog.
        editor->DestroyWindow();
        editor.reset();
        theLogisticsDB.DeletePrintTemplate("8803");
    }
}

} // namespace
