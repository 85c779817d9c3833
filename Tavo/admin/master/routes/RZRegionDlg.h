#pragma once
// CRZRegionDlg: 配送区域, one new delivery region of a route: its type opens the fields it
// needs (warehouse, province, city, district, address), the place lists cascading from the
// session's regions.

#include "Tavo/admin/RecordEditorDlg.h"

class CRZRegionDlg : public CRecordEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_DEST_REGION";

    explicit CRZRegionDlg(CWnd* pParentWnd = nullptr);

    void OnItemChanged(int code, int id) override;
    void BuildForm() override;
    // Opens the fields of the type; the others keep their values, closed.
    void EnableTypeFields(const CString& type);
};
