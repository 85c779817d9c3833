/*
 * Builds the write-off popup shared by the statement editor and the statement list, and tells its
 * command ids apart. The menu is registered once with all its entries, then each showing loads a
 * new copy and removes or greys entries for the given side. The list gets its side from
 * DistributionMenuSideOf, while the editor passes Editor itself. The chosen entry goes to the page
 * as a command, which the page sorts with the two id tests. Those tests and the loops here rely on
 * write-off and close ids alternating without gaps.
 */
#include "Tavo/finance/distribution/DistributionWriteOffMenu.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

#include <mutex>

namespace
{

MenuResourceItem DistributionMenuEntry(UINT id, const char* text)
{
    return {MF_STRING, id, text, {}};
}

// Must run before LoadMenu, which finds the menu by the id registered here. The once flag lets
// every showing call this, while only the first call registers.
void RegisterDistributionWriteOffMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "分流对账核销";
        popup.items = {DistributionMenuEntry(kCmdMenuTotalDistributionReceivable, "分流收核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalDistributionReceivable, "分流收结清"),
                       DistributionMenuEntry(kCmdMenuTotalDistributionPayable, "分流支核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalDistributionPayable, "分流支结清"),
                       separator,
                       DistributionMenuEntry(kCmdMenuTotalCollectReceivable, "到付运费应收核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalCollectReceivable, "到付运费应收结清"),
                       DistributionMenuEntry(kCmdMenuTotalCollectPayable, "到付运费应付核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalCollectPayable, "到付运费应付结清"),
                       separator,
                       DistributionMenuEntry(kCmdMenuTotalCollectionFeeReceivable, "代收货款应收核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalCollectionFeeReceivable, "代收货款应收结清"),
                       DistributionMenuEntry(kCmdMenuTotalCollectionFeePayable, "代收货款应付核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalCollectionFeePayable, "代收货款应付结清"),
                       separator,
                       DistributionMenuEntry(kCmdMenuTotalDamageReceivable, "货损赔款应收核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalDamageReceivable, "货损赔款应收结清"),
                       DistributionMenuEntry(kCmdMenuTotalDamagePayable, "货损赔款应付核销"),
                       DistributionMenuEntry(kCmdMenuSettleTotalDamagePayable, "货损赔款应付结清")};
        RegisterMenuResource(kDistributionWriteOffMenu, {std::move(popup)});
    });
}

// The collect-freight, goods-payment and damage entries, both sides.
constexpr UINT kDistributionFeeEntries[] = {
    kCmdMenuTotalCollectPayable,    kCmdMenuTotalCollectionFeePayable,    kCmdMenuTotalDamagePayable,
    kCmdMenuTotalCollectReceivable, kCmdMenuTotalCollectionFeeReceivable, kCmdMenuTotalDamageReceivable};

} // namespace

// Range and parity together pick the entry: 32958 is even and passes, its neighbour 32959 is the
// matching close entry and fails. A new command id placed inside the range would be taken for one
// of these.
bool IsDistributionWriteOffEntry(int id)
{
    return id >= kCmdMenuTotalDistributionPayable && id <= kCmdMenuTotalCollectReceivable && id % 2 == 0;
}

bool IsDistributionCloseEntry(int id)
{
    return id >= kCmdMenuSettleTotalDistributionPayable && id <= kCmdMenuSettleTotalCollectReceivable &&
           id % 2 == 1;
}

DistributionMenuSide DistributionMenuSideOf(const CRZTable* row, const std::string& sessionDepartment)
{
    // Tested before the department is read, since a list without a current row has no record to
    // ask.
    if (row == nullptr)
        return DistributionMenuSide::NoRow;
    return CompareDigitStrings(row->GetValue("department_id").str(), sessionDepartment) == 0
               ? DistributionMenuSide::Own
               : DistributionMenuSide::Other;
}

// Leaves eight usable write-offs for Editor. Own keeps seven with only the distribution payable
// usable, Other keeps seven usable ones without the distribution payable, and NoRow shows all
// eight greyed.
bool BuildDistributionWriteOffMenu(CMenu& menu, DistributionMenuSide side)
{
    RegisterDistributionWriteOffMenu();
    if (!menu.LoadMenu(kDistributionWriteOffMenu))
        return false;
    // The resource is a single popup wrapped in a bar, so the entries are found one level down.
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    switch (side) {
    case DistributionMenuSide::Editor:
        break;
    case DistributionMenuSide::Own:
        // The owner pays the station's distribution fee; the station's side is not its own.
        (void)popup->RemoveMenu(kCmdMenuTotalDistributionReceivable, MF_BYCOMMAND);
        // These stay visible but greyed, unlike the distribution receivable, which is removed.
        for (const UINT id : kDistributionFeeEntries)
            (void)popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
        break;
    case DistributionMenuSide::Other:
        (void)popup->RemoveMenu(kCmdMenuTotalDistributionPayable, MF_BYCOMMAND);
        break;
    case DistributionMenuSide::NoRow:
        // Steps by one and so greys the close entries as well; that has no visible effect, as the
        // next loop removes them.
        for (UINT id = kCmdMenuTotalDistributionPayable; id <= kCmdMenuSettleTotalCollectReceivable; ++id)
            (void)popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
        break;
    }
    // Starts on an odd id and steps by two, so it meets the close entries only. It runs after the
    // switch and applies to every side.
    for (UINT id = kCmdMenuSettleTotalDistributionPayable; id <= kCmdMenuSettleTotalCollectReceivable;
         id += 2)
        (void)popup->RemoveMenu(id, MF_BYCOMMAND);
    return true;
}

void ShowDistributionWriteOffMenu(CMyDialog& page, DistributionMenuSide side)
{
    const CControlItem* button = page.FindItemById(kCmdWriteOff);
    if (button == nullptr || button->window == nullptr)
        return;
    CMenu menu;
    if (!BuildDistributionWriteOffMenu(menu, side))
        return;
    CRect rect;
    button->window->GetWindowRect(&rect);
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), rect.left, rect.bottom, &page);
    // Destroying the menu also destroys its popup, so this has to wait until tracking has
    // returned.
    menu.DestroyMenu();
}
