// Records and lookups of item windows: the record behind a combo entry or grid row, forms
// filled from a record, and combo entries refilled from the item's lookup source.

#include "Tavo/framework/items/ItemWindowsParts.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "Tavo/schema/registry/RZTable.h"

#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"

#include <memory>
#include <string_view>

using namespace item_windows;

namespace
{

// Stands in for the children of a null reply, so the loops below run zero times without a separate
// null check.
const CAPPParamItem::ItemList kNoRows;

// A row member by a member name that may be empty (an empty name gives nothing).
std::string MemberOf(const CAPPParamItem& row, const CString& memberName)
{
    return memberName.IsEmpty() ? std::string() : row.GetChildValue(memberName.str());
}

CString TrimmedGbk(const std::string& utf8)
{
    CString text = ItemTextToGbk(utf8);
    text.Trim();
    return text;
}

// Customer rows of a station field list sites only; rows that say nothing of their type stay.
bool IsSkippedCustomer(const CControlItem& combo, const CAPPParamItem& row)
{
    // Without a type member name no row is skipped, and the site test is not made either. With
    // one, a row lacking that member is skipped just like a row with another value.
    if (!combo.table_type_item_name.IsEmpty()) {
        const CAPPParamItem* member = row.FindChild(combo.table_type_item_name.str());
        if (member == nullptr || member->value != combo.table_type_item_value.str())
            return true;
        if (IsOneOf(combo.name, {"dest_site_name", "dest_station_id", "station_name"})) {
            const CAPPParamItem* kind = row.FindChild("type");
            // "department_type" is read only when "type" is absent. A row whose type is "site"
            // stays, one with any other type goes.
            if (kind == nullptr)
                kind = row.FindChild("department_type");
            if (kind != nullptr && kind->value != "site")
                return true;
        }
    }
    return false;
}

} // namespace

// Returns the record attached to the current entry or row as a borrowed pointer that the caller
// must not free. Null covers a dead window, no selection, an entry without data and any other kind
// of control.
CRZTable* item_windows::GetSelectedRecord(const CControlItem& item)
{
    if (!HasLiveWindow(item))
        return nullptr;
    if (item.type == ControlKind::Combo) {
        const auto* box = static_cast<const CMyComboBox*>(item.window);
        const int index = box->GetCurSel();
        return index >= 0 ? static_cast<CRZTable*>(box->GetItemData(index)) : nullptr;
    }
    if (item.type == ControlKind::List) {
        const auto* grid = static_cast<const CMyListCtrl*>(item.window);
        const int rowId = grid->GetSelectedItem();
        // Row id 0 means that nothing is selected, whereas a combo index of 0 is a valid first
        // entry.
        return rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    }
    return nullptr;
}

// Walks the children and sets those whose names the record has; the others show their present
// value again. A null record changes nothing.
void item_windows::SetValuesFromRecord(CControlItem& item, const CRZTable* record)
{
    if (record == nullptr)
        return;
    for (CControlItem* child : item.GetChildren()) {
        if (record->Has(child->name)) {
            child->SetValue(record->GetValue(child->name));
            continue;
        }
        // Nested holders are descended into only when the record has no member of their own name,
        // since a match has already moved on to the next child.
        if (IsOneOf(child->type, {"container", "table", "group"}))
            item_windows::SetValuesFromRecord(*child, record);
        child->ShowValue(CString(child->value));
    }
}

// Refills the combo from the source its table name selects, or from flag labels or child items
// when there is none, then restores the choice. The user's current entry counts before the item's
// value.
void item_windows::FillComboFromLookup(CControlItem& item)
{
    if (item.type != ControlKind::Combo || !HasLiveWindow(item))
        return;
    auto& box = *static_cast<CMyComboBox*>(item.window);
    CString rememberedCode;
    CString rememberedText;
    // Code and text have to be read before the entries are reset, as they belong to the entry that
    // is about to go. Without a current entry, the item's value serves as code for coded items and
    // as text for the others.
    if (const int index = box.GetCurSel(); index >= 0) {
        const char* code = box.GetItemCode(index);
        const char* text = box.GetItemText(index);
        rememberedCode = code != nullptr ? code : "";
        rememberedText = text != nullptr ? text : "";
    } else if ((item.fmt & kFmtCoded) != 0) {
        rememberedCode = item.value;
    } else {
        rememberedText = ItemTextToGbk(item.value.str());
    }
    // Table entries are trimmed before they are compared, so the remembered text must be trimmed
    // too or equal names would not match.
    rememberedText.Trim();

    box.BeginUpdate();
    box.ResetContent();
    int selection = -1;
    // Both flags must be set for the "全部" entry; with just one of them the test fails and the
    // empty entry is considered instead.
    if ((item.fmt & (kFmtReadOnly | kFmtComboSelectFirst)) == (kFmtReadOnly | kFmtComboSelectFirst))
        selection = box.AddItem("全部", "", nullptr, FALSE);
    else if ((item.fmt & kFmtComboEmptyEntry) != 0)
        selection = box.AddItem("", "", nullptr, FALSE);

    CControlItemContext& services = ControlItemContext();
    if (item.table_name == "RZ_CONSTANT" || item.table_name == "RZ_CUSTOMER") {
        // Drops the leading entry as the default, so that without a match the remembered text is
        // restored at the end.
        selection = -1;
        // The rows are shared data of the services, not a private copy, so the lock is held until
        // the loop over them has finished.
        CLockGuard guard(services.GetConstantsLock());
        const CAPPParamItem* rows = item.table_name == "RZ_CONSTANT"
                                        ? services.FindConstantGroup(item.table_type_item_value)
                                        : services.GetCustomerRows();
        for (const auto& row : rows != nullptr ? rows->children : kNoRows) {
            if (item.table_name == "RZ_CUSTOMER" && IsSkippedCustomer(item, *row))
                continue;
            const std::string code = MemberOf(*row, item.table_code_item_name);
            const CString text = TrimmedGbk(MemberOf(*row, item.table_descr_item_name));
            if (code.empty() && text.IsEmpty())
                continue;
            // Coded items match by code and others by text. An empty remembered code matches
            // nothing, so a row with text but no code is not selected by accident.
            const int index = box.AddItem(text, code.c_str(), nullptr, FALSE);
            // The last match wins, as the list is read in order.
            if ((item.fmt & kFmtCoded) == 0 ? text == rememberedText
                                            : !rememberedCode.IsEmpty() && rememberedCode == code.c_str())
                selection = index;
        }
    } else if (item.table_name == "RZ_REGION") {
        // The owner is dereferenced for the fill, so without one, or without a type value, no
        // region rows are loaded.
        if (!item.table_type_item_value.IsEmpty() && item.owner != nullptr) {
            std::unique_ptr<CAPPParamItem> rows(services.QueryLookupRows(item));
            services.FillComboFromRows(*item.owner, item, rows.get());
        }
    } else if (item.table_name == "VEHICLE_TYPE") {
        if (item.owner != nullptr)
            services.FillComboFromRows(*item.owner, item, services.GetVehicleTypes());
    } else if (IsOneOf(item.table_name,
                       {"RZ_GOODS_NAME", "RZ_PACKAGE_NAME", "RZ_WAREHOUSE_NAME", "RZ_ORIGIN_STATION",
                        "RZ_VIA_STATION", "RZ_DEST_STATION", "RZ_REMARK_HISTORY"})) {
        // The reply belongs to this function and is freed at the end of the branch. The selection
        // is left alone, so a leading entry added above stays chosen.
        std::unique_ptr<CAPPParamItem> rows(services.QueryLookupRows(item));
        const char* member = item.table_name == "RZ_REMARK_HISTORY" ? "remark" : "name";
        for (const auto& row : rows != nullptr ? rows->children : kNoRows) {
            const CString text = TrimmedGbk(row->GetChildValue(member));
            if (!text.IsEmpty())
                box.AddItem(text, nullptr, nullptr, FALSE);
        }
    } else if (!item.table_name.IsEmpty()) {
        selection = -1;
    } else if (item.db_type == ValueKind::Bool) {
        for (const char* code : {"0", "1"}) {
            const CString label = FormatFlagLabel(item.name, code);
            const int index = box.AddItem(label, code, nullptr, FALSE);
            // A coded item with value "1" picks the entry with code "1"; an uncoded one holds the
            // label itself in UTF-8, so the GBK label is converted before comparing.
            const bool chosen = (item.fmt & kFmtCoded) != 0
                                    ? item.value == code
                                    : item.value.str() == platform::GbkToUtf8String(label.str());
            if (chosen)
                selection = index;
        }
    } else {
        for (const CControlItem* choice : item.GetChildren()) {
            // The display name is preferred and the value is the fallback text. The choice's name
            // serves as the entry's code, which is why coded items compare names and others
            // compare values.
            const CString text =
                !choice->displayname.IsEmpty() ? choice->displayname : ItemTextToGbk(choice->value.str());
            const int index = box.AddItem(text, choice->name, nullptr, FALSE);
            if ((item.fmt & kFmtCoded) != 0 ? choice->name == item.value : choice->value == item.value)
                selection = index;
        }
    }

    // Without a chosen index, a read-only combo looks for the remembered text among its entries,
    // while an editable one gets it written into the edit field and so can keep text that no entry
    // has.
    if (selection >= 0)
        box.SetCurSel(selection, FALSE);
    else if ((item.fmt & kFmtReadOnly) != 0)
        box.SelectString(rememberedText, FALSE);
    else
        box.SetWindowText(rememberedText);
    box.EndUpdate();
}
