// The T-order summary page: its def (query bar, caption row), the grouped default columns and
// 查看; paging, the query and the export are the list base's.

#include "Tavo/tms/torders/RZTMSTOrderSummarySubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsCaptionRowForm.h"
#include "platform/windows/MessageMap.h"

#include <algorithm>
#include <string>
#include <string_view>

BEGIN_MESSAGE_MAP(CRZTMSTOrderSummarySubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

// The group captions stand over their fee columns in a header this high.
constexpr int kSummaryHeaderHeight = 50;

// The columns before the fee groups; the station pair gives way to provinces, cities and counties
// where the company's T orders carry them.
constexpr const char* kSummaryLeadColumns[] = {
    "order_time",   "order_number",   "b_t",           "tos",
    "project_name", "project_type",   "customer_name", "origin_station",
    "dest_station", "consignor_name", "goods_name",    "package_name",
    "piece",        "weight",         "volume",        "vehicle_type"};
// Fees of the order that are what it pays out, shown under expense rather than income.
constexpr const char* kSummaryPaidOutFees[] = {"rebate", "info_fee", "tax_amount"};
constexpr const char* kSummaryTailColumns[] = {"profit", "profit_rate", "remark"};

// The bar asks by the T orders' own columns. The customer's caption is narrower than the others,
// yet never narrower than its text; the customer is chosen by name.
const QueryFieldDef kTOrderSummaryBar[] = {
    {.name = "order_number"},
    {.name = "customer_name",
     .caption = "客户名称:",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "name",
     .lookupShown = "name",
     .lookupTable = true,
     .captionFitsText = true},
    {.name = "tos", .kind = "combo", .captionLess = 30},
};

// 查看 opens the current row's order as Enter in the grid does (OnCommandId).
const ToolButtonDef kSummaryTools[] = {
    {.id = kCmdView, .caption = "查看", .padded = true},
};

const ApiPathDef kTOrderSummaryPaths[] = {
    {kPathMainQuery, "/api/queryTOrderSummary"},
    {kPathVerify, "/api/verifyRZTOrder"},
    {kPathUnverify, "/api/unverifyRZTOrder"},
};

const char* const kTOrderSummaryEvents[] = {"rz_t_order", "event_department_changed"};

bool TOrderGridPlaces()
{
    return DialogEnvironment().GetWmsGridOptions().tOrderPlaces;
}

// The caption-row form with the list 5 px under the query row, its caption as wide as its text
// and 30 px, and 只显选中 right of it at the button's top.
constexpr ListPageDef SummaryForm(ListPageDef def)
{
    def = TmsCaptionRowForm(def);
    def.captionRow.listGap = 5;
    def.captionRow.width = 0;
    def.toolRow.gap = 10;
    def.lookups.projectUsers = true;
    def.columnRules.placesForStations = TOrderGridPlaces;
    return def;
}

constexpr ListPageDef kTOrderSummaryPage = SummaryForm({
    .table = "RZ_T_ORDER",
    .mainList = CRZTMSTOrderSummarySubDlg::kMainList,
    .uiTable = CRZTMSTOrderSummarySubDlg::kLayout,
    .caption = "运单管理:",
    .stateField = "tos",
    .profileSection = "/tms/rz_t_order_summary",
    .paths = kTOrderSummaryPaths,
    .events = kTOrderSummaryEvents,
    .tools = kSummaryTools,
    .queryFields = kTOrderSummaryBar,
    .columns = kSummaryLeadColumns,
    .excel = {.kind = 1},
    .combos = {.project = true},
    .baseButtonRules = true,
    .dateCaption = "下单时间从:",
    .captionRow = {.textRoom = 30, .excelOnRow = true},
    .toolRow = {.showSelectedCheck = true, .checkAfterCaption = true, .checkAtToolsTop = true},
    .ownColumns = true,
    .lookups = {.customers = true},
    .queryUITable = "ui_table_rz_t_order",
});

bool IsPaidOutFee(std::string_view name)
{
    return std::any_of(std::begin(kSummaryPaidOutFees), std::end(kSummaryPaidOutFees),
                       [name](const char* fee) { return name == fee; });
}

bool IsIncomeFee(const CControlItem& column)
{
    const std::string name = column.name.str();
    return column.db_type == ValueKind::Money && !IsPaidOutFee(name) && name.rfind("v_", 0) != 0 &&
           name.rfind("n_", 0) != 0;
}

} // namespace

CRZTMSTOrderSummarySubDlg::CRZTMSTOrderSummarySubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTOrderSummaryPage)
{
    m_keyColumn = "order_number";
}

void CRZTMSTOrderSummarySubDlg::BuildListColumns(CControlItem* list)
{
    CRZTMSMainClientSubDlg::BuildListColumns(list);
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    // The fee columns come from the table definitions each time, so a fee the service adds to
    // them shows without a change here.
    if (CControlItem* income = AddTableItem(list, layout, "income")) {
        if (const CControlItem* fees = theTableContainer.FindTable("RZ_T_ORDER_FEE"))
            for (const CControlItem* column : fees->GetChildren())
                if (IsIncomeFee(*column))
                    (void)AddTableItem(income, layout, column->name.str().c_str());
    }
    if (CControlItem* expense = AddTableItem(list, layout, "expense")) {
        if (const CControlItem* fees = theTableContainer.FindTable("RZ_T_ORDER_EXPENSE"))
            for (const CControlItem* column : fees->GetChildren())
                if (column->db_type == ValueKind::Money)
                    (void)AddTableItem(expense, layout, column->name.str().c_str());
        for (const char* name : kSummaryPaidOutFees)
            (void)AddTableItem(expense, layout, name);
    }
    for (const char* name : kSummaryTailColumns)
        (void)AddTableItem(list, layout, name);
    if (list->GetChildCount() > 0) {
        CControlItem* first = list->GetChild(0);
        first->name_rc.top = 0;
        first->name_rc.bottom = kSummaryHeaderHeight;
    }
}

int CRZTMSTOrderSummarySubDlg::OnCommandId(int code, int id)
{
    // 查看 opens the current row's order as Enter in the grid does.
    if (id == kCmdView) {
        OnListActivate(code, id);
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

template <>
const PageRegistration kPageRegistration<CRZTMSTOrderSummarySubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 294,
                                       .keys = "t_order_summary",
                                       .title = "订单汇总",
                                       .className = "CRZTMSTOrderSummarySubDlg",
                                       .tile = {.icon = 460, .iconColor = kPaletteDarkOrangeTile}};
    RegisterPageWithOpenArgs<CRZTMSTOrderSummarySubDlg>(kRow);
}};
