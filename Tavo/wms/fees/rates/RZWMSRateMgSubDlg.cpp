// The warehouse rates page: its query bar, the list with the tool buttons by right, the Excel
// buttons, the rate forms of new, shown and changed rates, and the rates' row colours.

#include "Tavo/wms/fees/rates/RZWMSRateMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/DisabledRowsDelete.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/fees/rates/WmsRateRows.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr const char* kRatePageUITable = "ui_table_wms_rate";

const ToolButtonDef kRateTools[] = {
    {.id = kCmdNew,
     .caption = "新建",
     .right = "wms_rate_new",
     .handler = PageCommand(&CRZWMSRateMgSubDlg::NewRate)},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_rate_delete"},
    {.id = kCmdDisable, .caption = "停用", .right = "wms_rate_disable"},
    {.id = kCmdEnable, .caption = "启用", .right = "wms_rate_enable"},
};

const QueryFieldDef kRateBar[] = {
    {.name = "customer_name", .wide = true, .kind = "combo"},
    {.name = "warehouse_name", .kind = "combo"},
    {.name = "t", .kind = "combo", .halfCaption = true, .readOnly = true},
    {.name = "is_disabled", .kind = "combo", .halfCaption = true, .readOnly = true},
};

const ApiPathDef kRatePaths[] = {
    {kPathMainQuery, "/api/queryWMSRate"},   {kPathImport, "/api/insertWMSRate"},
    {kPathUpdate, "/api/updateWMSRate"},     {kPathDelete, "/api/deleteWMSRate"},
    {kPathEnableUsed, "/api/enableWMSRate"}, {kPathDisable, "/api/disableWMSRate"},
};

// A rate saved in a form shows here at once.
const char* const kRateEvents[] = {"wms_rate"};

const ListPageDef kRatePage{
    .table = "WMS_RATE",
    .mainList = CRZWMSRateMgSubDlg::kList,
    .uiTable = kRatePageUITable,
    .caption = "费率列表:",
    .stateField = "is_disabled",
    .paths = kRatePaths,
    .events = kRateEvents,
    .tools = kRateTools,
    .queryFields = kRateBar,
    .excel = {.importKind = "wms_rate", .importUITable = kRatePageUITable},
    .bar = {.captionWidth = 80, .plain = true},
    // Rates are disabled, never invalidated: 删除 is not held back by the invalid state.
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "开始日期从:",
    .captionRow = {.listGap = 8, .captionless = true, .excelOnRow = true},
    // The tools at the top of the caption row: the list shows no caption.
    .toolRow = {.drop = 0},
    .paletteGridLines = false,
    .lookups = {.customers = true},
};

} // namespace

CRZWMSRateMgSubDlg::CRZWMSRateMgSubDlg(CWnd* parent) : CRZMainClientSubDlg(parent, kRatePage)
{
    m_captionText = "仓储费率管理";
}

void CRZWMSRateMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    if (CControlItem* warehouse = FindItemIn(m_queryContainerName, "warehouse_name"))
        FillWarehouseCombo(warehouse);
}

void CRZWMSRateMgSubDlg::NewRate()
{
    CString name = DialogEnvironment().GetCustomerName();
    CString id = DialogEnvironment().GetCustomerId();
    // A customer's own account enters its own rates; everyone else chooses the customer.
    if (DialogEnvironment().GetUserType() != "custom") {
        DialogOpenArgs args = SizedOpenArgs(this, 700, 520);
        CRZTable chosen;
        if (OpenDialogModal("CWarehouseSelectCustomDlg", args, &chosen) != IDOK)
            return;
        name = chosen.GetValue("name");
        id = chosen.GetValue("id");
    }
    if (!IsPositiveIntString(id.str())) {
        (void)ShowWarning("客户信息选择错误，请选择正确的客户！");
        return;
    }
    // The page's own record carries the customer into the form of a new customer-level rate.
    m_record.SetValue("t", "1");
    m_record.SetValue("relate_id", id);
    m_record.SetValue("customer_id", id);
    m_record.SetValue("customer_name", name);
    OpenRateEditor(1);
}

int CRZWMSRateMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdView:
        OpenRateEditor(3);
        return 1;
    case kCmdChangeStockInTime:
    case kCmdAdd:
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSRateMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRateEditor(3);
}

void CRZWMSRateMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenRateEditor(2);
}

void CRZWMSRateMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteDisabledRows(*this);
}

void CRZWMSRateMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintWmsRateRow(grid, rowId, record, m_textColor, m_stateField);
}

template <>
const PageRegistration kPageRegistration<CRZWMSRateMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 168,
                                       .keys = "wms_rate_mg",
                                       .title = "仓储费率管理",
                                       .width = 110,
                                       .className = "CRZWMSRateMgSubDlg",
                                       .tile = {.icon = 378, .iconColor = kPaletteCornflowerBlueTile}};
    RegisterPage<CRZWMSRateMgSubDlg>(kRow);
}};
