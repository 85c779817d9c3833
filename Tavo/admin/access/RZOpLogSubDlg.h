#pragma once
// CRZOpLogSubDlg: "操作日志", the service's log of changed fields, searched by date, document
// table, kind of operation, document number and operator; table names, field names and stored
// values are shown in the words of the user interface.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZOpLogSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_op_log_table";
    static constexpr const char* kUITable = "ui_table_rz_op_log";

    explicit CRZOpLogSubDlg(CWnd* pParentWnd = nullptr);

    // The row's table_name, item, old_value and new_value in display words; a credential's
    // values masked.
    void FormatRecord(CAPPParamItem* row) override;

    // The text a masked value shows.
    static constexpr const char* kMaskedValue = "******";

  private:
    // A row of a table the registry does not hold: the table and field in words where the page
    // has them, the values as stored.
    static void ShowUnregisteredTableRow(CAPPParamItem& row);
};
