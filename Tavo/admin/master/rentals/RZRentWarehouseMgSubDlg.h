#pragma once
// CRZRentWarehouseMgSubDlg: 仓库管理 of the rented-out warehouses: warehouses entered, rented out
// to a lessee, rent collected as renewals, renting stopped; rows coloured by their state.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZRentWarehouseMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_r_warehouse_mg_table";
    static constexpr const char* kUITable = "ui_table_r_warehouse";

    explicit CRZRentWarehouseMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;

    // 收租 of the current warehouse, and 出租 of it.
    void CollectRent();
    void RentOut();
    void EnableWarehouses();
    void DisableWarehouses();
    // 停止出租 of the current warehouse after its question.
    void StopRenting();
    // 启用 and 停用 of the ticked (or current) warehouses that are off or on: by is_disabled, as
    // the page's state field holds the letting state.
    void SwitchWarehouses(bool enable);
};
