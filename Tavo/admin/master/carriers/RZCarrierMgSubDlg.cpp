/*
 * Runs the carrier list page, mostly from tables: the tool buttons, the server paths and the page
 * definition handed to the base class. Buttons with a handler come back to the methods here, which
 * work on the current row of the list; the others have only an id and an enabling condition.
 * Binding goes through the shared company picker, unbinding is posted directly, and both use the
 * list's name as the reply tag. New and stored carriers open in the same editor, told apart by the
 * mode.
 */
#include "Tavo/admin/master/carriers/RZCarrierMgSubDlg.h"

#include "Tavo/admin/RowEditorOpening.h"
#include "Tavo/admin/master/PartnerListRows.h"
#include "Tavo/admin/master/carriers/CarrierBinding.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// A row counts as bound when its company id is a positive number; an empty id means unbound.
bool IsBound(const CRZTable& row)
{
    return IsPositiveIntString(row.GetValue("bind_company_id").str());
}

// Rule of the bind button. Without a current row it is false, and so is CanUnbind, so both buttons
// are off; with a row exactly one of them is on.
bool CanBind(const CRZTable* row)
{
    return row != nullptr && !IsBound(*row);
}

bool CanUnbind(const CRZTable* row)
{
    return row != nullptr && IsBound(*row);
}

// Valid rows are invalidated, invalidated ones deleted, unbound ones bound and bound ones unbound.
const ToolButtonDef kCarrierTools[] = {
    {.id = kCmdNew,
     .caption = "新建",
     .right = "rz_carrier_new",
     .enable = ToolEnable::Always,
     .sizedBy = "新建"},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "rz_carrier_invalid",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "0",
     .sizedBy = "作废",
     .padded = true},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "rz_carrier_delete",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "1",
     .sizedBy = "删除"},
    {.id = kCmdBindDevice,
     .caption = "绑定公司",
     .right = "rz_carrier_bind",
     .gap = 8,
     .handler = PageCommand(&CRZCarrierMgSubDlg::BindCurrent),
     .enable = ToolEnable::ByRule,
     .rule = CanBind},
    {.id = kCmdUnbindDevice,
     .caption = "解绑公司",
     .right = "rz_carrier_unbind",
     .handler = PageCommand(&CRZCarrierMgSubDlg::UnbindCurrent),
     .enable = ToolEnable::ByRule,
     .rule = CanUnbind},
    {.id = kCmdInterfaceSettings,
     .caption = "接口配置",
     .right = "carrier_if_set",
     .handler = PageCommand(&CRZCarrierMgSubDlg::OpenInterfaceSettings),
     .enable = ToolEnable::WithRow},
};

// Import uses the same path as insert, so imported rows reach the server by the same call as a
// carrier entered by hand. The editor sets its own query, insert, update and bind paths and
// doesn't read this table.
const ApiPathDef kCarrierPaths[] = {
    {kPathMainQuery, "/api/queryRZCarrier"}, {kPathInsert, "/api/insertRZCarrier"},
    {kPathImport, "/api/insertRZCarrier"},   {kPathInvalidate, "/api/invalidRZCarrier"},
    {kPathDelete, "/api/deleteRZCarrier"},   {kPathBind, "/api/bindRZCarrier"},
    {kPathUnbind, "/api/unbindRZCarrier"},
};

const char* const kCarrierEvents[] = {"rz_carrier"};

const ListPageDef kCarrierPage{
    .table = "RZ_CARRIER",
    .mainList = CRZCarrierMgSubDlg::kList,
    .uiTable = CRZCarrierMgSubDlg::kUITable,
    .caption = "承运商列表：",
    .stateField = "carrier_state",
    .profileSection = "/pub/carrier_mg",
    .paths = kCarrierPaths,
    .events = kCarrierEvents,
    .tools = kCarrierTools,
    .queryFields = PartnerListBar(),
    .excel = {.importKind = "rz_carrier", .importUITable = CRZCarrierMgSubDlg::kUITable},
    .bar = {.captionWidth = 80},
};

} // namespace

CRZCarrierMgSubDlg::CRZCarrierMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kCarrierPage)
{
}

// Leaves the marking of bound carriers to the helper shared by the partner lists.
void CRZCarrierMgSubDlg::MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    MarkBoundPartnerName(grid, rowId, record);
}

void CRZCarrierMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenCarrierDlg(1);
}

// Opens the editor only when the list has a current record, as mode 3 needs a row to show.
void CRZCarrierMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenCarrierDlg(3);
}

void CRZCarrierMgSubDlg::OpenCarrierDlg(int mode)
{
    (void)OpenRowEditor(*this, "CRZCarrierInfoDlg", kList, 780, 600, mode, RowHanding::Id);
}

void CRZCarrierMgSubDlg::BindCurrent()
{
    // The pointer belongs to the list and is used only until the picker opens; from then on the
    // copied id stands for the row.
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    // Copied before the dialog: a reply may refill the list while it is open.
    const CString carrierId = row->GetValue("id");
    CRZTable chosen;
    // The picker has already made sure of a positive company id. The carrier id is checked here,
    // so a row without a stored id posts nothing.
    if (!PickBindCompany(*this, chosen) || !IsPositiveIntString(carrierId.str()))
        return;
    PostCarrierBind(*this, kList, carrierId, chosen.GetValue("company_id"));
}

void CRZCarrierMgSubDlg::UnbindCurrent()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    // Repeats the condition of the button, so a call that doesn't come through the button can't
    // post an unbind for an unbound row.
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()) || !IsBound(*row))
        return;
    CAPPParamItem params;
    // The request is a list holding one entry: for a row with id 57 it is items, in it item, in it
    // id = 57.
    params.AddChild("items", "")->AddObject("item")->AddChild("id", row->GetValue("id").str());
    (void)PostSave(m_apiPaths[kPathUnbind], kList, &params, 0);
}

void CRZCarrierMgSubDlg::OpenInterfaceSettings()
{
    // The grid's window is checked as well as the row, so nothing opens before the list exists on
    // screen.
    const CMyListCtrl* grid = GetMainListControl();
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr || row == nullptr)
        return;
    // The settings dialog is shared with the customers and is opened by its class name. Its
    // factory turns mode 1 into carrier mode, in which it queries by carrier_id and shows
    // carrier_name, so both fields must be set here.
    DialogOpenArgs args = SizedOpenArgs(this, 460, 600);
    // Carrier mode.
    args.mode = 1;
    args.SetField("carrier_id", row->GetValue("id"));
    args.SetField("carrier_name", row->GetValue("name"));
    (void)OpenDialogModal("CRZCustomerIFDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZCarrierMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 240,
                                       .keys = "rz_carrier_mg",
                                       .title = "承运商管理",
                                       .width = 110,
                                       .className = "CRZCarrierMgSubDlg",
                                       .tile = {.icon = 458, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZCarrierMgSubDlg>(kRow);
}};
