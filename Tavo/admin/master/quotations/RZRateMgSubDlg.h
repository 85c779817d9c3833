#pragma once
// CRZRateMgSubDlg: 费率列表 of the warehouse rates with a period, customer, level and state
// query, new, delete, disable and enable by right, the Excel buttons, and the rates opened in
// the rate form. Disabled rates are greyed; the level, method, kind, state, price-type and fee
// cells are coloured unless the company switched row colours off.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZRateMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rate_mg_table";
    static constexpr const char* kUITable = "ui_table_wms_rate";

    explicit CRZRateMgSubDlg(CWnd* pParentWnd = nullptr);

    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // Enter: the current rate, shown.
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // 新建: an empty rate form.
    void NewRate();
    // 修改 (and F4): the current rate, open for changes.
    void OnModify(int code, int id) override;
};
