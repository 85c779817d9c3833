#pragma once
// CRZOrderNoteListDlg "看板信息": the board notes of one waybill or dispatch bill, tall rows so
// that long texts wrap, with 删除 for the ticked notes (or the current one). The opener sets
// the table name and the owner id in the record; the dialog never edits a note.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOrderNoteListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kNoteList = "ui_table_note_list";

    explicit CRZOrderNoteListDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // 删除 over the grid, which fills the rest of the dialog.
    void BuildLayout();
    // The paths and the owner field of the kind the table name picks.
    void ApplyNoteKind();
    // The document's notes; nothing is asked without an owner id.
    void QueryNotes();

    // shipping_order_id or dispatch_id; empty for any other table.
    CString m_ownerField;
};
