/*
 * Runs a transport-order tab that shows one agreement form in a scroll view above a bar of
 * commands and print options. The bar is built first, then the form is created and given the
 * borrowed record and goods, and later calls from the dialog are passed on to that form. Save and
 * modify are posted to the form, while printing is driven from here. The print options sit in a
 * container named after the print type, and a snapshot of them decides whether the setup must be
 * sent again before a print.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderProtocolSubPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/NoteTemplatePage.h"
#include "Tavo/tms/agreement/RZTMSTransportOrderProtocolSubDlg.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

CRZTMSTransportOrderProtocolSubPage::CRZTMSTransportOrderProtocolSubPage(CWnd* pParentWnd)
    : CRZTMSTransportOrderScrollSubPage(pParentWnd, kPrintType)
{
}

CRZTMSTransportOrderProtocolSubPage::~CRZTMSTransportOrderProtocolSubPage() = default;

// The order matters: RestorePrinter looks up the combo that BuildBottomBar adds, and RecalcLayout
// can only place the scroll view once CreateAgreement has made it.
BOOL CRZTMSTransportOrderProtocolSubPage::OnInitDialog()
{
    BuildBottomBar();
    CRZTMSTransportOrderScrollSubPage::OnInitDialog();
    CreateAgreement();
    RestorePrinter();
    RecalcLayout();
    return TRUE;
}

void CRZTMSTransportOrderProtocolSubPage::BuildBottomBar()
{
    // The 30-high controls are centred in the 50-high bottom band: a height of 738 gives y = 738 -
    // 50 + 10 = 698, leaving 10 above and 10 below.
    const int height = RequestedHeightOr(*this, 738);
    const int y = height - kBottomBand + (kBottomBand - 30) / 2;
    const int left = kLeft;
    ItemFaceColor(*AddButtonItem("alter_button", "修改", kCmdModify, left + 18, y, 72, 30)) =
        kPaletteButtonFace;
    ItemFaceColor(*AddButtonItem("save_button", "保存", kCmdSave, left + 108, y, 72, 30)) =
        kPaletteButtonFace;

    // The container takes the print type as its name, and the later FindItemIn lookups of the
    // printer and the two-on-a-sheet box depend on that.
    auto* options = new CControlItem;
    options->name = m_printType;
    options->type = "container";
    options->db_type = "table";
    AddPrinterBox(*options, CRect(left + 248, y, left + 338, y + 30),
                  CRect(left + 338, y, left + 608, y + 30));
    CControlItem* twice = NewCaptionedItem("transprot_printer_two", "一张纸打印两版", "checkbox", "bool");
    twice->fmt = kFmtTransparent;
    twice->name_rc.SetRect(left + 759, y, left + 939, y + 30);
    twice->value_rc = twice->name_rc;
    twice->value = GetConfigValue("transprot_printer_two") == "true" ? "1" : "0";
    // A child the container refuses still belongs to this function, so it is freed here.
    if (!options->AddChild(twice))
        delete twice;
    AddItem(options);

    // The copies box is added to the page itself, outside the options container, so a changed
    // number of copies does not count as a changed print setup.
    AddCopiesBox(CRect(left + 608, y, left + 698, y + 30), CRect(left + 698, y, left + 743, y + 30))
        ->default_value = "1";
    ItemFaceColor(*AddButtonItem("print_button", "打印", kCmdPrint, left + 939, y, 72, 30)) =
        kPaletteButtonFace;
}

// The record, goods, owner and size are handed over before the window exists; loading and filling
// wait until the view has been created. The size matches the one RecalcLayout uses: a client of
// 1000 x 738 gives 980 x 668.
void CRZTMSTransportOrderProtocolSubPage::CreateAgreement()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width() - 2 * kLeft;
    const int height = client.Height() - kBottomBand - kTop;
    m_agreement = new CRZTMSTransportOrderProtocolSubDlg(nullptr);
    if (m_transportOrder != nullptr)
        m_agreement->SetParentRecord(*m_transportOrder);
    m_agreement->SetGoodsRows(m_goods);
    m_agreement->SetOwnerPage(this);
    m_agreement->SetDialogSize(width, height);
    if (ShowInScrollView(m_agreement, width, height)) {
        m_agreement->LoadParentRecord();
        m_agreement->FillGoodsList();
    }
    // The two-on-a-sheet box tells the form its state from the start.
    if (CControlItem* twice = FindItemIn(m_printType.GetString(), "transprot_printer_two"))
        m_agreement->SetItemValue(CRZTMSTransportOrderProtocolSubDlg::kTable, "transprot_printer_two",
                                  twice->GetValue() == "1" ? "1" : "0");
}

// Looks up the printer bound to the print type and the department's first template, with "0"
// standing in when there is no template. Only the file-name part of the binding is shown.
void CRZTMSTransportOrderProtocolSubPage::RestorePrinter()
{
    CControlItem* combo = FindItemIn(m_printType.GetString(), "printer_name");
    if (combo == nullptr)
        return;
    const CString firstId =
        FirstNoteTemplateId(DialogEnvironment().GetLoginDepartmentId(), m_printType.GetString());
    const CString templateId = firstId.IsEmpty() ? CString("0") : firstId;
    const CString printer = GetFileNamePart(ReadBoundPrinter(MakePrinterBindingKey(m_printType, templateId)));
    combo->value = printer;
    FillPrinterCombo(combo);
    SetItemValue(m_printType.GetString(), "printer_name", printer);
    // Taken after the printer is restored, so a print with untouched options finds no difference
    // and sends nothing.
    m_sentOptions = OptionsShown();
}

// Joins the values into one comparable text, each followed by a bar: printer "P1" with the box
// ticked gives "P1|1|". An item that is not found adds nothing.
CString CRZTMSTransportOrderProtocolSubPage::OptionsShown() const
{
    CString shown;
    for (const char* name : {"printer_name", "transprot_printer_two"})
        if (const CControlItem* item = FindItemIn(m_printType.GetString(), name))
            shown += item->GetValue() + "|";
    return shown;
}

// Borrows the record, which must outlive its use here. Before the form exists only the pointer is
// kept, and CreateAgreement passes it on. The page does not refresh the form here;
// LoadParentRecord does that.
void CRZTMSTransportOrderProtocolSubPage::SetParentRecord(const CRZTable& record)
{
    m_transportOrder = const_cast<CRZTable*>(&record);
    if (m_agreement != nullptr)
        m_agreement->SetParentRecord(record);
}

void CRZTMSTransportOrderProtocolSubPage::SetGoodsRows(CRZTableContainer* goods)
{
    m_goods = goods;
    if (m_agreement != nullptr)
        m_agreement->SetGoodsRows(goods);
}

void CRZTMSTransportOrderProtocolSubPage::ReloadPage()
{
    if (m_agreement != nullptr)
        m_agreement->FillGoodsList();
}

void CRZTMSTransportOrderProtocolSubPage::LoadParentRecord()
{
    if (m_agreement != nullptr)
        m_agreement->LoadParentRecord();
}

void CRZTMSTransportOrderProtocolSubPage::UpdateButtons()
{
    if (m_agreement != nullptr && m_agreement->GetSafeHwnd() != nullptr)
        m_agreement->UpdateButtons();
}

// Mirrors the box into the form at once, so the form follows the tick without waiting for a print.
// The base still gets every change, this one included.
void CRZTMSTransportOrderProtocolSubPage::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "transprot_printer_two" && m_agreement != nullptr)
        m_agreement->SetItemValue(CRZTMSTransportOrderProtocolSubDlg::kTable, "transprot_printer_two",
                                  item->GetValue() == "1" ? "1" : "0");
    CRZTMSTransportOrderScrollSubPage::OnItemModified(code, id);
}

int CRZTMSTransportOrderProtocolSubPage::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdSave:
    case kCmdModify:
        // Posted rather than sent, so the form acts after this handler has returned; the command
        // id travels along to tell save from modify. The command counts as handled even when there
        // is no form window.
        if (m_agreement != nullptr && m_agreement->GetSafeHwnd() != nullptr)
            m_agreement->PostMessage(WM_MY_NOTIFY, 30, id);
        return 1;
    case kCmdPrint:
        Print();
        return 1;
    default:
        return CRZTMSTransportOrderScrollSubPage::OnCommandId(code, id);
    }
}

// Changed options are saved before printing, and the snapshot moves with them so the next print
// does not send them again. The form's record is copied before the template print starts.
void CRZTMSTransportOrderProtocolSubPage::Print()
{
    if (m_agreement == nullptr)
        return;
    if (const CString shown = OptionsShown(); shown != m_sentOptions) {
        SaveSetupPrinter(m_agreement->TemplateId());
        m_sentOptions = shown;
        if (CControlItem* options = FindItem(m_printType))
            options->ClearModified();
    }
    const CControlItem* typed = FindItem("print_number");
    // A missing box means one copy, but empty or non-numeric text reads as 0. The printer name is
    // then left empty and the print call is still made with that count.
    const int copies = typed != nullptr ? std::atoi(typed->GetValue().GetString()) : 1;
    CString printer;
    if (copies > 0)
        if (const CControlItem* combo = FindItemIn(m_printType.GetString(), "printer_name"))
            printer = GetFileNamePart(combo->GetValue());
    m_agreement->CopyRecordForPrint();
    (void)m_agreement->PrintWithTemplate(m_printType, copies, printer);
}
