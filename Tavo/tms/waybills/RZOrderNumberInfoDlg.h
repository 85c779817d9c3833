#pragma once
// CRZOrderNumberInfoDlg "客户单号信息": edits a field that holds several customer order numbers
// in one text. The numbers are split at "," (or "/" when the text has no comma), shown one per
// grid row with an empty row for a new one, and joined again on 确定; 取消 leaves the text as
// it was given. The text is in the stored form (UTF-8) both ways.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOrderNumberInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kNumberList = "order_numbers";

    explicit CRZOrderNumberInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The hint line, the one-column grid and the 确定 / 取消 pair.
    void BuildLayout();
    // Enter in the last row: a new empty row, ready for typing.
    void OnListEditNextRow(int code, int listId) override;
    // Joins the trimmed, non-empty rows into the numbers text.
    BOOL ValidateForm() override;

    // The numbers, in and out.
    CString m_numbers;
    CString m_separator = ",";
    // The record field under which the numbers travel to and from the opener; empty keeps them
    // in m_numbers only.
    CString m_numbersField;

  private:
    void StyleGrid();
    // One row holding the number (stored form); the new row's id, 0 when none was made.
    int AppendNumberRow(const std::string& number);
};
