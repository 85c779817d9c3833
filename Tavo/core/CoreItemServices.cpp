#include "Tavo/core/CoreItemServices.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <cstring>
#include <memory>
#include <string>

CCoreItemServices::CCoreItemServices() : m_previous(InstallControlItemContext(this))
{
}

CCoreItemServices::~CCoreItemServices()
{
    if (&ControlItemContext() == this)
        (void)InstallControlItemContext(m_previous);
}

int CCoreItemServices::TakeNextControlId(CMyDialog& owner)
{
    return owner.m_nextControlId++;
}

void CCoreItemServices::ChangeModifiedCount(CMyDialog& owner, int delta)
{
    // One count per dialog, its own: ResetItemStates zeroes it with the items' marks, so the
    // next change turns it from 0 to 1 again and the buttons hear of it.
    const int before = owner.m_pendingChanges;
    const int after = before + delta > 0 ? before + delta : 0;
    owner.m_pendingChanges = after;
    if ((before == 0) != (after == 0) && owner.GetSafeHwnd() != nullptr)
        owner.PostMessage(WM_MY_NOTIFY, NOTIFY_MODIFIED_STATE, 0);
}

void CCoreItemServices::InvalidateOwnerRect(CMyDialog& owner, const CRect& rect)
{
    if (owner.GetSafeHwnd() == nullptr)
        return;
    // Where the item is drawn: below the caption band, and shifted by the centring unless the
    // item is anchored (which the rectangle does not tell, so both places are repainted). The
    // background is painted first: a text drawn over the one before ("共12条记录" under
    // "共13条记录") left both readable as neither.
    CRect shown = rect;
    shown.OffsetRect(owner.m_scrollOffset);
    owner.InvalidateRect(&shown, TRUE);
    if (owner.m_centerOffset.x != 0 || owner.m_centerOffset.y != 0) {
        shown.OffsetRect(owner.m_centerOffset);
        owner.InvalidateRect(&shown, TRUE);
    }
}

CWnd* CCoreItemServices::GetOwnerWindow(CMyDialog& owner)
{
    return &owner;
}

HFONT CCoreItemServices::GetDialogFont(CMyDialog& owner, BOOL)
{
    // The dialog base keeps one font for labels and controls alike.
    return static_cast<HFONT>(owner.m_font);
}

CString CCoreItemServices::PadFeeDecimals(CMyDialog& owner, const CString& text)
{
    return owner.PadFeeDecimals(text);
}

int CCoreItemServices::GetOwnerPageSize(CMyDialog& owner)
{
    return owner.GetPageSize();
}

bool CCoreItemServices::OwnerPagesList(CMyDialog& owner, const CString& listName)
{
    return owner.m_pagingMode != 0 && listName == owner.m_mainListName;
}

bool CCoreItemServices::UseHandwriting()
{
    return theSession != nullptr && theSession->useHw;
}

CString CCoreItemServices::FormatPrice(const CString& text)
{
    return PadPriceDecimals(text);
}

CLock& CCoreItemServices::GetConstantsLock()
{
    return theSession != nullptr ? theSession->sessionLock : m_idleLock;
}

const CAPPParamItem* CCoreItemServices::FindConstantGroup(const char* constantType)
{
    if (theSession == nullptr || theSession->GetConstants() == nullptr || constantType == nullptr)
        return nullptr;
    return theSession->FindConstantGroup(constantType);
}

const CAPPParamItem* CCoreItemServices::GetVehicleTypes()
{
    return theSession != nullptr ? theSession->vehicleTypeList.get() : nullptr;
}

// The warehouse customers of a local file that holds them; the program's own file has none, so
// the item then shows the stored text as it is.
CAPPParamItem* CCoreItemServices::QueryLocalCustomersById(const CString& customerId)
{
    auto* rows = new CAPPParamItem;
    (void)theLogisticsDB.QueryWmsCustomers(CString(), customerId, rows);
    return rows;
}

CAPPParamItem* CCoreItemServices::QueryLocalCustomersByName(const CString& nameText)
{
    // The name is typed in the program's code page; the stored names are the service's UTF-8.
    CString name = nameText;
    GbkToUtf8(name);
    auto* rows = new CAPPParamItem;
    (void)theLogisticsDB.QueryWmsCustomers(name, CString(), rows);
    return rows;
}

// ---- combo sources ----

CAPPParamItem* CCoreItemServices::QueryLookupRows(const CControlItem& combo)
{
    const CString company = theSession != nullptr ? theSession->companyId : CString();
    const CString department = theSession != nullptr ? theSession->workingDepartmentId : CString();
    const CString& table = combo.table_name;
    auto rows = std::make_unique<CAPPParamItem>();
    if (table == "RZ_GOODS_NAME") {
        (void)theLogisticsDB.QueryGoodsNames(company, department, rows.get());
    } else if (table == "RZ_PACKAGE_NAME") {
        (void)theLogisticsDB.QueryPackageNames(company, department, rows.get());
    } else if (table == "RZ_WAREHOUSE_NAME") {
        (void)theLogisticsDB.QueryWarehouseNames(company, department, rows.get());
    } else if (table == "RZ_ORIGIN_STATION" || table == "RZ_VIA_STATION" || table == "RZ_DEST_STATION") {
        CAPPParamItem reply;
        if (theLogisticsDB.QueryLocalRows(table, &reply, nullptr, CString()) != 0)
            return nullptr;
        if (const CAPPParamItem* items = reply.FindChild("items"))
            rows->CopyFrom(items);
    } else if (table == "RZ_REMARK_HISTORY") {
        theLogisticsDB.QueryRemarkHistory(combo.table_type_item_value, rows.get());
    } else if (table == "RZ_REGION") {
        // A filter the region table does not have lists nothing rather than every region.
        const bool byParent = combo.table_type_item_name == "pid";
        if (!byParent && combo.table_type_item_name != "level")
            return nullptr;
        (void)theLogisticsDB.QueryRegions(byParent ? combo.table_type_item_value : CString(),
                                          byParent ? CString() : combo.table_type_item_value, TRUE,
                                          rows.get());
    } else {
        return nullptr;
    }
    return rows->children.empty() ? nullptr : rows.release();
}

void CCoreItemServices::FillComboFromRows(CMyDialog& owner, CControlItem& combo, const CAPPParamItem* rows)
{
    if (rows == nullptr)
        return;
    // The fill takes rows it may annotate; the session's own trees stay as they are.
    CAPPParamItem copy;
    copy.CopyFrom(rows);
    owner.FillComboFromRows(&combo, &copy, 0);
}
