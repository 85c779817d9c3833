#pragma once
// CRZRentRenewMgSubDlg: 续费管理, the rent collected for rented warehouses: renewals entered,
// verified and settled (结清), each batch action over the rows in the state it needs.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZRentRenewMgSubDlg : public CRZMainClientSubDlg
{
  public:
    // Registers the page's row (its tab and its menu tile) and its class with the factory.
    static void Register();

    explicit CRZRentRenewMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};
