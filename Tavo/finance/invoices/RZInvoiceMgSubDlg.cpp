// The invoice page: its def (one query row, the read-only grid, 作废 and 删除 by right, the Excel
// buttons) and the invoice editor of a row.

#include "Tavo/finance/invoices/RZInvoiceMgSubDlg.h"

#include "Tavo/finance/invoices/InvoiceEditorOpening.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/system/Log.h"

namespace
{

using InvoicePage = CRZInvoiceMgSubDlg;

// The state filter: value and text of each entry.
constexpr const char* const kInvoiceStates[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

const QueryFieldDef kInvoiceBar[] = {
    {.name = "customer_name", .wide = true, .kind = "combo", .lookupTable = true},
    {.name = "inv_title", .wide = true, .kind = "combo"},
    {.name = "inv_no", .wide = true},
    {.name = "is_invalid",
     .caption = "状态:",
     .kind = "combo",
     .options = kInvoiceStates,
     .halfCaption = true},
};

const ToolButtonDef kInvoiceTools[] = {
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "rz_invoice_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_invoice_delete"},
};

const ApiPathDef kInvoicePaths[] = {
    {kPathMainQuery, "/api/queryRZInvoice"},
    {kPathInvalidate, "/api/invalidRZInvoice"},
    {kPathDelete, "/api/deleteRZInvoice"},
};

// Tick boxes in the sequence cells, for 删除 over several invoices.
const ListPageDef kInvoicePage{
    .table = "RZ_INVOICE",
    .mainList = InvoicePage::kList,
    .uiTable = "ui_invoice",
    .caption = "开票记录:",
    .paths = kInvoicePaths,
    .tools = kInvoiceTools,
    .queryFields = kInvoiceBar,
    .bar = {.captionWidth = 80},
    .flatGrid = false,
    .dateCaption = "开票日期从:",
    .captionRow = {.excelOnRow = true},
    .paletteGridLines = false,
    .band = &kReceiptBandForm,
    .uneditableGrid = true,
};

} // namespace

CRZInvoiceMgSubDlg::CRZInvoiceMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kInvoicePage)
{
    m_attachmentType = "invoice";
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

template <>
const PageRegistration kPageRegistration<CRZInvoiceMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 178,
                                       .keys = "rz_invoice_mg",
                                       .title = "开票信息",
                                       .className = "CRZInvoiceMgSubDlg",
                                       .tile = {.icon = 182}};
    RegisterPageWithOpenArgs<CRZInvoiceMgSubDlg>(kRow);
}};
