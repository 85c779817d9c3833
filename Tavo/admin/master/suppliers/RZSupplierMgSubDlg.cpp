#include "Tavo/admin/master/suppliers/RZSupplierMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <cstdlib>
#include <iterator>

namespace
{

constexpr const char* const kSupplierValidity[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

const MasterBarField kSupplierBar[] = {
    {.name = "name", .caption = nullptr, .kind = "combo"},
    {.name = "is_invalid", .caption = "状态:", .kind = "combo", .options = kSupplierValidity},
};

const MasterListButton kSupplierButtons[] = {
    {.id = 1900, .caption = "新建", .right = "supplier_new"},
    {.id = 1450, .caption = "作废", .right = "supplier_invalid", .padded = true},
    {.id = 1903, .caption = "删除", .right = "supplier_delete"},
};

} // namespace

CRZSupplierMgSubDlg::CRZSupplierMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_SUPPLIER";
    m_mainListName = kList;
    m_stateField = "supplier_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSupplier";
    m_apiPaths[kPathInsert] = "/api/insertRZSupplier";
    m_apiPaths[kPathImport] = "/api/insertRZSupplier";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZSupplier";
    m_apiPaths[kPathDelete] = "/api/deleteRZSupplier";
    m_profileSection = "/pub/supplier_mg";
    m_importKind = "rz_supplier";
    m_importUITable = kUITable;
}

BOOL CRZSupplierMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_supplier", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    UpdateButtons();
    return TRUE;
}

void CRZSupplierMgSubDlg::OnLayout()
{
    MasterListShape shape{kList, kUITable, "供应商列表:", kSupplierBar, std::size(kSupplierBar), nullptr, 0};
    shape.minCaption = 80;
    AddToolbar(LayoutMasterList(*this, shape));
    CRZMainClientSubDlg::OnLayout();
}

void CRZSupplierMgSubDlg::AddToolbar(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlaceMasterButtons(*this, list->name_rc.right + 10, list->name_rc.top + 3, kSupplierButtons,
                             std::size(kSupplierButtons));
}

void CRZSupplierMgSubDlg::UpdateButtons()
{
    EnableItemById(kCmdNew, TRUE);
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    EnableItemById(kCmdInvalidate, row != nullptr && row->GetValue("is_invalid") == "0" ? TRUE : FALSE);
    EnableItemById(kCmdDelete, row != nullptr && row->GetValue("is_invalid") == "1" ? TRUE : FALSE);
}

void CRZSupplierMgSubDlg::MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    const bool bound = std::atoll(record->GetValue("bind_company_id").GetString()) != 0;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index); column != nullptr && column->Name() == "name")
            grid->SetItemImage(rowId, index, bound ? kBoundImage : -1);
}

void CRZSupplierMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenSupplierDlg(1);
}

void CRZSupplierMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenSupplierDlg(3);
}

void CRZSupplierMgSubDlg::OpenSupplierDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(780, 600);
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 1)
        args.newRecord = true;
    else if (const CRZTable* row = GetCurrentRecord(FindItem(kList)))
        args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZSupplierInfoDlg", args);
}
