#include "Tavo/admin/periphery/RZLeaveMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kLeaveLeft = 10;
constexpr int kLeaveTop = 8;
constexpr int kLeaveBarHeight = 32;
// The grid starts under the query bar's band (45) and a gap of 20.
constexpr int kLeaveListTop = kLeaveTop + 45 + 20;
constexpr int kLeaveCaptionRow = 28;
constexpr UINT kLeaveFramed = 0x1000;
constexpr UINT kLeaveChooseCode = 0x1202;
constexpr UINT kLeaveRightCaption = 0x20000000;
// Ticks, and the columns built by the page.
constexpr UINT kLeaveListFlags = 0x20001120;
constexpr int kLeaveDefaultColumnWidth = 100;

// Approving, rejecting, a new request and deleting have no service path or handler behind them:
// those buttons are not made, so nobody types a remark for nothing.
const MasterListButton kLeaveButtons[] = {
    {.id = CRZLeaveMgSubDlg::kInvalidate, .caption = "作废", .right = "leave_invalid", .sizedBy = "回单"},
};

CControlItem* LeaveBarField(CControlItem& bar, const char* name, const char* kind, const char* caption, int length)
{
    if (CControlItem* found = bar.FindItemSz(name))
        return found;
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->db_type = "string";
    item->displayname = caption;
    item->length = length;
    item->fmt |= kLeaveFramed;
    if (!bar.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

void LeaveConstantLookup(CControlItem& combo, const char* type)
{
    combo.fmt |= kLeaveChooseCode;
    combo.namealign = kLeaveRightCaption;
    combo.table_name = "RZ_CONSTANT";
    combo.table_code_item_name = "code";
    combo.table_descr_item_name = "descr";
    combo.table_type_item_name = "type";
    combo.table_type_item_value = type;
}

} // namespace

CRZLeaveMgSubDlg::CRZLeaveMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_LEAVE";
    m_mainListName = kList;
    m_stateField = "leave_state";
    m_apiPaths[0] = "/api/queryLeave";
    m_apiPaths[5] = "/api/invalid/Leave";
    m_profileSection = "/pub/leave_mg";
}

std::unique_ptr<CMyDialog> CRZLeaveMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return std::make_unique<CRZLeaveMgSubDlg>(args.owner);
}

BOOL CRZLeaveMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    UpdateButtons();
    return TRUE;
}

void CRZLeaveMgSubDlg::BuildQueryBar(int captionWidth, int valueWidth)
{
    CControlItem* bar = FindItem(m_queryContainerName);
    const bool made = bar == nullptr;
    if (made) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = RGB(255, 255, 255);
        AddItem(bar);
    }
    int x = kLeaveLeft +
            AddDateRange(bar, "申请日期从:", captionWidth, valueWidth, kLeaveLeft, kLeaveTop, kLeaveBarHeight, false);
    if (CControlItem* applicant = LeaveBarField(*bar, "username", "edit", "请假人:", 16)) {
        applicant->name_rc.SetRect(x, kLeaveTop, x + captionWidth, kLeaveTop + kLeaveBarHeight);
        x += captionWidth;
        applicant->value_rc.SetRect(x, kLeaveTop, x + valueWidth, kLeaveTop + kLeaveBarHeight);
        x += valueWidth;
    }
    const struct {
        const char* name;
        const char* caption;
    } combos[] = {{"leave_state", "状态:"}, {"leave_type", "类型:"}};
    for (const auto& entry : combos) {
        CControlItem* combo = LeaveBarField(*bar, entry.name, "combo", entry.caption, 32);
        if (combo == nullptr)
            continue;
        if (made)
            LeaveConstantLookup(*combo, entry.name);
        combo->name_rc.SetRect(x, kLeaveTop, x + captionWidth / 2, kLeaveTop + kLeaveBarHeight);
        x += captionWidth / 2;
        combo->value_rc.SetRect(x, kLeaveTop, x + valueWidth, kLeaveTop + kLeaveBarHeight);
        x += valueWidth;
    }
    if (made)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (made)
        for (const auto& entry : combos)
            if (CControlItem* combo = bar->FindItemSz(entry.name))
                item_windows::FillComboFromLookup(*combo);
    AddQueryButtons(x + 8, kLeaveTop, kLeaveBarHeight);
}

void CRZLeaveMgSubDlg::OnLayout()
{
    CSize measured;
    MeasureText("对账日期从:", measured);
    const int captionWidth = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int valueWidth = std::max(100, static_cast<int>(measured.cx) + 24);
    BuildQueryBar(captionWidth, valueWidth);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = kUITable;
        list->displayname = "请假记录:";
        list->fmt |= kLeaveListFlags;
        list->namealign = 0x10000000;
        PlaceQueryItem(list, kLeaveLeft, kLeaveListTop);
        AddItem(list);
        MakeItemWindow(list);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
    }
    PlaceQueryItem(list, kLeaveLeft, kLeaveListTop);
    CSize caption;
    MeasureText(list->displayname, caption);
    list->name_rc.SetRect(kLeaveLeft, kLeaveListTop - kLeaveCaptionRow,
                          kLeaveLeft + static_cast<int>(caption.cx) + 24, kLeaveListTop);
    AddLayoutButtons(list, true);
    AddToolbar(list->name_rc.right + 10, kLeaveListTop - kLeaveCaptionRow + 3);
    CRZMainClientSubDlg::OnLayout();
}

void CRZLeaveMgSubDlg::AddToolbar(int x, int y)
{
    (void)PlaceMasterButtons(*this, x, y, kLeaveButtons, std::size(kLeaveButtons));
}

void CRZLeaveMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const bool waiting = row != nullptr && row->GetValue("leave_state") == "waiting";
    EnableItemById(kInvalidate, waiting ? TRUE : FALSE);
}

void CRZLeaveMgSubDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    const CControlItem* layout = theTableContainer.FindTable(kUITable);
    if (layout == nullptr)
        return;
    for (const CControlItem* column : layout->GetChildren()) {
        const int width = column->name_rc.Width() >= 1 ? column->name_rc.Width() : kLeaveDefaultColumnWidth;
        (void)AddItemFromColumn(list, column, width);
    }
}

void CRZLeaveMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // A leave request has no editor here.
}
