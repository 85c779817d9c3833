/*
 * Shows the loading list of a transport order with the options for printing and exporting it.
 * Opening the page builds the bottom bar, restores the printer and then creates an inner dialog in
 * a scroll view. After that the page mostly passes things on: the order record, the goods and the
 * ticked options go down to the inner dialog, which fills, prints and exports the list. That
 * dialog does not exist until the page is initialised, so the methods that use it later test the
 * pointer first. Several options are remembered in the configuration between openings.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderLoadingListSubPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/NoteTemplatePage.h"
#include "Tavo/tms/loadinglist/RZTMSTransportOrderLoadingListSubDlg.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

constexpr int kBarItemHeight = 28;

// A bar check box: ticked from its stored setting when asked.
CControlItem* LoadingBarBox(CMyDialog& page, const char* name, const char* caption, int left, int right,
                            int y, bool fromSetting)
{
    CControlItem* box = page.AddCheckBox(name, caption, left, y, right - left, kBarItemHeight);
    box->db_type = "bool";
    box->fmt = kFmtTransparent | kFmtFramed;
    box->namealign = kAlignRight;
    // The box's name is also its configuration key. Only the exact text "true" ticks it, so a
    // setting that was never stored leaves it empty.
    box->value = fromSetting && GetConfigValue(name) == "true" ? "1" : "0";
    return box;
}

} // namespace

CRZTMSTransportOrderLoadingListSubPage::CRZTMSTransportOrderLoadingListSubPage(CWnd* pParentWnd)
    : CRZTMSTransportOrderScrollSubPage(pParentWnd, kPrintType)
{
    m_tableName = "RZ_TRANSPORT_ORDER";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTransportOrder";
}

CRZTMSTransportOrderLoadingListSubPage::~CRZTMSTransportOrderLoadingListSubPage() = default;

BOOL CRZTMSTransportOrderLoadingListSubPage::OnInitDialog()
{
    // The bar's items are described before the base class sets up the dialog. RestorePrinter needs
    // the printer box from the bar, and the list is created once the page around it stands.
    BuildBottomBar();
    CRZTMSTransportOrderScrollSubPage::OnInitDialog();
    RestorePrinter();
    CreateLoadingList();
    RecalcLayout();
    return TRUE;
}

void CRZTMSTransportOrderLoadingListSubPage::BuildBottomBar()
{
    const auto [width, height] = RequestedSizeOr(*this, 1398, 738);
    // Centres a row 30 pixels high in the bottom band.
    const int y = height - kBottomBand + (kBottomBand - 30) / 2;
    const int left = kLeft;
    // The truck delivery box is left out without an order and for this one transport type,
    // compared exactly as spelled here. BoxValue and FindItem then find no such box.
    const bool truckBox =
        m_transportOrder != nullptr && m_transportOrder->GetValue("transport_type") != "throuth";
    // Without the truck box the printer moves 80 pixels to the left. As an example of the squeeze
    // below, a printerLeft of 290 in a window 1300 wide needs 290 + 779 + 8 = 1077 but may reach
    // only 1000, so the printer box gives up 77 pixels.
    const int printerLeft = left + (truckBox ? 280 : 200);
    // On a narrow window the printer box gives up what the print options would otherwise lay
    // over the export options anchored at the right end (width - 300), at most 100 pixels.
    const int squeeze = std::clamp(printerLeft + 779 + 8 - (width - 300), 0, 100);
    // Where the items after the printer box start from.
    const int afterPrinter = printerLeft - squeeze;

    (void)LoadingBarBox(*this, "select_shipping_order_fee", "选择运单费用", left, left + 80, y, false);
    (void)LoadingBarBox(*this, "print_shipping_order_fee", "打印运单费用", left + 100, left + 180, y, true);
    if (truckBox)
        (void)LoadingBarBox(*this, "print_truck_delivery", "大车送货", left + 200, left + 280, y, true);

    // This table carries the print type as its name, and the later lookups of printer_name go
    // through that name.
    auto* settings = new CControlItem;
    settings->name = m_printType;
    settings->type = "table";
    settings->db_type = "table";
    AddPrinterBox(*settings, CRect(printerLeft, y, printerLeft + 80, y + 30),
                  CRect(printerLeft + 80, y, afterPrinter + 300, y + 30));
    AddItem(settings);

    (void)AddCopiesBox(CRect(afterPrinter + 300, y, afterPrinter + 370, y + 30),
                       CRect(afterPrinter + 370, y, afterPrinter + 410, y + 30));

    ItemFaceColor(*AddButtonItem("print_button", "打印", kCmdPrint, afterPrinter + 418, y, 72, 30)) =
        kPaletteButtonFace;

    auto* info = new CControlItem;
    info->name = "print_info";
    info->type = "text";
    info->displayname = "打印:";
    info->namealign = kAlignRight;
    info->name_rc.SetRect(afterPrinter + 499, y, afterPrinter + 539, y + 30);
    AddItem(info);
    (void)LoadingBarBox(*this, "print_s_total_fee", "运费总和", afterPrinter + 539, afterPrinter + 619, y,
                        true);
    (void)LoadingBarBox(*this, "print_gross_profit", "整车毛利", afterPrinter + 619, afterPrinter + 699, y,
                        true);
    (void)LoadingBarBox(*this, "not_print_freight", "不打印大车费", afterPrinter + 699, afterPrinter + 779, y,
                        true);

    AddExcelButtons(nullptr, 1, y, 0, kCmdExportWorkbook, 311, 0, false);
    // The two driver and freight boxes share one row: each is 22 high, and they are set 11 pixels
    // above and below y.
    CControlItem* noDriver = AddCheckBox("no_driver", "不导司机", width - 300, y - 11, 70, 22);
    noDriver->value = GetConfigValue("no_driver") == "true" ? "1" : "0";
    CControlItem* noFreight = AddCheckBox("no_freight", "不导大车费", width - 300, y + 11, 70, 22);
    noFreight->value = GetConfigValue("no_freight") == "true" ? "1" : "0";
    auto* only = new CControlItem;
    only->name = "export_list_only";
    only->type = "checkbox";
    only->displayname = "只导出表格";
    only->fmt = kFmtTransparent;
    only->table_name = m_tableName;
    only->name_rc.SetRect(width - 210, y, width - 140, y + 22);
    only->value_rc = only->name_rc;
    // This option is stored under the table's name and as "1", unlike the others, which use their
    // own name and "true".
    only->value = GetConfigValue(m_tableName) == "1" ? "1" : "0";
    AddItem(only);
}

CString CRZTMSTransportOrderLoadingListSubPage::FirstTemplateId() const
{
    const CString id =
        FirstNoteTemplateId(DialogEnvironment().GetLoginDepartmentId(), m_printType.GetString());
    // "0" stands for no template, so the key of a printer binding always has a template part.
    return id.IsEmpty() ? CString("0") : id;
}

void CRZTMSTransportOrderLoadingListSubPage::RestorePrinter()
{
    if (m_printType.IsEmpty())
        return;
    // The printer from the configuration is only the fallback: one bound to the print type and its
    // first template replaces it.
    CString printer = GetConfigValue(m_printType + "_printer");
    const CString bound = ReadBoundPrinter(MakePrinterBindingKey(m_printType, FirstTemplateId()));
    if (!bound.IsEmpty())
        printer = bound;
    CControlItem* combo = FindItemIn(m_printType.GetString(), "printer_name");
    if (combo == nullptr)
        return;
    combo->value = printer;
    FillPrinterCombo(combo);
    SetItemValue(m_printType.GetString(), "printer_name", printer);
    // What the combo shows now is what is stored: only the user's choice counts as a change.
    m_sentPrinter = combo->GetValue();
}

// Creates the inner dialog in the area left by the side margins, the top and the bottom band. It
// gets its record, goods and options before it is shown.
void CRZTMSTransportOrderLoadingListSubPage::CreateLoadingList()
{
    const auto [dialogWidth, dialogHeight] = RequestedSizeOr(*this, 1398, 738);
    const int width = dialogWidth - 2 * kLeft;
    const int height = dialogHeight - kBottomBand - kTop;
    m_loadingList = new CRZTMSTransportOrderLoadingListSubDlg(nullptr);
    m_loadingList->SetDialogSize(width, height);
    if (m_transportOrder != nullptr)
        m_loadingList->SetParentRecord(*m_transportOrder);
    m_loadingList->SetGoodsRows(m_goods);
    // The same settings tick the boxes of the bar, so the list and the bar start out in agreement.
    m_loadingList->PresetPrintTruckDelivery(GetConfigValue("print_truck_delivery") == "true");
    m_loadingList->PresetPrintWaybillFees(GetConfigValue("print_shipping_order_fee") == "true");
    // Loading and filling wait until the dialog has been shown successfully.
    if (ShowInScrollView(m_loadingList, width, height)) {
        m_loadingList->LoadParentRecord();
        m_loadingList->FillGoodsList();
    }
}

void CRZTMSTransportOrderLoadingListSubPage::SetParentRecord(const CRZTable& record)
{
    CRZTMSTransportOrderScrollSubPage::SetParentRecord(record);
    // The record may arrive before the inner dialog exists; CreateLoadingList then passes on
    // m_transportOrder itself.
    if (m_loadingList != nullptr)
        m_loadingList->SetParentRecord(record);
}

void CRZTMSTransportOrderLoadingListSubPage::SetGoodsRows(CRZTableContainer* goods)
{
    CRZTMSTransportOrderScrollSubPage::SetGoodsRows(goods);
    if (m_loadingList != nullptr)
        m_loadingList->SetGoodsRows(goods);
}

void CRZTMSTransportOrderLoadingListSubPage::ReloadPage()
{
    if (m_loadingList != nullptr)
        m_loadingList->FillGoodsList();
}

void CRZTMSTransportOrderLoadingListSubPage::LoadParentRecord()
{
    if (m_loadingList != nullptr)
        m_loadingList->LoadParentRecord();
}

void CRZTMSTransportOrderLoadingListSubPage::UpdateButtons()
{
    CRZTMSTransportOrderScrollSubPage::UpdateButtons();
    // Set after the base class has updated its buttons, so printing stays enabled whatever it
    // decided.
    EnableItemById(kCmdPrint, TRUE);
}

// A box that is not on the page reads as empty, which the callers treat as not ticked.
CString CRZTMSTransportOrderLoadingListSubPage::BoxValue(const char* name) const
{
    const CControlItem* item = FindItem(name);
    return item != nullptr ? item->GetValue() : CString();
}

void CRZTMSTransportOrderLoadingListSubPage::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    // While the change lock is held the list is not told, as the change was not made by the user.
    // The base class still hears of it.
    if (item != nullptr && m_loadingList != nullptr && m_changeLock == 0) {
        const bool on = item->GetValue() == "1";
        const CString& name = item->name;
        // This box only switches the selection of fees in the list, and it is the one change that
        // is not passed on to the base class.
        if (name == "select_shipping_order_fee") {
            m_loadingList->SetSelectWaybillFees(on);
            return;
        }
        if (name == "print_shipping_order_fee")
            m_loadingList->SetPrintWaybillFees(on);
        else if (name == "print_truck_delivery")
            m_loadingList->SetPrintTruckDelivery(on);
        else if (name == "not_print_freight")
            m_loadingList->HideFreightFields(on);
    }
    CRZTMSTransportOrderScrollSubPage::OnItemModified(code, id);
}

// Joins the names of the ticked boxes: with the first and the last ticked the result is
// "export_list_only|no_freight", with none it is empty.
CString CRZTMSTransportOrderLoadingListSubPage::ExportKind() const
{
    CString kind;
    for (const char* name : {"export_list_only", "no_driver", "no_freight"}) {
        if (BoxValue(name) != "1")
            continue;
        if (!kind.IsEmpty())
            kind += "|";
        kind += name;
    }
    return kind;
}

// The commands handled here return 1 even when there is no list to act on, so they do not reach
// the base class.
int CRZTMSTransportOrderLoadingListSubPage::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdPrint:
        Print();
        return 1;
    case kCmdMenuServerExport:
        if (m_loadingList != nullptr)
            m_loadingList->ExportFromServer(ExportKind().GetString());
        return 1;
    case kCmdMenuExportPage:
        if (m_loadingList != nullptr) {
            // The box decides between the bare table and the whole form with the order's fields.
            if (BoxValue("export_list_only") == "1")
                m_loadingList->ExportCurrentPage();
            else
                m_loadingList->ExportRecordForm();
        }
        return 1;
    default:
        return CRZTMSTransportOrderScrollSubPage::OnCommandId(code, id);
    }
}

void CRZTMSTransportOrderLoadingListSubPage::Print()
{
    // These options are stored at printing, not when they are ticked, and even if there is no list
    // to print.
    for (const char* name : {"print_s_total_fee", "print_gross_profit", "not_print_freight"})
        (void)SetConfigValue(name, BoxValue(name) == "1" ? "true" : "false");
    if (m_loadingList == nullptr)
        return;
    const CString templateId = m_loadingList->TemplateId();
    // The printer is saved only if it differs from the last one seen. Remembering it afterwards
    // keeps a second print from saving the same choice again.
    if (const CControlItem* combo = FindItemIn(m_printType.GetString(), "printer_name");
        combo != nullptr && combo->GetValue() != m_sentPrinter) {
        SaveSetupPrinter(templateId);
        m_sentPrinter = combo->GetValue();
        if (CControlItem* settings = FindItem(m_printType))
            settings->ClearModified();
    }
    const CString typed = BoxValue("print_number");
    // An empty box means one copy and "3" means three. Text that is no number gives 0 through
    // atoi, and then no printer is looked up or bound, so the short name stays empty.
    const int copies = typed.IsEmpty() ? 1 : std::atoi(typed.GetString());
    CString shortName;
    if (copies >= 1) {
        const CString printer = FindItemIn(m_printType.GetString(), "printer_name") != nullptr
                                    ? FindItemIn(m_printType.GetString(), "printer_name")->GetValue()
                                    : CString();
        // The list gets only the last part of the printer's name, while the binding keeps the full
        // name for RestorePrinter to read.
        shortName = GetFileNamePart(printer);
        (void)WriteBoundPrinter(MakePrinterBindingKey(m_printType, templateId), printer);
    }
    // The record is copied just before printing, after the printer and its settings have been
    // dealt with.
    m_loadingList->CopyRecordForPrint();
    (void)m_loadingList->PrintWithTemplate(m_printType, copies, shortName);
}
