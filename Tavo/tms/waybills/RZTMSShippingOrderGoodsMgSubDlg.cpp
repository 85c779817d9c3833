/*
 * Describes the goods list page in constant tables and adds the few reactions that are its own.
 * kGoodsPage gathers the query fields, paths, events and tools and goes to the base class
 * constructor. The overrides open the goods form or an approval request and pass other commands on
 * to the base class. kGoodsTools serves both the page's buttons and the check of rights in
 * OnCommandId, so a button's id and right are written once. The registration at the end enters the
 * page under its id and keys.
 */
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

// Framed boxes with their captions right-aligned.
const QueryFieldDef kGoodsBar[] = {
    {.name = "customer_name",
     .wide = true,
     .kind = "combo",
     .framed = true,
     .rightCaption = true,
     .flags = kFmtComboEmptyEntry},
    {.name = "serial", .kind = "combo", .framed = true, .rightCaption = true},
    {.name = "is_disabled",
     .kind = "combo",
     .captionLess = 30,
     .framed = true,
     .rightCaption = true,
     .flags = kFmtCoded | kFmtComboSelectFirst},
};

// Each path is paired with its slot, so the order here is free. Verify, unverify, invalidate and
// delete have no case in OnCommandId and go to the base class.
const ApiPathDef kGoodsPaths[] = {
    {kPathMainQuery, "/api/queryCargo"},    {kPathInsert, "/api/insertCargo"},
    {kPathInvalidate, "/api/invalidCargo"}, {kPathDelete, "/api/deleteCargo"},
    {kPathVerify, "/api/verifyCargo"},      {kPathUnverify, "/api/unverifyCargo"},
};

constexpr const char* kGoodsEvents[] = {"rz_shipping_order_goods", "event_department_changed"};

// The rule that enables 作废. No row gives false, and a value other than "1", even an empty one,
// counts as standing. 删除 tests the same field for "1", so a row enables one of the two and never
// both.
bool IsStandingRow(const CRZTable* row)
{
    return row != nullptr && row->GetValue("is_invalid") != "1";
}

// Padded alike; 作废 a fifth wider, the approval requests a little apart. The current goods are
// invalidated while they stand and deleted once invalidated.
const ToolButtonDef kGoodsTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "cargo_new", .padded = true},
    {.id = kCmdVerify, .caption = "审核", .right = "cargo_verify", .padded = true},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "cargo_unverify", .padded = true},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "cargo_invalid",
     .enable = ToolEnable::ByRule,
     .rule = IsStandingRow,
     .padded = true,
     .fifthWider = true},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "cargo_delete",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "1",
     .padded = true},
    {.id = kCmdCarrierQuote, .caption = "下家报价", .right = "approve_new", .gap = 8, .padded = true},
    {.id = kCmdCarrierGoodsData,
     .caption = "下家货物数据",
     .right = "approve_new",
     .padded = true,
     .extraWidth = 40},
};

// The grid takes its columns from its layout; 只显选中 and the tools follow its caption.
const ListPageDef kGoodsPage{
    .table = "RZ_SHIPPING_ORDER_GOODS",
    .mainList = CRZTMSShippingOrderGoodsMgSubDlg::kMainList,
    .uiTable = CRZTMSShippingOrderGoodsMgSubDlg::kLayout,
    .caption = "货物信息:",
    .paths = kGoodsPaths,
    .events = kGoodsEvents,
    .tools = kGoodsTools,
    .queryFields = kGoodsBar,
    .excel = {.importKind = "s_order_goods", .importUITable = CRZTMSShippingOrderGoodsMgSubDlg::kLayout},
    // The Excel buttons stand in the caption row.
    .bar = {.captionWidth = 80, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .flatGrid = false,
    .baseButtonRules = true,
    .captionRow = {.listGap = 13, .width = 100, .excelOnRow = true},
    .toolRow = {.centred = true,
                .showSelectedCheck = true,
                .checkAfterCaption = true,
                .checkAtToolsTop = true},
    .paletteGridLines = false,
    .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow};

} // namespace

// The base class gets a namespace-scope constant, which outlives the dialog, so a reference to it
// stays valid.
CRZTMSShippingOrderGoodsMgSubDlg::CRZTMSShippingOrderGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kGoodsPage)
{
}

// Opens the form in mode 3, where 新建 uses mode 1. The arguments are ignored, so the row is not
// named in the call.
void CRZTMSShippingOrderGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenGoodsInfoDlg(3);
}

void CRZTMSShippingOrderGoodsMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenGoodsInfoDlg(1);
}

// Returns 1 for a command dealt with here. A refused one also gives 1 and so ends here without
// reaching the base class; the check therefore has to stay ahead of the switch.
int CRZTMSShippingOrderGoodsMgSubDlg::OnCommandId(int code, int id)
{
    // A command comes from its button, a key or a post: its right is checked again.
    if (ToolRefused(kGoodsTools, id))
        return 1;
    switch (id) {
    // Both requests open the same dialog, and the string alone tells them apart: carrier_price for
    // the quote, carrier_size for the goods data.
    case kCmdCarrierQuote:
        OpenApprovalRequestDlg(1, "carrier_price");
        return 1;
    case kCmdCarrierGoodsData:
        OpenApprovalRequestDlg(1, "carrier_size");
        return 1;
    case kCmdNew:
        OnNew(code, id);
        return 1;
    // Commands without a case reach the base class with their rights already checked.
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

// A namespace-scope object, set up during static initialisation, so no code of the page has to
// call it.
template <>
const PageRegistration kPageRegistration<CRZTMSShippingOrderGoodsMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 125,
                                       .keys = "cargo_mg",
                                       .title = "货物信息维护",
                                       .width = 120,
                                       .className = "CRZTMSShippingOrderGoodsMgSubDlg",
                                       .tile = {.icon = 399, .iconColor = kPaletteDodgerBlueTile}};
    // kRow is static, so it still exists after the lambda has returned.
    RegisterPage<CRZTMSShippingOrderGoodsMgSubDlg>(kRow);
}};
