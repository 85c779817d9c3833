#pragma once
// CRZOrderListByNumberDlg "选择单据": the documents of one kind that carry a business number,
// in the departments the opener names. The caller sets bill_number, bill_type and department_id
// in the record; after 确定 (or a double click) the record holds the picked row with its id and
// department_id.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOrderListByNumberDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kOrderList = "select_order_list";

    explicit CRZOrderListByNumberDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The grid of making date and number, and the 确定 / 取消 pair.
    void BuildLayout();
    // The path and table of bill_type, then the documents of that number; an unknown kind
    // asks nothing.
    void QueryDocuments();
    // making_time from the date the kind's documents carry.
    void FormatRecord(CAPPParamItem* row) override;
    // 确定 only with a current row.
    void UpdateButtons() override;
    void OnListSelChanged(int code, int listId) override;
    void OnItemChanged(int code, int id) override;
    // A double click takes the row and confirms.
    void OpenRow(WPARAM cell, LPARAM listId) override;
    BOOL ValidateForm() override;

  private:
    // The row's fields into the record.
    void TakeRow(const CRZTable& row);
};
