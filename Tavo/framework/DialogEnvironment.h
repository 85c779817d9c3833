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

    // ---- what typing into and saving a form read of the session ----
    // Decimal places of typed numbers by field role (the session's options).
    struct InputPrecisions {
        int price = 3;
        int volume = 4;
        int weight = 4;
        int fee = 2;
    };
    [[nodiscard]] virtual InputPrecisions GetInputPrecisions() const { return {}; }
    // The company's business kind ("warehouse", ...) and the product code ("WMS", "IWD", ...).
    [[nodiscard]] virtual CString GetBusinessKind() const { return {}; }
    [[nodiscard]] virtual CString GetProductCode() const { return {}; }
    // Days added to today for the plausible acceptance date of a waybill.
    [[nodiscard]] virtual int GetAcceptDateDelta() const { return 0; }
    // Who saves a waybill while offline.
    [[nodiscard]] virtual CString GetCompanyId() const { return {}; }
    [[nodiscard]] virtual CString GetUserName() const { return {}; }

    // ---- the data-change bus: false when there is none or the name is not registered ----
    virtual bool PublishDataEvent(const CString& /*name*/, int /*code*/, UINT /*senderId*/,
                                  CAPPParamItem* /*params*/)
    {
        return false;
    }

    // ---- the API client: queue a signed request; both return 0 once queued ----
    virtual int ApiQuery(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                         const char* tag, int flags, int offset, int rows) = 0;
    virtual int ApiPost(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                        const char* tag, int flags) = 0;
};

extern CDialogEnvironment* theDialogEnvironment;

// The session's font-size setting, 0 when there is no session.
[[nodiscard]] int SessionFontSize();
// The user works offline from the local store; false when there is no session.
[[nodiscard]] bool SessionIsOffline();
