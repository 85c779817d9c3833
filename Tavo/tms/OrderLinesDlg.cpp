#include "Tavo/tms/OrderLinesDlg.h"

#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

CRZTMSOrderLinesDlg::CRZTMSOrderLinesDlg(CWnd* pParentWnd, const OrderLinesShape& shape)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_shape(shape)
{
    m_captionText = shape.caption;
    m_tableName = shape.table;
    m_mainListName = shape.list;
    m_apiPaths[kPathMainQuery] = shape.queryPath;
    if (shape.pageSize > 0)
        m_pageSize = shape.pageSize;
    m_buttonMargin[1] = kListTop;
    m_buttonMargin[3] = 20;
}

BOOL CRZTMSOrderLinesDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    CControlItem* list = NewListItem(m_shape.list, m_shape.table, m_shape.uiTable, m_shape.listCaption);
    const int left = m_buttonMargin[0];
    const CRect captionRect(left, kListTop - 24, left + 120, kListTop);
    if (m_shape.ownColumns) {
        list->fmt |= kFmtOwnColumns;
        list->name_rc = captionRect;
    } else {
        list->fmt |= kFmtNumeric | kFmtFramed;
        list->namealign = kAlignLeft;
        ApplyItemColors(list);
    }
    AddItem(list, 0);
    // The grid is made where it stands: its place comes before its window.
    StretchToClient(list, left, kListTop);
    list->name_rc = m_shape.ownColumns ? captionRect : CRect(0, 0, 0, 0);
    AddLayoutButtons(list, true);
    (void)GetOrAddTableContainer(*list);
    (void)InitItemWindow(list);
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* shown = FindItem(m_shape.list))
        AlignListColumns(shown);
    QueryLines();
    return TRUE;
}
