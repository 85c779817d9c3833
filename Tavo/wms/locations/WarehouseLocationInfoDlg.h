#pragma once
// CWarehouseLocationInfoDlg: 新建库位 and 库位信息, one storage location: its kind, use, code, grid
// coordinates, picking path, billing count, zone and aisle.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CWarehouseLocationInfoDlg : public CRZBaseDlg
{
  public:
    explicit CWarehouseLocationInfoDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    // 修改 unlocks the form only for a user who may change locations.
    void OnModify(int code, int id) override;
    void BuildForm();
};
