// The transfer order editor with its windows against the fake service: a new order asks for its
// waybill by transport type and distribution-centre flag and is captioned by its kind; one save
// is posted however often 保存 is pressed meanwhile; an update leaves the state to the service.
// A list page's one new transfer editor comes back only for its own waybill. A designed form is
// held on the screen and sends only the order's columns and the editor's own items.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Opens the transfer order editor on a prepared record, drives it by command ids and compares
// captions, fields and posted JSON with what is expected. OpenNew fills the record before the
// window is created, and FillRequired waits for the form's look-ups before it enters the key
// fields. AnswerBoxes has to be called before the step that might show a box, as it only queues
// the answers. The free functions between the tests measure a form, build form fields and read a
// command's output. The last test uses the list page's fixture instead and checks how the page
// reuses its editor.
class TransferOrderEditorTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The rights for new, changed and voided transfer orders are granted up front, so the
        // tests below can create an order and then change it.
        for (const char* right :
             {"rz_transfer_order_new", "rz_transfer_order_update", "rz_transfer_order_invalid"})
            env.Grant(right);
        // The literals are converted from GBK to UTF-8 before they go into the login. The title
        // check later converts the other way, so both sides must keep to this encoding.
        login->departmentTitle = platform::GbkToUtf8String("杭州顺远").c_str();
        login->departmentName = platform::GbkToUtf8String("杭州总部").c_str();
    }
    void TearDown() override
    {
        // Answers that were queued but not used still hold a pointer to this fixture, so they are
        // dropped before it goes away.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Any box that shows is answered and its text kept, so that no step waits on one.
    void AnswerBoxes(int count)
    {
        // One queued action answers one box, so count is the number of boxes that can be dealt
        // with. Only a CWarningDlg leaves its text in boxes; another kind of dialog is closed with
        // IDOK without a trace there.
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    boxes.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // Texts in the order the boxes appeared. Tests use them to explain a wait that failed, or to
    // show that no box came up.
    std::vector<std::string> boxes;
    // The mode, the flag and the record are set before Create, because the first request and the
    // caption depend on them. Events are processed once only, so the waybill's data may still be
    // on its way; a test that needs it waits for r_piece itself.
    std::unique_ptr<CRZTMSTransferOrderDlg> OpenNew(const char* outType, const char* transportType,
                                                    int dcMode)
    {
        auto editor = std::make_unique<CRZTMSTransferOrderDlg>(&host);
        editor->m_editNew = 1;
        editor->m_dcMode = dcMode;
        editor->SetDialogSize(1000, 740);
        editor->m_record.SetValue("shipping_order_id", "61001");
        editor->m_record.SetValue("transport_type", transportType);
        editor->m_record.SetValue("out_type", outType);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return editor;
    }
    // Fills what a save needs, as a user would have: once the form's lists are in, as 保存 waits
    // for them.
    void FillRequired(CRZTMSTransferOrderDlg& editor)
    {
        EXPECT_TRUE(WaitUntilDone()) << "the form's look-ups stay out";
        // The dispatch station is among these because an order handed out to a carrier or branch
        // starts without one. Values set before this call are overwritten, so a test wanting
        // another carrier sets it afterwards.
        for (const auto& [name, value] :
             {std::pair{"carrier_name", "Acme"}, std::pair{"dispatch_station_name", "A"},
              std::pair{"dest_station_name", "B"}, std::pair{"dest_station_type", "site"},
              std::pair{"settlement_type", "monthly"}})
            editor.SetItemValue(CRZTMSTransferOrderDlg::kTable, name, value);
    }
};

TEST_F(TransferOrderEditorTest, NewOrderAsksForItsWaybillAndIsCaptionedByItsKind)
{
    struct Case {
        const char* outType;
        const char* transportType;
        int dcMode;
        const char* path;
        const char* caption;
    };
    // The transport type decides between the stock query (transfer) and the plain one
    // (transfer_2), and the flag turns RZSOrder into DCSOrder. The caption follows out_type alone:
    // outsource gives 外包单 with the flag at 0 and at 1, and an empty type gives 中转单.
    const Case cases[] = {
        {"outsource", "transfer", 0, "/api/queryRZSOrderInventory", "新建外包单"},
        {"self", "transfer_2", 0, "/api/queryRZSOrder", "新建自营单"},
        {"", "transfer", 1, "/api/queryDCSOrderInventory", "新建中转单"},
        {"outsource", "transfer_2", 1, "/api/queryDCSOrder", "新建外包单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Counted before the editor opens, so only a request made by this editor can end the wait
        // below.
        const size_t before = fake.CallsTo(c.path).size();
        auto editor = OpenNew(c.outType, c.transportType, c.dcMode);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 10000));
        EXPECT_NE(fake.CallsTo(c.path).back().json.find(R"("id":"61001")"), std::string::npos);
        EXPECT_EQ(editor->GetCaptionText(), c.caption);
        // Once a waybill in stock is in, the title names the kind after the department.
        if (std::string(c.transportType) == "transfer") {
            EXPECT_TRUE(
                platform::test::PumpUntil([&] { return !editor->FieldValue("r_piece").IsEmpty(); }, 10000));
            // In GBK a Chinese character takes two bytes, so caption + 4 skips 新建. From 新建外包单 this
            // leaves 外包单, and the title must read 杭州顺远【外包单】.
            EXPECT_EQ(platform::Utf8ToGbkString(editor->FieldValue("title").str()),
                      std::string("杭州顺远【") + (c.caption + 4) + "】");
        }
        // Handed out to a carrier or branch, the order has no dispatch station of its own.
        const bool handedOut = std::string(c.outType) == "outsource" || std::string(c.outType) == "self";
        // Of the four cases only the one with an empty out_type must have a default here.
        EXPECT_EQ(editor->Field("dispatch_station_name")->default_value.IsEmpty(), handedOut);
        EXPECT_NE(editor->FindItemById(1560), nullptr);
        editor->DestroyWindow();
    }
}

TEST_F(TransferOrderEditorTest, SaveIsPostedOnceWhilePressedAgainAndUpdatesLeaveTheStateOut)
{
    UseProgramWindows();
    // No box is expected during the insert. The answers are queued so that an unexpected one
    // leaves its text behind instead of holding up the test.
    AnswerBoxes(4);
    auto editor = OpenNew("outsource", "transfer", 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->FieldValue("r_piece").IsEmpty(); }, 10000));
    FillRequired(*editor);
    // The test pumps no events between these three commands, so the later two arrive while the
    // first save is still under way. Command 1466 must not lead to a second insert either.
    editor->OnCommandId(0, 1901);
    editor->OnCommandId(0, 1901);
    editor->OnCommandId(0, 1466);
    // m_editNew drops to 0 once the editor has taken in the result of the insert; only then do the
    // caption and the update below make sense.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000))
        << (boxes.empty() ? "" : boxes.front());
    EXPECT_TRUE(WaitUntilDone());
    const auto inserts = fake.CallsTo("/api/insertRZTransferOrder");
    ASSERT_EQ(inserts.size(), 1u);
    // The insert names the draft state itself, in contrast to the update further down, which must
    // not mention a state at all.
    EXPECT_NE(inserts[0].json.find(R"("transfer_order_state":"draft")"), std::string::npos)
        << inserts[0].json;
    EXPECT_EQ(editor->GetCaptionText(), "外包单信息【ZZ2612190001】");
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    editor->OnCommandId(0, 1938);
    ASSERT_EQ(editor->m_editModify, 1);
    // The mark of a running save has to be back at 0 here, or the update's save could be taken for
    // another press of the first one.
    ASSERT_EQ(editor->m_saveInFlight, 0);
    FillRequired(*editor);
    editor->SetItemValue(CRZTMSTransferOrderDlg::kTable, "remark", "R");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateRZTransferOrder").empty(); }, 10000))
        << (boxes.empty() ? "" : boxes.back());
    const std::string update = fake.CallsTo("/api/updateRZTransferOrder").back().json;
    // The update must carry the id of the order just created, so the editor has to keep it from
    // the insert.
    EXPECT_NE(update.find(R"("id":"76001")"), std::string::npos) << update;
    EXPECT_EQ(update.find("transfer_order_state"), std::string::npos) << update;
    editor->DestroyWindow();
}

// Rectangles and fonts of the item and everything below it, each with the item's name.
void CollectFormSizes(const CControlItem& item, std::vector<std::pair<std::string, long>>& sizes)
{
    // The endings " side" and " font" matter to the caller, which picks the upper limit by them.
    // Changing one here means changing the check there.
    for (const CRect* rect : {&item.name_rc, &item.value_rc})
        for (const long v : {rect->left, rect->top, rect->right, rect->bottom})
            sizes.emplace_back(item.name.str() + " side", v);
    for (const int font : {item.name_font_size, item.value_font_size})
        sizes.emplace_back(item.name.str() + " font", font);
    // Goes down through every level, so a size nested deep in a group is checked like one at the
    // top.
    for (const CControlItem* child : item.GetChildren())
        CollectFormSizes(*child, sizes);
}

// Name and rectangle text are put into the XML as they stand, without escaping. The rect argument
// may hold further tags besides the rectangles, as the one with the font size does.
std::string DesignedField(const char* name, const char* rect)
{
    return std::string("<item><name>") + name + "</name><type>edit</type><db_type>string</db_type>" + rect +
           "</item>";
}

TEST_F(TransferOrderEditorTest, ADesignedFormIsHeldOnTheScreenAndSendsOnlyTheOrdersColumnsAndItsOwnItems)
{
    UseProgramWindows();
    env.companyId = "1001";
    const char* plain =
        "<name_rc><left>10</left><top>40</top><right>80</right><bottom>64</bottom></name_rc>"
        "<value_rc><left>80</left><top>40</top><right>240</right><bottom>64</bottom></value_rc>";
    // A hostile form: sides of two thousand million pixels, a font of 99,999 points, and items
    // that would add keys of the designer's choosing to the order.
    const char* hostile = "<name_rc><left>-2000000000</left><top>70</top><right>80</right><bottom>94</bottom>"
                          "</name_rc><value_rc><left>80</left><top>70</top><right>2000000000</right>"
                          "<bottom>1999999999</bottom></value_rc><value_font_size>99999</value_font_size>";
    // Six ordinary fields share one rectangle, as their place does not matter to the test. The two
    // extra names carry the oversized values and are the ones that must stay out of the order.
    std::string fields;
    for (const char* name : {"carrier_name", "dest_station_name", "dest_station_type", "settlement_type",
                             "remark", "department_id"})
        fields += DesignedField(name, plain);
    for (const char* name : {"company_id_override", "op_password"})
        fields += DesignedField(name, hostile);
    CAPPParamItem row;
    for (const auto& [key, value] :
         {std::pair{"id", "7751"}, std::pair{"company_id", "1001"}, std::pair{"department_id", "7"},
          std::pair{"type", "transfer_order_ui"}, std::pair{"name", "designed"}, std::pair{"version", "1"},
          std::pair{"is_used", "1"}})
        row.AddChild(key, value);
    // The stored form has one group under its root. It has no title and no dispatch station, which
    // lets the checks below tell it from the built-in form and see what the editor adds itself.
    row.AddChild("content", "<item><name>IFRAME</name><type>table</type><value_rc><left>0</left><top>0</top>"
                            "<right>1000</right><bottom>700</bottom></value_rc><item><name>RZ_TRANSFER_ORDER"
                            "</name><type>note</type><db_type>table</db_type>" +
                                fields + "</item></item>");
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));

    AnswerBoxes(4);
    auto editor = OpenNew("outsource", "transfer", 0);
    CControlItem* form = editor->FindItem(CRZTMSTransferOrderDlg::kTable);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->FindItemSz("op_password"), nullptr) << "the designed form is not in use";
    // The built-in form has a title and this one does not, so its absence shows that the two were
    // not merged.
    EXPECT_EQ(form->FindItemSz("title"), nullptr);
    std::vector<std::pair<std::string, long>> sizes;
    CollectFormSizes(*form, sizes);
    for (const auto& [what, v] : sizes) {
        EXPECT_GE(v, 0) << what;
        // A side may reach 4000 and a font 200. The left side of -2000000000 must therefore come
        // back as at least 0, and the font of 99999 as at most 200.
        EXPECT_LE(v, what.find(" font") != std::string::npos ? 200 : 4000) << what;
    }
    // The key fields stay required however the designer coloured them.
    EXPECT_EQ(form->FindItemSz("carrier_name")->value_color, RGB(255, 0, 0));

    FillRequired(*editor);
    editor->SetItemValue(CRZTMSTransferOrderDlg::kTable, "remark", "R");
    // The two extra fields are given values of their own, so that sending them would be visible in
    // the JSON.
    editor->SetItemValue(CRZTMSTransferOrderDlg::kTable, "op_password", "secret");
    editor->SetItemValue(CRZTMSTransferOrderDlg::kTable, "company_id_override", "9999");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertRZTransferOrder").empty(); }, 10000))
        << (boxes.empty() ? "" : boxes.front());
    const std::string insert = fake.CallsTo("/api/insertRZTransferOrder").back().json;
    // The designed fields and the editor's own items go, the designer's additions do not.
    for (const char* sent : {R"("remark":"R")", R"("dispatch_station_name":"A")", R"("department_id":)",
                             R"("shipping_order_id":"61001")", R"("out_type":"outsource")"})
        EXPECT_NE(insert.find(sent), std::string::npos) << sent << " in " << insert;
    // Keys and values are searched for separately, so a value sent under a different key is found
    // too.
    for (const char* unsent : {"op_password", "secret", "company_id_override", "9999"})
        EXPECT_EQ(insert.find(unsent), std::string::npos) << unsent << " in " << insert;
    editor->DestroyWindow();
}

// The text a command prints, or empty when it fails.
std::string CommandOutput(const std::string& command)
{
    // Collects standard output only. A line longer than the buffer arrives in pieces, which the
    // appending joins again.
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    (void)pclose(pipe);
    return text;
}

TEST_F(TransferOrderEditorTest, TheBuiltInLayoutPrintsTheOrderAndItsWaybillOnThePdfPrinter)
{
    // The PDF printer is the only one offered, so the test does not depend on the printers of the
    // machine it runs on.
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {kPdfPrinterName};
        return true;
    });
    AnswerBoxes(2);
    auto editor = OpenNew("outsource", "transfer", 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->FieldValue("r_piece").IsEmpty(); }, 10000));
    FillRequired(*editor);
    // Set after FillRequired, which writes a carrier name of its own. Both texts are distinctive
    // enough to be looked for in the PDF.
    editor->SetItemValue(CRZTMSTransferOrderDlg::kTable, "carrier_name", "Acme Freight");
    editor->SetItemValue(CRZTMSTransferOrderDlg::kTable, "remark", "Fragile glass");
    // The output goes to a folder of its own under the test store, and the PDF is later expected
    // there by its fixed name.
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "transfer-print";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    (void)WriteBoundPrinter(MakePrinterBindingKey(CRZTMSTransferOrderDlg::kPrintType, CString()),
                            kPdfPrinterName);
    // The caller owns the layout that is built. It is held here and only lent to PrintForm, so it
    // stays valid for the whole print.
    std::unique_ptr<CControlItem> page(editor->BuildPrintLayout(CRZTMSTransferOrderDlg::kPrintType, 0));
    ASSERT_TRUE(page);
    ASSERT_EQ(editor->PrintForm(CRZTMSTransferOrderDlg::kPrintType, CString(), page.get(), 1, 1, 0, 0, 0, 0,
                                nullptr, nullptr, CString()),
              1);
    const std::string pdf = (out / "rz_print_bill.pdf").string();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
    // The line break after the 1 keeps a count such as 12 from matching. The blanks follow
    // pdfinfo's column layout and must be kept as they are.
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    for (const char* shown : {"Acme Freight", "Fragile glass"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    // The printer source is set for the whole program, not for this fixture, so it is taken back
    // here.
    platform::test::SetPrinterSource(nullptr);
    editor->DestroyWindow();
}

// 外包 on another waybill gives the open new editor way, so no transfer lands on the wrong waybill.
TEST_F(TmsListPageTest, NewTransferEditorComesBackOnlyForItsOwnWaybill)
{
    RecordDialogs({"CRZTMSTransferOrderDlg"});
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    // Held by reference, so the sizes and editors read later are the page's current ones.
    const auto& transfers = page->GetEditors(CRZMainClientSubDlg::kTransferOrderEditors);
    MakeCurrent(*page, "HZ2612130001");
    page->OnCommandId(0, 1813);
    ASSERT_EQ(transfers.size(), 1u);
    const UINT first = transfers.front()->GetDialogId();
    // A second press on the same waybill must bring back the open editor: still one dialog opened,
    // with the same id.
    page->OnCommandId(0, 1813);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(transfers.front()->GetDialogId(), first);

    MakeCurrent(*page, "HZ2612130002");
    page->OnCommandId(0, 1813);
    // Both conditions are needed: the old editor alone also makes a size of 1, and for a moment
    // the list may hold both or neither.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return transfers.size() == 1 && transfers.front()->GetDialogId() != first; }, 5000));
    EXPECT_EQ(opened.size(), 2u);
    // The new editor must be tied to the second waybill's own id, not to the one the first editor
    // was opened for.
    EXPECT_EQ(transfers.front()->m_record.GetValue("shipping_order_id"), "60002");
    page->DestroyWindow();
}

} // namespace
