#include "Tavo/core/CoreItemServices.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/schema/ControlItem.h"
#include "src/FixedPoint.h"
#include "src/ParamItem.h"

#include <cstring>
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
    const UINT id = owner.GetDialogId();
    const auto found = m_modifiedCounts.find(id);
    const int before = found == m_modifiedCounts.end() ? 0 : found->second;
    const int after = before + delta > 0 ? before + delta : 0;
    if (after == 0)
        m_modifiedCounts.erase(id);
    else
        m_modifiedCounts[id] = after;
    if ((before == 0) != (after == 0) && owner.GetSafeHwnd() != nullptr)
        owner.PostMessage(WM_MY_NOTIFY, NOTIFY_MODIFIED_STATE, 0);
}

int CCoreItemServices::GetModifiedCount(UINT dialogId) const
{
    const auto found = m_modifiedCounts.find(dialogId);
    return found == m_modifiedCounts.end() ? 0 : found->second;
}

void CCoreItemServices::InvalidateOwnerRect(CMyDialog& owner, const CRect& rect)
{
    if (owner.GetSafeHwnd() == nullptr)
        return;
    CRect shown = rect;
    shown.OffsetRect(-owner.m_scrollOffset.x, -owner.m_scrollOffset.y);
    owner.InvalidateRect(&shown, FALSE);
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

// The store keeps no customer table of its own: customers live on the service, so a lookup by
// id or by name finds nothing locally and the item shows the stored text as it is.
CAPPParamItem* CCoreItemServices::QueryLocalCustomersById(const CString&)
{
    return new CAPPParamItem;
}

CAPPParamItem* CCoreItemServices::QueryLocalCustomersByName(const CString&)
{
    return new CAPPParamItem;
}
