#pragma once
// CRZBaseDlg: the base of the detail, edit and picker dialogs. A caption band with a close
// button, a frame and margins; OK, save-and-exit and close reported to the opener with
// WM_EDITOR_CLOSED; one rule that locks the standard buttons by the loaded record's state; and,
// when paged, a page bar under the main list.

#include "Tavo/framework/dialog/RZPaginationSubDlg.h"
#include "Tavo/framework/orders/MyOrderDlg.h"

class CRZBaseDlg : public CMyOrderDlg
{
  public:
    // The empty pop-up template most detail dialogs and pickers are built on.
    static constexpr UINT kEmptyTemplate = 209;

    CRZBaseDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZBaseDlg() override;

    BOOL OnInitDialog() override;
    int GetPageSize() override;
    void ShowPageOffset(int offset) override;
    void SetTotalRows(int total) override;
    void ChangeTotalRows(int delta) override;
    void SetPageRowCount(int rows) override;
    void OnLayout() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;
    void CancelForm(int code, int id) override;
    // OK: only after ValidateForm passed, the parent window hears lParam 1 and the run ends.
    void ConfirmForm(int code, int id) override;
    // Shows the title again in the caption band.
    virtual void UpdateCaption();
    // TRUE lets OK end the dialog; overrides check their input or collect the choice.
    virtual BOOL ValidateForm() { return TRUE; }
    // The question an editor asks before Escape, 退出 or its close box drop input the user has
    // not saved; empty (the default) when closing loses nothing.
    [[nodiscard]] virtual CString UnsavedInputQuestion() { return {}; }
    // TRUE when the dialog may close: nothing is unsaved, or the user chose to drop it.
    [[nodiscard]] bool MayDropUnsavedInput();

    // Gives the item the rest of the dialog from (x, y) to the right and bottom margins (above
    // the page bar when there is one).
    void StretchToClient(CControlItem* item, int x, int y);

    // Lays the items out in the requested size (the client size when none was requested), so
    // that bottom buttons land in the dialog's own button band.
    void UseRequestedSizeForLayout();

    // The read-only totals of pieces, weight (gross), volume (quantity), right-aligned; existing
    // items keep their place.
    void AddTotalsBar(int top, int height, BOOL totalsMode, BOOL withGross, BOOL withQuantity);

    // The field's value in the record form; the record itself when the form has no such item.
    void SetFieldValue(const char* fieldName, const CString& value);

    // The row's cell of that column into the request under the column's name: trimmed,
    // upper-cased where the column asks for it, as UTF-8; empty when the grid has no such column.
    static void AddCellParam(CMyListCtrl* grid, int rowId, const char* column, CAPPParamItem* params);

    // ---- goods splitting: SPLIT_PIECE, SPLIT_WEIGHT, SPLIT_VOLUME in proportion ----
    // The two split quantities that follow from the one of SPLIT_TYPE, against the source row.
    void UpdateSplitQuantities(const CRZTable* source);
    void SetSplitPiece(double ratio, const CRZTable* source);
    void SetSplitWeight(double ratio, const CRZTable* source);
    void SetSplitVolume(double ratio, const CRZTable* source);
    // ---- end of goods splitting ----

    CRZPaginationSubDlg m_pageBar;
    int m_pageBarHeight = 32;
    // Set by save-and-exit: the next successful save closes the dialog (kept after a failure).
    int m_closeAfterSave = 0;
};
