#pragma once
// CRZFleetLoadingPointDlg: one loading point "装货点信息", or in its unloading mode one unloading
// point "卸货点信息" of a loading point: name, phone, address and remark.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFleetLoadingPointDlg : public CRZBaseDlg
{
  public:
    explicit CRZFleetLoadingPointDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The form of four fields, then 修改, 保存 and 退出 on the bottom bar.
    void BuildLayout();

    bool m_unloading = false;
};
