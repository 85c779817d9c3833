#pragma once
// What a control item asks of the world around it: the dialog that owns it, the login session,
// the local store and the windows the form framework makes for it. The item model sits below
// all of them; the layers above install one context (the framework's serves the windows, the
// core's adds the session and the store). Until then, and in tests that install none, the
// do-nothing default answers as for items without an owner, a session or windows.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CControlItem;
class CLock;
class CMyDialog;
class CWnd;

class CControlItemContext
{
  public:
    virtual ~CControlItemContext() = default;

    // ---- the owner dialog ----
    // The owner's next control id; its counter starts at 2500 and rises by one per call. 0
    // (no id) without a dialog behind the owner.
    virtual int TakeNextControlId(CMyDialog& /*owner*/) { return 0; }
    // Changes the owner's count of modified items by delta (+1 or -1); the owner tells its
    // window when the count leaves 0 or returns to 0.
    virtual void ChangeModifiedCount(CMyDialog& /*owner*/, int /*delta*/) {}
    // Repaints a rectangle of the owner's client area given in unscrolled form coordinates.
    virtual void InvalidateOwnerRect(CMyDialog& /*owner*/, const CRect& /*rect*/) {}
    // The owner's window, for device contexts and for windows that always belong to it.
    virtual CWnd* GetOwnerWindow(CMyDialog& /*owner*/) { return nullptr; }
    // The owner's label font (label TRUE) or control font.
    virtual HFONT GetDialogFont(CMyDialog& /*owner*/, BOOL /*label*/) { return nullptr; }
    // A fee amount with the owner's number of fee decimals (GBK in, GBK out).
    virtual CString PadFeeDecimals(CMyDialog& /*owner*/, const CString& text) { return text; }
    // ---- paging of the owner's lists ----
    // The owner's page size, which every grid of its lists takes; 0 without a dialog.
    virtual int GetOwnerPageSize(CMyDialog& /*owner*/) { return 0; }
    // Whether the owner pages the list of that name: only its main list, and only while the
    // owner is paged.
    virtual bool OwnerPagesList(CMyDialog& /*owner*/, const CString& /*listName*/) { return false; }
    // ---- end of paging ----

    // ---- the session and the local store ----
    // The business option "use_hw" (handwriting-tablet mode): edits put the caret at the end
    // when they get the focus instead of selecting their text.
    virtual bool UseHandwriting() { return false; }
    // A price with the session's price precision; empty for a zero price.
    virtual CString FormatPrice(const CString& text) { return text; }
    // The lock that guards the session's constants while replies refresh them.
    virtual CLock& GetConstantsLock();
    // The constants group of the type (its children are rows, a row's children its members);
    // null when there is none. Read it under the constants lock.
    virtual const CAPPParamItem* FindConstantGroup(const char* /*constantType*/) { return nullptr; }
    // The session's vehicle types (rows with "vehicle_type", "name" and "spec"), or null.
    virtual const CAPPParamItem* GetVehicleTypes() { return nullptr; }
    // The local customer rows (with "id" and "name", UTF-8) of the id, or whose name contains
    // the text (ASCII letters without case), ordered by name; the caller owns the result, null
    // for none.
    virtual CAPPParamItem* QueryLocalCustomersById(const CString& /*customerId*/) { return nullptr; }
    virtual CAPPParamItem* QueryLocalCustomersByName(const CString& /*nameText*/) { return nullptr; }
    // The business option "combo_up": drop lists of editable combos open upward.
    virtual bool ComboOpensUpward() { return false; }
    // The local-store rows of a combo's lookup table: goods, package and warehouse names and
    // stations (member "name"), remark history of the item's type value (member "remark"),
    // regions filtered by the item's "pid" or "level" value. The node's children are the
    // rows; null when there are none. The caller owns the result.
    virtual CAPPParamItem* QueryLookupRows(const CControlItem& /*combo*/) { return nullptr; }
    // The session's customer rows (members named by the lookup members); null when there are
    // none. Read it under the constants lock.
    virtual const CAPPParamItem* GetCustomerRows() { return nullptr; }
    // Lets the owner add the entries of region or vehicle-type rows to a combo.
    virtual void FillComboFromRows(CMyDialog& /*owner*/, CControlItem& /*combo*/,
                                   const CAPPParamItem* /*rows*/)
    {
    }

    // ---- the item's windows ----
    // Makes the windows of the item and of the items below it on the owner: mode 0 all, 1 only
    // items with a tab order, 2 only items without.
    virtual void CreateControls(CControlItem& /*item*/, CMyDialog& /*owner*/, int /*mode*/) {}
    // Builds a live grid's columns from the list's column items, widths times the scale.
    virtual void SetupListColumns(CControlItem& /*list*/, double /*scale*/) {}
    // Releases what the window half made for an item (window, fonts, picture).
    virtual void ReleaseControls(CControlItem& /*item*/) {}
    // Puts the text into the item's window(s) by control kind.
    virtual void ShowInWindow(CControlItem& /*item*/, const CString& /*text*/) {}
    // The choice of a radio group whose button is checked, or null.
    virtual const CControlItem* FindCheckedChoice(const CControlItem& /*radio*/) { return nullptr; }
    // TRUE while the item's window object has a live window.
    virtual BOOL HasWindowHandle(const CControlItem& /*item*/) { return FALSE; }
    // The live value (UTF-8, untrimmed) of an item with a window; without windows, its value.
    virtual CString ReadValue(const CControlItem& item);
    // The text (GBK) that the item's window shows; without windows, the stored value's text.
    virtual CString ReadShownText(const CControlItem& item);
    // The window's text as it stands, converted to UTF-8; without windows, the item's value.
    virtual CString ReadWindowTextUtf8(const CControlItem& item);
    // The code of the selected entry of a combo-type window; empty when none is selected.
    virtual CString ReadComboCode(const CControlItem& /*item*/) { return {}; }
    // What the live windows hold, for the kinds' readers (ControlItemOperations.h); empty, or
    // unchecked, without such a window. The window's text as it stands (GBK); whether a check
    // box is checked; a combo's value as sent (its code or its text, by the item's flags); the
    // text of a date field (GBK).
    virtual CString ReadWindowTextGbk(const CControlItem& /*item*/) { return {}; }
    virtual BOOL ReadCheckState(const CControlItem& /*item*/) { return FALSE; }
    virtual CString ReadComboValue(const CControlItem& /*item*/) { return {}; }
    virtual CString ReadDateText(const CControlItem& /*item*/) { return {}; }
    // Year, month, day, hour, minute and second of a date or time window; FALSE (fields
    // untouched) when the item has no such window.
    virtual BOOL ReadDateFields(const CControlItem& /*item*/, int /*fields*/[6]) { return FALSE; }
    // One "item" node per visible row of a list's grid into node: the filled-fields form
    // (row key and every cell) when filled, else the full form (the row's record, its
    // cells, empty rows left out). FALSE when the item has no live grid.
    virtual BOOL CollectListRows(const CControlItem& /*list*/, CAPPParamItem* /*node*/, BOOL /*filled*/)
    {
        return FALSE;
    }
};

// The installed context, or the do-nothing default.
[[nodiscard]] CControlItemContext& ControlItemContext();
// Installs the context the items use from now on (null restores the default) and returns the
// one installed before, so that a scope can put it back.
CControlItemContext* InstallControlItemContext(CControlItemContext* context);
