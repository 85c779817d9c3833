#pragma once
// The customer picker "客户选择": the company's customers in one grid; OK, Enter or a double
// click takes the current customer into the picker's record, which the opener reads ("id",
// "name", "pallet_limit", "pallet_inventory"). OK with no current row leaves the record empty,
// and the opener says that no customer was chosen. In multi-select mode the rows carry check
// boxes and the checked customers (else the current one) are the result.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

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
    // Single mode: the current customer, every field of it, in place of the record's fields.
    // Multi-select mode: copies of the checked customers in list order, else of the current one.
    void CollectSelection();
    // The customers chosen in multi-select mode, for openers through the dialog seam.
    CRZTableContainer* GetMainTableContainer() override { return &m_result; }

    // Several customers may be chosen; set before the dialog is shown.
    int multiSelect = 0;
    // Copies of the customers chosen in multi-select mode; owned here.
    CRZTableContainer m_result;
};
