#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"

#include <algorithm>
#include <utility>

namespace
{

// The list settings every write-off page uses.
constexpr UINT kWoListFlags =
    kFmtListFilterRow | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric;

const char* WriteOffText(const char* text)
{
    return text != nullptr ? text : "";
}

// The row's server paths by their slots in the dialog's path table.
constexpr std::pair<int, const char* WriteOffPageDef::*> kRowPaths[] = {
    {kWoQueryPath, &WriteOffPageDef::queryPath},       {kWoVerifyPath, &WriteOffPageDef::verifyPath},
    {kWoUnverifyPath, &WriteOffPageDef::unverifyPath}, {kWoClosePath, &WriteOffPageDef::closePath},
    {kWoUnclosePath, &WriteOffPageDef::unclosePath},   {kWoDeletePath, &WriteOffPageDef::deletePath},
    {kWoDriverPath, &WriteOffPageDef::driverLookup},   {kWoVehiclePath, &WriteOffPageDef::vehicleLookup},
    {kWoCarrierPath, &WriteOffPageDef::carrierLookup},
};

} // namespace

CRZWriteOffListPage::CRZWriteOffListPage(CWnd* pParentWnd, const WriteOffPageDef& def)
    : CRZFinanceVerificationSubDlg(pParentWnd), m_def(def)
{
    m_tableName = def.table;
    m_mainListName = def.uiTable;
    m_stateField = def.stateField;
    event_name = WriteOffText(def.eventKey);
    m_queryType = WriteOffText(def.queryType);
    for (const auto& [slot, path] : kRowPaths)
        m_apiPaths[slot] = WriteOffText(def.*path);
    m_keyColumn = WriteOffText(def.keyColumn);
    m_printType = WriteOffText(def.printType);
    m_dcMode = def.dcsMode;
}

BOOL CRZWriteOffListPage::OnInitDialog()
{
    CRZFinanceVerificationSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (m_def.tableEvent != nullptr)
        (void)DialogEnvironment().SubscribeDataEvent(m_def.tableEvent, GetDialogId());
    switch (m_def.names) {
    case WriteOffNames::DepartmentsAndConsignors:
        FillDepartmentAndConsignors();
        break;
    case WriteOffNames::Customers:
        QueryCustomerNameCondition();
        break;
    case WriteOffNames::Suppliers:
        QuerySupplierNameCondition();
        break;
    case WriteOffNames::Carriers:
        QueryCarrierNameCondition();
        break;
    case WriteOffNames::DriversAndVehicles:
        QueryDriverNameCondition();
        QueryVehicleNumberCondition();
        break;
    case WriteOffNames::None:
        break;
    }
    if (CControlItem* list = m_def.lockedGrid ? FindItem(m_mainListName) : nullptr)
        item_windows::Enable(*list, FALSE);
    if (m_def.projectUsers && DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    return TRUE;
}

void CRZWriteOffListPage::FillDepartmentAndConsignors()
{
    if (CControlItem* department = FindItemIn(m_queryContainerName, "department_id")) {
        FillDepartmentCombo(department);
        department->ShowValue(DialogEnvironment().GetCurrentDepartmentId());
    }
    QueryConsignorNameCondition();
}

bool CRZWriteOffListPage::MakeVerifyMenuByOwnCloseRights(CMenu& menu)
{
    if (!MakeVerifyMenu(menu))
        return false;
    auto held = [this](int toolId) {
        for (const ToolButtonDef& tool : m_def.tools) {
            if (tool.id == toolId)
                return tool.right != nullptr && HasPermission(tool.right);
        }
        return false;
    };
    // The menu is made for the current row alone.
    const bool closed = CurrentRow()->GetValue("is_closed") == "1";
    CMenu* popup = menu.GetSubMenu(0);
    popup->EnableMenuItem(kCmdMenuWriteOffClosed,
                          MF_BYCOMMAND | (held(kCmdSettle) && !closed ? MF_ENABLED : MF_GRAYED));
    popup->EnableMenuItem(kCmdMenuWriteOffUnclosed,
                          MF_BYCOMMAND | (held(kCmdUnsettle) && closed ? MF_ENABLED : MF_GRAYED));
    return true;
}

void CRZWriteOffListPage::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(m_def.columnSource);
    if (list == nullptr || layout == nullptr)
        return;
    // A name the registry's table does not define adds no column.
    for (const char* column : m_def.columns)
        (void)AddTableItem(list, layout, column);
}

int CRZWriteOffListPage::FittedCaptionWidth(const char* caption, int width)
{
    if (caption == nullptr || *caption == '\0')
        return width;
    // A caption the page gives a narrower label keeps its last character at every font setting.
    return std::max(width, static_cast<int>(MeasureQueryBarText(caption, true).cx) + 4);
}

void CRZWriteOffListPage::BuildQueryBar(int labelWidth, int fieldWidth)
{
    CControlItem* bar = ListQueryBar(*this);
    const UITableDef* layout =
        theTableContainer.FindUITable(m_def.barSource != nullptr ? m_def.barSource : m_def.columnSource);
    const int h = m_queryItemHeight;
    const int y = kBarY;
    int x = kBarX;
    bool made = false;
    for (const WriteOffBarItem& entry : m_def.bar) {
        if (!WantsBarItem(entry))
            continue;
        const int captionWidth =
            FittedCaptionWidth(entry.caption, entry.captionWidth.Of(labelWidth, fieldWidth));
        const int valueWidth = entry.valueWidth.Of(labelWidth, fieldWidth);
        switch (entry.kind) {
        case WriteOffBarKind::Dates:
            // A larger font needs a wider box for the whole date.
            x += AddDateRange(bar, entry.caption, captionWidth, FitDateWidth(valueWidth), x, y, h, false);
            continue;
        case WriteOffBarKind::Department:
            // Made only for a session of several departments (and the rights the framework asks).
            if (CControlItem* department = AddDepartmentCombo(x, y, captionWidth, valueWidth, h, FALSE, FALSE)) {
                department->displayname = entry.caption;
                x = department->value_rc.right;
            }
            continue;
        case WriteOffBarKind::DestStation:
            // Made only for a session of several departments.
            if (CControlItem* station = AddDestStationCombo(x, y, captionWidth, valueWidth, h)) {
                station->displayname = entry.caption;
                x = station->value_rc.right;
            }
            continue;
        case WriteOffBarKind::Project:
            // Only for a session with projects.
            x = AddProjectCombo(bar, x, y, h);
            continue;
        case WriteOffBarKind::Combo:
        case WriteOffBarKind::Edit:
            break;
        }
        const bool combo = entry.kind == WriteOffBarKind::Combo;
        CControlItem* item = bar->FindItemSz(entry.name);
        if (item != nullptr) {
            item->name_rc.SetRect(x, y, x + captionWidth, y + h);
            item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
            x += captionWidth + valueWidth;
            continue;
        }
        item = new CControlItem;
        item->name = entry.name;
        if (bar->AddChild(item) == 0) {
            delete item;
            continue;
        }
        made = true;
        x = ApplyColumnDef(item, layout, combo ? "combo" : "edit", x, y, captionWidth, valueWidth, h, true);
        if (entry.caption != nullptr)
            item->displayname = entry.caption;
        item->namealign = kAlignRight;
        item->fmt |= combo ? (kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst) : kFmtFramed;
        if (entry.lookupKey != nullptr)
            item->table_code_item_name = entry.lookupKey;
        if (entry.lookupDisplay != nullptr)
            item->table_descr_item_name = entry.lookupDisplay;
        // A name combo of no lookup table (发货单位, 收货单位) carries the name it shows as its
        // code: the bar reads a combo's code, and the query asks for the name.
        if (combo && entry.options == WriteOffBarOptions::None && item->table_name.IsEmpty() &&
            item->table_code_item_name.IsEmpty())
            item->table_code_item_name =
                item->table_descr_item_name.IsEmpty() ? item->name : item->table_descr_item_name;
        // The state filters always ask, "2" for 全部, whatever kind and lookup the layout gives
        // the column: their entries are chosen by code, with no blank entry before them.
        if (entry.options != WriteOffBarOptions::None) {
            item->db_type = "string";
            item->table_name.Empty();
            item->fmt = (item->fmt & ~(kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
            item->RemoveAllChildren();
        }
    }
    if (made)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    for (const WriteOffBarItem& entry : m_def.bar) {
        CControlItem* filter =
            entry.options != WriteOffBarOptions::None && WantsBarItem(entry) ? bar->FindItemSz(entry.name) : nullptr;
        if (!made || filter == nullptr)
            continue;
        if (entry.options == WriteOffBarOptions::Closed)
            FillClosedFilterCombo(filter);
        else
            FillReconciledFilterCombo(filter);
        item_windows::FillComboFromLookup(*filter);
    }
    AddQueryButtons(x + 8, y, h);
}

CControlItem* CRZWriteOffListPage::PlaceList()
{
    const int listY = kBarY + kBarHeight + kCaptionRow;
    const bool made = FindItem(m_mainListName) == nullptr;
    CControlItem* list =
        PlaceListItem(m_mainListName, m_def.columnSource, m_def.listTable, ListCaption(), kWoListFlags, kBarX, listY);
    if (made)
        SetupEditableColumns(list);
    CSize caption;
    MeasureText(list->displayname, caption);
    list->name_rc.SetRect(kBarX, listY - kCaptionRow, kBarX + static_cast<int>(caption.cx) + 24, listY);
    return list;
}

CString CRZWriteOffListPage::ListCaption() const
{
    return m_def.listCaption;
}

void CRZWriteOffListPage::OnLayout()
{
    CSize measured;
    MeasureText(m_def.labelText, measured);
    const int labelWidth = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int fieldWidth = std::max(100, static_cast<int>(measured.cx) + 24);
    BuildQueryBar(labelWidth, fieldWidth);
    CControlItem* list = PlaceList();
    AddLayoutButtons(list, true);
    AddToolButtons(list);
    // On the caption row with the layout buttons: the framework sets them above the top given.
    if (WantsExportButton())
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                        m_def.exportTemplateId, GetSafeHwnd() != nullptr);
    CRZFinanceVerificationSubDlg::OnLayout();
}

void CRZWriteOffListPage::UpdateButtons()
{
    CRZFinanceVerificationSubDlg::UpdateButtons();
    EnableToolButtons(*this, m_def.tools);
}

std::vector<ToolButtonDef> CRZWriteOffListPage::ToolRow() const
{
    std::vector<ToolButtonDef> row(m_def.tools.begin(), m_def.tools.end());
    for (ToolButtonDef& tool : row)
        if (!WantsTool(tool))
            tool.shownWhen = [] { return false; };
    return row;
}

bool CRZWriteOffListPage::HidesCommand(int id) const
{
    return ToolRefused(ToolRow(), id);
}

bool CRZWriteOffListPage::IsBatchMenuItem(int id)
{
    CMenu menu;
    return id >= kCmdMenuFirstWriteOff && id <= kCmdMenuLastWriteOff && MakeBatchVerifyMenu(menu) &&
           menu.GetSubMenu(0)->GetMenuState(static_cast<UINT>(id), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

bool CRZWriteOffListPage::ShowsToolOf(int id) const
{
    return std::ranges::any_of(ToolRow(), [id](const ToolButtonDef& tool) { return tool.id == id && ToolShown(tool); });
}

bool CRZWriteOffListPage::MakeRowMenu(CMenu& menu)
{
    return MakeVerifyMenu(menu);
}

bool CRZWriteOffListPage::RowMenuOffers(int id)
{
    if (!MayOpenRowMenu() && !ShowsToolOf(kCmdWriteOff))
        return false;
    CMenu menu;
    if (!MakeRowMenu(menu))
        return false;
    const UINT state = menu.GetSubMenu(0)->GetMenuState(static_cast<UINT>(id), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

bool CRZWriteOffListPage::RefusesCommand(int id)
{
    if (HidesCommand(id))
        return true;
    const bool batchItem = IsBatchMenuItem(id);
    if (batchItem && ShowsToolOf(kCmdBatchWriteOff))
        return false;
    // 查看 is the list's own command, which a double click posts as well.
    const bool menuItem = batchItem || IsWriteOffMenuCommand(id);
    return menuItem && !RowMenuOffers(id);
}

int CRZWriteOffListPage::OnCommandId(int code, int id)
{
    if (RefusesCommand(id))
        return 1;
    return CRZFinanceVerificationSubDlg::OnCommandId(code, id);
}

void CRZWriteOffListPage::BuildVerifyMenu(CPoint point)
{
    CMenu menu;
    if (MakeRowMenu(menu))
        TrackOwnerDrawn(menu.GetSubMenu(0), point);
}

void CRZWriteOffListPage::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 24;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    const int top = list->value_rc.top - std::max(25, std::max(h, 24) + 1);
    // After the list's caption, which the row would otherwise cover.
    int x = list->name_rc.right + 10;
    if (m_def.showSelectedOnly) {
        x = AddShowSelectedOnlyCheck(x, top);
        MakeItemWindow(FindItem("show_select_only"));
    }
    (void)PlaceToolButtons(*this, x, top, ToolRow(), 24);
}
