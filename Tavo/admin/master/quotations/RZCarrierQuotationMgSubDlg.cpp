#include "Tavo/admin/master/quotations/RZCarrierQuotationMgSubDlg.h"

#include "Tavo/admin/master/quotations/QuotationListRules.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"

namespace
{

const QueryFieldDef kCarrierQuotationBar[] = {
    {.name = "carrier_name", .caption = "承运商:", .wide = true, .kind = "combo", .captionLess = 20},
    {.name = "origin_city", .caption = "发站:", .kind = "combo", .captionLess = 30},
    {.name = "dest_city", .caption = "到站:", .kind = "combo", .captionLess = 30},
    {.name = "quotation_state", .caption = "状态:", .kind = "combo", .captionLess = 30, .pickOnly = true},
};

// By the list base's rules.
constexpr auto kCarrierQuotationTools =
    QuotationTools({"carrier_quotation_new", "carrier_quotation_invalid", "carrier_quotation_delete",
                    "carrier_quotation_enable", "carrier_quotation_disable"},
                   false);

const ApiPathDef kCarrierQuotationPaths[] = {
    {kPathMainQuery, "/api/queryCarrierQuotation"},    {kPathImport, "/api/insertCarrierQuotation"},
    {kPathInvalidate, "/api/invalidCarrierQuotation"}, {kPathDelete, "/api/deleteCarrierQuotation"},
    {kPathEnableUsed, "/api/enableCarrierQuotation"},  {kPathDisable, "/api/disableCarrierQuotation"},
};

const char* const kCarrierQuotationEvents[] = {"rz_carrier_quotation"};

const ListPageDef kCarrierQuotationPage{
    .table = "RZ_CARRIER_QUOTATION",
    .mainList = CRZCarrierQuotationMgSubDlg::kList,
    .uiTable = "ui_table_rz_carrier_quotation",
    .caption = "承运商报价:",
    .stateField = "quotation_state",
    .profileSection = "/tms/carrier_quotation_mg",
    .paths = kCarrierQuotationPaths,
    .events = kCarrierQuotationEvents,
    .tools = kCarrierQuotationTools,
    .queryFields = kCarrierQuotationBar,
    .excel = {.importKind = "carrier_quotaion", .importUITable = "ui_carrier_quotation_temp"},
    .bar = {.captionWidth = 80},
    .baseButtonRules = true,
};

} // namespace

CRZCarrierQuotationMgSubDlg::CRZCarrierQuotationMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kCarrierQuotationPage)
{
}

void CRZCarrierQuotationMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenQuotationDlg(3);
}

void CRZCarrierQuotationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(1);
}

template <>
const PageRegistration kPageRegistration<CRZCarrierQuotationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 248,
                                       .keys = "carrier_quotation_mg",
                                       .title = "承运商报价",
                                       .width = 110,
                                       .className = "CRZCarrierQuotationMgSubDlg",
                                       .tile = {.icon = 378, .iconColor = kPaletteCornflowerBlueTile}};
    RegisterPage<CRZCarrierQuotationMgSubDlg>(kRow);
}};
