#pragma once
// CRZTMSExceptionDlg "异常信息": one transport exception record: when and by whom it was reported,
// the carrier and waybill, the kind and quantity, description, investigation, result,
// responsible party and loss, with photos uploaded to the saved record.

#include "Tavo/framework/forms/RZBaseDlg.h"

// What saving, invalidating or deleting an exception says in an offline session, where the
// local store keeps waybills only.
inline constexpr const char* kExceptionOfflineMessage = "离线登录时不能保存或修改异常记录!";

class CRZTMSExceptionDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_EXCEPTION";

    explicit CRZTMSExceptionDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // Offline nothing is saved, and the user is told so.
    void SaveForm(int code, int id) override;
    void BuildForm();
};
