#pragma once
// The region picker "选择省市区": a province, a city under it and a county under that, from the
// session's region list. OK hands back "province", "city", "county" and the joined "region" in
// the dialog's record; each missing level is refused with its own warning.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectProvinceCityDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "REGION_INFO";

    explicit CSelectProvinceCityDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // A picked province refills the cities, a picked city the counties.
    void OnItemChanged(int code, int id) override;
    BOOL ValidateForm() override;
    void UpdateButtons() override {}

  private:
    void BuildUI();
};
