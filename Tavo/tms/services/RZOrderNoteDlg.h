#pragma once
// CRZOrderNoteDlg "看板信息": adds one board note (a level and a text) to a waybill or a dispatch
// bill. The opener sets the table name, which picks the kind, and the owner id in the record;
// the dialog always starts a new note and stays open after saving it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOrderNoteDlg : public CRZBaseDlg
{
  public:
    explicit CRZOrderNoteDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The form: the hidden owner, id and department, the level combo and the remark, and the
    // 保存 / 退出 pair.
    void BuildLayout();
    // The paths of the kind the table name picks; none for any other table.
    void ApplyNoteKind();
    // Nothing is sent for a table the dialog does not know.
    void SaveForm(int code, int id) override;
};
