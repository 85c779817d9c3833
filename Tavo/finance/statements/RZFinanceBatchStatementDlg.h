#pragma once
// CRZFinanceBatchStatementDlg: the picker of the counterparts for which statements (or customer
// bills) of one billing period are created at once. The opener reads, after 确定, the record's
// "department_id", the period and "is_leave", the chosen records and the chosen fee codes.

#include "Tavo/framework/pickers/SelectOrderDlg.h"

#include <string>
#include <vector>

class UITableDef;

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
    [[nodiscard]] const char* StartField() const
    {
        return IsCustomerBill() ? "begin_date" : "statement_start_date";
    }
    [[nodiscard]] const char* EndField() const { return IsCustomerBill() ? "end_date" : "statement_date"; }

    CString m_listUiTable;
    std::vector<std::string> m_chosenFees;
    bool m_ready = false;

  private:
    void BuildLayout();
    // The period (and for a customer bill the bill format and 剩余未对) on the row at top; the x
    // after them.
    int AddPeriodFields(CControlItem& form, const UITableDef* periodUi, int left, int top);
    // 网点 for a user of many branches allowed to choose one.
    void AddDepartmentChoice(CControlItem& form, int x, int top);
    // The candidates and the chosen (and a customer bill's fees) side by side from listTop.
    void PlacePickerLists(int left, int listTop, int listWidth);
    // 添加, 全部添加, 移除 and 全部移除 one below the other in the gap right of gapLeft.
    void AddMoveButtons(int gapLeft, int firstTop);
};

// The first and the last day of the month of the date text "YYYY-MM-DD"; false when it is not
// a date.
[[nodiscard]] bool MonthOfDate(const std::string& date, std::string& first, std::string& last);
