/*
 * Runs the print preview window around a page object that is built, thrown away and built again.
 * OnInitDialog adds the two bars, fills in the remembered printer and offsets, and only then
 * creates the page, which counts its pages as it starts. A change of landscape, line height or
 * header replaces the page together with its scrolling host, so neither pointer may be kept across
 * CreatePage. Print reads the values back from the items, stores the printer and offsets, and
 * hands the job to the page. The container item named after m_printType ties these steps together.
 */
#include "Tavo/print/PrintViewDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/print/PrintJobSetup.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/print/PrintViewSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// AddBottomBar and RecalcLayout both use kBottomBand, and the page host gets the height that the
// bands leave. A taller bar therefore needs a larger band here, or the host covers it.
constexpr int kSideMargin = 10;
constexpr int kTopMargin = 4;
constexpr int kBottomBand = 50;
constexpr int kPageBarHeight = 28;

// The format must take exactly one int. The 32 bytes hold the short page texts used here with any
// int, and snprintf would cut a longer text instead of overrunning.
CString PageText(const char* format, int number)
{
    char text[32];
    std::snprintf(text, sizeof(text), format, number);
    return CString(text);
}

// The part of a printer name after the last backslash (a network printer's own name).
CString ShortPrinterName(const CString& printer)
{
    // ReverseFind gives -1 when there is no backslash, and the name is then returned whole. A name
    // such as \\server\Laser becomes Laser.
    const int slash = printer.ReverseFind('\\');
    return slash < 0 ? printer : printer.Mid(slash + 1);
}

// The caption and the value box share one edge at x + captionWidth. With x 10 and widths 100 and
// 240 the caption spans 10 to 110 and the box 110 to 350. The box is 22 high, centred in the 30 of
// the row. The caller receives a bare pointer and has to hand it to a parent or to the dialog.
CControlItem* MakeField(const char* name, const char* type, const char* caption, int x, int y,
                        int captionWidth, int valueWidth)
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = type;
    item->displayname = caption;
    item->namealign = kAlignRight;
    item->name_rc = CRect(x, y, x + captionWidth, y + 30);
    item->value_rc = CRect(x + captionWidth, y + 4, x + captionWidth + valueWidth, y + 26);
    return item;
}

} // namespace

CPrintViewDlg::CPrintViewDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // Edit mode, so that the bar's changes keep their marks until the print sends them.
    m_editModify = 1;
    m_backgroundColor = kPaletteLightSteelBlueBack;
}

CPrintViewDlg::~CPrintViewDlg()
{
    // The host is held by a plain pointer, so it has to be released here. DestroyPage does nothing
    // when no page was created.
    DestroyPage();
}

void CPrintViewDlg::AddPageBar()
{
    // The bar is placed leftwards from the right margin. With the fallback width of 1200, right is
    // 1190, so the two texts start at 774 and 874 and the buttons at 974 and 1082.
    const int right = (m_requestedWidth > 0 ? m_requestedWidth : 1200) - kSideMargin;
    for (const auto& [name, caption, x] :
         {std::tuple{"pages", "共 0 页", right - 416}, std::tuple{"page", "第 0 页", right - 316}}) {
        // Caption and value get the same text and the same rectangle, so a later change has to
        // update both, as SetText does. The zeros stand until ShowPageNumbers runs.
        auto* text = new CControlItem;
        text->name = name;
        text->type = "text";
        text->displayname = caption;
        text->value = caption;
        text->value_font_size = 12;
        text->name_font_size = 12;
        text->name_rc = CRect(x, kTopMargin, x + 100, kTopMargin + 22);
        text->value_rc = text->name_rc;
        AddItem(text, 0);
    }
    AddButtonItem("small_button", "上一页", kCmdPreviousPage, right - 216, kTopMargin, 72, 22);
    AddButtonItem("small_button", "下一页", kCmdNextPage, right - 108, kTopMargin, 72, 22);
}

void CPrintViewDlg::AddBottomBar()
{
    // Item places are below the caption band.
    const int height = (m_requestedHeight > 0 ? m_requestedHeight : 900) - m_captionHeight;
    // The bar starts 10 below the top of the bottom band. With the fallback height of 900 and a
    // caption of 30, height is 870 and y is 830.
    const int y = height - kBottomBand + 10;
    const int x = kSideMargin;
    // The container takes the print type as its name, and FindItemIn and SetItemValue reach the
    // printer and the offsets through that name. Only these three are its children. The check
    // boxes and the copy count stay outside, so changing them does not count as a change of the
    // printer setup in Print.
    auto* bar = new CControlItem;
    bar->name = m_printType;
    bar->type = "container";
    bar->db_type = "table";
    CControlItem* printer = MakeField("printer_name", "combo", "选择打印机:", x, y, 100, 240);
    printer->bk_color = kPaletteWhiteBack;
    bar->AddChild(printer);
    CControlItem* horizontal = MakeField("horizontal", "edit", "横向调整(cm):", x + 344, y, 90, 60);
    horizontal->db_type = "string";
    horizontal->length = 4;
    bar->AddChild(horizontal);
    CControlItem* vertical = MakeField("vertical", "edit", "竖向调整(cm):", x + 498, y, 90, 60);
    vertical->db_type = "string";
    vertical->length = 4;
    bar->AddChild(vertical);
    AddItem(bar, 0);

    CControlItem* landscape = AddCheckBox("print_landscape", "横打", x + 668, y + 5, 60, 20);
    // The || binds tighter than the ?:, so either the opener's wish or the stored setting ticks
    // the box. m_landscape is then taken from the box, so that CreatePage starts with what is
    // shown.
    landscape->value = m_landscapeByDefault || GetConfigValue("print_landscape") == "true" ? "1" : "0";
    m_landscape = landscape->value == "1";
    CControlItem* lineHeight = AddCheckBox("line_height_auto", "行高变化", x + 743, y + 5, 90, 20);
    lineHeight->value = GetConfigValue("line_height_auto");
    m_lineHeightAuto = lineHeight->value == "1";
    CControlItem* copies = MakeField("print_number", "edit", "打印份数:", x + 843, y, 68, 52);
    copies->db_type = "int";
    copies->length = 2;
    copies->value = "1";
    AddItem(copies, 0);
    AddButtonItem("print_button", "打印", kCmdPrint, x + 973, y, 72, 30);
    // The setting's name also serves as the check box's name and carries the print type, so each
    // print type remembers its own choice. It has to be set before CreatePage or OnItemModified
    // looks the box up by it.
    m_headerSettingName = m_printType + "_print_header";
    CControlItem* header =
        AddCheckBox(m_headerSettingName.GetString(), "多页打印表头", x + 1053, y + 5, 90, 20);
    header->value = GetConfigValue(m_headerSettingName);
}

void CPrintViewDlg::ShowRememberedPrinter()
{
    CControlItem* printer = FindItemIn(m_printType, "printer_name");
    if (m_printType.IsEmpty() || printer == nullptr)
        return;
    const PrinterBindingKey key = MakePrinterBindingKey(m_printType, m_templateId);
    const CString bound = ReadBoundPrinter(key);
    CAPPParamItem setup;
    // The offsets are looked up by the short printer name, while the binding holds the full one.
    // Print saves under the same short name, so both places must shorten it alike or the stored
    // offsets are not found again.
    theLogisticsDB.GetSetupPrinter(key.departmentId, m_printType, key.templateId, ShortPrinterName(bound),
                                   &setup);
    // Without a stored setup the offset fields are left as they were built, instead of being
    // overwritten with empty results.
    if (!setup.children.empty() || !GetParamValue(&setup, "horizontal").empty()) {
        SetItemValue(m_printType, "horizontal", CString(GetParamValue(&setup, "horizontal").c_str()));
        SetItemValue(m_printType, "vertical", CString(GetParamValue(&setup, "vertical").c_str()));
    }
    printer->value = bound;
    FillPrinterCombo(printer);
    SetItemValue(m_printType, "printer_name", bound);
}

BOOL CPrintViewDlg::OnInitDialog()
{
    // The bars come before the page because the page, while starting, calls back
    // ShowTemplateOptions, which sets the check boxes. The base class runs in between, so the
    // dialog is initialised before it becomes the parent of the page host.
    AddPageBar();
    AddBottomBar();
    // The title the preview's own caption band shows.
    m_captionText = "打印预览";
    CRZBaseDlg::OnInitDialog();
    SetWindowText("打印预览");
    ShowRememberedPrinter();
    // What the bar shows now is what is stored: only the user's changes count as changes.
    for (const char* name : {"printer_name", "horizontal", "vertical"})
        m_record.SetValue(name, ValueOf(name));
    if (CControlItem* bar = FindItem(m_printType))
        for (CControlItem* child : bar->GetChildren())
            child->SetModified(FALSE);
    CreatePage(true);
    ShowPageNumbers();
    return TRUE;
}

// The print type's container is searched first and the whole dialog second, so the same call
// serves the printer fields and the loose items such as print_number. A missing item gives an
// empty string, which Print turns into zero copies and refuses.
CString CPrintViewDlg::ValueOf(const char* itemName) const
{
    CControlItem* item = FindItemIn(m_printType, itemName);
    if (item == nullptr)
        item = FindItem(itemName);
    return item != nullptr ? item->GetValue() : CString();
}

void CPrintViewDlg::SetText(const char* itemName, const CString& text)
{
    if (CControlItem* item = FindItem(itemName)) {
        // Item values are UTF-8; the caption shown is the program's own text.
        CString value = text;
        GbkToUtf8(value);
        item->displayname = text;
        item->value = value;
        item->ShowValue(value);
        InvalidateRect(nullptr, FALSE);
    }
}

void CPrintViewDlg::DestroyPage()
{
    if (m_pageHost == nullptr)
        return;
    // The window goes before the object that wraps it. Only the host is deleted here, and m_page
    // is cleared with it so that the null checks elsewhere keep telling the truth.
    if (m_pageHost->GetSafeHwnd() != nullptr)
        m_pageHost->DestroyWindow();
    delete m_pageHost;
    m_pageHost = nullptr;
    m_page = nullptr;
}

// The page reads its options, record and template in its own OnInitDialog, so they are all
// assigned before the host's window is created. An option set after Create would miss the first
// layout.
void CPrintViewDlg::CreatePage(bool applyTemplateOptions)
{
    DestroyPage();
    m_pageHost = new CScrollViewDlg(this);
    m_pageHost->m_backgroundColor = kPaletteWhiteBack;
    m_page = new CPrintViewSubDlg(m_pageHost);
    m_page->m_applyTemplateOptions = applyTemplateOptions ? 1 : 0;
    m_page->m_ownerDlg = m_opener;
    m_page->m_previewDlg = this;
    m_page->m_formItem = m_formItem;
    m_page->m_listItem = m_listItem;
    m_page->m_landscape = m_landscape ? 1 : 0;
    m_page->m_lineHeightAuto = m_lineHeightAuto ? 1 : 0;
    m_page->m_printType = m_printType;
    m_page->m_templateId = m_templateId;
    m_page->SetParentRecord(m_record);
    // The header option shapes the page breaks, so the page knows it before it lays them out.
    m_page->m_headerEveryPage = ValueOf(m_headerSettingName.GetString()) == "1" ? 1 : 0;
    m_pageHost->SetContent(m_page);
    (void)m_pageHost->Create(kScrollViewTemplateId, this);
    m_pageHost->ShowWindow(SW_SHOW);
    // The layout pass that ran before the host existed skipped it, so the new host is given its
    // place here.
    RecalcLayout();
}

void CPrintViewDlg::ShowTemplateOptions(int landscape, int lineHeightAuto, int headerEveryPage)
{
    SetItemValue(CString(), "print_landscape", landscape != 0 ? "1" : "0");
    SetItemValue(CString(), "line_height_auto", lineHeightAuto != 0 ? "1" : "0");
    SetItemValue(CString(), m_headerSettingName.GetString(), headerEveryPage != 0 ? "1" : "0");
}

void CPrintViewDlg::ShowPageNumbers()
{
    // Without a page both numbers are 0 and both buttons go off. On page 1 of 3 only the next
    // button is on, and on page 3 only the previous one.
    const int count = m_page != nullptr ? m_page->GetPageCount() : 0;
    const int current = m_page != nullptr ? m_page->GetCurrentPage() : 0;
    SetText("pages", PageText("共 %d 页", count));
    if (count >= 1)
        SetText("page", PageText("第 %d 页", current));
    EnableItemById(kCmdPreviousPage, current > 1 ? TRUE : FALSE);
    EnableItemById(kCmdNextPage, current < count ? TRUE : FALSE);
}

void CPrintViewDlg::RecalcLayout()
{
    // This can run before the first page is created, hence the test for a missing host or window
    // below.
    CRZBaseDlg::RecalcLayout();
    if (m_pageHost == nullptr || m_pageHost->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // With a client area of 1200 by 900 and a caption of 30, top is 62 and the host becomes 1180
    // wide and 788 high, ending where the bottom band begins.
    const int top = m_captionHeight + kTopMargin + kPageBarHeight;
    m_pageHost->MoveWindow(kSideMargin, top, client.Width() - 2 * kSideMargin,
                           client.Height() - kBottomBand - top, TRUE);
}

void CPrintViewDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // This follows the base class so that the print button ends up enabled whatever state the base
    // gave it.
    EnableItemById(kCmdPrint, TRUE);
}

int CPrintViewDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdPreviousPage:
    case kCmdNextPage:
        // At the first or last page the step returns false and changes nothing, so the result can
        // be ignored and the numbers are simply shown again.
        if (m_page != nullptr)
            (void)(id == kCmdPreviousPage ? m_page->PrevPage() : m_page->NextPage());
        ShowPageNumbers();
        return 1;
    case kCmdPrint:
        Print();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CPrintViewDlg::Print()
{
    CControlItem* bar = FindItem(m_printType);
    bool changed = false;
    if (bar != nullptr)
        for (CControlItem* child : bar->GetChildren())
            changed = changed || child->modified != 0;
    if (changed) {
        SaveSetupPrinter(m_templateId);
        for (CControlItem* child : bar->GetChildren())
            child->SetModified(FALSE);
    }
    // PrintViewPage applies the page's options once more before printing, so the box's present
    // state reaches the job through this member without a new layout.
    if (m_page != nullptr)
        m_page->m_lineHeightAuto = ValueOf("line_height_auto") == "1" ? 1 : 0;
    // atoi gives 0 for an empty field or for text without leading digits, so the one test below
    // also catches those.
    const int copies = std::atoi(ValueOf("print_number").GetString());
    if (copies < 1) {
        ShowWarning("请输入正确的打印份数！");
        return;
    }
    const CString printer = ValueOf("printer_name");
    const CString vertical = ValueOf("vertical");
    const CString horizontal = ValueOf("horizontal");
    // Only the verdict of the parse is used. The number itself is dropped, and the offsets are
    // stored as the text that was typed.
    int tenths = 0;
    // Offsets reach the stores only as decimals the printer can honour.
    if (!ParsePrinterOffset(vertical, &tenths) || !ParsePrinterOffset(horizontal, &tenths)) {
        ShowWarning("打印偏移只能是-20到20之间的数字(cm)！");
        return;
    }
    // The binding is written before the page prints, because PrintViewPage receives no printer
    // name, only the paging and the copies.
    const PrinterBindingKey key = MakePrinterBindingKey(m_printType, m_templateId);
    (void)WriteBoundPrinter(key, printer);
    (void)theLogisticsDB.SaveSetupPrinter(key.companyId, key.departmentId, m_printType, key.templateId,
                                          ShortPrinterName(printer), vertical, horizontal);
    if (m_page != nullptr) {
        m_page->m_templateId = m_templateId;
        m_page->PrintViewPage(1, copies);
    }
}

void CPrintViewDlg::OnPrinterChosen()
{
    const CString printer = ValueOf("printer_name");
    // Without a usable template id the first template found for the print type stands in, or "0"
    // when there is none. The result stays in m_templateId, so the key that Print makes later
    // names the same template.
    if (!IsPositiveIntString(m_templateId.str())) {
        CAPPParamItem templates;
        (void)theLogisticsDB.QueryPrintTemplates(DialogEnvironment().GetCompanyId(),
                                                 m_record.GetValue("department_id"), m_printType, CString(),
                                                 &templates, FALSE, TRUE);
        m_templateId = templates.children.empty()
                           ? CString("0")
                           : CString(templates.children.front()->GetChildValue("id").c_str());
    }
    const PrinterBindingKey key = MakePrinterBindingKey(m_printType, m_templateId);
    CAPPParamItem rows;
    theLogisticsDB.QuerySetupPrinters(key.departmentId, m_printType, key.templateId,
                                      ShortPrinterName(printer), &rows);
    // This points into rows and is valid only while rows lives. With no stored row, or with an
    // empty value, the offset shown is "0", so the previous printer's offsets do not remain.
    const CAPPParamItem* first = rows.children.empty() ? nullptr : rows.children.front().get();
    auto offset = [&](const char* name) {
        const std::string value = first != nullptr ? first->GetChildValue(name) : std::string();
        return CString(value.empty() ? "0" : value.c_str());
    };
    SetItemValue(m_printType, "horizontal", offset("horizontal"));
    SetItemValue(m_printType, "vertical", offset("vertical"));
    (void)SetConfigValue(m_printType + "_printer", printer);
}

void CPrintViewDlg::OnItemChanged(int code, int id)
{
    // The item is looked up before the base handler and used after it. The offsets are filled in
    // last, so they come after whatever the base does with the change.
    CControlItem* item = FindItemById(id);
    CRZBaseDlg::OnItemChanged(code, id);
    if (item != nullptr && item->name == "printer_name")
        OnPrinterChosen();
}

void CPrintViewDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr) {
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    const bool ticked = item->GetValue() == "1";
    if (item->name == "print_landscape") {
        // The page is rebuilt only when the state really differs, because a rebuild loads the
        // template and draws its pages again.
        if (ticked != m_landscape) {
            m_landscape = ticked;
            // False keeps the template's own options out. With true, a template marked landscape
            // would switch landscape back on right after the user unticked it.
            CreatePage(false);
            ShowPageNumbers();
        }
    } else if (item->name == "line_height_auto") {
        (void)SetConfigValue("line_height_auto", ticked ? "1" : "0");
        if (ticked != m_lineHeightAuto) {
            m_lineHeightAuto = ticked;
            CreatePage(false);
            ShowPageNumbers();
        }
    } else if (item->name == m_headerSettingName) {
        (void)SetConfigValue(m_headerSettingName, ticked ? "1" : "0");
        // A header on every page moves the page breaks: the preview lays the pages out again.
        CreatePage(false);
        ShowPageNumbers();
    } else {
        CRZBaseDlg::OnItemModified(code, id);
    }
}
