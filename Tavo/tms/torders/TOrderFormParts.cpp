/*
 * Turns columns of a UI table into form items under one parent, with x running along the row as
 * fields are placed. A layout sets x and y for a row and then calls Field or Add; Place makes the
 * item, Apply gives it its looks and Append hands it to the parent. The item belongs to the caller
 * between Place and Append, and the pointer must not be used once Append has returned null.
 * FindOrMakeRoot supplies a root that such a writer can fill.
 */
#include "Tavo/tms/torders/TOrderFormParts.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/CaptionedItem.h"

#include <string>

namespace torder_form
{

// Dialog and parent are held by reference, so both must outlive the writer.
CFormWriter::CFormWriter(CMyDialog& dialog, CControlItem& root)
    : m_dialog(dialog), m_root(root), m_columns(theTableContainer.FindUITable("ui_table_rz_t_order"))
{
}

CFormWriter::CFormWriter(CMyDialog& dialog, CControlItem& parent, const char* uiTable)
    : m_dialog(dialog), m_root(parent), m_columns(theTableContainer.FindUITable(uiTable))
{
}

CControlItem* CFormWriter::Place(const char* name, const char* kind, int lw, int fw)
{
    auto* item = new CControlItem;
    item->name = name;
    // The returned end becomes the start of the next field: x 10 with lw 80 and fw 190 leads to
    // 280. x moves on even if the parent later refuses the item, which leaves a gap.
    x = m_dialog.ApplyColumnDef(item, m_columns, kind, x, y, lw, fw, height, colon);
    return item;
}

CControlItem* CFormWriter::Append(CControlItem* item)
{
    return AddedOrDropped(m_root, item);
}

CControlItem* CFormWriter::Add(const char* name, const char* kind, int lw, int fw)
{
    return Append(Place(name, kind, lw, fw));
}

// The tests run in a fixed order and later ones overwrite earlier ones: kRequired with kRed ends
// in the kRed colour.
void CFormWriter::Apply(CControlItem* item, unsigned words) const
{
    if (item == nullptr)
        return;
    if (words & kRequired)
        item->value_color = kPaletteRequiredCaption;
    if (words & kRed)
        item->value_color = kPaletteMarkedCaption;
    if (words & kCaption250)
        item->value_color = kPaletteMutedCaption;
    if (words & kTransparent)
        item->fmt |= kFmtTransparent;
    if (words & kPickOnly)
        item->fmt |= kFmtReadOnly;
    if (words & kUpperCase)
        item->fmt |= kFmtUpperCase;
    // Or-ed onto the alignment already there, whereas the three words below assign it. kUnderlined
    // with kValueLeft therefore ends left-aligned without the underline; kRemarkStyle gives both.
    if (words & kUnderlined)
        item->valuealign |= kAlignUnderline;
    if (words & kValueLeft)
        item->valuealign = kAlignLeft;
    if (words & kValueRight)
        item->valuealign = kAlignRight;
    if (words & kRemarkStyle)
        item->valuealign = kAlignUnderline | kAlignLeft;
    // Looked up by the item's name, so record must be set before the field is placed with this
    // word; with no record the default stays as it was.
    if ((words & kFromRecord) && record != nullptr)
        item->default_value = record->GetValue(item->name);
}

CControlItem* CFormWriter::Field(const char* name, const char* kind, int lw, int fw, unsigned words)
{
    CControlItem* item = Place(name, kind, lw, fw);
    Apply(item, words);
    item = Append(item);
    // The list is made only after the parent took the item, so a refused field leaves no container
    // behind.
    if (item != nullptr && (words & kList))
        AddList(item);
    return item;
}

void CFormWriter::AddList(CControlItem* item) const
{
    if (item != nullptr)
        m_dialog.GetOrAddTableContainer(*item);
}

CControlItem* CFormWriter::Title(const char* name, const char* caption, int left, int right)
{
    CControlItem* bar = m_dialog.FindItem(name);
    // A bar already in the dialog is reused: it is only moved, and keeps its caption. That lets a
    // layout be run again without doubling its titles.
    if (bar == nullptr) {
        bar = MakeTitleBar(name, caption, left, y, right - left, height);
        if (!m_root.AddChild(bar)) {
            delete bar;
            return nullptr;
        }
    }
    // With left 10, right 1090, y 100 and height 32 the bar covers 10,100 to 1090,132. Neither x
    // nor y is advanced; the caller does that.
    bar->name_rc = CRect(left, y, right, y + height);
    return bar;
}

CControlItem* FindOrMakeRoot(CMyDialog& dialog, const char* tableName, int width, int formHeight,
                             const CString& departmentId, const CString& orderType, bool hiddenOrderType)
{
    // An existing root is returned untouched, and the remaining arguments have no effect on it.
    if (CControlItem* root = dialog.FindItem(tableName))
        return root;
    auto* root = new CControlItem;
    root->name = tableName;
    root->table_name = tableName;
    root->db_type = "table";
    root->alias = "s";
    root->type = "note";
    root->name_rc = CRect(0, 0, width, 0);
    root->value_rc = CRect(0, 0, width, formHeight);
    root->name_font_name = "微软雅黑";
    root->value_font_name = "微软雅黑";
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    root->fmt |= kFmtUnscaled;
    // The owner is set, but the new root is not added to the dialog here.
    root->SetOwner(&dialog);
    dialog.ApplyItemColors(root);
    const struct {
        const char* name;
        const char* type;
        CString value;
    } hidden[] = {{"id", "id", CString()},
                  {"receipt_descr", "string", CString()},
                  {"department_id", "id", departmentId},
                  {"order_type", "string", orderType}};
    for (const auto& field : hidden) {
        // A layout that shows order_type places its own field, and a hidden one beside it would
        // give the root two items of that name.
        if (!hiddenOrderType && std::string(field.name) == "order_type")
            continue;
        auto* item = new CControlItem;
        item->name = field.name;
        item->db_type = field.type;
        item->value = field.value;
        if (!root->AddChild(item))
            delete item;
    }
    return root;
}

} // namespace torder_form
