#pragma once
// CRZSuperDataDlg: 基础数据信息, one entry of a code list: its type and name shown, its
// description changed.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZSuperDataDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "SUPER_DATA";

    explicit CRZSuperDataDlg(CWnd* pParentWnd = nullptr);

    void BuildForm() override;
};
