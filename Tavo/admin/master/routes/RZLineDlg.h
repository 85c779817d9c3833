#pragma once
// CRZLineDlg: 线路信息, the route editor: number, name and remark.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZLineDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_LINE";

    explicit CRZLineDlg(CWnd* pParentWnd = nullptr);

    void BuildForm() override;
};
