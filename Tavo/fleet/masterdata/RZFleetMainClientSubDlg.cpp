/*
 * Opens the modal dialog that fits the page's table and the current row. Enter and New both go
 * through OpenByTable, which picks the dialog by m_tableName, with mode 1 for a new record and 3
 * for the current row. The master tables share one row editor call, while the tyre dialogs get a
 * DialogOpenArgs filled here with option flags and fields of the row.
 */
#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"
#include "Tavo/fleet/FleetRowEditor.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

CRZFleetMainClientSubDlg::CRZFleetMainClientSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd)
{
}

CRZFleetMainClientSubDlg::CRZFleetMainClientSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZMainSubDlg(pParentWnd, def)
{
}

void CRZFleetMainClientSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    (void)OpenByTable(3, true);
}

void CRZFleetMainClientSubDlg::OnNew(int /*code*/, int /*id*/)
{
    (void)OpenByTable(1, false);
}

// TYRE_INFO is tested ahead of the table below because its dialog needs arguments of its own.
// OnNew passes withTyres as false, so on that table it gets false back and opens nothing.
bool CRZFleetMainClientSubDlg::OpenByTable(int mode, bool withTyres)
{
    // The detail dialog of each master table and its size, fitted to the screen where marked.
    struct DetailDialog {
        const char* table;
        const char* className;
        int width;
        int height;
        bool fitted;
    };
    // A fitted entry has its size passed through FitSizeToScreen; the others keep it as written,
    // such as 320 x 400 for VEHICLE_BRAND. A table without an entry opens no dialog.
    static constexpr DetailDialog kDetails[] = {
        {"VEHICLE_BRAND", "CRZFleetVehicleBrandDlg", 320, 400, false},
        {"VEHICLE_MODEL", "CRZFleetVehicleModelDlg", 320, 400, false},
        {"VEHICLE_FAULT_CODE", "CRZFleetVehicleFaultCodeDlg", 480, 400, false},
        {"VEHICLE_MAINTENANCE_ORDER", "CRZFleetVehicleMaintenanceOrderDlg", 1000, 900, true},
        {"VEHICLE_PARTS_CLASSIFY", "CRZFleetVehiclePartsClassifyDlg", 320, 340, false},
        {"VEHICLE_MAINTENANCE_CLASSIFY", "CRZFleetVehicleMaintenanceClassifyDlg", 320, 340, false},
        {"VEHICLE_MAINTENANCE_ITEM", "CRZFleetVehicleMaintenanceItemDlg", 500, 400, false},
        {"VEHICLE_PARTS", "CRZFleetVehiclePartsDlg", 700, 600, true},
    };
    if (m_tableName == "TYRE_INFO") {
        if (!withTyres)
            return false;
        OpenTyreInfoDlg(mode);
        return true;
    }
    for (const DetailDialog& detail : kDetails) {
        if (m_tableName == detail.table) {
            OpenDetailDlg(detail.className, detail.width, detail.height, detail.fitted, mode);
            return true;
        }
    }
    return false;
}

void CRZFleetMainClientSubDlg::OpenDetailDlg(const char* className, int width, int height, bool fitted,
                                             int mode)
{
    // Modes 2 and 3 work on a row of the list, so they need the list's window to exist; a new
    // record opens without that check.
    const bool stored = mode == 2 || mode == 3;
    if (stored) {
        CControlItem* list = FindItem(m_mainListName);
        if (list == nullptr || list->window == nullptr || list->window->GetSafeHwnd() == nullptr)
            return;
    }
    OpenFleetRowEditor(*this, m_mainListName, className, !stored,
                       fitted ? FitSizeToScreen(width, height) : CSize(width, height));
}

// The list window is required in every mode, even for a new tyre, but the current row matters only
// in modes other than 1.
void CRZFleetMainClientSubDlg::OpenTyreInfoDlg(int mode)
{
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr || list->window == nullptr || list->window->GetSafeHwnd() == nullptr)
        return;
    const CRZTable* row = GetCurrentRecord(list);
    CSize size = FitSizeToScreen(340, 450);
    DialogOpenArgs args;
    args.owner = this;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        // The row's id goes into the request: a malformed one opens nothing.
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        // Stock-in starts a new record yet still carries the id of the current row, set below, and
        // asks for a form 90 px taller: 540 instead of 450.
        if (mode == 6) {
            args.options |= kTyreStockIn;
            args.newRecord = true;
            size = FitSizeToScreen(340, 540);
        }
        args.SetField("id", row->GetValue("id"));
    }
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CFleetTyreInfoDlg", args);
}

// Needs a current row in both cases, and hands the command id on as the dialog's mode.
void CRZFleetMainClientSubDlg::OpenTyreDlg(int commandId)
{
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr || list->window == nullptr || list->window->GetSafeHwnd() == nullptr)
        return;
    const CRZTable* row = GetCurrentRecord(list);
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = commandId;
    // On the stock list the row is the tyre, so its id travels as tyre_info_id and no id is set
    // for the new usage. On other tables the row is the usage itself and its id is sent as id.
    if (m_tableName == "TYRE_INFO") {
        // A new usage of the stock tyre: the usage-row flag off, the tyre named by the row.
        args.options |= kTyreFromStock;
        args.newRecord = true;
        args.SetField("tyre_info_id", row->GetValue("id"));
        args.SetField("supplier", row->GetValue("supplier"));
        args.SetField("number", row->GetValue("number"));
    } else {
        // An existing usage is opened by its id, so a row without a positive one opens nothing.
        if (!IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
        args.options |= kTyreEditMode;
    }
    const CSize size = FitSizeToScreen(360, 500);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CFleetTyreDlg", args);
}
