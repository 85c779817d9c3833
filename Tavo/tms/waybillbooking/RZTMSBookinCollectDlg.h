#pragma once
// CRZTMSBookinCollectDlg "到付运费提交": books, for one waybill, the money actually received at
// delivery: the collect-on-delivery freight and the collection amount, each with a remark. The
// waybill's facts show read-only; the server books what was typed ("/api/bookinCollection").

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSBookinCollectDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSBookinCollectDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // The facts, the two received amounts with their remarks, and 保存/退出.
    void BuildLayout();
};
