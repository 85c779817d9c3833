#pragma once
// The customer picker "客户选择": the company's customers in one grid; OK, Enter or a double
// click takes the current customer into the picker's record, which the opener reads ("id",
// "name", "pallet_limit", "pallet_inventory"). OK with no current row leaves the record empty,
// and the opener says that no customer was chosen.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CWarehouseSelectCustomDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kCustomerList = "SELECT_CUSTOMER_LIST";

    explicit CWarehouseSelectCustomDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    // The customer list with its layout buttons, and the OK/Cancel pair.
    void BuildForm();
    // The current customer, every field of it, in place of the record's fields.
    void CollectSelection();
};
