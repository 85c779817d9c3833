#pragma once
// CRZSetCarrierDlg "承运商信息": sets the carrier of one waybill (name, phone, address) beside
// read-only facts of the waybill. The waybill is read first; only then is the carrier list
// asked for, and 保存 posts the form to "/api/setRZSOrderCarrier".

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZSetCarrierDlg : public CRZBaseDlg
{
  public:
    explicit CRZSetCarrierDlg(CWnd* pParentWnd);

    // The waybill list's opener: the record's "id", the size, and edit mode (mode 1).
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The waybill's record arrived: the carrier list for the name is asked for.
    void OnQueryFinished(int code, const char* tag) override;
    // The four facts, the three carrier fields, and 保存/退出.
    void BuildForm();
};
