/*
 * Gives the stock move dialogs their common path from lookup to finished save. Replies to location
 * lookups are filtered by m_lookup and fill the location editor of the line that asked. A save
 * starts with BeginSave, goes out through PostMove and ends in OnSaveFinished, where success sets
 * m_posted. From then on BeginSave returns null and UpdateButtons keeps the save button off.
 */
#include "Tavo/wms/moves/StockMoveDlgBase.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/moves/MoveLinePainter.h"
#include "Tavo/wms/moves/MoveSaveLines.h"
#include "src/params/ParamItem.h"

CStockMoveDlgBase::CStockMoveDlgBase(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "移库";
    m_tableName = "WMS_MOVING_LIST";
    m_mainListName = kMoveList;
    m_apiPaths[kPathInsert] = kMovePath;
    m_buttonMargin[3] = 50;
    m_buttonMargin[2] = 0;
}

CStockMoveDlgBase::~CStockMoveDlgBase()
{
    // The grid's rows point at the container's records; they go first.
    if (CMyListCtrl* grid = MoveGrid(); grid != nullptr && grid->GetSafeHwnd() != nullptr)
        grid->DeleteAllItems();
}

CControlItem* CStockMoveDlgBase::MoveList() const
{
    CControlItem* list = FindItem(kMoveList);
    // An item of that name but of another type counts as no list, so callers need only test for
    // null.
    return list != nullptr && list->type == ControlKind::List ? list : nullptr;
}

CMyListCtrl* CStockMoveDlgBase::MoveGrid() const
{
    return ListGridOf(MoveList());
}

void CStockMoveDlgBase::UpdateButtons()
{
    // The base sets the buttons first; the other way round it could switch the save button on
    // again after a move.
    CRZBaseDlg::UpdateButtons();
    if (m_posted)
        EnableItemById(kCmdSave, FALSE);
}

void CStockMoveDlgBase::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* /*record*/)
{
    if (grid != nullptr)
        PaintMoveLine(*grid, rowId);
}

void CStockMoveDlgBase::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    if (!m_lookup.HasSent(tag)) {
        CRZBaseDlg::OnQueryData(reply);
        return;
    }
    const int rowId = m_lookup.RowOfReply(reply);
    // Row 0 marks a reply that no longer counts. It is dropped here without reaching the base, so
    // it cannot replace the rows of a newer one.
    if (rowId == 0)
        return;
    // The combo first: the holder takes the rows out of the reply.
    CMyListCtrl* grid = MoveGrid();
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (tag == kLocationHolder && grid != nullptr && rowId > 0 && items != nullptr &&
        !items->children.empty())
        FillMoveLocationCombo(*grid, rowId, "to_warehouse_location_code", items);
    CRZBaseDlg::OnQueryData(reply);
}

// The caller owns the form until it is added to the dialog.
CControlItem* CStockMoveDlgBase::MakeMoveForm() const
{
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    for (const char* hidden : {"warehouse_id", "wms_goods_stock_id", "to_wms_goods_stock_id"}) {
        auto* item = new CControlItem;
        item->name = hidden;
        item->db_type = "id";
        if (!form->AddChild(item))
            delete item;
    }
    return form;
}

CControlItem* CStockMoveDlgBase::MakeNoticeItem(const CRect& box)
{
    auto* notice = new CControlItem;
    notice->name = "notice";
    notice->type = "text";
    notice->db_type = "string";
    notice->text_color = kPaletteNoticeText;
    notice->value_color = kPaletteNoticeText;
    notice->name_font_size = 12;
    notice->name_font_weight = 700;
    notice->name_rc = box;
    notice->value_rc = box;
    return notice;
}

CMyListCtrl* CStockMoveDlgBase::BeginSave()
{
    CMyListCtrl* grid = MoveGrid();
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return nullptr;
    // Switched off before m_posted is tested, so it is off in both outcomes and a second click
    // cannot start another save meanwhile.
    EnableItemById(kCmdSave, FALSE);
    return m_posted ? nullptr : grid;
}

// The request must be complete by now: the blank lines are deleted only after posting, and their
// row ids come from the walk that built it.
void CStockMoveDlgBase::PostMove(CAPPParamItem& request, const std::vector<int>& emptyLines)
{
    (void)PostSave(kMovePath, kMoveList, &request, 0);
    if (CMyListCtrl* grid = MoveGrid())
        RemoveMoveLines(*this, MoveList(), *grid, emptyLines);
}

void CStockMoveDlgBase::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    // A failed save leaves m_posted false and the grid enabled, so the lines can be corrected and
    // sent again.
    if (code != 0)
        return;
    // Set before the item states are reset, so any button refresh from here on finds the move as
    // done.
    m_posted = true;
    if (CControlItem* list = MoveList())
        item_windows::Enable(*list, FALSE);
    if (CControlItem* form = FindItem(m_tableName))
        form->ClearModified();
    ResetItemStates();
}
