#pragma once
// CRZFleetDispatchInfoSubDlg: the record view's page "基本信息": the order in the editor's own
// form, locked, filled from its own query.

#include "Tavo/framework/dialog/MyDialog.h"

class CRZFleetDispatchInfoSubDlg : public CMyDialog
{
  public:
    static constexpr UINT kTemplate = 130;

    explicit CRZFleetDispatchInfoSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The loaded order stays locked.
    void OnQueryFinished(int code, const char* tag) override;
    // The editor's form, built by an editor that is never shown and handed over to this page:
    // the tree is taken out of the editor before the editor goes.
    void BuildForm();
};
