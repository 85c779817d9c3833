// The change log's list page: six columns over the usable height, fitted into the list's width,
// the log query of the document, and the reply's rows arranged before they go into the list.

#include "Tavo/tms/changelog/OrderUpdateListSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

constexpr int kLogMargin = 10;
constexpr int kLogRowHeight = 28;
constexpr UINT kLogListFlags = kFmtListNoSorting | kFmtFramed | kFmtReadOnly | kFmtTransparent;
constexpr UINT kLogLeft = kAlignMultiLine | kAlignCenter;

struct LogColumn {
    const char* name;
    const char* caption;
    int share; // its part of the room the list leaves beside its sequence column
    UINT valueAlign;
};

// The time gets room for a whole moment: a narrower one grows to its text and pushes 操作员 out.
constexpr LogColumn kLogColumns[] = {
    {"op_time", "修改时间", 19, kAlignCenter}, {"item", "名称", 9, kAlignCenter},
    {"old_value", "原值", 15, kLogLeft},       {"op", "  ", 3, kAlignCenter},
    {"new_value", "新值", 16, kLogLeft},       {"op_name", "操作员", 8, kLogLeft},
};

constexpr int ShareTotal()
{
    int total = 0;
    for (const LogColumn& logColumn : kLogColumns)
        total += logColumn.share;
    return total;
}

// Kept free for the vertical scroll bar a long log shows.
constexpr int kLogScrollBarRoom = 16;

} // namespace

COrderUpdateListSubDlg::COrderUpdateListSubDlg(CWnd* pParentWnd) : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    m_tableName = "RZ_OP_LOG";
    m_apiPaths[kPathMainQuery] = "/api/queryOpLog";
}

COrderUpdateListSubDlg::~COrderUpdateListSubDlg() = default;

void COrderUpdateListSubDlg::BuildList()
{
    const auto [width, height] = RequestedSizeOr(*this, 780, 540);
    const int u = (width - 20) / 9;
    CControlItem* list = NewListItem(kList, "RZ_OP_LOG", "ui_table_rz_op_log", "");
    list->fmt |= kLogListFlags;
    const int usable = height - kLogMargin - m_captionHeight;
    list->name_rc.SetRect(kLogMargin, kLogMargin, kLogMargin, kLogMargin);
    list->value_rc.SetRect(kLogMargin, kLogMargin, width, kLogMargin + usable / 60 * 60);
    for (const LogColumn& logColumn : kLogColumns) {
        auto* column = new CControlItem;
        column->name = logColumn.name;
        column->displayname = logColumn.caption;
        column->db_type = "string";
        column->namealign = kAlignCenter;
        column->valuealign = logColumn.valueAlign;
        column->name_rc.SetRect(0, 0, u * logColumn.share / 8, kLogRowHeight);
        if (!list->AddChild(column))
            delete column;
    }
    AddItem(list);
    (void)GetOrAddTableContainer(*list);
}

void COrderUpdateListSubDlg::ColourGrid()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    grid->SetRowHeight(kLogRowHeight);
    grid->SetHeaderTextColor(kPaletteGrey51HeaderText);
    grid->SetTotalBkColor(kPaletteMediumAquamarineTotalBack);
    grid->SetSelTextColor(kPaletteSelectionText);
    grid->SetSelTextColorNoFocus(kPaletteBlackUnfocusedSelectionText);
    grid->SetSelBkColorNoFocus(kPaletteGrey206UnfocusedSelectionBack);
    FitColumnsToGrid(*grid);
}

void COrderUpdateListSubDlg::FitColumnsToGrid(CMyListCtrl& grid)
{
    // Every column, 操作员 last, stands inside the window: the room is the grid's own width less
    // its sequence column, shared by the columns' shares.
    CRect client;
    grid.GetClientRect(&client);
    const int sequence = grid.GetSeqColumnIndex();
    const int first = sequence + 1;
    if (grid.GetColumnCount() < first + static_cast<int>(std::size(kLogColumns)))
        return;
    int room = client.Width() - kLogScrollBarRoom;
    if (sequence >= 0)
        room -= grid.Model().Column(sequence)->Width();
    if (room <= 0)
        return;
    grid.SetColumnsFollowFontSize(false);
    int index = first;
    for (const LogColumn& logColumn : kLogColumns)
        (void)grid.SetColumnWidth(index++, room * logColumn.share / ShareTotal());
}

BOOL COrderUpdateListSubDlg::OnInitDialog()
{
    m_mainListName = kList;
    m_rows = std::make_unique<CChangeLogRows>(m_documentTable);
    BuildList();
    CMyDialog::OnInitDialog();
    ColourGrid();
    CAPPParamItem params;
    params.AddChild("table_name", m_documentTable.str());
    params.AddChild("table_id", m_documentId.str());
    params.AddChild("op_type", "update");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), kFlagQuiet);
    return TRUE;
}

void COrderUpdateListSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr || list->name != kList) {
        CMyDialog::FillListFromReply(list, rows, offset);
        return;
    }
    if (offset == 0 && m_rows != nullptr)
        m_rows->Restart();
    FillLogRows(list, rows);
    CMyDialog::FillListFromReply(list, rows, offset);
}

void COrderUpdateListSubDlg::FillLogRows(CControlItem* list, CAPPParamItem* rows)
{
    if (list == nullptr || rows == nullptr)
        return;
    if (m_rows == nullptr)
        m_rows = std::make_unique<CChangeLogRows>(m_documentTable);
    m_rows->Arrange(*rows);
}

void COrderUpdateListSubDlg::OnQueryData(CAPPParamItem* reply)
{
    // The reply names a stock order's kind beside its rows, which the list alone is given: the
    // in-goods layout names the fields of a stock-in order. The first page starts the rows
    // afresh anyway; the later ones keep the time of the group they go on with.
    if (reply != nullptr && m_documentTable == "WMS_ORDER" && GetReplyOffset(reply) == 0)
        m_rows =
            std::make_unique<CChangeLogRows>(m_documentTable, reply->GetChildValue("order_type") == "in");
    CMyDialog::OnQueryData(reply);
}
