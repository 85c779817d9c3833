#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>
#include <vector>

namespace
{

// Framed boxes with their captions right-aligned.
const QueryFieldDef kGoodsBar[] = {
    {.name = "customer_name", .wide = true, .kind = "combo", .framed = true, .rightCaption = true,
     .flags = kFmtComboEmptyEntry},
    {.name = "serial", .kind = "combo", .framed = true, .rightCaption = true},
    {.name = "is_disabled", .kind = "combo", .captionLess = 30, .framed = true, .rightCaption = true,
     .flags = kFmtCoded | kFmtComboSelectFirst},
};

const ApiPathDef kGoodsPaths[] = {
    {kPathMainQuery, "/api/queryCargo"},     {kPathInsert, "/api/insertCargo"},
    {kPathInvalidate, "/api/invalidCargo"},  {kPathDelete, "/api/deleteCargo"},
    {kPathVerify, "/api/verifyCargo"},       {kPathUnverify, "/api/unverifyCargo"},
};

constexpr const char* kGoodsEvents[] = {"rz_shipping_order_goods", "event_department_changed"};

// The grid takes its columns from its layout; its tool row is the page's (AddToolButtons).
const ListPageDef kGoodsPage{.table = "RZ_SHIPPING_ORDER_GOODS",
                             .mainList = CRZTMSShippingOrderGoodsMgSubDlg::kMainList,
                             .uiTable = CRZTMSShippingOrderGoodsMgSubDlg::kLayout,
                             .caption = "货物信息:",
                             .paths = kGoodsPaths,
                             .events = kGoodsEvents,
                             .queryFields = kGoodsBar,
                             .importKind = "s_order_goods",
                             .importUITable = CRZTMSShippingOrderGoodsMgSubDlg::kLayout,
                             // The Excel buttons stand in the caption row.
                             .minCaption = 80,
                             .departmentCombo = true,
                             .departmentCaptionLess = 20,
                             .flatGrid = false,
                             .baseButtonRules = true,
                             .listGap = 13,
                             .paletteGridLines = false,
                             .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow,
                             .excelOnCaptionRow = true,
                             .captionWidth = 100};

} // namespace

CRZTMSShippingOrderGoodsMgSubDlg::CRZTMSShippingOrderGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kGoodsPage)
{
}

void CRZTMSShippingOrderGoodsMgSubDlg::OnLayout()
{
    CRZTMSMainClientSubDlg::OnLayout();
    if (CControlItem* list = FindItem(kMainList))
        AddToolButtons(list);
}

void CRZTMSShippingOrderGoodsMgSubDlg::AddToolButtons(CControlItem* list)
{
    int bw = 60;
    int bh = 22;
    (void)MeasureButtonText("small_button", "回单管理", bw, bh, nullptr);
    bw = std::max(PadTextWidth(bw), 60);
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - std::max(bh, 22)) / 2;
    const int x = AddShowSelectedOnlyCheck(list->name_rc.right + 10, top);
    MakeItemWindow(FindItem("show_select_only"));
    const std::vector<ListToolbarButton> buttons = {
        {kCmdNew, "新建", "cargo_new"},
        {kCmdVerify, "审核", "cargo_verify"},
        {kCmdUnverify, "取消审核", "cargo_unverify"},
        {kCmdInvalidate, "作废", "cargo_invalid", 0, bw / 5},
        {kCmdDelete, "删除", "cargo_delete"},
        {kCmdCarrierQuote, "下家报价", "approve_new", 8},
        {kCmdCarrierGoodsData, "下家货物数据", "approve_new", 0, 40},
    };
    (void)PlaceListToolbar(*this, *list, x, buttons.data(), buttons.size());
}

void CRZTMSShippingOrderGoodsMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kMainList);
    if (list == nullptr || list->window == nullptr || list->window->GetSafeHwnd() == nullptr)
        return;
    CRZTMSMainClientSubDlg::UpdateButtons();
    const CRZTable* row = GetCurrentRecord(list);
    const bool invalid = row != nullptr && row->GetValue("is_invalid") == "1";
    EnableItemById(kCmdDelete, row != nullptr && invalid ? TRUE : FALSE);
    EnableItemById(kCmdInvalidate, row != nullptr && !invalid ? TRUE : FALSE);
}

void CRZTMSShippingOrderGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenGoodsInfoDlg(3);
}

void CRZTMSShippingOrderGoodsMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenGoodsInfoDlg(1);
}

int CRZTMSShippingOrderGoodsMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCarrierQuote:
        OpenApprovalRequestDlg(1, "carrier_price");
        return 1;
    case kCmdCarrierGoodsData:
        OpenApprovalRequestDlg(1, "carrier_size");
        return 1;
    case kCmdNew:
        OnNew(code, id);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}
