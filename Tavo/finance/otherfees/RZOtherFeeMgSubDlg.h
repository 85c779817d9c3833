#pragma once
// CRZOtherFeeMgSubDlg: "增减款", the other fees booked against documents, filtered by date,
// document type and number, fee type and name; rows are invalidated, verified and unverified
// from here, and a row opens its (empty) detail dialog.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZOtherFeeMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_other_fee_table";
    static constexpr const char* kLayout = "ui_table_rz_other_fee";

    explicit CRZOtherFeeMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The buttons keep the state they were made in.
    void UpdateButtons() override {}
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
};
