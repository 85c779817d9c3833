#include "Tavo/tms/transportorder/RZTMSTransportOrderProtocolSubPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/agreement/RZTMSTransportOrderProtocolSubDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

CRZTMSTransportOrderProtocolSubPage::CRZTMSTransportOrderProtocolSubPage(CWnd* pParentWnd)
    : CRZTMSTransportOrderSubPage(pParentWnd)
{
    m_printType = kPrintType;
    m_buttonMargin[0] = kLeft;
    m_buttonMargin[1] = kTop;
}

CRZTMSTransportOrderProtocolSubPage::~CRZTMSTransportOrderProtocolSubPage() = default;

BOOL CRZTMSTransportOrderProtocolSubPage::OnInitDialog()
{
    BuildBottomBar();
    CRZTMSTransportOrderSubPage::OnInitDialog();
    CreateAgreement();
    RestorePrinter();
    RecalcLayout();
    return TRUE;
}

void CRZTMSTransportOrderProtocolSubPage::BuildBottomBar()
{
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 738;
    const int y = H - kBottomBand + (kBottomBand - 30) / 2;
    const int L = kLeft;
    ItemFaceColor(*AddButtonItem("alter_button", "修改", kCmdModify, L + 18, y, 72, 30)) = kPaletteButtonFace;
    ItemFaceColor(*AddButtonItem("save_button", "保存", kCmdSave, L + 108, y, 72, 30)) = kPaletteButtonFace;

    auto* options = new CControlItem;
    options->name = m_printType;
    options->type = "container";
    options->db_type = "table";
    auto* printer = new CControlItem;
    printer->name = "printer_name";
    printer->type = "combo";
    printer->db_type = "string";
    printer->displayname = "选择打印机：";
    printer->fmt = kFmtReadOnly | kFmtFramed;
    printer->namealign = kAlignRight;
    printer->name_rc.SetRect(L + 248, y, L + 338, y + 30);
    printer->value_rc.SetRect(L + 338, y, L + 608, y + 30);
    printer->bk_color = kPaletteWhiteBack;
    if (!options->AddChild(printer))
        delete printer;
    auto* twice = new CControlItem;
    twice->name = "transprot_printer_two";
    twice->type = "checkbox";
    twice->db_type = "bool";
    twice->displayname = "一张纸打印两版";
    twice->fmt = kFmtTransparent;
    twice->name_rc.SetRect(L + 759, y, L + 939, y + 30);
    twice->value_rc = twice->name_rc;
    twice->value = GetConfigValue("transprot_printer_two") == "true" ? "1" : "0";
    if (!options->AddChild(twice))
        delete twice;
    AddItem(options);

    auto* copies = new CControlItem;
    copies->name = "print_number";
    copies->type = "edit";
    copies->db_type = "int";
    copies->length = 2;
    copies->displayname = "打印份数:";
    copies->value = "1";
    copies->default_value = "1";
    copies->fmt = kFmtFramed;
    copies->namealign = kAlignRight;
    copies->name_rc.SetRect(L + 608, y, L + 698, y + 30);
    copies->value_rc.SetRect(L + 698, y, L + 743, y + 30);
    AddItem(copies);
    ItemFaceColor(*AddButtonItem("print_button", "打印", kCmdPrint, L + 939, y, 72, 30)) = kPaletteButtonFace;
}

void CRZTMSTransportOrderProtocolSubPage::CreateAgreement()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width() - 2 * kLeft;
    const int height = client.Height() - kBottomBand - kTop;
    m_scrollView = std::make_unique<CScrollViewDlg>(this);
    m_scrollView->SetDialogSize(width, height);
    m_agreement = new CRZTMSTransportOrderProtocolSubDlg(nullptr);
    if (m_transportOrder != nullptr)
        m_agreement->SetParentRecord(*m_transportOrder);
    m_agreement->SetGoodsRows(m_goods);
    m_agreement->SetOwnerPage(this);
    m_agreement->SetDialogSize(width, height);
    m_scrollView->SetContent(m_agreement);
    if (m_scrollView->Create(kScrollViewTemplateId, this)) {
        m_scrollView->ShowWindow(SW_SHOW);
        m_agreement->LoadParentRecord();
        m_agreement->FillGoodsList();
    }
    // The two-on-a-sheet box tells the form its state from the start.
    if (CControlItem* twice = FindItemIn(m_printType.GetString(), "transprot_printer_two"))
        m_agreement->SetItemValue(CRZTMSTransportOrderProtocolSubDlg::kTable, "transprot_printer_two",
                                  twice->GetValue() == "1" ? "1" : "0");
}

void CRZTMSTransportOrderProtocolSubPage::RestorePrinter()
{
    CControlItem* combo = FindItemIn(m_printType.GetString(), "printer_name");
    if (combo == nullptr)
        return;
    const CDialogEnvironment& environment = DialogEnvironment();
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetLoginDepartmentId(),
                                             m_printType, CString(), &templates, FALSE, TRUE);
    const CString templateId = templates.children.empty()
                                   ? CString("0")
                                   : CString(templates.children.front()->GetChildValue("id").c_str());
    const CString printer = GetFileNamePart(ReadBoundPrinter(MakePrinterBindingKey(m_printType, templateId)));
    combo->value = printer;
    FillPrinterCombo(combo);
    SetItemValue(m_printType.GetString(), "printer_name", printer);
    m_sentOptions = OptionsShown();
}

CString CRZTMSTransportOrderProtocolSubPage::OptionsShown() const
{
    CString shown;
    for (const char* name : {"printer_name", "transprot_printer_two"})
        if (const CControlItem* item = FindItemIn(m_printType.GetString(), name))
            shown += item->GetValue() + "|";
    return shown;
}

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

void CRZTMSTransportOrderProtocolSubPage::RecalcLayout()
{
    CRZTMSTransportOrderSubPage::RecalcLayout();
    if (m_scrollView == nullptr || m_scrollView->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_scrollView->MoveWindow(kLeft, kTop, client.Width() - 2 * kLeft, client.Height() - kBottomBand - kTop, TRUE);
}

void CRZTMSTransportOrderProtocolSubPage::UpdateButtons()
{
    if (m_agreement != nullptr && m_agreement->GetSafeHwnd() != nullptr)
        m_agreement->UpdateButtons();
}

void CRZTMSTransportOrderProtocolSubPage::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "transprot_printer_two" && m_agreement != nullptr)
        m_agreement->SetItemValue(CRZTMSTransportOrderProtocolSubDlg::kTable, "transprot_printer_two",
                                  item->GetValue() == "1" ? "1" : "0");
    CRZTMSTransportOrderSubPage::OnItemModified(code, id);
}

int CRZTMSTransportOrderProtocolSubPage::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdSave:
    case kCmdModify:
        if (m_agreement != nullptr && m_agreement->GetSafeHwnd() != nullptr)
            m_agreement->PostMessage(WM_MY_NOTIFY, 30, id);
        return 1;
    case kCmdPrint:
        Print();
        return 1;
    default:
        return CRZTMSTransportOrderSubPage::OnCommandId(code, id);
    }
}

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
    const int copies = typed != nullptr ? std::atoi(typed->GetValue().GetString()) : 1;
    CString printer;
    if (copies > 0)
        if (const CControlItem* combo = FindItemIn(m_printType.GetString(), "printer_name"))
            printer = GetFileNamePart(combo->GetValue());
    m_agreement->CopyRecordForPrint();
    (void)m_agreement->PrintWithTemplate(m_printType, copies, printer);
}
