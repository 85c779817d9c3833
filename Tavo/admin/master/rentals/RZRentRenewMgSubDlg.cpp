#include "Tavo/admin/master/rentals/RZRentRenewMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"

namespace
{

const QueryFieldDef kRentRenewBar[] = {
    {.name = "lessee", .kind = "combo"},
};

// 结清 and 取消结清 are the list base's close and reopen of whole records.
const ToolButtonDef kRentRenewTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rent_renew_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "rent_renew_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "rent_renew_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "rent_renew_verify", .gap = 8},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rent_renew_unverify"},
    {.id = kCmdSettle,
     .caption = "结清",
     .right = "rent_renew_close",
     .gap = 8,
     .handler = PageCommand(&CRZMainClientSubDlg::CloseSelected)},
    {.id = kCmdUnsettle,
     .caption = "取消结清",
     .right = "rent_renew_unclose",
     .handler = PageCommand(&CRZMainClientSubDlg::UncloseSelected)},
};

const ApiPathDef kRentRenewPaths[] = {
    {kPathMainQuery, "/api/queryRRenew"},   {kPathInvalidate, "/api/invalidRRenew"},
    {kPathDelete, "/api/deleteRRenew"},     {kPathVerify, "/api/verifyRRenew"},
    {kPathUnverify, "/api/unverifyRRenew"}, {kPathClose, "/api/closeRRenew"},
    {kPathUnclose, "/api/uncloseRRenew"},
};

// Phone numbers are shown as text: a leading zero or a dash is part of the number.
const char* const kRentRenewTextColumns[] = {"phone"};

const ListPageDef kRentRenewPage{
    .table = "R_RENEW",
    .mainList = CRZRentRenewMgSubDlg::kList,
    .uiTable = CRZRentRenewMgSubDlg::kUITable,
    .caption = "客户合同明细：",
    .profileSection = "/pub/rent_renew_mg",
    .paths = kRentRenewPaths,
    .tools = kRentRenewTools,
    .queryFields = kRentRenewBar,
    .excel = {.kind = 1},
    .flatGrid = false,
    .baseButtonRules = true,
    .columnRules = {.text = kRentRenewTextColumns},
};

} // namespace

CRZRentRenewMgSubDlg::CRZRentRenewMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kRentRenewPage)
{
}

void CRZRentRenewMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRentRenewDlg(3);
}

void CRZRentRenewMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRentRenewDlg(1);
}

template <>
const PageRegistration kPageRegistration<CRZRentRenewMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 161,
                                       .keys = "rent_renew_mg",
                                       .title = "续费管理",
                                       .width = 110,
                                       .className = "CRZRentRenewMgSubDlg",
                                       .tile = {.icon = 402, .iconColor = kPaletteMediumSeaGreenTile}};
    RegisterPage<CRZRentRenewMgSubDlg>(kRow);
}};
