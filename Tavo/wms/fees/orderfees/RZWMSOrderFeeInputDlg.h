#pragma once
// CRZWMSOrderFeeInputDlg: several fees of one warehouse order entered at once. It lists the fee
// links of the order's type, one row per fee; the user types a rate and a quantity (or an
// amount) into the rows that apply, and one save creates a charge of the order's customer
// (receivable) or an expense owed to one supplier (payable) per filled row. After a successful
// save its record holds "ok" = "1" and it closes.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSOrderFeeInputDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSOrderFeeInputDlg(CWnd* pParentWnd);
    ~CRZWMSOrderFeeInputDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    // A typed rate or quantity prices base_charge; base and surcharge make total_fee.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // One item per row with a fee code and a non-zero amount, numbered by iseq.
    void SaveForm(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The fee-link group of the order: stock-in, sorting or stock-out.
    [[nodiscard]] static const char* OrderNameFor(const CString& orderType);

    // Expenses to a supplier instead of charges; set before the dialog is shown.
    BYTE payable = 0;

  private:
    void BuildLayout();
    void RecalcRow(int rowId, const CString& column);
};
