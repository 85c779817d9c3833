#pragma once
// What the dialog base asks of the application core: the session's settings and the API
// client. The main dialog installs one in theDialogEnvironment.

#include "Tavo/framework/DialogEnvironment.h"

class CCoreEnvironment : public CDialogEnvironment
{
  public:
    [[nodiscard]] bool HasSession() const override;
    [[nodiscard]] int GetFontSize() const override;
    [[nodiscard]] CString GetCurrentDepartmentId() const override;
    [[nodiscard]] bool IsOffline() const override;
    [[nodiscard]] InputPrecisions GetInputPrecisions() const override;
    [[nodiscard]] CString GetBusinessKind() const override;
    [[nodiscard]] CString GetProductCode() const override;
    [[nodiscard]] int GetAcceptDateDelta() const override;
    [[nodiscard]] CString GetCompanyId() const override;
    [[nodiscard]] CString GetUserName() const override;
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override;
    int ApiQuery(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                 const char* tag, int flags, int offset, int rows) override;
    int ApiPost(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params,
                const char* tag, int flags) override;
};
