#pragma once
// CRZWMSWarehouseUserMgDlg: 仓库人员管理, the accounts assigned to one warehouse: added from the
// account picker, removed by row.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSWarehouseUserMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "warehouse_relate_username";

    explicit CRZWMSWarehouseUserMgDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void BuildContent();
    // Opens the account picker and assigns the accounts it hands back.
    void AddUsers();
    void QueryUsers();
};
