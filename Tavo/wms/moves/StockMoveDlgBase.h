#pragma once
// CStockMoveDlgBase: what the single and the batch stock move dialogs share: the target grid
// "movming_list" and its line colours, the location lookup's replies, and the latch that lets a
// dialog send one move.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/wms/moves/MoveLocationLookup.h"

class CStockMoveDlgBase : public CRZBaseDlg
{
  public:
    static constexpr const char* kMoveList = "movming_list";
    static constexpr const char* kLocationHolder = "location_holder";
    static constexpr const char* kMovePath = "/api/moveWarehouse";
    static constexpr const char* kLocationPath = "/api/searchWMSLocation";

    explicit CStockMoveDlgBase(CWnd* pParentWnd);
    ~CStockMoveDlgBase() override;

    void UpdateButtons() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // A lookup reply counts only when it is the newest of its tag; the grid's fills the location
    // editor of the line it was typed in. Other replies go to the framework.
    void OnQueryData(CAPPParamItem* reply) override;
    // Success: the lines stay as sent, the grid takes no more input, nothing is pending.
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The target grid, null before its window is made.
    [[nodiscard]] CMyListCtrl* MoveGrid() const;
    // The move went out and was answered with success.
    [[nodiscard]] bool HasPosted() const { return m_posted; }

  protected:
    [[nodiscard]] CControlItem* MoveList() const;
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    // The save's start: 保存 off until the next refresh; the grid, or null when nothing may be
    // sent (no grid, or this dialog's move already went out).
    [[nodiscard]] CMyListCtrl* BeginSave();
    // The form container "WMS_MOVING_LIST" with its hidden ids of the stock rows.
    [[nodiscard]] CControlItem* MakeMoveForm() const;
    // The over-stock notice line: red text, empty until the lines exceed the stock.
    [[nodiscard]] static CControlItem* MakeNoticeItem(const CRect& box);
    // Posts the move and then deletes the lines it left out for having nothing on them.
    void PostMove(CAPPParamItem& request, const std::vector<int>& emptyLines);

    CMoveLocationLookup m_lookup;
    bool m_posted = false;
};
