#pragma once
// CWarehouseSelectWarehouseDlg: 仓库选择, one warehouse chosen from the company's warehouses by OK
// or Enter. No page opens it yet.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CWarehouseSelectWarehouseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "WAREHOUSE_LIST";

    explicit CWarehouseSelectWarehouseDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // The chosen warehouse; empty until one is chosen.
    CString m_warehouseId;
    CString m_warehouseName;
};
