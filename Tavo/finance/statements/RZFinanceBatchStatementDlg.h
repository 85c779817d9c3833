#pragma once
// CRZFinanceBatchStatementDlg: the picker of the counterparts for which statements (or customer
// bills) of one billing period are created at once. The opener reads, after 确定, the record's
// "department_id", the period and "is_leave", the chosen records and the chosen fee codes.

#include "Tavo/framework/pickers/SelectOrderDlg.h"

#include <string>
#include <vector>

class CRZFinanceBatchStatementDlg : public CSelectOrderDlg
{
  public:
    static constexpr const char* kFeeList = "fee_name_list";

    explicit CRZFinanceBatchStatementDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    int CollectQueryParams(CAPPParamItem* params) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    BOOL ValidateForm() override;
    int OnCommandId(int code, int id) override;

    [[nodiscard]] bool IsCustomerBill() const { return m_tableName == "RZ_CUSTOMER_BILL"; }
    // The period's field names of the mode.
    [[nodiscard]] const char* StartField() const { return IsCustomerBill() ? "begin_date" : "statement_start_date"; }
    [[nodiscard]] const char* EndField() const { return IsCustomerBill() ? "end_date" : "statement_date"; }

    CString m_listUiTable;
    std::vector<std::string> m_chosenFees;
    bool m_ready = false;

  private:
    void BuildLayout();
};

// The first and the last day of the month of the date text "YYYY-MM-DD"; false when it is not
// a date.
[[nodiscard]] bool MonthOfDate(const std::string& date, std::string& first, std::string& last);
