// Small services of the dialog base that entry forms and pages share: styling and placing an
// information block, repainting one item, checking the columns a form shows, taking grid
// totals and records into the form, a combo emptied with its records, and the cached label
// template.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/PaintDC.h"
#include "src/params/ParamItem.h"

#include <memory>

namespace
{

// Finds form items by name and styles, places, repaints, fills or empties them; when the item or
// container is absent, the methods mostly do nothing. A form counts as showing a table as soon as
// it has one of that table's columns other than an id. Loading a record updates the dialog's own
// record as well as the form, and clearing a combo drops the records its entries refer to. The
// layout helpers set only rectangles and styles; drawing happens in the repaint.
bool HasShownColumn(const CControlItem* form, const CControlItem* table)
{
    if (form == nullptr || table == nullptr)
        return false;
    for (const CControlItem* column : table->GetChildren()) {
        if (column->db_type != ValueKind::Id && form->FindItem(column->name) != nullptr)
            return true;
    }
    return false;
}

} // namespace

void CMyDialog::ClearComboItem(const char* name)
{
    CControlItem* item = FindFormItem(name);
    if (item == nullptr)
        return;
    // Null for any other kind of item and for a combo whose window is not there yet; only the
    // value is cleared then.
    if (auto* box = item->type == ControlKind::Combo ? dynamic_cast<CMyComboBox*>(item->window) : nullptr) {
        // The entries point at the records: they go first, and the records under the lock.
        CLockGuard guard(m_dialogLock);
        box->ResetContent();
        if (CRZTableContainer* records = FindTableContainer(item->name))
            records->Clear();
    }
    item->SetValue("");
}

void CMyDialog::StyleInfoItems(CControlItem* container)
{
    if (container == nullptr)
        return;
    for (CControlItem* child : container->GetChildren()) {
        child->fmt |= kFmtFramed;
        // Without the check for an empty state field, a child without a name would match it and
        // turn red.
        if (!m_stateField.IsEmpty() && child->name == m_stateField)
            child->text_color = kPaletteRedText;
        if (child->db_type == ValueKind::Float || child->db_type == ValueKind::Int)
            child->length = 12;
    }
}

// The right edge is returned for a null item too, so a row keeps the gap and the next pair lands
// where it would have been.
int CMyDialog::PlaceNameValue(CControlItem* item, int x, int y, int captionWidth, int valueWidth, int height)
{
    if (item != nullptr) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + height);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    }
    return x + captionWidth + valueWidth;
}

void CMyDialog::ScaleChildWidths(CControlItem* container)
{
    if (container == nullptr)
        return;
    long long total = 0;
    for (const CControlItem* child : container->GetChildren())
        total += child->name_rc.Width();
    // Captions without any width cannot be stretched.
    if (total <= 0)
        return;
    // Captions 100 and 300 wide in a container 600 wide give a ratio of 1.5 and become 150 and
    // 450. Fractions of a pixel are cut off.
    const double ratio = static_cast<double>(container->value_rc.Width()) / static_cast<double>(total);
    for (CControlItem* child : container->GetChildren())
        child->name_rc.right = child->name_rc.left + static_cast<int>(child->name_rc.Width() * ratio);
}

void CMyDialog::RepaintItem(CControlItem* item)
{
    if (item == nullptr || GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    CPen pen(PS_SOLID, 1, m_frameColor);
    CPen* oldPen = dc.SelectObject(&pen);
    // A plain fill would paint over the background picture, so with a bitmap all items are drawn
    // again instead of this one.
    if (m_backgroundBitmap && m_backgroundBitmap->GetSafeHandle()) {
        DrawItems(m_items, &dc, 0);
    } else {
        CRect caption = item->name_rect;
        // Item rectangles are in layout coordinates; the centring offset and, unless the item is
        // marked unscaled, the scroll offset move the fill to where the caption appears. The first
        // pixel column is left unfilled.
        caption.left += 1;
        caption.OffsetRect(m_centerOffset);
        if ((item->fmt & kFmtUnscaled) == 0)
            caption.OffsetRect(m_scrollOffset);
        // Zero means no colour of its own, so black cannot be chosen as a caption background.
        const COLORREF fill =
            item->name_bk_color != 0 ? static_cast<COLORREF>(item->name_bk_color) : m_backgroundColor;
        CBrush brush(fill);
        dc.FillRect(&caption, &brush);
        PaintItem(&dc, item);
    }
    // The pen is destroyed before dc, and GDI must not delete a pen still selected, so the old one
    // goes back first.
    dc.SelectObject(oldPen);
}

bool CMyDialog::FormHasTableColumns(const CControlItem* form, const CString& tableName)
{
    return HasShownColumn(form, theTableContainer.FindTable(tableName.str()));
}

// Without a table name nothing happens, not even the merge. The form is filled from the given
// record, not from the merged m_record.
void CMyDialog::LoadRecordIntoForm(const CRZTable& record)
{
    if (m_tableName.IsEmpty())
        return;
    m_record.MergeFrom(record);
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, &record);
}

void CMyDialog::CopyCustomerFields(const CRZTable& source, CRZTable& target)
{
    // The prefix makes the target names: name becomes customer_name. All five target fields are
    // overwritten from the source.
    for (const char* field : {"id", "name", "contact", "phone", "address"})
        target.SetValue(CString("customer_") + field, source.GetValue(field));
}
