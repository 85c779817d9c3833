#pragma once

#include "platform/CString.h"
#include "platform/Geometry.h"

class CAPPParamItem;
class CControlItem;
class CLock;
class CMyDialog;
class CWnd;

// What a control item asks of the dialog that owns it, of the login session and of the local
// store. The item model sits below all three, so the application implements this interface and
// installs it in CControlItem::s_pServices.
class CControlItemServices
{
  public:
    virtual ~CControlItemServices() = default;

    // The owner's next control id; its counter starts at 2500 and rises by one per call.
    virtual int TakeNextControlId(CMyDialog& owner) = 0;
    // Changes the owner's count of modified items by delta (+1 or -1); the owner tells its
    // window when the count leaves 0 or returns to 0.
    virtual void ChangeModifiedCount(CMyDialog& owner, int delta) = 0;
    // Repaints a rectangle of the owner's client area given in unscrolled form coordinates.
    virtual void InvalidateOwnerRect(CMyDialog& owner, const CRect& rect) = 0;
    // The owner's window, for device contexts and for windows that always belong to it.
    virtual CWnd* GetOwnerWindow(CMyDialog& owner) = 0;
    // The owner's label font (label TRUE) or control font.
    virtual HFONT GetDialogFont(CMyDialog& owner, BOOL label) = 0;
    // A fee amount with the owner's number of fee decimals (GBK in, GBK out).
    virtual CString PadFeeDecimals(CMyDialog& owner, const CString& text) = 0;

    // The business option "use_hw" (handwriting-tablet mode): edits put the caret at the end
    // when they get the focus instead of selecting their text.
    virtual bool UseHandwriting() = 0;
    // A price with the session's price precision; empty for a zero price.
    virtual CString FormatPrice(const CString& text) = 0;
    // The lock that guards the session's constants while replies refresh them.
    virtual CLock& GetConstantsLock() = 0;
    // The constants group of the type (its children are rows, a row's children its members);
    // null when there is none. Read it under the constants lock.
    virtual const CAPPParamItem* FindConstantGroup(const char* constantType) = 0;
    // The session's vehicle types (rows with "vehicle_type", "name" and "spec"), or null.
    virtual const CAPPParamItem* GetVehicleTypes() = 0;
    // The local customer rows (with "id" and "name", UTF-8) of the id, or whose name contains
    // the text (ASCII letters without case), ordered by name; the caller owns the result.
    virtual CAPPParamItem* QueryLocalCustomersById(const CString& customerId) = 0;
    virtual CAPPParamItem* QueryLocalCustomersByName(const CString& nameText) = 0;

    // ---- Combo sources (defaults: nothing to offer) ----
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
};
