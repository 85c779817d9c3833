#pragma once
// CEquipmentMgSubDlg: "特种设备管理", the company's catalogue of special equipment (name, type and
// model of each piece): found by its fields, opened in its editor, added and deleted.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CEquipmentMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_table_equipment_mg";
    static constexpr const char* kUiTable = "ui_equipment";

    explicit CEquipmentMgSubDlg(CWnd* pParentWnd = nullptr);

    // Enter or a double click: the current piece in its editor.
    void OnListActivate(int code, int listId) override;
    // 新建 and F5: a new piece.
    void OnNew(int code, int id) override;
    // 1 a new piece, 3 the current row's piece; modal.
    void OpenEquipmentDlg(int mode);
};
