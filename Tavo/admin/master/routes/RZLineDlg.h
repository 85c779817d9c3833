#pragma once
// CRZLineDlg: 线路信息, the route editor: number, name and remark.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZLineDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_LINE";

    explicit CRZLineDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
};
