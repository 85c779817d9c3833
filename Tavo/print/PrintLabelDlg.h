#pragma once
// CPrintLabelDlg: "打印标签". The template of a label print type, the copies, the start position
// on the label sheet and the label columns; it prints nothing itself. After OK the opener reads
// the numbers and the record's "temp_id" (the seam hands them back in the record as "num", "pos"
// and "columns").

#include "Tavo/framework/forms/RZBaseDlg.h"

class CPrintLabelDlg : public CRZBaseDlg
{
  public:
    explicit CPrintLabelDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void UpdateButtons() override {}
    void ConfirmForm(int code, int id) override;

    int m_copies = 1;
    int m_startPosition = 1;
    int m_labelColumns = 1;

  private:
    void BuildItems();
    // The label print type's local templates in the "name" combo, the first chosen.
    void FillTemplates();

    CAPPParamItem m_templates;
};
