#pragma once
// CRZWMSFrontDlg: 前置仓信息, one front warehouse: code and name (both required), address, remark,
// map coordinates (text, as typed) and the person in charge, in the login's department.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSFrontDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSFrontDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The form's answer fills the form again: while the save is on its way nothing can be typed
    // into it, so nothing typed is lost under the answer; a refused save opens it again.
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;

  private:
    void OpenForm(BOOL open);
};
