// 分流报价管理: its def (the query bar, the list of the customer quotation layout, the button row by
// right) and the quotation dialog it opens; 启用 and 停用 follow the current row's state.

#include "Tavo/tms/distribution/RZDistributionQuotationMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsCaptionRowForm.h"

namespace
{

// The places are picked from their look-ups or left empty, no condition.
constexpr QueryFieldDef PlaceField(const char* name, const char* caption)
{
    return {.name = name,
            .caption = caption,
            .kind = "combo",
            .captionLess = 30,
            .lookupKey = "id",
            .lookupShown = "name",
            .lookupTable = true,
            .ownField = true,
            .length = 32,
            .flags = kFmtComboEmptyEntry | kFmtFramed};
}

const QueryFieldDef kQuotationBar[] = {
    {.name = "carrier_name",
     .caption = "客户名称:",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "name",
     .lookupTable = true,
     .ownField = true,
     .length = 32,
     .rightCaption = true,
     .flags = kFmtComboEmptyEntry | kFmtFramed,
     .flags2 = kFmt2LookupCombo},
    PlaceField("origin_city", "发站:"),
    PlaceField("dest_city", "到站:"),
    {.name = "quotation_state",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 30,
     .constantType = "account_state",
     .ownField = true,
     .length = 32,
     .rightCaption = true,
     .flags = kFmtComboSelectFirst | kFmtFramed},
};

CString QuotationState(const CRZTable* row)
{
    return row != nullptr ? row->GetValue("quotation_state") : CString();
}

bool MayEnable(const CRZTable* row)
{
    return QuotationState(row) == "disabled";
}

// With no current row too: the state is then empty.
bool MayDisable(const CRZTable* row)
{
    const CString state = QuotationState(row);
    return state == "enabled" || state.IsEmpty();
}

// 作废 has no path on this page, so it is not offered. 新建 and 删除 are left as they are.
const ToolButtonDef kQuotationTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "carrier_quotation_new", .padded = true},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "carrier_quotation_delete",
     .padded = true,
     .roomAfter = 16},
    {.id = kCmdEnable,
     .caption = "启用",
     .right = "carrier_quotation_enable",
     .enable = ToolEnable::ByRule,
     .rule = MayEnable,
     .padded = true},
    {.id = kCmdDisable,
     .caption = "停用",
     .right = "carrier_quotation_disable",
     .enable = ToolEnable::ByRule,
     .rule = MayDisable,
     .padded = true},
};

const ApiPathDef kQuotationPaths[] = {
    {kPathMainQuery, "/api/queryDistributionQuotation"},
    {kPathInsert, "/api/insertDistributionQuotation"},
    {kPathDelete, "/api/deleteDistributionQuotation"},
    {kPathEnableUsed, "/api/enableDistributionQuotation"},
    {kPathDisable, "/api/disableDistributionQuotation"},
};

const char* const kQuotationEvents[] = {"rz_distribution_quotation"};

// The list shows the customer quotation layout over its own table.
constexpr ListPageDef kQuotationPage = TmsCaptionRowForm({
    .table = "RZ_DISTRIBUTION_QUOTATION",
    .mainList = CRZDistributionQuotationMgSubDlg::kMainList,
    .uiTable = "ui_table_rz_quotation",
    .caption = "分流报价管理:",
    .stateField = "quotation_state",
    .profileSection = "/tms/distribution_quotation_mg",
    .paths = kQuotationPaths,
    .events = kQuotationEvents,
    .tools = kQuotationTools,
    .queryFields = kQuotationBar,
    .excel = {.importKind = "quotaion", .importUITable = "QUOTATION_TEMP"},
    .deleteInvalidOnly = false,
    .captionRow = {.width = 120, .excelOnRow = true},
    .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow,
    .listTable = "RZ_QUOTATION",
});

} // namespace

CRZDistributionQuotationMgSubDlg::CRZDistributionQuotationMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kQuotationPage)
{
}

void CRZDistributionQuotationMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(3);
}

void CRZDistributionQuotationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(1);
}

template <>
const PageRegistration kPageRegistration<CRZDistributionQuotationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 273,
                                       .keys = "distribution_quotation_mg",
                                       .title = "分流报价",
                                       .className = "CRZDistributionQuotationMgSubDlg",
                                       .tile = {.icon = 378, .iconColor = kPaletteCornflowerBlueTile}};
    RegisterPage<CRZDistributionQuotationMgSubDlg>(kRow);
}};
