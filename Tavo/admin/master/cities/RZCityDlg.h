#pragma once
// CRZCityDlg: 到站信息, one arrival city: its name, initial letters, routing and running number.
// A new city carries the signed-in user's branch.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZCityDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_CITY";

    explicit CRZCityDlg(CWnd* pParentWnd = nullptr);

    void BuildForm() override;

  private:
    void ShowRecord() override;
};
