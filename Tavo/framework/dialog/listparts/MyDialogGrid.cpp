// The grid messages of a dialog (edited, clicked and checked cells, the header check, a double
// click that opens a row's pictures or history), the colours of edits and statics and the
// owner-drawn popup menus.

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "platform/controls/Button.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/system/Shell.h"
#include "platform/windows/Menu.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

constexpr int kReadOnlyColumnFlag = 2;
constexpr size_t kRestoredValueLength = 24;
// The system colour of menus (COLOR_MENU).
constexpr int kMenuColorIndex = 4;

CMyListCtrl* GridOfItem(const CControlItem* item)
{
    auto* grid = item ? dynamic_cast<CMyListCtrl*>(item->window) : nullptr;
    return grid && grid->GetSafeHwnd() ? grid : nullptr;
}

bool ParseInteger(const std::string& text, long long& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool ParseNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && end && *end == '\0';
}

// The stored value as a cell shows it again: at most 24 characters, without leading zeros or
// trailing decimal zeros.
std::string TrimmedNumberText(std::string text)
{
    if (text.size() > kRestoredValueLength)
        text.resize(kRestoredValueLength);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    size_t zeros = 0;
    while (zeros + 1 < text.size() && text[zeros] == '0' && text[zeros + 1] != '.')
        ++zeros;
    return text.substr(zeros);
}

bool IsNumberKind(const CString& kind)
{
    for (const char* name : {"float", "money", "price", "weight", "volume"}) {
        if (kind == name)
            return true;
    }
    return false;
}

bool IsPositiveWhole(const std::string& text)
{
    long long value = 0;
    return ParseInteger(text, value) && value > 0 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// The document id that a picture page of the row's column belongs to.
std::string PictureDocumentId(const CString& table, const CString& column, const CRZTable& row)
{
    const char* field = "shipping_order_id";
    if (column == "ce_count")
        field = "ce_id";
    else if (table == "WMS_ORDER" || table == "WMS_GOODS_STOCK")
        field = "warranty_id";
    else if (table == "RZ_DAMAGED")
        field = "id";
    std::string id = row.GetValue(field).str();
    if (!IsPositiveWhole(id))
        id = row.GetValue("id").str();
    return id;
}

std::string PictureKind(const CString& table, const CString& column, const CString& attachmentType)
{
    if (table == "DRIVER_CERTIFY")
        return "&flow=drv_certify";
    if (table == "WMS_ORDER" && attachmentType.IsEmpty())
        return "&flow=wms_io";
    if (column == "ce_count")
        return "&type=certificate";
    if (column == "receipt_count" && table == "RZ_SHIPPING_ORDER")
        return "&type=rz_receipt";
    if (table == "WMS_ORDER" && column == "wc")
        return "&type=warranty";
    return std::string("&type=") + attachmentType.str();
}

// More rows ticked than the limit. A row with a ticked cell counts once in that cell's column, so
// while the columns' counts add up to no more than the limit the rows need not be walked.
bool TickedRowsAbove(const CMyListCtrl& grid, int limit)
{
    long long bound = 0;
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        bound += column != nullptr && column->m_checkedCount > 0 ? column->m_checkedCount : 0;
    }
    return bound > limit && grid.GetCheckedCount() > limit;
}

} // namespace

// The service's picture page of a document; the default web host is a setting of its own.
CString BuildPictureUrl(const CString& webHost, const CString& table, const CString& column,
                        const CRZTable& row, const CString& attachmentType)
{
    std::string url;
    if (!webHost.IsEmpty()) {
        url = webHost.str();
        url += url.back() == '/' ? "queryPicture.html?" : "/queryPicture.html?";
    } else {
        const CString fallback = GetConfigValue("default_web_host");
        if (fallback.IsEmpty())
            return {};
        url = std::string(fallback.str()) + "/zevadmin/queryPicture.html?";
    }
    url += "order_id=" + PictureDocumentId(table, column, row);
    url += PictureKind(table, column, attachmentType);
    url += "&offset=0&rows=80";
    return CString(url.c_str());
}

bool WorkOutChangeLogTarget(const CString& table, const CRZTable& row, CString& logTable, CString& documentId)
{
    struct Target {
        const char* table;
        const char* logTable;
        const char* idField;
    };
    static const Target targets[] = {
        {"RZ_CUSTOMER_BILL_ITEM", "CHARGE_LIST", "charge_id"},
        {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "RZ_DRAYAGE_ORDER", "drayage_order_id"},
        {"RZ_TRANSPORT_ORDER_RELATE_GOODS", "RZ_TRANSPORT_ORDER", "transport_order_id"},
        {"RZ_T_ORDER_CARGO", "RZ_T_ORDER", "order_id"},
    };
    logTable = table;
    std::string id = row.GetValue("id").str();
    if (table == "RZ_SHIPPING_ORDER") {
        const std::string order = row.GetValue("shipping_order_id").str();
        if (IsPositiveWhole(order))
            id = order;
    }
    for (const Target& target : targets) {
        if (table == target.table) {
            logTable = target.logTable;
            id = row.GetValue(target.idField).str();
        }
    }
    documentId = id.c_str();
    return IsPositiveWhole(id);
}

LRESULT CMyDialog::OnGridRowChangedMessage(WPARAM wParam, LPARAM lParam)
{
    if (!m_changeLock)
        OnListRowChanged(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnGridCellChangedMessage(WPARAM wParam, LPARAM lParam)
{
    if (!m_changeLock)
        OnListCellChanged(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnGridEditCommittedMessage(WPARAM wParam, LPARAM lParam)
{
    OnListCellCommitted(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnMessage18(WPARAM wParam, LPARAM lParam)
{
    OnUserMessage18(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnGridCellClickedMessage(WPARAM wParam, LPARAM lParam)
{
    OnListCellClicked(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnGridCheckAllMessage(WPARAM wParam, LPARAM lParam)
{
    OnListCheckAll(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnOpenRowMessage(WPARAM wParam, LPARAM lParam)
{
    OpenRow(wParam, lParam);
    return 0;
}

void CMyDialog::OnUserMessage18(WPARAM id, LPARAM /*value*/)
{
    (void)FindItemById(static_cast<int>(id));
}

void CMyDialog::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = GridOfItem(list);
    if (!grid)
        return;
    const int rowId = GridParamRowId(lParam);
    const int columnIndex = GridParamColumn(lParam);
    ColumnInfo* column = grid->GetColumn(columnIndex);
    CRZTable* record = grid->GetItemData(rowId);
    if (!column || !column->m_item || !record) {
        UpdateButtons();
        return;
    }
    const CControlItem& definition = *column->m_item;
    const std::string stored = record->GetValue(definition.name).str();
    const std::string text = platform::GbkToUtf8String(grid->GetItemText(rowId, columnIndex).str());
    bool changed = false;
    auto restore = [&] {
        grid->SetItemText(rowId, columnIndex,
                          CString(platform::Utf8ToGbkString(TrimmedNumberText(stored)).c_str()));
    };
    if (stored.empty()) {
        changed = !text.empty();
    } else if (definition.fmt & kReadOnlyColumnFlag) {
        changed = grid->GetItemValue(rowId, columnIndex).str() != stored;
    } else if (definition.db_type == ValueKind::Int) {
        long long typed = 0;
        long long kept = 0;
        if (ParseInteger(text, typed))
            changed = !ParseInteger(stored, kept) || typed != kept;
        else
            restore();
    } else if (IsNumberKind(definition.db_type)) {
        double typed = 0;
        double kept = 0;
        if (ParseNumber(text, typed))
            changed = !ParseNumber(stored, kept) || typed != kept;
        else
            restore();
    } else {
        changed = text != stored;
    }
    grid->SetCellModified(rowId, columnIndex, changed ? 1 : 0);
    UpdateButtons();
}

void CMyDialog::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = GridOfItem(list);
    if (!grid)
        return;
    const int rowId = GridParamRowId(lParam);
    const int columnIndex = GridParamColumn(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    if (columnIndex != 0) {
        ColumnInfo* column = grid->GetColumn(columnIndex);
        if (column && column->m_item && record) {
            if (column->m_item->db_type == ValueKind::Bool &&
                (column->m_item->fmt & kReadOnlyColumnFlag) == 0)
                grid->SetItemText(rowId, columnIndex, grid->GetCheck(rowId, columnIndex) ? "是" : "否");
            FormatRow(grid, rowId, record);
            list->SetModified(TRUE);
        }
        UpdateButtons();
        return;
    }
    const BOOL checked = grid->GetCheck(rowId, 0) ? TRUE : FALSE;
    if (checked && TickedRowsAbove(*grid, m_checkLimit)) {
        // Unchecking notifies again; that round must not count down a check never counted.
        m_uncountedRow = rowId;
        grid->SetCheck(rowId, 0, 0, 1);
        return;
    }
    if (record && !(rowId == m_uncountedRow && !checked))
        CountChecked(record, checked);
    m_uncountedRow = 0;
    UpdateButtons();
    if (CControlItem* show = FindItem("show_select_only")) {
        if (auto* box = dynamic_cast<CMyCheckBox*>(show->window); box && box->GetSafeHwnd())
            box->SetCheck(FALSE, FALSE);
        show->value = "0";
    }
    FormatRow(grid, rowId, record);
}

void CMyDialog::OnListCheckAll(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = GridOfItem(list);
    if (grid && GridParamColumn(lParam) == 0) {
        grid->BeginUpdate();
        for (int position = 0; position < grid->GetItemCount(); ++position) {
            const int rowId = grid->GetRowId(position);
            CRZTable* record = grid->GetItemData(rowId);
            if (!record)
                continue;
            FormatRow(grid, rowId, record);
            CountChecked(record, grid->GetCheck(rowId, 0) ? TRUE : FALSE);
        }
        grid->EndUpdate();
    }
    UpdateButtons();
}

void CMyDialog::OpenRow(WPARAM cell, LPARAM listId)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = GridOfItem(list);
    ColumnInfo* column = grid ? grid->GetColumn(GridParamColumn(static_cast<LPARAM>(cell))) : nullptr;
    const int rowId = GridParamRowId(static_cast<LPARAM>(cell));
    CRZTable* row = grid ? grid->GetItemData(rowId) : nullptr;
    if (!column || !column->m_item || !row) {
        OnListActivate(29, static_cast<int>(listId));
        return;
    }
    const CString name = column->m_item->name;
    const double count = std::atof(row->GetValue(name));
    const bool picture = name == "receipt_count" || name == "pic_count" || name == "ce_count" || name == "wc";
    if (picture && count > 0) {
        const CString webHost = DialogEnvironment().GetHostUrl("web");
        m_pictureUrl = BuildPictureUrl(webHost, m_tableName, name, *row, m_attachmentType);
        ShellExecute(m_hWnd, "open", m_pictureUrl, nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
    if (name == "update_count" && count > 0) {
        CString logTable;
        CString documentId;
        if (WorkOutChangeLogTarget(m_tableName, *row, logTable, documentId))
            OpenChangeLog(logTable, documentId, row->GetValue("department_id"));
        return;
    }
    if (name == "eq_count" && count > 0) {
        OpenEquipmentList(row->GetValue("id"));
        return;
    }
    OnListActivate(29, static_cast<int>(listId));
}

HBRUSH CMyDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CControlItem* item = pWnd ? FindItemByWindow(pWnd) : nullptr;
    const bool hasWindow = item && item->window && item->window->GetSafeHwnd();
    const bool focused = pWnd && GetFocus() == pWnd;
    if (nCtlColor == CTLCOLOR_EDIT && hasWindow) {
        if (item->fmt & kFmtTransparent) {
            pDC->SetBkMode(TRANSPARENT);
            if (focused) {
                pDC->SetTextColor(m_hoverTextColor);
                return static_cast<HBRUSH>(m_focusBrush);
            }
            pDC->SetTextColor(item->text_color);
            pDC->SetBkColor(item->bk_color);
            return static_cast<HBRUSH>(m_backgroundBrush);
        }
        if (focused) {
            if (item->valuealign & kAlignMultiLine)
                return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
            pDC->SetTextColor(item->focus_text_color);
            pDC->SetBkColor(item->focus_bk_color);
            return static_cast<HBRUSH>(m_focusBrush);
        }
        pDC->SetTextColor(item->text_color);
        pDC->SetBkColor(item->bk_color);
        return static_cast<HBRUSH>(m_backgroundBrush);
    }
    if (nCtlColor == CTLCOLOR_STATIC) {
        if (!hasWindow) {
            pDC->SetBkColor(m_backgroundColor);
            return reinterpret_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
        }
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(item->text_color);
        pDC->SetBkColor(m_backgroundColor);
        if (item->type == ControlKind::Button && item->parent && item->parent->type == ControlKind::Radio) {
            const auto* radio = dynamic_cast<const CButton*>(pWnd);
            const bool checked = radio && radio->GetCheck() == BST_CHECKED;
            pDC->SetTextColor(checked ? kPaletteRedText : static_cast<COLORREF>(item->text_color));
            pDC->SetBkColor(item->bk_color);
            return static_cast<HBRUSH>(focused ? m_radioFocusBrush : m_radioBrush);
        }
        if (focused) {
            pDC->SetTextColor(m_focusStaticTextColor);
            pDC->SetBkColor(item->focus_bk_color);
            return static_cast<HBRUSH>(m_radioFocusBrush);
        }
        pDC->SetTextColor(item->text_color);
        pDC->SetBkColor(item->bk_color);
        return static_cast<HBRUSH>(m_radioBrush);
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CMyDialog::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct && lpMeasureItemStruct->CtlType == ODT_MENU) {
        lpMeasureItemStruct->itemWidth = 150;
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
        return;
    }
    CDialog::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void CMyDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || lpDrawItemStruct->CtlType != ODT_MENU) {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc)
        return;
    CRect rect(lpDrawItemStruct->rcItem);
    const COLORREF menuColor = GetSysColor(kMenuColorIndex);
    if (lpDrawItemStruct->itemID == 0) {
        dc->FillSolidRect(&rect, menuColor);
        return;
    }
    const UINT state = lpDrawItemStruct->itemState;
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool disabled = (state & (ODS_DISABLED | ODS_GRAYED)) != 0;
    dc->FillSolidRect(&rect, selected ? m_selectColor : menuColor);
    CString caption;
    if (CMenu* menu = CMenu::FromHandle(reinterpret_cast<HMENU>(lpDrawItemStruct->hwndItem)))
        menu->GetMenuString(lpDrawItemStruct->itemID, caption, MF_BYCOMMAND);
    // Owner-drawn items carry their caption as the item's data.
    if (caption.IsEmpty() && lpDrawItemStruct->itemData != 0)
        caption = reinterpret_cast<const char*>(lpDrawItemStruct->itemData);
    COLORREF textColor = kPaletteMagentaText;
    if (disabled)
        textColor = kPaletteGrey120Text;
    else if (selected)
        textColor = kPaletteBlue250Text;
    else if (caption.GetLength() > 0 && std::strstr(caption.GetString() + 1, "结清") != nullptr)
        textColor = kPaletteCrimsonText;
    CString text = disabled ? "×" : "√";
    text += "  ";
    text += caption;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(textColor);
    rect.left += 10;
    dc->DrawText(text, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}

void CMyDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    HideToolTip();
    CDialog::OnLButtonUp(nFlags, point);
    CPoint screen = point;
    ClientToScreen(&screen);
    OnClickOnFace(screen);
}
