/*
 * Turns one row of the page table into a working write-off list page and guards its commands. The
 * constructor copies the row into the base's members and a form; OnLayout later narrows that form
 * to the page's variant and lets the base lay it out. Menus are built fresh for the current row,
 * both to show them and to decide whether a posted command may run. OnCommandId asks
 * RefusesCommand first, so buttons, keys and posts meet the same test.
 */
#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"

#include <algorithm>
#include <utility>

namespace
{

const char* WriteOffText(const char* text)
{
    return text != nullptr ? text : "";
}

// The row's server paths by their slots in the dialog's path table.
constexpr std::pair<int, const char * WriteOffPageDef::*> kRowPaths[] = {
    {kWoQueryPath, &WriteOffPageDef::queryPath},       {kWoVerifyPath, &WriteOffPageDef::verifyPath},
    {kWoUnverifyPath, &WriteOffPageDef::unverifyPath}, {kWoClosePath, &WriteOffPageDef::closePath},
    {kWoUnclosePath, &WriteOffPageDef::unclosePath},   {kWoDeletePath, &WriteOffPageDef::deletePath},
    {kWoDriverPath, &WriteOffPageDef::driverLookup},   {kWoVehiclePath, &WriteOffPageDef::vehicleLookup},
    {kWoCarrierPath, &WriteOffPageDef::carrierLookup},
};

} // namespace

CRZWriteOffListPage::CRZWriteOffListPage(CWnd* pParentWnd, const WriteOffPageDef& def)
    : CRZFinanceVerificationSubDlg(pParentWnd), m_def(def),
      m_form(WriteOffListForm(def)), m_events{"event_department_changed", def.tableEvent}
{
    // The form is handed over here and altered afterwards, here and in OnLayout. Its spans point
    // into members of this page, so those members must live as long as the form.
    UseDefForm(m_form);
    // The page hears the department's change, and the documents' table where the row names it.
    m_form.events = std::span(m_events).first(def.tableEvent != nullptr ? 2 : 1);
    m_tableName = def.table;
    m_mainListName = def.uiTable;
    m_stateField = def.stateField;
    event_name = WriteOffText(def.eventKey);
    m_queryType = WriteOffText(def.queryType);
    // A slot whose path is null in the row gets an empty string, so no slot listed in kRowPaths is
    // left unset.
    for (const auto& [slot, path] : kRowPaths)
        m_apiPaths[slot] = WriteOffText(def.*path);
    m_keyColumn = WriteOffText(def.keyColumn);
    m_printType = WriteOffText(def.printType);
    m_dcMode = def.dcsMode;
}

bool CRZWriteOffListPage::MakeVerifyMenuByOwnCloseRights(CMenu& menu)
{
    if (!MakeVerifyMenu(menu))
        return false;
    // Looks the right up in the row's tools, not in the variant's; a tool that is absent or names
    // no right counts as not held.
    auto held = [this](int toolId) {
        for (const ToolButtonDef& tool : m_def.tools) {
            if (tool.id == toolId)
                return tool.right != nullptr && HasPermission(tool.right);
        }
        return false;
    };
    // The menu is made for the current row alone.
    const bool closed = CurrentRow()->GetValue("is_closed") == "1";
    // An order with is_closed "1" gets the closing item greyed whatever the rights; any other
    // value greys the reopening item.
    CMenu* popup = menu.GetSubMenu(0);
    popup->EnableMenuItem(kCmdMenuWriteOffClosed,
                          MF_BYCOMMAND | (held(kCmdSettle) && !closed ? MF_ENABLED : MF_GRAYED));
    popup->EnableMenuItem(kCmdMenuWriteOffUnclosed,
                          MF_BYCOMMAND | (held(kCmdUnsettle) && closed ? MF_ENABLED : MF_GRAYED));
    return true;
}

CString CRZWriteOffListPage::ListCaption() const
{
    return m_def.listCaption;
}

void CRZWriteOffListPage::OnLayout()
{
    // The variant is known once the page is set up and placed: the opener may name its list, its
    // tab may caption it, and the variant leaves out bar items and tools.
    m_listCaption = ListCaption();
    m_form.mainList = m_mainListName;
    m_form.caption = m_listCaption;
    m_barFields.clear();
    for (const QueryFieldDef& field : m_def.bar.fields)
        if (WantsBarItem(field))
            m_barFields.push_back(field);
    // Assigned after the vector is filled, because growing it may move the elements a span points
    // to.
    m_form.queryFields = m_barFields;
    m_toolRow = ToolRow();
    m_form.tools = m_toolRow;
    m_form.excel.kind = WantsExportButton() ? 1 : 0;
    CRZFinanceVerificationSubDlg::OnLayout();
}

std::vector<ToolButtonDef> CRZWriteOffListPage::ToolRow() const
{
    std::vector<ToolButtonDef> row(m_def.tools.begin(), m_def.tools.end());
    // An unwanted tool stays in the row as hidden instead of being erased, so HidesCommand still
    // finds its id and refuses the command.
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
    // The range test comes first and spares building a menu for unrelated ids. GetMenuState gives
    // -1 for an id the menu lacks.
    return id >= kCmdMenuFirstWriteOff && id <= kCmdMenuLastWriteOff && MakeBatchVerifyMenu(menu) &&
           menu.GetSubMenu(0)->GetMenuState(static_cast<UINT>(id), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

bool CRZWriteOffListPage::ShowsToolOf(int id) const
{
    return std::ranges::any_of(ToolRow(),
                               [id](const ToolButtonDef& tool) { return tool.id == id && ToolShown(tool); });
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
    // A missing item also has to be ruled out first: -1 has all bits set and is no real state.
    const UINT state = menu.GetSubMenu(0)->GetMenuState(static_cast<UINT>(id), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

bool CRZWriteOffListPage::RefusesCommand(int id)
{
    if (HidesCommand(id))
        return true;
    // A batch item passes under a shown batch button; otherwise it must be enabled in the row menu
    // like the rest.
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
