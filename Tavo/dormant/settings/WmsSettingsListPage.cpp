// The WMS settings pages' shared code: their paths, query row, list and tool buttons by row.

#include "Tavo/dormant/settings/WmsSettingsListPage.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>

namespace
{

// The query row's height; the list starts 20 below it.
constexpr int kQueryRowHeight = 40;
// The least room between the query buttons and the caption row under them, as the default font
// setting leaves it.
constexpr int kCaptionRowGap = 2;

} // namespace

CWmsSettingsListPage::CWmsSettingsListPage(CWnd* pParentWnd, const WmsSettingsPageDef& def)
    : CRZManageSubDlg(pParentWnd), m_settings(def)
{
    // A page host is made from the child-page template wherever it is shown.
    RegisterChildPageTemplate();
    TakeListPageNames(*this, def.list);
}

CRZTable* CWmsSettingsListPage::CreateRecordTable()
{
    return new CRZTable;
}

BOOL CWmsSettingsListPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CWmsSettingsListPage::UpdateButtons()
{
    EnableToolButtons(*this, m_settings.list.tools);
}

void CWmsSettingsListPage::OnLayout()
{
    int width = m_settings.requestedSize ? m_requestedWidth : 0;
    int height = m_settings.requestedSize ? m_requestedHeight : 0;
    if (width == 0 || height == 0) {
        CRect client;
        GetClientRect(&client);
        width = client.Width();
        height = client.Height();
    }
    m_designRect = CRect(0, 0, width, height);
    const int y = m_buttonMargin[1];
    const int queryBottom = PlaceQueryRow();
    // The caption row hangs from the list's top. At a larger font setting its buttons reach higher
    // while the query buttons, centred in their row, reach lower: the list then moves down as far
    // as its row would reach into the query row.
    const int listTop = y + kQueryRowHeight + 20;
    CControlItem& list = PlaceListAndCaptionRow(listTop, width, height);
    if (const int into = queryBottom + kCaptionRowGap - CaptionRowTop(list); into > 0)
        (void)PlaceListAndCaptionRow(listTop + into, width, height);
}

int CWmsSettingsListPage::PlaceQueryRow()
{
    const int x = m_buttonMargin[0];
    const int y = m_buttonMargin[1];
    CControlItem* bar = FindItem(m_queryContainerName);
    if (!bar) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->db_type = "table";
        bar->bk_color = kPaletteWhiteBack;
        AddItem(bar);
    }
    int right = x;
    for (const WmsSettingsField& field : m_settings.fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        if (!item)
            item = field.make(*bar);
        item->name_rc = CRect(right, y, right + field.captionWidth, y + kQueryRowHeight);
        item->value_rc =
            CRect(item->name_rc.right, y, item->name_rc.right + field.valueWidth, y + kQueryRowHeight);
        right = item->value_rc.right;
    }
    AddQueryButtons(right + 8, y, kQueryRowHeight);
    // The boxes are centred in the row at the line height; the buttons, as tall as their
    // caption's font, end lowest.
    int bottom = y;
    for (const int id : {kCmdQuery, kCmdClearQuery})
        if (const CControlItem* button = FindItemById(id))
            bottom = std::max(bottom, static_cast<int>(button->name_rc.bottom));
    return bottom;
}

CControlItem& CWmsSettingsListPage::PlaceListAndCaptionRow(int top, int width, int height)
{
    const ListPageDef& def = m_settings.list;
    const int x = m_buttonMargin[0];
    CControlItem* list = FindItem(m_mainListName);
    if (!list) {
        list = new CControlItem;
        list->name = m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->table_name = m_tableName;
        list->ui_table = def.uiTable;
        if (def.caption != nullptr)
            list->displayname = def.caption;
        if (m_settings.alias != nullptr)
            list->alias = m_settings.alias;
        list->fmt |= def.listFlags;
        if (m_settings.headerColouredGrid) {
            list->namealign = kAlignLeft;
            list->grid_color = m_listHeaderColor;
            list->bk_color = m_backgroundColor;
        } else {
            list->grid_color = kPaletteGridLine;
        }
        AddItem(list);
        if (GetSafeHwnd())
            CreateItem(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    list->name_rc = CRect(x, top, x + def.captionRow.width, top);
    list->value_rc = CRect(x, top, width - m_buttonMargin[0] - m_settings.rightInset,
                           height - m_buttonMargin[2] - m_buttonMargin[3]);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    toolRowEnd = PlaceToolButtons(*this, x, ToolsTopAboveList(*this, def, top), def.tools, def.toolRow.height,
                                  def.toolRow.spacing);
    // Each button carries its right as its alias.
    for (const ToolButtonDef& tool : def.tools)
        if (CControlItem* item = FindItemById(tool.id); item != nullptr && tool.right != nullptr)
            item->alias = tool.right;
    if (def.excel.kind != 0)
        AddExcelButtons(list, def.excel.kind, top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                        GetSafeHwnd() != nullptr);
    return *list;
}

int CWmsSettingsListPage::CaptionRowTop(const CControlItem& list) const
{
    // Whatever shows above the list but the query row is of the list's caption row.
    const CControlItem* bar = FindItem(m_queryContainerName);
    int top = list.value_rc.top;
    for (const CControlItem* item : GetItems()) {
        if (item == &list || item == bar || item->id == kCmdQuery || item->id == kCmdClearQuery ||
            item->type == ControlKind::Id || item->visible == 0 || item->name_rc.Height() <= 0 ||
            item->name_rc.bottom > list.value_rc.top)
            continue;
        top = std::min(top, static_cast<int>(item->name_rc.top));
    }
    return top;
}
