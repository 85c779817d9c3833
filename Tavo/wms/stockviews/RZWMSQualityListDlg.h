#pragma once
// CRZWMSQualityListDlg: "品质修改记录", the quality changes recorded for one stock row: when the
// quality was set, by whom and to what. The opener sets the record's "id" to the stock row.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSQualityListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_wms_quality_list";

    explicit CRZWMSQualityListDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;

  private:
    void CreateList();
};
