// What the base does when the user changes an item: the change marks against the loaded
// record, the cascades of some item names, and the states of the standard buttons.

#include "Tavo/controls/AcceptsKey.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/SmsVocabulary.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/dates/DateTime.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{

// Fixed point with 6 decimals, so that 12.5 and 12.50 are one value.
long long FixedPoint(const CString& text)
{
    // Text that is no number counts as 0, so an empty field and "0" are one value too.
    return std::llround(std::atof(text.GetString()) * 1000000.0);
}

CString GbkOf(const CString& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8.str()).c_str());
}

CString ToUtf8(const CString& gbk)
{
    return CString(platform::GbkToUtf8String(gbk.str()).c_str());
}

bool IsQueryRangeDate(const CString& name)
{
    return name == "rz_start_date" || name == "rz_start_date_time" || name == "rz_stop_date" ||
           name == "rz_stop_date_time";
}

// The time of the bar's first non-empty date of the two names; -1 when neither is a date.
time_t QueryBarTime(const CControlItem& bar, const char* dateName, const char* dateTimeName)
{
    CString text;
    if (const CControlItem* date = bar.FindItemSz(dateName))
        text = date->GetValue();
    // The date-time item is read only when the plain date is absent or empty.
    if (text.IsEmpty()) {
        if (const CControlItem* dateTime = bar.FindItemSz(dateTimeName))
            text = dateTime->GetValue();
    }
    return text.IsEmpty() ? -1 : StringToTime(text.str());
}

// Cuts a pasted or typed text at the first character the field's filter refuses.
void FilterEditText(CControlItem& item)
{
    CWnd* window = item.window;
    // The item's value is UTF-8 while its window holds GBK, so it is converted before it is tested
    // and written back.
    const CString text = GbkOf(item.GetValue());
    for (int i = 0; i < text.GetLength(); ++i) {
        // Each character is judged together with the text before it, as if the whole had been
        // typed in order.
        if (AcceptsKey(text[i], &item, i, text.Left(i)))
            continue;
        // Read before the text is replaced, because SetWindowText moves the caret to the start.
        const auto selection = static_cast<DWORD>(window->SendMessage(EM_GETSEL, 0, 0));
        window->SetWindowText(text.Left(i));
        window->SendMessage(EM_SETSEL, LOWORD(selection), HIWORD(selection));
        window->SendMessage(EM_SCROLLCARET, 0, 0);
        return;
    }
}

// Compares by the field's kind, so that another spelling of the same value is no change: "007" and
// "7" agree in an integer field, "12.5" and "12.50" in a money field.
bool EditDiffers(const CControlItem& item, const CString& stored)
{
    const CString current = item.GetValue();
    // Tested before the numeric kinds, so a coded field compares as exact text whatever its type:
    // "01" differs from "1".
    if ((item.fmt & kFmtCoded) != 0)
        return current != stored;
    if (item.db_type == ValueKind::Int)
        return std::atoll(current.GetString()) != std::atoll(stored.GetString());
    if (item.db_type == ValueKind::Float || item.db_type == ValueKind::Money)
        return FixedPoint(current) != FixedPoint(stored);
    // Both sides pass through the same conversion, so a character that GBK cannot hold makes no
    // difference by itself.
    return GbkOf(current) != GbkOf(stored);
}

// The text as the window shows it, in GBK, or empty without a window; it needs ToUtf8 before it is
// compared with a record's value.
CString WindowText(const CControlItem& item)
{
    CString text;
    if (item.window && item.window->GetSafeHwnd())
        item.window->GetWindowText(text);
    return text;
}

} // namespace

void CMyDialog::OnEditChangeRange(UINT id)
{
    // Sent and not posted, so the notification has been handled by the time this returns.
    SendMessage(WM_MY_NOTIFY, NOTIFY_TEXT_CHANGED, static_cast<LPARAM>(id));
}

void CMyDialog::OnItemModified(int /*code*/, int id)
{
    // While the lock is set, a change leaves no marks and starts no cascade.
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    // The order matters: the item is marked first, the reset wipes the marks of a form that is
    // only viewed, and UpdateButtons comes last because it reads the counter that the reset sets
    // to zero.
    HandleItemChange(item);
    // A form that is only being viewed never counts changes.
    if (!m_editNew && !m_editModify)
        ResetItemStates();
    UpdateButtons();
}

// Items that act at once are picked out by name and return before any change mark is made; the
// rest are handled by their kind of control. Combos and dates in the query bar get no mark here,
// since they choose what is listed and are no part of the record.
void CMyDialog::HandleItemChange(CControlItem* item)
{
    if (!item || !item->window || !item->window->GetSafeHwnd())
        return;
    const CString& name = item->name;
    if (name == "select_all") {
        OnSelectAllChanged(item);
        return;
    }
    if (name == "select_inverse") {
        OnSelectInverseChanged(item);
        return;
    }
    if (name == "export_list_only") {
        // The choice is kept under the table's name, so a dialog without a table has no key to
        // keep it by.
        if (!m_tableName.IsEmpty())
            (void)SetConfigValue(m_tableName, item->GetValue() == "1" ? "1" : "0");
        return;
    }
    if (name == "show_select_only") {
        if (CMyListCtrl* grid = GetMainListControl())
            grid->ShowCheckedOnly(item->GetValue() == "1" ? 1 : 0);
        return;
    }
    // Only the direct parent is compared, so an item nested deeper inside the query container is
    // treated like a form item.
    const bool inQueryBar = item->parent && item->parent->name == m_queryContainerName;
    const ControlKind kind = item->type.Get();
    if (kind == ControlKind::Edit) {
        // The filter may shorten the text, so it has to run before the comparison that sets the
        // mark.
        FilterEditText(*item);
        item->SetModified(EditDiffers(*item, m_record.GetValue(name)) ? TRUE : FALSE);
    } else if (kind == ControlKind::Combo) {
        if (name == "customer_name" && inQueryBar)
            ArmCustomerLookup();
        if (!inQueryBar)
            UpdateComboModified(item);
    } else if (kind == ControlKind::Unit) {
        const CString shown = WindowText(*item);
        if (!shown.IsEmpty())
            item->SetModified(ToUtf8(shown) != m_record.GetValue(name) ? TRUE : FALSE);
    } else if (IsDateKind(kind)) {
        // A query bar date under any other name matches neither branch and changes nothing.
        if (inQueryBar && IsQueryRangeDate(name)) {
            // A complete, forward period offers the names of that period; query-bar dates never count.
            const time_t start = QueryBarTime(*item->parent, "rz_start_date", "rz_start_date_time");
            const time_t stop = QueryBarTime(*item->parent, "rz_stop_date", "rz_stop_date_time");
            // A missing date is -1 and fails this test, as does a stop equal to the start; the
            // combos then keep the names they have.
            if (start > 0 && stop > 0 && stop > start)
                ReloadConditionCombos(item);
        } else if (!inQueryBar) {
            item->SetModified(ToUtf8(WindowText(*item)) != m_record.GetValue(name) ? TRUE : FALSE);
        }
    } else if (kind == ControlKind::Checkbox) {
        // The lookup goes by name: when the form's table has an item of this name, that item is
        // marked against its own value. Any other checkbox is a setting and is stored at once.
        CControlItem* formItem = m_tableName.IsEmpty() ? nullptr : FindItemIn(m_tableName, name);
        if (formItem) {
            formItem->SetModified(formItem->GetValue() != formItem->value ? TRUE : FALSE);
            UpdateButtons();
        } else {
            (void)SetConfigValue(name, item->GetValue() == "1" ? "true" : "false");
        }
    }
}

// Runs the cascades that hang on some item names first; then, for lists and combos, it brings the
// change mark and the buttons up to date.
void CMyDialog::OnItemChanged(int /*code*/, int id)
{
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(id);
    if (!item || !item->window || !item->window->GetSafeHwnd())
        return;
    const CString& name = item->name;
    // The query bar's period kind and department choose which names its combos offer.
    if ((name == "time_type" || name == "department_id") && item->parent &&
        item->parent->name == m_queryContainerName) {
        // Returns before the combo comparison at the end, so choosing a filter does not count as a
        // change to the record.
        ReloadConditionCombos(item);
        return;
    }
    if (name == "current_account_set") {
        // An emptied choice is not stored, so the account set kept before stays in place.
        if (const CString chosen = item->GetValue(); !chosen.IsEmpty())
            (void)SetConfigValue(name, chosen);
    } else if (name == "consignor_province" || name == "origin_province") {
        // The first argument picks the side whose cities are filled: TRUE for consignor and
        // origin, FALSE for consignee, destination and the plain address.
        FillCityCombo(TRUE, "");
    } else if (name == "province" || name == "consignee_province" || name == "dest_province") {
        FillCityCombo(FALSE, "");
    } else if (name == "consignor_city" || name == "origin_city") {
        // Without a city there is nothing to look counties up by, so the county combo is not
        // refilled.
        if (!WindowText(*item).IsEmpty())
            FillCountyCombo(TRUE, "");
    } else if (name == "city" || name == "consignee_city" || name == "dest_city") {
        if (!WindowText(*item).IsEmpty())
            FillCountyCombo(FALSE, "");
    } else if (name == "printer_name" && (item->fmt & kFmtPrinterChoice) != 0 && item->parent) {
        (void)SetConfigValue(item->parent->name + "_printer", item->GetValue());
    } else if (name == "sms_type") {
        QuerySmsTemplate();
        // Only the fixed types, such as "festival", open the text for editing; any other type
        // switches the field off.
        EnableItem(m_tableName, "sms_content", IsFixedSmsType(item->GetValue()) ? TRUE : FALSE);
    } else if (name == "sms_receiver") {
        QuerySmsTemplate();
    } else if (name == "export_list_only" && !m_tableName.IsEmpty()) {
        // Kept per server table from one run to the next.
        (void)SetConfigValue(m_tableName, item->GetValue() == "1" ? "1" : "0");
    }
    if (item->type == ControlKind::List) {
        UpdateButtons();
    } else if (item->type == ControlKind::Combo) {
        // A coded combo is compared by the code of its choice, as the window shows only the
        // caption. The others are compared by their text, converted because the item's value is
        // UTF-8.
        const bool differs = (item->fmt & kFmtCoded) != 0 ? item_windows::GetComboCode(*item) != item->value
                                                          : ToUtf8(WindowText(*item)) != item->value;
        item->SetModified(differs ? TRUE : FALSE);
        UpdateButtons();
    }
}

void CMyDialog::ResetItemStates()
{
    for (CControlItem* item : m_items) {
        if (item->modified_count > 0 || item->modified)
            item->ClearModified();
    }
    // Set outright after the loop, so both counters end at zero whatever clearing the single items
    // did to them.
    m_pendingChanges = 0;
    m_pendingChangesSecondary = 0;
}

// Sets the buttons from the pending changes and the edit mode, then lets later tests override the
// result. The order has to stay: a save in flight must switch Save off again after pending changes
// have switched it on.
void CMyDialog::UpdateButtons()
{
    // With nothing changed, only a new record can be saved, and Modify is offered only while the
    // form is neither new nor being modified.
    if (m_pendingChanges < 1) {
        EnableItemById(kCmdSave, m_editNew ? TRUE : FALSE);
        EnableItemById(kCmdSaveAndPrint, m_editNew ? TRUE : FALSE);
        EnableItemById(kCmdCancel, FALSE);
        EnableItemById(kCmdModify, !m_editNew && !m_editModify ? TRUE : FALSE);
    } else {
        EnableItemById(kCmdSave, TRUE);
        EnableItemById(kCmdCancel, TRUE);
        EnableItemById(kCmdSaveAndPrint, TRUE);
        EnableItemById(kCmdModify, FALSE);
    }
    // A dialog with an OK button keeps Cancel usable even when there is nothing to undo,
    // overriding the state set above.
    if (FindItemById(kCmdOk))
        EnableItemById(kCmdCancel, TRUE);
    if (!m_mainListName.IsEmpty() && !m_stateField.IsEmpty()) {
        if (const CMyListCtrl* grid = GetMainListControl()) {
            const int row = grid->GetSelectedItem();
            const CString state = m_record.GetValue(m_stateField);
            // An "arrived" record qualifies whatever its transport type, a "working" one only when
            // that type is not "pickup"; any other state rules damage registration out.
            const bool stateAllows =
                state == "arrived" || (state == "working" && m_record.GetValue("transport_type") != "pickup");
            // Row 0 and rows without item data are no records to register damage on.
            EnableItemById(kCmdRegisterDamage,
                           row != 0 && grid->GetItemData(row) && stateAllows ? TRUE : FALSE);
        }
    }
    EnableItemById(kCmdNew, m_editNew ? FALSE : TRUE);
    if (FormSaveInFlight()) {
        EnableItemById(kCmdSave, FALSE);
        EnableItemById(kCmdSaveAndPrint, FALSE);
    }
    // Pages count from 0: with three pages, Previous is on at indexes 1 and 2 and Next at 0 and 1.
    // A page size of 0 or a single page switches both off.
    const bool paged = m_pageSize != 0 && m_pageCount > 1;
    EnableItemById(kCmdPreviousPage, paged && m_pageIndex > 0 ? TRUE : FALSE);
    EnableItemById(kCmdNextPage, paged && m_pageIndex < m_pageCount - 1 ? TRUE : FALSE);
}

void CMyDialog::EnableAllItems(BOOL enable)
{
    for (CControlItem* item : m_items) {
        // These two items keep their state whether the rest is switched on or off.
        if (item->name != "adjust_ui" && item->name != "lock_adjust_ui")
            item_windows::Enable(*item, enable);
    }
}

void CMyDialog::EnableRecordItem(const char* itemName, BOOL enable)
{
    // The search starts at the form container, which is named after the table, so an item of the
    // same name in the query bar is left alone. Without a form nothing happens.
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::EnableItem(*form, itemName, enable);
}

void CMyDialog::EnableMenuItem(CMenu* menu, UINT commandId, UINT flags)
{
    // The leading :: reaches the global function, which this method's own name hides. A menu
    // without a handle is skipped.
    if (menu && menu->GetSafeHmenu())
        ::EnableMenuItem(menu->GetSafeHmenu(), commandId, flags);
}
