// The invoice page: one query row, the read-only grid, 作废 and 删除 by right, the Excel buttons
// and the invoice editor of a row.

#include "Tavo/finance/invoices/RZInvoiceMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/invoices/InvoiceEditorOpening.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/system/Log.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kInvoiceX = 10;
constexpr int kInvoiceY = 8;
constexpr int kInvoiceRow = 30;
constexpr int kInvoiceCaptionBand = 30;
// Tick boxes in the sequence cells, for 删除 over several invoices.
constexpr UINT kInvoiceListFlags = kFmtListCheckBoxes;
constexpr const char* kInvoiceLayout = "ui_invoice";
// The state filter: value and text of each entry.
constexpr const char* const kInvoiceStates[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

struct InvoiceButton {
    int id;
    const char* caption;
    const char* right;
};

const InvoiceButton kInvoiceButtons[] = {
    {kCmdInvalidateEntry, "作废", "rz_invoice_invalid"},
    {kCmdDelete, "删除", "rz_invoice_delete"},
};

} // namespace

CRZInvoiceMgSubDlg::CRZInvoiceMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_INVOICE";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZInvoice";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZInvoice";
    m_apiPaths[kPathDelete] = "/api/deleteRZInvoice";
    m_attachmentType = "invoice";
}

BOOL CRZInvoiceMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetEditable(false);
    UpdateButtons();
    return TRUE;
}

void CRZInvoiceMgSubDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    AddQueryBar(c, f, kInvoiceRow);

    const int listY = kInvoiceY + kInvoiceRow + 7 + kInvoiceCaptionBand;
    CControlItem* list =
        PlaceListItem(kList, kInvoiceLayout, m_tableName, "开票记录:", kInvoiceListFlags, kInvoiceX, listY);
    list->name_rc.SetRect(kInvoiceX, listY - kInvoiceCaptionBand, kInvoiceX + 100, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddToolbarButtons(list);
    // On the caption row, left of the layout tools.
    AddExcelButtons(list, 3, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZInvoiceMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const UITableDef* layout = theTableContainer.FindUITable(kInvoiceLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    const int y = kInvoiceY;
    int x = kInvoiceX;
    x += AddDateRange(bar, "开票日期从:", c, f, x, y, h, false);
    const bool firstPass = bar->FindItemSz("customer_name") == nullptr;
    const int text = f * 3 / 2;
    const struct {
        const char* name;
        const char* kind;
        int caption;
        int width;
    } fields[] = {
        {"customer_name", "combo", c, text},
        {"inv_title", "combo", c, text},
        {"inv_no", "edit", c, text},
        {"is_invalid", "combo", c / 2, f},
    };
    for (const auto& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const std::string_view name = field.name;
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
            (void)ApplyColumnDef(item, layout, field.kind, x, y, field.caption, field.width, h, true);
            item->type = field.kind;
            item->namealign = kAlignRight;
            if (name == "is_invalid") {
                // 全部, 有效 and 作废, picked by the value each entry carries.
                item->displayname = "状态:";
                // Text, not a flag: 全部 sends an empty value, which a flag would read as "0".
                item->db_type = "string";
                item->table_name.Empty();
                item->value.Empty();
                item->fmt |= 0x200 | 0x2;
                for (const char* const* entry = kInvoiceStates; entry[0] != nullptr; entry += 2)
                    (void)item->AddItem(entry[0], entry[1], entry[0], nullptr, nullptr, 0);
            }
        }
        item->name_rc.SetRect(x, y, x + field.caption, y + h);
        item->value_rc.SetRect(x + field.caption, y, x + field.caption + field.width, y + h);
        x += field.caption + field.width;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* customer = bar->FindItemSz("customer_name"); customer != nullptr && firstPass)
        GetOrAddTableContainer(*customer);
    if (CControlItem* state = bar->FindItemSz("is_invalid"); state != nullptr && firstPass)
        item_windows::FillComboFromLookup(*state);
    AddQueryButtons(x + 8, y, h);
}

void CRZInvoiceMgSubDlg::AddToolbarButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(w, 60);
    h = std::max(h, 22);
    const int top = list->name_rc.top + (list->name_rc.Height() - h) / 2;
    // After the list's caption, which the row would otherwise cover.
    int x = list->value_rc.left + 10 + 100;
    for (const InvoiceButton& button : kInvoiceButtons) {
        if (!HasPermission(button.right))
            continue;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, top, w, h);
        item->name_rc.SetRect(x, top, x + w, top + h);
        item->value_rc = item->name_rc;
        MakeItemWindow(item);
        if (item->window != nullptr)
            item->window->MoveWindow(x, top, w, h);
        x += w + 6;
    }
}

void CRZInvoiceMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    for (const char* name : {"inv_no", "tax_code"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

void CRZInvoiceMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->name == kList && list->window != nullptr)
        OpenInvoiceOfRow(*this, FindItem(kList));
}

void CRZInvoiceMgSubDlg::ImportFromExcel(int code, int id)
{
    if (m_apiPaths[kPathImport].IsEmpty()) {
        theLog.Write(kLogError, "%s", "invoice page: the Excel import has no import path; nothing sent");
        return;
    }
    CRZMainClientSubDlg::ImportFromExcel(code, id);
}
