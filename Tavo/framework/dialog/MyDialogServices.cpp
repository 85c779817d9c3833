// Services of the dialog base that any dialog calls: text formats, the clipboard, sounds, the
// main list's filters, the stamp image lists and the record id of a saved form.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/print/StampImages.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Sound.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Resource.h"

#include <cstring>

namespace
{

void FillStampList(CImageList& list, int cx, UINT bitmapId)
{
    if (!list.Create(cx, 56, ILC_COLOR24 | ILC_MASK, 2, 1))
        return;
    CBitmap strip;
    if (HBITMAP loaded = LoadBitmapResource(bitmapId); loaded && strip.Attach(ToGdiObj(loaded)))
        list.Add(&strip, kPaletteWhiteImageMask);
}

} // namespace

void EnsureStampImageLists()
{
    if (!theStateStampImages.GetSafeHandle())
        FillStampList(theStateStampImages, 118, IDB_STATE_STAMPS);
    if (!theReceiptStampImages.GetSafeHandle())
        FillStampList(theReceiptStampImages, 80, IDB_RECEIPT_STAMPS);
}

CImageList* GetStateStampImages()
{
    return &theStateStampImages;
}

CImageList* GetReceiptStampImages()
{
    return &theReceiptStampImages;
}

UINT CMyDialog::GetTextFormat(const CControlItem* item)
{
    return GetValueTextFormat(item);
}

UINT GetValueTextFormat(const CControlItem* item)
{
    if (!item)
        return DT_SINGLELINE | DT_NOPREFIX;
    const UINT alignment = item->valuealign & kAlignStyleBits;
    if (item->valuealign & kAlignMultiLine)
        return alignment | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
    return alignment | DT_SINGLELINE | DT_NOPREFIX;
}

BOOL CMyDialog::CopyRectToClipboard(int x, int y, int width, int height)
{
    if (!GetSafeHwnd() || width <= 0 || height <= 0)
        return FALSE;
    CWindowDC windowDC(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&windowDC))
        return FALSE;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&windowDC, width, height))
        return FALSE;
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.BitBlt(0, 0, width, height, &windowDC, x, y, SRCCOPY);
    memory.SelectObject(old);
    if (!OpenClipboard(m_hWnd))
        return FALSE;
    EmptyClipboard();
    // The clipboard owns the bitmap once it took it.
    const bool taken = SetClipboardData(CF_BITMAP, bitmap.m_hObject) != nullptr;
    CloseClipboard();
    if (taken)
        bitmap.Detach();
    return taken ? TRUE : FALSE;
}

void CMyDialog::CopyWindowToClipboard(int /*code*/, int /*id*/)
{
    if (!GetSafeHwnd())
        return;
    CRect window;
    GetWindowRect(&window);
    (void)CopyRectToClipboard(0, 0, window.Width(), window.Height());
}

void CMyDialog::EnableItemByName(const char* itemName, BOOL enable)
{
    CControlItem* item = itemName ? FindItem(itemName) : nullptr;
    if (item)
        item_windows::Enable(*item, enable);
}

void CMyDialog::SetRecordId(const char* id)
{
    const CString text = id ? id : "";
    m_record.SetValue("id", text);
    if (m_tableName.IsEmpty())
        return;
    if (CControlItem* form = FindItem(m_tableName)) {
        if (CControlItem* field = form->FindItemSz("id"))
            field->SetValue(text);
    }
}

void CMyDialog::RemoveAllItems()
{
    std::vector<CControlItem*> items;
    items.swap(m_items);
    for (CControlItem* item : items) {
        item_windows::DestroyControls(*item);
        delete item;
    }
}

CString CMyDialog::GetCellText(const char* columnName, CRZTable* record, int rowId, CMyListCtrl* grid) const
{
    ColumnInfo* column = grid && columnName ? grid->FindColumnByName(columnName) : nullptr;
    if (!column) {
        if (!record || !columnName)
            return {};
        return record->GetValue(columnName);
    }
    // Up to the first NUL: the result goes into request parameters as it stands.
    auto cut = [](const CString& text) { return CString(text.GetString()); };
    if (column->m_item && (column->m_item->fmt & kFmtCoded) != 0)
        return cut(grid->GetItemValueByName(rowId, columnName));
    return CString(platform::GbkToUtf8String(cut(grid->GetItemTextByName(rowId, columnName)).str()).c_str());
}

void CMyDialog::CollapseMenuSeparators(CMenu* menu)
{
    if (!menu || !menu->GetSafeHmenu())
        return;
    auto isSeparator = [menu](int position) {
        return (menu->GetMenuState(static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR) != 0;
    };
    int position = 0;
    while (position < static_cast<int>(menu->GetMenuItemCount())) {
        const bool last = position == static_cast<int>(menu->GetMenuItemCount()) - 1;
        if (isSeparator(position) && (last || isSeparator(position + 1))) {
            menu->RemoveMenu(static_cast<UINT>(position), MF_BYPOSITION);
            continue;
        }
        ++position;
    }
}
