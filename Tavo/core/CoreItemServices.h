#pragma once
// What form items ask of their dialog, of the login session and of the local store, answered
// by the application core over the framework's item windows. Installed as the items' context for
// the program's run.

#include "Tavo/framework/items/ItemWindows.h"
#include "src/system/Lock.h"

class CCoreItemServices : public CItemWindowsContext
{
  public:
    // Installs itself as the items' context; the destructor puts back the one it replaced.
    CCoreItemServices();
    ~CCoreItemServices() override;
    CCoreItemServices(const CCoreItemServices&) = delete;
    CCoreItemServices& operator=(const CCoreItemServices&) = delete;

    int TakeNextControlId(CMyDialog& owner) override;
    void ChangeModifiedCount(CMyDialog& owner, int delta) override;
    void InvalidateOwnerRect(CMyDialog& owner, const CRect& rect) override;
    CWnd* GetOwnerWindow(CMyDialog& owner) override;
    HFONT GetDialogFont(CMyDialog& owner, BOOL label) override;
    CString PadFeeDecimals(CMyDialog& owner, const CString& text) override;
    int GetOwnerPageSize(CMyDialog& owner) override;
    bool OwnerPagesList(CMyDialog& owner, const CString& listName) override;

    bool UseHandwriting() override;
    CString FormatPrice(const CString& text) override;
    CLock& GetConstantsLock() override;
    const CAPPParamItem* FindConstantGroup(const char* constantType) override;
    const CAPPParamItem* GetVehicleTypes() override;
    CAPPParamItem* QueryLocalCustomersById(const CString& customerId) override;
    CAPPParamItem* QueryLocalCustomersByName(const CString& nameText) override;
    // ---- combo sources: the local store's name lists, stations, remarks and regions ----
    CAPPParamItem* QueryLookupRows(const CControlItem& combo) override;
    void FillComboFromRows(CMyDialog& owner, CControlItem& combo, const CAPPParamItem* rows) override;
    // ---- end of combo sources ----

  private:
    // Stands in for the session's lock while no one is logged in.
    CLock m_idleLock;
    CControlItemContext* m_previous = nullptr;
};
