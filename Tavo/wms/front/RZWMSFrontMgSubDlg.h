#pragma once
// CRZWMSFrontMgSubDlg: 前置仓管理, the front warehouses: listed by code, name and person in
// charge, entered and changed in their editor, deleted while not enabled, exported and imported
// as Excel sheets.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSFrontMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_front_mg_table";
    static constexpr const char* kUITable = "ui_table_wms_front";

    explicit CRZWMSFrontMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;
    void OnListActivate(int code, int id) override;

    // Mode 1 new, 3 the current row.
    void OpenEditor(int mode);
};
