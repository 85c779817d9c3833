#pragma once
// CWaybillRecordListDlg: a list of one waybill's own records (its fee changes, its other
// expenses): the records the service holds for the waybill, each opened in its own dialog with
// Enter, or invalidated by a holder of the right. A dialog is its kind row.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <span>

// What the waybill's record lists tell apart.
struct WaybillRecordListKind {
    const char* title;
    const char* table;
    const char* list;
    const char* listCaption;
    const char* uiTable;
    const char* queryPath;
    const char* invalidPath;
    const char* invalidRight;
    // The field of the opening record that holds the waybill's id.
    const char* waybillField;
    // The columns the dialog names itself; empty: the layout's own.
    std::span<const char* const> columns;
    // The dialog a record opens in, and its size.
    const char* editor;
    int editorWidth;
    // The dialog's width where the opener asks none.
    int defaultWidth;
};

class CWaybillRecordListDlg : public CRZBaseDlg
{
  public:
    CWaybillRecordListDlg(CWnd* pParentWnd, const WaybillRecordListKind& kind);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int listId) override;

    void BuildList();

  private:
    void AddToolButtons(CControlItem* list);
    const WaybillRecordListKind& m_kind;
};
