// Printing from the editor: after a save by the ticked documents, with the department's templates
// or the form itself, from the print keys; and the designed entry layout of a department.
#include "WaybillEditorFixture.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/waybills/SelectConstantDlg.h"

namespace
{

using WaybillEditorPrint = WaybillEditorTest;

// Puts one template straight into the local database for company 1001, department 12, marked as
// used, which is where the tests then look it up. The type decides what it serves: s_order_temp,
// s_order_envelope and s_order_label are printed, s_order_ui is an entry layout. ASSERT_TRUE
// returns from this helper only, so after a failed store the test is marked failed but its body
// still runs on.
void StoreTemplate(const char* id, const char* type, const std::string& content)
{
    CAPPParamItem row;
    row.AddChild("id", id);
    row.AddChild("company_id", "1001");
    row.AddChild("department_id", "12");
    row.AddChild("type", type);
    row.AddChild("name", std::string("tpl") + id);
    row.AddChild("version", "1");
    row.AddChild("is_used", "1");
    row.AddChild("content", content);
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
}

// Builds one field of a template. The extra text is pasted unescaped before the closing tag, so it
// has to be well-formed XML itself, such as the result of Rect. An empty kind leaves the type
// element out; null is not allowed, because its first character is read.
std::string XmlItem(const char* name, const char* kind, const std::string& extra = "")
{
    std::string text = std::string("<item><name>") + name + "</name>";
    if (kind[0] != 0)
        text += std::string("<type>") + kind + "</type>";
    return text + extra + "</item>";
}

// The four numbers are edges, not a size: Rect("value_rc", 10, 10, 200, 40) describes a box 190
// wide and 30 high.
std::string Rect(const char* tag, int left, int top, int right, int bottom)
{
    return std::string("<") + tag + "><left>" + std::to_string(left) + "</left><top>" + std::to_string(top) +
           "</top><right>" + std::to_string(right) + "</right><bottom>" + std::to_string(bottom) +
           "</bottom></" + tag + ">";
}

// The outer note element holds the fields as nested items. An empty string gives a valid template
// without a single field, which the fallback test relies on.
std::string NoteTemplate(const std::string& children)
{
    return "<item><type>note</type>" + Rect("name_rc", 0, 0, 900, 500) + Rect("value_rc", 0, 0, 900, 500) +
           children + "</item>";
}

TEST_F(WaybillEditorPrint, SaveAndPrintOfAnUnchangedWaybillPrintsTheTickedDocumentsAtOnce)
{
    StoreTemplate("501", "s_order_temp",
                  NoteTemplate(XmlItem("number", "edit", Rect("value_rc", 10, 10, 200, 40))));
    StoreTemplate("502", "s_order_label",
                  NoteTemplate(XmlItem("number", "edit", Rect("value_rc", 10, 10, 200, 40))));
    // The waybill is opened and left unedited, so command 1470 has nothing to send and can print
    // at once.
    OpenSaved("60001");
    editor->FindItem("print_save_order")->SetValue("1");
    editor->FindItem("print_save_envelope")->SetValue("1");
    editor->FindItem("print_save_label")->SetValue("1");
    editor->FindItem("print_save_label_num")->SetValue("2");
    editor->FindItem("print_save_label_pos")->SetValue("3");
    // No envelope template: its message, and the other two still print.
    EXPECT_EQ(CommandWarning(1470), "还未制作打印模版，请先制作打印模版后再打印！");
    // The envelope leaves no entry at all, so the label is at index 1, not 2. The ASSERT also
    // guards the indexing below.
    ASSERT_EQ(editor->prints.size(), 2u);
    EXPECT_EQ(editor->prints[0].type, "s_order_temp");
    EXPECT_EQ(editor->prints[0].templateId, "501");
    EXPECT_EQ(editor->prints[1].type, "s_order_label");
    EXPECT_EQ(editor->prints[1].copies, 2);
    EXPECT_EQ(editor->prints[1].position, 3);
    // The typed number of copies is kept as a setting under the field's own name.
    EXPECT_EQ(GetConfigValue("print_save_label_num"), CString("2"));
    EXPECT_TRUE(fake.CallsTo("/api/updateRZSOrder").empty());
}

TEST_F(WaybillEditorPrint, SaveAndPrintOfANewWaybillSavesFirst)
{
    (void)SetConfigValue("s_order_temp_default", "abc"); // not an id: the department's first
    OpenNew();
    // No template is stored in this test, so the unusable default above has nothing to fall back
    // to and the form itself has to serve.
    FillRequired();
    editor->FindItem("print_save_order")->SetValue("1");
    editor->FindItem("print_save_label")->SetValue("1");
    editor->FindItem("print_save_label_num")->SetValue("0");
    // An empty text means that no warning came up, neither for the save nor for the missing
    // templates.
    EXPECT_EQ(CommandWarningAfterSave(1470), "");
    EXPECT_EQ(fake.CallsTo("/api/insertRZSOrder").size(), 1u);
    // Without a waybill template the form itself is printed; no label for 0 copies.
    ASSERT_EQ(editor->prints.size(), 1u);
    EXPECT_EQ(editor->prints[0].type, "s_order_temp");
    EXPECT_TRUE(editor->prints[0].ownForm);
    EXPECT_EQ(GetConfigValue("print_save_label_num"), CString("0"));
}

TEST_F(WaybillEditorPrint, DefaultTemplateSettingChoosesTheWaybillTemplateButF8TakesTheFirst)
{
    StoreTemplate("511", "s_order_temp",
                  NoteTemplate(XmlItem("number", "edit", Rect("value_rc", 10, 10, 200, 40))));
    StoreTemplate("512", "s_order_temp",
                  NoteTemplate(XmlItem("number", "edit", Rect("value_rc", 10, 10, 200, 40))));
    CAPPParamItem rows;
    // The database is asked for its own order instead of assuming that 511 comes first. The
    // default must name the template that is not first, or both ways of choosing would give the
    // same id: if 511 is first, 512 is kept.
    ASSERT_TRUE(theLogisticsDB.QueryPrintTemplates("1001", "12", "s_order_temp", "", &rows, FALSE, TRUE));
    const std::string first = rows.children.front()->GetChildValue("id");
    const std::string other = first == "511" ? "512" : "511";
    (void)SetConfigValue("s_order_temp_default", other.c_str());
    OpenSaved("60001");
    // Called directly, without a save, so only the ticks and the kept setting decide what is
    // printed.
    editor->PrintAfterSave();
    EXPECT_TRUE(editor->prints.empty()); // nothing ticked
    editor->FindItem("print_save_order")->SetValue("1");
    editor->PrintAfterSave();
    ASSERT_EQ(editor->prints.size(), 1u);
    EXPECT_EQ(editor->prints.back().templateId, other);
    // 0x77 is the virtual key code of F8. The default setting is still in place here, yet the key
    // takes the department's first template.
    editor->OnFunctionKey(0, 0x77);
    ASSERT_EQ(editor->prints.size(), 2u);
    EXPECT_EQ(editor->prints.back().templateId, first);
}

TEST_F(WaybillEditorPrint, EachKeptDefaultIsTheTemplatePrintedAfterSaveForItsTickedDocument)
{
    // Ties a template type to its tick field and two template ids. The setting's name is not
    // listed because it is derived: "s_order_label" gives "s_order_label_default".
    struct KindCase {
        const char* printType;
        const char* tick;
        const char* ids[2];
    };
    const KindCase cases[] = {
        {"s_order_temp", "print_save_order", {"531", "532"}},
        {"s_order_envelope", "print_save_envelope", {"541", "542"}},
        {"s_order_label", "print_save_label", {"551", "552"}},
    };
    for (const KindCase& c : cases)
        for (const char* id : c.ids)
            StoreTemplate(id, c.printType,
                          NoteTemplate(XmlItem("number", "edit", Rect("value_rc", 10, 10, 200, 40))));
    OpenSaved("60001");
    // A label count of 0 prints no label, so the label case needs at least one copy.
    editor->FindItem("print_save_label_num")->SetValue("1");
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.printType);
        // The kept one is the one the department would not give first.
        CAPPParamItem rows;
        ASSERT_TRUE(theLogisticsDB.QueryPrintTemplates("1001", "12", c.printType, "", &rows, FALSE, TRUE));
        // With exactly two templates, the one that is not first is certain to be the other id.
        ASSERT_EQ(rows.children.size(), 2u);
        const std::string first = rows.children.front()->GetChildValue("id");
        // If the first is "531", "532" is kept. One side is a std::string, so the text is compared
        // and not the pointers.
        const std::string kept = first == c.ids[0] ? c.ids[1] : c.ids[0];
        (void)SetConfigValue((std::string(c.printType) + "_default").c_str(), kept.c_str());
        // Ticks the current document and clears the other two, so that each round adds exactly one
        // print. Comparing addresses works because both loops refer to elements of the same array.
        for (const KindCase& other : cases)
            editor->FindItem(other.tick)->SetValue(&other == &c ? "1" : "0");
        // The prints pile up over the rounds, so the count is compared with the one before the
        // call.
        const size_t before = editor->prints.size();
        editor->PrintAfterSave();
        ASSERT_EQ(editor->prints.size(), before + 1);
        EXPECT_EQ(editor->prints.back().type, c.printType);
        EXPECT_EQ(editor->prints.back().templateId, kept);
    }
}

TEST_F(WaybillEditorPrint, F8WithoutAnyTemplatePrintsTheEditorsOwnForm)
{
    OpenSaved("60001");
    editor->OnFunctionKey(0, 0x77);
    ASSERT_EQ(editor->prints.size(), 1u);
    EXPECT_TRUE(editor->prints[0].ownForm);
    EXPECT_EQ(editor->prints[0].copies, 1);
}

TEST_F(WaybillEditorPrint, DesignedLayoutOfTheDepartmentIsTakenAndCompleted)
{
    // The columns are items nested in the list. The weight column gets no caption and one column
    // is called cargo_nature; both are checked again after the layout is loaded.
    const std::string goods = "<item><name>RZ_SHIPPING_ORDER_GOODS_LIST</name><type>list</type>" +
                              Rect("value_rc", 10, 200, 880, 320) + XmlItem("goods_name", "edit") +
                              XmlItem("cargo_nature", "edit") + XmlItem("weight", "edit") + "</item>";
    StoreTemplate(
        "521", "s_order_ui",
        NoteTemplate(XmlItem("title", "text",
                             "<displayname>DESIGNED</displayname>" + Rect("name_rc", 10, 0, 400, 30)) +
                     XmlItem("consignor_name", "combo", Rect("value_rc", 100, 40, 400, 64)) +
                     XmlItem("dest_station", "combo", Rect("value_rc", 100, 70, 300, 94)) +
                     XmlItem("dispatch_limit", "edit", Rect("value_rc", 100, 100, 300, 124)) +
                     XmlItem("is_rebate_paid", "combo") + goods));
    OpenNew();
    CControlItem* form = editor->FindItem(CRZTMSShippingOrderDlg::kTable);
    ASSERT_NE(form, nullptr);
    // A designed field is not taken over blindly: dispatch_limit has a place in the template but
    // is missing from the loaded form.
    EXPECT_EQ(form->FindItemSz("dispatch_limit"), nullptr);
    EXPECT_EQ(form->FindItemSz("title"), nullptr);
    // The title ends up outside the form item, found through the editor only, and its tab order of
    // -1 differs from that of an entry field.
    ASSERT_NE(editor->FindItem("title"), nullptr);
    EXPECT_EQ(editor->FindItem("title")->displayname, CString("DESIGNED"));
    EXPECT_EQ(editor->FindItem("title")->tab_order, -1);
    // The built-in layout's fields are not there; the hidden save fields are.
    EXPECT_EQ(form->FindItemSz("via_station"), nullptr);
    // The design has no total_fee; it is added on loading together with its ten children.
    ASSERT_NE(form->FindItemSz("total_fee"), nullptr);
    EXPECT_EQ(form->FindItemSz("total_fee")->GetChildCount(), 10);
    EXPECT_EQ(form->FindItemSz("shipping_order_state")->type, CString("null"));
    EXPECT_EQ(form->FindItemSz("is_self_insurance"), nullptr);
    // Designed as a combo without choices, it has three children after loading.
    EXPECT_EQ(form->FindItemSz("is_rebate_paid")->GetChildCount(), 3);
    CControlItem* list = editor->FindItem(CRZTMSShippingOrderDlg::kGoodsList);
    ASSERT_NE(list, nullptr);
    // The designed cargo_nature column is found under the name goods_nature, and the old name is
    // gone.
    EXPECT_NE(list->FindItemSz("goods_nature"), nullptr);
    EXPECT_EQ(list->FindItemSz("cargo_nature"), nullptr);
    EXPECT_EQ(list->FindItemSz("goods_nature")->table_name, CString());
    EXPECT_EQ(list->FindItemSz("weight")->displayname, CString("重量(公斤)"));
    // The consignor's history button sits beside its narrowed box.
    CControlItem* consignor = form->FindItemSz("consignor_name");
    EXPECT_NE(consignor->fmt & 0x4000000u, 0u);
    // The designed box runs from 100 to 400, so it is 300 wide. A tenth of that plus 10 is 40,
    // which moves the right edge to 360 and leaves room for the button.
    EXPECT_EQ(consignor->alt_value_rc.right, 400 - (300 / 10 + 10));
    EXPECT_NE(editor->FindItemById(1987), nullptr);
}

TEST_F(WaybillEditorPrint, EmptyDesignedLayoutFallsBackToTheBuiltInForm)
{
    StoreTemplate("531", "s_order_ui", NoteTemplate(""));
    OpenNew();
    // The designed layout above lacks via_station, so finding it here shows that the built-in form
    // was used.
    EXPECT_NE(WaybillEditorTest::Field("via_station"), nullptr);
    EXPECT_NE(WaybillEditorTest::Field("track_info"), nullptr);
}

TEST_F(WaybillEditorPrint, ConstantPickerOffersTheTypesConstantsAndReturnsTheCode)
{
    CSelectConstantDlg picker(nullptr);
    picker.label = "状态";
    // The type is set before Create because the combo built there carries its name and lists its
    // constants.
    picker.m_record.SetValue("type", "shipping_order_state");
    picker.SetDialogSize(400, 320);
    ASSERT_TRUE(picker.Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    EXPECT_EQ(picker.GetCaptionText(), CString("选择状态"));
    CControlItem* combo = picker.FindItem("shipping_order_state");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->displayname, CString("状态:"));
    ASSERT_EQ(combo->GetChildCount(), 2);
    EXPECT_EQ(combo->GetChild(1)->displayname, CString("已到"));
    // Choosing nothing is accepted too: the check passes and the code stays empty.
    EXPECT_TRUE(picker.ValidateForm());
    EXPECT_EQ(picker.m_record.GetValue("code"), CString());
    // Index 1 is the second constant, 已到, whose code "arrived" is returned, not its caption.
    static_cast<CMyComboBox*>(combo->window)->SetCurSel(1, FALSE);
    EXPECT_TRUE(picker.ValidateForm());
    EXPECT_EQ(picker.m_record.GetValue("code"), CString("arrived"));
    picker.DestroyWindow();
}

} // namespace

namespace
{

// The print dialog as the print folder registers it, recorded.
struct OpenedPrintDialog {
    // Filled by the creator registered in the test. The texts are copied, so they can be read
    // after the opening call has returned.
    int count = 0;
    std::string id;
    std::string piece;
    CMyDialog* owner = nullptr;
};
OpenedPrintDialog g_printDialog;

TEST_F(WaybillEditorPrint, PrintOpensThePrintDialogAtOnceOrAfterSavingAChange)
{
    g_printDialog = {};
    // The creator returns no dialog, so no window opens and only the arguments are recorded.
    RegisterDialogCreator("CPrintShippingOrderDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              ++g_printDialog.count;
                              g_printDialog.id = args.GetField("id").str();
                              g_printDialog.piece = args.GetField("piece").str();
                              g_printDialog.owner = dynamic_cast<CMyDialog*>(args.owner);
                              return nullptr;
                          });
    OpenSaved("60001");
    editor->OnCommandId(0, 1902);
    EXPECT_EQ(g_printDialog.count, 1);
    EXPECT_EQ(g_printDialog.id, "60001");
    EXPECT_EQ(g_printDialog.owner, editor.get());
    // A changed waybill is saved first; the dialog opens once the save is in.
    editor->OnCommandId(0, 1938);
    // Typing after command 1938 makes the waybill a changed one, so print now sends one update
    // before the dialog is asked for a second time.
    Type("remark", "x");
    EXPECT_EQ(CommandWarningAfterSave(1902), "");
    EXPECT_EQ(fake.CallsTo("/api/updateRZSOrder").size(), 1u);
    EXPECT_EQ(g_printDialog.count, 2);
    // The dialog prints back through the editor.
    EXPECT_EQ(editor->PrintWithTemplateId("s_order_temp", "", 2, 0, 0), 1);
    ASSERT_FALSE(editor->prints.empty());
    EXPECT_EQ(editor->prints.back().copies, 2);
    // The registration is not tied to this test object, so it is cleared before the recorder could
    // serve another test.
    RegisterDialogCreator("CPrintShippingOrderDlg", nullptr);
}

} // namespace
