#pragma once
// CWarehouseInfoDlg: 仓库信息, one warehouse: code, name, type, owning department, dimensions,
// storage space, address and contacts. A stored warehouse opens to be seen; 修改 unlocks it.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CWarehouseInfoDlg : public CRZBaseDlg
{
  public:
    explicit CWarehouseInfoDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnModify(int code, int id) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void OnQueryFinished(int code, const char* tag) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void BuildForm();
};
