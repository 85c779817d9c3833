#include "Tavo/admin/master/suppliers/RZSupplierMgSubDlg.h"

#include "Tavo/admin/RowEditorOpening.h"
#include "Tavo/admin/master/PartnerListRows.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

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
    .queryFields = PartnerListBar(),
    .excel = {.importKind = "rz_supplier", .importUITable = CRZSupplierMgSubDlg::kUITable},
    .bar = {.captionWidth = 80},
};

} // namespace

CRZSupplierMgSubDlg::CRZSupplierMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd, kSupplierPage)
{
}

void CRZSupplierMgSubDlg::MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    MarkBoundPartnerName(grid, rowId, record);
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
    (void)OpenRowEditor(*this, "CRZSupplierInfoDlg", kList, 780, 600, mode, RowHanding::Id);
}

template <>
const PageRegistration kPageRegistration<CRZSupplierMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 238,
                                       .keys = "supplier_mg",
                                       .title = "供应商管理",
                                       .width = 110,
                                       .className = "CRZSupplierMgSubDlg",
                                       .tile = {.icon = 388, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZSupplierMgSubDlg>(kRow);
}};
