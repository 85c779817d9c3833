#pragma once
// CRZTMSRowsFeeEditorDlg: the common ground of the editors whose header carries grid rows (a
// dispatch bill's cargo lines, a 3PL run's orders) and fees that can be shared over those rows
// by the department's share types.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <vector>

class CRZTMSRowsFeeEditorDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kShareHolder = "fee_share_type";

    ~CRZTMSRowsFeeEditorDlg() override;
    // A cell edit reacts as a row change does.
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;

    // The header costs with an automatic share type are open for typing, the others follow the
    // rows.
    void ApplyFeeShareTypes();

  protected:
    // headerTable names the form, rowsList the grid of rows inside it.
    CRZTMSRowsFeeEditorDlg(CWnd* pParentWnd, const char* headerTable, const char* rowsList);

    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
    [[nodiscard]] CControlItem* RowsList() const;
    [[nodiscard]] CMyListCtrl* RowsGrid() const;
    [[nodiscard]] CControlItem* FormField(const char* name) const;
    // Every row of the grid in display order, those a filter hides included.
    [[nodiscard]] std::vector<int> AllGridRows() const;
    [[nodiscard]] CString ShareTypeOf(const char* fee) const;
    void StyleRowsGrid();
    void QueryFeeShareTypes();

    bool m_sharing = false;

  private:
    const char* m_headerTable;
    const char* m_rowsList;
};
