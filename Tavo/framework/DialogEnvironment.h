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

    // ---- the API client: queue a signed request; both return 0 once queued ----
    virtual int ApiQuery(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                         const char* tag, int flags, int offset, int rows) = 0;
    virtual int ApiPost(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                        const char* tag, int flags) = 0;
};

extern CDialogEnvironment* theDialogEnvironment;

// The session's font-size setting, 0 when there is no session.
[[nodiscard]] int SessionFontSize();
