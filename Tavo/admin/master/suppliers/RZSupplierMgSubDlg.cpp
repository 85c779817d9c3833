#include "Tavo/admin/master/suppliers/RZSupplierMgSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <cstdlib>

namespace
{

constexpr const char* const kSupplierValidity[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

const QueryFieldDef kSupplierBar[] = {
    {.name = "name", .kind = "combo"},
    {.name = "is_invalid", .caption = "状态:", .kind = "combo", .options = kSupplierValidity},
};

// By the current row alone: valid suppliers are voided, voided ones deleted.
const ToolButtonDef kSupplierTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "supplier_new", .enable = ToolEnable::Always},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "supplier_invalid",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "0",
     .padded = true},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "supplier_delete",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "1"},
};

const ApiPathDef kSupplierPaths[] = {
    {kPathMainQuery, "/api/queryRZSupplier"}, {kPathInsert, "/api/insertRZSupplier"},
    {kPathImport, "/api/insertRZSupplier"},   {kPathInvalidate, "/api/invalidRZSupplier"},
    {kPathDelete, "/api/deleteRZSupplier"},
};

const char* const kSupplierEvents[] = {"rz_supplier"};

const ListPageDef kSupplierPage{
    .table = "RZ_SUPPLIER",
    .mainList = CRZSupplierMgSubDlg::kList,
    .uiTable = CRZSupplierMgSubDlg::kUITable,
    .caption = "供应商列表:",
    .stateField = "supplier_state",
    .profileSection = "/pub/supplier_mg",
    .paths = kSupplierPaths,
    .events = kSupplierEvents,
    .tools = kSupplierTools,
    .queryFields = kSupplierBar,
    .importKind = "rz_supplier",
    .importUITable = CRZSupplierMgSubDlg::kUITable,
    .minCaption = 80,
};

} // namespace

CRZSupplierMgSubDlg::CRZSupplierMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd, kSupplierPage)
{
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
