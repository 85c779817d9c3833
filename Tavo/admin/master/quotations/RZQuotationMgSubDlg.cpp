#include "Tavo/admin/master/quotations/RZQuotationMgSubDlg.h"

#include "Tavo/admin/master/quotations/QuotationListRules.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"

namespace
{

const QueryFieldDef kQuotationBar[] = {
    {.name = "customer_name", .caption = "客户名称:", .kind = "combo"},
    {.name = "quotation_state", .caption = "状态:", .kind = "combo", .pickOnly = true},
    {.name = "origin_city", .caption = "发站:", .kind = "combo"},
    {.name = "dest_city", .caption = "到站:", .kind = "combo"},
};

// By the current row alone, in place of the list base's rules.
constexpr auto kQuotationTools = QuotationTools(
    {"quotation_new", "quotation_invalid", "quotation_delete", "quotation_enable", "quotation_disable"},
    true);

const ApiPathDef kQuotationPaths[] = {
    {kPathMainQuery, "/api/queryQuotation"},    {kPathImport, "/api/insertQuotation"},
    {kPathInvalidate, "/api/invalidQuotation"}, {kPathDelete, "/api/deleteQuotation"},
    {kPathEnableUsed, "/api/enableQuotation"},  {kPathDisable, "/api/disableQuotation"},
};

const char* const kQuotationEvents[] = {"rz_quotation"};

const ListPageDef kQuotationPage{
    .table = "RZ_QUOTATION",
    .mainList = CRZQuotationMgSubDlg::kList,
    .uiTable = "ui_table_rz_quotation",
    .caption = "客户报价管理:",
    .stateField = "quotation_state",
    .profileSection = "/tms/quotation_mg",
    .paths = kQuotationPaths,
    .events = kQuotationEvents,
    .tools = kQuotationTools,
    .queryFields = kQuotationBar,
    .excel = {.importKind = "quotaion", .importUITable = "QUOTATION_TEMP"},
    .bar = {.captionWidth = 80},
    .deleteInvalidOnly = false,
};

} // namespace

CRZQuotationMgSubDlg::CRZQuotationMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kQuotationPage)
{
}

void CRZQuotationMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenQuotationDlg(3);
}

void CRZQuotationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(1);
}

template <>
const PageRegistration kPageRegistration<CRZQuotationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 245,
                                       .keys = "quotation_mg",
                                       .title = "客户报价",
                                       .className = "CRZQuotationMgSubDlg",
                                       .tile = {.icon = 378, .iconColor = kPaletteCornflowerBlueTile}};
    RegisterPage<CRZQuotationMgSubDlg>(kRow);
}};
