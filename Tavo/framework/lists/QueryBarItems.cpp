/*
 * Lays a page's query fields and its main list in a way that can be repeated: items are found by
 * name, made only when missing and then moved. PlaceQueryFields settles the widths of each field,
 * prepares those whose content must exist before their window, and hands them to
 * PlaceQueryBarItem. That call advances the shared x, so the order of the fields decides their
 * places. Settings that belong to a new field are applied once, after it is placed.
 */
#include "Tavo/framework/lists/QueryBarItems.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

namespace
{

// The list caption's row above the list.
constexpr int kListCaptionRow = 28;

} // namespace

CControlItem* PlaceQueryBarItem(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                                const char* kind, int length, int& x, int captionWidth, int valueWidth, int y,
                                int h)
{
    CControlItem* item = bar.FindItemSz(name);
    if (item == nullptr) {
        item = bar.AddItem(name, caption, "", "string", kind, length);
        // x has not moved yet at this point, so after a failure the next item takes this place.
        if (item == nullptr)
            return nullptr;
        item->namealign = kAlignRight;
    }
    // Caption and value touch without a gap. With x = 10, captionWidth = 60 and valueWidth = 100,
    // the caption spans 10 to 70, the value 70 to 170, and x ends at 170.
    item->name_rc.SetRect(x, y, x + captionWidth, y + h);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
    if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
        item->window->MoveWindow(item->value_rc.left, y, valueWidth, h, TRUE);
    page.MakeItemWindow(item);
    x += captionWidth + valueWidth;
    return item;
}

void PlaceQueryFields(CMyDialog& page, CControlItem& bar, std::span<const QueryFieldDef> fields, int& x,
                      int captionUnit, int valueUnit, int y, int h, bool compact)
{
    const bool customer = DialogEnvironment().GetUserType() == "custom";
    for (const QueryFieldDef& field : fields) {
        // A field left out does not advance x, so the next one closes up the row.
        if (field.notForCustomers && customer)
            continue;
        // These states are read before the code below can add the field or make its window. A
        // field added early therefore still counts as made, and gets its one-time settings at the
        // end.
        const CControlItem* existing = bar.FindItemSz(field.name);
        const bool made = existing == nullptr;
        const bool hadWindow = existing != nullptr && existing->window != nullptr;
        int captionWidth = QueryFieldCaptionWidth(field, captionUnit);
        if (field.captionFitsText && field.caption != nullptr)
            captionWidth =
                std::max(captionWidth, static_cast<int>(page.MeasureQueryBarText(field.caption, true).cx) +
                                           field.captionTextRoom);
        // However narrow the bar's units, a caption shown beside its box keeps its whole text.
        if (captionWidth > 0 && field.bareGap == 0 && field.caption != nullptr && field.caption[0] != '\0')
            captionWidth =
                std::max(captionWidth, static_cast<int>(page.MeasureQueryBarText(field.caption, true).cx));
        int valueWidth = QueryFieldValueWidth(field, valueUnit, captionUnit);
        // Compact mode replaces the caption width found above, its minimums included. For a
        // captionValue field with captionUnit 80, valueUnit 60 and valueMore 10, the value becomes
        // 60 + 10 = 70.
        if (compact) {
            captionWidth = static_cast<int>(page.MeasureQueryBarText(field.caption, true).cx) + 4;
            if (field.captionValue)
                valueWidth = std::min(captionUnit, valueUnit) + field.valueMore;
        }
        // Runs after the compact step, so the entries have the last say on the width of a choice.
        if (field.options != nullptr)
            valueWidth = QueryChoicesWidth(page, field.options, valueWidth);
        // A choice holds its entries, and a field its face, before its window is made, which takes
        // what it holds then.
        if (made && (field.options != nullptr || field.onFace || field.constantType != nullptr)) {
            // PlaceQueryBarItem will find this item by name and only place it, so the caption
            // alignment it gives its own new items has to be set here as well.
            CControlItem* early =
                bar.AddItem(field.name, field.caption, "", "string", field.kind, field.length);
            if (early == nullptr)
                continue;
            early->namealign = kAlignRight;
            if (field.onFace)
                ItemFaceColor(*early) = kPaletteFace;
            if (field.constantType != nullptr)
                SetConstantLookup(early, field.constantType, 0);
            if (field.options != nullptr) {
                early->fmt =
                    (early->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
                // The options are a flat array of pairs, code first and caption second. One null
                // after the last pair is enough to end it, because the test stops before reading a
                // second element.
                for (const char* const* option = field.options; option[0] != nullptr && option[1] != nullptr;
                     option += 2)
                    (void)early->AddItem(option[0], option[1], option[0], nullptr, nullptr, 0);
                early->default_value = field.options[0];
                early->value = field.options[0];
            }
        }
        CControlItem* item = PlaceQueryBarItem(page, bar, field.name, field.caption, field.kind, field.length,
                                               x, captionWidth, valueWidth, y, h);
        // A combo of constants shows their entries from its first window.
        if (item != nullptr && field.constantType != nullptr && !hadWindow && item->window != nullptr)
            item_windows::FillComboFromLookup(*item);
        // From here on the settings apply once. Without this exit, every layout pass would add
        // another blank entry to a field with emptyEntry.
        if (item == nullptr || !made)
            continue;
        if (field.lookup != nullptr)
            item->table_name = field.lookup;
        if (field.lookupKey != nullptr)
            item->table_code_item_name = field.lookupKey;
        if (field.lookupShown != nullptr)
            item->table_descr_item_name = field.lookupShown;
        if (field.emptyEntry)
            (void)item->AddItem("", "", "", "", "", 0);
        if (field.dbType != nullptr)
            item->db_type = field.dbType;
        // Flags are added after the choice setup, so a row can set again a bit that was cleared
        // there.
        item->fmt |= field.flags;
    }
}

CControlItem* PlaceQueryList(CRZMainClientSubDlg& page, const char* name, const char* caption,
                             const char* uiTable, unsigned flags, int x, int y, const char* alias)
{
    CControlItem* list = page.FindItem(name);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = name;
        list->table_name = page.m_tableName;
        list->ui_table = uiTable;
        list->displayname = caption;
        if (alias != nullptr)
            list->alias = alias;
        list->fmt |= flags;
        // The rectangle is set before MakeItemWindow is called, and the columns are aligned only
        // after it.
        page.PlaceQueryItem(list, x, y);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, x, y);
    // PlaceQueryItem empties name_rc, so the caption rectangle must follow it. With y = 100 the
    // caption spans 72 to 100.
    list->name_rc.SetRect(x, y - kListCaptionRow, x + 110, y);
    return list;
}
