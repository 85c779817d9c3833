#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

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

bool CRZFleetMainClientSubDlg::OpenByTable(int mode, bool withTyres)
{
    using Opener = void (CRZFleetMainClientSubDlg::*)(int);
    struct TableOpener {
        const char* table;
        Opener open;
        bool tyres;
    };
    static const TableOpener kOpeners[] = {
        {"VEHICLE_BRAND", &CRZFleetMainClientSubDlg::OpenVehicleBrandDlg, false},
        {"VEHICLE_MODEL", &CRZFleetMainClientSubDlg::OpenVehicleModelDlg, false},
        {"VEHICLE_FAULT_CODE", &CRZFleetMainClientSubDlg::OpenVehicleFaultCodeDlg, false},
        {"VEHICLE_MAINTENANCE_ORDER", &CRZFleetMainClientSubDlg::OpenMaintenanceOrderDlg, false},
        {"TYRE_INFO", &CRZFleetMainClientSubDlg::OpenTyreInfoDlg, true},
        {"VEHICLE_PARTS_CLASSIFY", &CRZFleetMainClientSubDlg::OpenPartsClassifyDlg, false},
        {"VEHICLE_MAINTENANCE_CLASSIFY", &CRZFleetMainClientSubDlg::OpenMaintenanceClassifyDlg, false},
        {"VEHICLE_MAINTENANCE_ITEM", &CRZFleetMainClientSubDlg::OpenMaintenanceItemDlg, false},
        {"VEHICLE_PARTS", &CRZFleetMainClientSubDlg::OpenVehiclePartsDlg, false},
    };
    for (const TableOpener& entry : kOpeners) {
        if (m_tableName != entry.table)
            continue;
        if (entry.tyres && !withTyres)
            return false;
        (this->*entry.open)(mode);
        return true;
    }
    return false;
}

void CRZFleetMainClientSubDlg::OpenDetailDlg(const char* className, int width, int height, bool fitted,
                                             int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    if (mode == 2 || mode == 3) {
        CControlItem* list = FindItem(m_mainListName);
        if (list == nullptr || list->window == nullptr || list->window->GetSafeHwnd() == nullptr)
            return;
        const CRZTable* row = GetCurrentRecord(list);
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    } else {
        args.newRecord = true;
    }
    const CSize size = fitted ? FitSizeToScreen(width, height) : CSize(width, height);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal(className, args);
}

void CRZFleetMainClientSubDlg::OpenVehicleBrandDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehicleBrandDlg", 320, 400, false, mode);
}

void CRZFleetMainClientSubDlg::OpenVehicleModelDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehicleModelDlg", 320, 400, false, mode);
}

void CRZFleetMainClientSubDlg::OpenVehicleFaultCodeDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehicleFaultCodeDlg", 480, 400, false, mode);
}

void CRZFleetMainClientSubDlg::OpenMaintenanceOrderDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehicleMaintenanceOrderDlg", 1000, 900, true, mode);
}

void CRZFleetMainClientSubDlg::OpenPartsClassifyDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehiclePartsClassifyDlg", 320, 340, false, mode);
}

void CRZFleetMainClientSubDlg::OpenMaintenanceClassifyDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehicleMaintenanceClassifyDlg", 320, 340, false, mode);
}

void CRZFleetMainClientSubDlg::OpenMaintenanceItemDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehicleMaintenanceItemDlg", 500, 400, false, mode);
}

void CRZFleetMainClientSubDlg::OpenVehiclePartsDlg(int mode)
{
    OpenDetailDlg("CRZFleetVehiclePartsDlg", 700, 600, true, mode);
}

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
    if (m_tableName == "TYRE_INFO") {
        // A new usage of the stock tyre: the usage-row flag off, the tyre named by the row.
        args.options |= kTyreFromStock;
        args.newRecord = true;
        args.SetField("tyre_info_id", row->GetValue("id"));
        args.SetField("supplier", row->GetValue("supplier"));
        args.SetField("number", row->GetValue("number"));
    } else {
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
