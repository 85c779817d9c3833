// The grid's sorting, filtering passes and header value menu.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Menu.h"

#include <cstdlib>

namespace
{
// A longer menu is no help to anyone and would leave the command range.
constexpr size_t kValueMenuLimit = 500;
} // namespace

void CMyListCtrl::SortByColumn(ColumnInfo* column)
{
    if (column == nullptr || m_model.ChainSize() == 0 || Suspended())
        return;
    // Tree rows keep their parents: a flat sort would tear subtrees apart.
    if (m_treeMode)
        return;
    const ColumnInfo* seq = m_model.FindColumnByName("seq");
    bool renumber = false;
    int start = 0;
    if (seq != nullptr) {
        const RowItem* first = m_model.ChainAt(0)->Cell(seq->m_index);
        if (first != nullptr) {
            renumber = true;
            start = std::atoi(first->Text().GetString());
        }
    }
    const CString& kind = column->ValueKind();
    SortFamily family = SortFamily::Text;
    if (kind == "int")
        family = SortFamily::Int;
    else if (kind == "float" || kind == "money" || kind == "weight" || kind == "volume")
        family = SortFamily::Float;
    m_model.Sort(column->m_index, family, column->m_sortAsc == 1);
    column->m_sortAsc = column->m_sortAsc ? 0 : 1;
    m_topRow = m_model.VisibleRow(0);
    if (renumber) {
        for (RowInfo* row : m_model.Chain())
            row->m_cells[static_cast<size_t>(seq->m_index)].SetText(CString(std::to_string(start++)));
    }
    if (m_topRow != nullptr)
        PostMessage(WM_GRID_INTERNAL, 10, 0);
    BlitToScreen();
}

void CMyListCtrl::RebuildVisibleState(bool byFilter, bool byRowColour)
{
    struct Active {
        int column;
        std::string needle;
    };
    std::vector<Active> active;
    if (byFilter) {
        for (ColumnInfo* column : m_model.Columns()) {
            if (column->m_index == 0 && column->m_item == nullptr)
                continue;
            if (column->m_filterItem != nullptr && !column->m_filterValue.empty())
                active.push_back(Active{column->m_index, CGridModel::FoldCase(column->m_filterValue)});
        }
    }
    for (RowInfo* row : m_model.Chain()) {
        row->m_visible = 1;
        if (byRowColour && m_rowFilter != 0)
            row->m_visible = !row->m_cells.empty() && row->m_cells[0].m_bkColor == m_rowFilter;
        for (const Active& filter : active) {
            const RowItem* cell = row->Cell(filter.column);
            if (cell != nullptr && !CGridModel::ContainsFolded(cell->Text().str(), filter.needle)) {
                row->m_visible = 0;
                break;
            }
        }
    }
    m_model.InvalidatePositions();
    m_topRow = m_model.VisibleRow(0);
    if (m_selectedRow != nullptr && !m_selectedRow->m_visible)
        m_selectedRow = nullptr;
    m_model.RebuildTotals();
    SetNumberTotals();
}

void CMyListCtrl::ApplyFilter(UINT editorId)
{
    m_newRowsHidden = 0;
    if (ColumnInfo* column = FilterColumnOfId(editorId)) {
        if (m_editCell != nullptr)
            EndEdit(m_editCell);
        const CString text = FilterEditorText(column);
        if (text.str() != column->m_filterValue)
            column->m_filterValue = text.str();
    }
    RebuildVisibleState(true, false);
    RenumberSeqColumn(1);
    LayoutAndRepaint(false);
}

void CMyListCtrl::SetRowFilter(COLORREF color)
{
    m_rowFilter = color;
    PostMessage(WM_MY_NOTIFY, NOTIFY_ROW_FILTER, 0);
}

void CMyListCtrl::ApplyRowFilter()
{
    if (m_editCell != nullptr)
        EndEdit(m_editCell);
    RebuildVisibleState(false, true);
    LayoutAndRepaint(false);
}

void CMyListCtrl::ShowCheckedOnly(int mode)
{
    for (ColumnInfo* column : m_model.Columns()) {
        if (column->m_index == 0)
            continue;
        if (column->m_filterItem != nullptr && column->m_filterItem->window != nullptr) {
            column->m_filterValue.clear();
            const int suppressed = m_suppressEditNotify;
            m_suppressEditNotify = 1;
            SetFilterEditorText(column, CString());
            m_suppressEditNotify = suppressed;
        }
        column->m_total.clear();
        column->m_totalValue = 0;
    }
    m_newRowsHidden = mode == 1 ? 1 : 0;
    m_editCell = nullptr;
    m_selectedRow = nullptr;
    if (mode == 1) {
        for (RowInfo* row : m_model.Chain()) {
            row->m_visible = row->m_checkedCount >= 1 ? 1 : 0;
            if (!row->m_visible)
                continue;
            for (size_t i = 0; i < row->m_cells.size() && m_collectValues; ++i) {
                ColumnInfo& column = row->m_cells.ColumnAt(i);
                if (column.ValueKind() == "string")
                    column.AddValue(row->m_cells[i].Text());
            }
        }
        m_model.InvalidatePositions();
        m_topRow = m_model.VisibleRow(0);
        m_model.RebuildTotals();
        SetNumberTotals();
        BlitTotals();
    } else {
        ShowAllRows();
    }
    BlitToScreen();
    LayoutScrollBars();
}

void CMyListCtrl::ShowValueMenu(ColumnInfo* column, CPoint screen)
{
    if (column == nullptr)
        return;
    CMenu menu;
    CMenu* popup = LoadPopup(menu, IDR_VALUE_MENU);
    if (popup == &menu) {
        // Without the resource the same pop-up is built here.
        popup->AppendMenu(MF_STRING | MF_CHECKED, 32775, "查看");
        popup->AppendMenu(MF_SEPARATOR);
    }
    m_valueMenuTexts = column->SortedValues();
    if (m_valueMenuTexts.size() > kValueMenuLimit)
        m_valueMenuTexts.resize(kValueMenuLimit);
    if (!m_valueMenuTexts.empty()) {
        const UINT look = MF_STRING | MF_CHECKED;
        popup->ModifyMenu(0, MF_BYPOSITION | look, ID_VALUE_MENU_FIRST, "全部");
        UINT id = ID_VALUE_MENU_FIRST + 1;
        for (const std::string& text : m_valueMenuTexts)
            popup->AppendMenu(look, id++, text.c_str());
    }
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
}
