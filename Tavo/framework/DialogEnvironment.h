#pragma once
// What the dialog base needs of the login session and of the API client. Both live in the
// application core, which sits above the framework; the core installs an implementation in
// theDialogEnvironment (tests install their own). Null: no session and no client yet.

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CAPPParamItem;

class CDialogEnvironment
{
  public:
    virtual ~CDialogEnvironment() = default;

    // ---- the session (only asked while one exists) ----
    [[nodiscard]] virtual bool HasSession() const = 0;
    // The font-size setting, 0, 1 or 2.
    [[nodiscard]] virtual int GetFontSize() const = 0;
    [[nodiscard]] virtual CString GetCurrentDepartmentId() const = 0;
    // The user logged in offline and works from the local store.
    [[nodiscard]] virtual bool IsOffline() const = 0;

    // ---- departments, warehouses and rights of the session ----
    // The session's department list ("item" nodes with "id" and "name", UTF-8); null for none.
    [[nodiscard]] virtual const CAPPParamItem* GetDepartmentList() const { return nullptr; }
    // The session's warehouses ("item" nodes with "id" and "name", UTF-8); null for none.
    [[nodiscard]] virtual CAPPParamItem* GetWarehouseList() const { return nullptr; }
    [[nodiscard]] virtual CString GetCurrentWarehouseId() const { return CString(); }
    // The login name, as typed.
    [[nodiscard]] virtual CString GetLoginName() const { return CString(); }
    // The rights list holds an entry named key.
    [[nodiscard]] virtual bool HasRight(const char* /*key*/) const { return false; }

    // ---- the API client: queue a signed request; both return 0 once queued ----
    virtual int ApiQuery(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                         const char* tag, int flags, int offset, int rows) = 0;
    virtual int ApiPost(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                        const char* tag, int flags) = 0;
};

extern CDialogEnvironment* theDialogEnvironment;

// The session's font-size setting, 0 when there is no session.
[[nodiscard]] int SessionFontSize();
// The session's rights list holds an entry whose "name" is key exactly.
[[nodiscard]] bool HasPermission(const char* key);
