#pragma once
// CRZTMSDifferenceInfoDlg: "差异信息", one quantity difference of a waybill: list, received,
// difference and rejected amounts, the rejection, the customer's order numbers and the entry
// and return dates. A new record opened from a waybill takes the waybill's facts first.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSDifferenceInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_DIFFERENCE";

    explicit CRZTMSDifferenceInfoDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;

    // The record form in two columns, then the bottom buttons by the user's right.
    void BuildForm();

  private:
    // 更新单号: the customer's order numbers edited one per row.
    void EditOrderNumbers();
};
