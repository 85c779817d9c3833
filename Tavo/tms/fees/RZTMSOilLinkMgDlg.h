#pragma once
// CRZTMSOilLinkMgDlg: "油价联动管理", the oil-price ranges of one contract, each a condition on
// the oil price with its coefficient, edited in the grid and saved all at once.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSOilLinkMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_rz_oil_link";

    explicit CRZTMSOilLinkMgDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    // The range grid with its cell editors, 删除区间 above it and the bottom buttons.
    void BuildLayout();
    // The contract's ranges; nothing without a positive contract id and a type.
    void QueryRanges();
    // A new empty range as the grid's last row, its first cell open for typing.
    void AppendRangeRow(CControlItem* list);
    void SetupEditableColumns(CControlItem* list) override;
    void OnModify(int code, int id) override;
    // Every row to the update path, numbered in grid order; refused with a warning when a row
    // has no operator or a zero coefficient.
    void SaveForm(int code, int id) override;
    void UpdateButtons() override;
    void FormatRecord(CAPPParamItem* row) override;
    void OnListEditNextRow(int code, int listId) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    // The saved ranges come back with their ids: the grid is read again.
    void OnSaveFinished(int code, const char* tag, const char* api) override;

  private:
    // An edit of the range grid in new or edit mode enables 保存.
    void NoteGridEdit(WPARAM listId);
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
};
