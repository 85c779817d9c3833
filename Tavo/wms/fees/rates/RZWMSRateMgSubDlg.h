#pragma once
// CRZWMSRateMgSubDlg: the page "仓储费率管理" of every warehouse rate: a period, customer,
// warehouse, level and state query, the paged list with new, delete, disable and enable by the
// user's rights, and the Excel import and export. Rates open in the rate form the business
// option chooses.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSRateMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rate_mg_table";

    explicit CRZWMSRateMgSubDlg(CWnd* parent);

    // The warehouse choice holds the user's warehouses.
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    // Enter or a double click: the current rate in its form.
    void OnListActivate(int code, int listId) override;
    // 修改 (and F4): the current rate in its form.
    void OnModify(int code, int id) override;
    // Only disabled rates are deleted, the ticked ones or else the current one.
    void DeleteRecord(int code, int id) override;
    // Disabled rows greyed; the level, method, kind, state, price-type and fee cells coloured.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // A new rate belongs to a customer: the customer picker first, then the form.
    void NewRate();
};
