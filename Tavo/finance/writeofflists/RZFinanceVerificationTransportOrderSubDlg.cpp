/*
 * Runs the transport order write-off list with its own row menu and batch menu in place of the
 * base's. The row menu is loaded fresh for the current record and then trimmed and greyed fee by
 * fee according to the record, the mode and the user's rights. The batch menu opens under its
 * button, and a chosen item comes back through OnCommandId, which maps it to a fee and opens the
 * batch write-off for that fee. Both menus must be registered before they are loaded.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeofflists/TransportWriteOffMenus.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/windows/Menu.h"
#include "src/text/Encoding.h"

#include <algorithm>

namespace
{

constexpr const char* kTransportLayout = "ui_table_rz_transport_order";

} // namespace

CRZFinanceVerificationTransportOrderSubDlg::CRZFinanceVerificationTransportOrderSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationTransportOrderSubDlg"))
{
}

int CRZFinanceVerificationTransportOrderSubDlg::OnCommandId(int code, int id)
{
    // The page's batch items come before the base's commands of the same id, after the rights.
    if (RefusesCommand(id))
        return 1;
    // An id outside the batch items yields null and falls through to the base.
    if (const char* fee = TransportBatchFee(static_cast<UINT>(id))) {
        OpenBatchForFee(fee);
        return 1;
    }
    return CRZWriteOffListPage::OnCommandId(code, id);
}

// Tests the id against the same item table the batch menu belongs to, so a new entry there needs
// no change here.
bool CRZFinanceVerificationTransportOrderSubDlg::IsBatchMenuItem(int id)
{
    return std::ranges::any_of(TransportBatchItems(), [id](const TransportBatchItem& item) {
        return item.id == static_cast<UINT>(id);
    });
}

void CRZFinanceVerificationTransportOrderSubDlg::OpenBatchForFee(const char* fee)
{
    CString caption;
    // The caption is the fee column's display name, converted from GBK to UTF-8. If the layout or
    // the column is missing, the caption stays empty and the batch still opens.
    if (const UITableDef* layout = theTableContainer.FindUITable(kTransportLayout)) {
        if (const CControlItem* column = layout->FindColumn(fee))
            caption = CString(GbkToUtf8String(column->displayname.str()));
    }
    OpenBatchVerification(0, fee, caption);
}

bool CRZFinanceVerificationTransportOrderSubDlg::MakeTransportVerifyMenu(CMenu& menu)
{
    const CRZTable* record = CurrentRow();
    if (record == nullptr)
        return false;
    // Registration comes before LoadMenu, which needs the menu to be known by then.
    RegisterTransportWriteOffMenus();
    if (!menu.LoadMenu(kTransportRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    // Only "1" counts as closed; an empty value is treated as open. The state is read once and
    // used for every fee, so the whole menu agrees on it.
    const bool closed = record->GetValue("is_closed") == "1";
    // Each run meets the menu as the runs before left it.
    for (const TransportFeeRun& run : TransportFeeRuns())
        SetupCloseMenu(m_tableName, popup, run.verifyId, run.closeId, run.reopenId, record, run.fee, closed);
    // In this mode the close and reopen items are removed altogether. The EnableMenuItem calls
    // below then find no such command and change nothing.
    if (m_dcMode != 0)
        RemoveMenuItems(popup, kCmdMenuWriteOffClosed, kCmdMenuWriteOffUnclosed, 0);
    SetupCloseMenu(m_tableName, popup, kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee,
                   kCmdMenuUnsettleWarehouseInFee, record, "warehouse_in_fee", closed);
    // At most one of the two items is enabled. With the right, an open order offers only closing
    // and a closed order only reopening; without the right both are grey.
    const bool mayClose = HasPermission("rz_transport_order_close");
    popup->EnableMenuItem(kCmdMenuWriteOffClosed,
                          MF_BYCOMMAND | (mayClose && !closed ? MF_ENABLED : MF_GRAYED));
    popup->EnableMenuItem(kCmdMenuWriteOffUnclosed,
                          MF_BYCOMMAND | (mayClose && closed ? MF_ENABLED : MF_GRAYED));
    // Loading and forklift fees, like the warehouse-in fee above, are set up by their own calls in
    // addition to the table of runs.
    SetupCloseMenu(m_tableName, popup, kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee,
                   kCmdMenuUnsettleLoadingFee, record, "loading_fee", closed);
    SetupCloseMenu(m_tableName, popup, kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee,
                   kCmdMenuUnsettleForkliftFee, record, "forklift_fee", closed);
    RemoveMenuItems(popup, kCmdMenuRowWriteOffRetired, 0, 0);
    return true;
}

bool CRZFinanceVerificationTransportOrderSubDlg::MakeTransportBatchMenu(CMenu& menu)
{
    // A page without the batch button has no batch menu either.
    if (FindItemById(kCmdBatchWriteOff) == nullptr)
        return false;
    RegisterTransportWriteOffMenus();
    return menu.LoadMenu(kTransportBatchMenu) && menu.GetSubMenu(0) != nullptr;
}

bool CRZFinanceVerificationTransportOrderSubDlg::MakeRowMenu(CMenu& menu)
{
    return MakeTransportVerifyMenu(menu);
}

void CRZFinanceVerificationTransportOrderSubDlg::BuildBatchVerifyMenu()
{
    const CControlItem* button = FindItemById(kCmdBatchWriteOff);
    // The button's window is needed as well as its item, since the menu is placed by the window's
    // screen rectangle.
    if (button == nullptr || button->window == nullptr)
        return;
    CMenu menu;
    if (!MakeTransportBatchMenu(menu))
        return;
    CRect rect;
    button->window->GetWindowRect(&rect);
    // The left and bottom edges make the menu drop down from the button's lower left corner.
    TrackOwnerDrawn(menu.GetSubMenu(0), CPoint(rect.left, rect.bottom));
}

// CRZFinanceVerificationTransportOrderPage holds the same number in kPageId, so the two must
// change together.
template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationTransportOrderSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 261,
                                       .keys = "rz_transport_order_verification_mg",
                                       .title = "大车核销",
                                       .className = "CRZFinanceVerificationTransportOrderSubDlg",
                                       .tile = {.icon = 371, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceVerificationTransportOrderSubDlg>(kRow);
}};
