#pragma once
// CAddSiteDlg " 添加卸货点": a new unloading site, a department of type "site" that carries only
// its name; it closes itself once the service has taken it.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CAddSiteDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "DEPARTMENT";

    explicit CAddSiteDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void BuildForm();
};
