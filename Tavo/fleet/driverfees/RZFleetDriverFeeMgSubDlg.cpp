#include "Tavo/fleet/driverfees/RZFleetDriverFeeMgSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

// Picked by code: the service reads 2, 1 or 0, never the entry's text.
constexpr const char* kSettledChoices[] = {"2", "全部", "1", "结清", "0", "未结", nullptr};

// The plate and driver are typed in at most 16 and 64 characters; 全部 is chosen at first and
// again after 清除.
const QueryFieldDef kDriverFeeBar[] = {
    {.name = "driver_number", .caption = "车牌:", .length = 16},
    {.name = "driver_name", .caption = "司机姓名:", .length = 64},
    {.name = "is_closed",
     .caption = "状态:",
     .kind = "combo",
     .options = kSettledChoices,
     .halfCaption = true,
     .defaultValue = "2",
     .selectFirst = true},
};

const ApiPathDef kDriverFeePaths[] = {
    {kPathMainQuery, "/api/queryDriverFee"},
};

// The grid keeps its own light header colours and lines.
const ListPageDef kDriverFeePage = FleetRaisedGridListForm({
    .table = "RZ_DRIVER_FEE",
    .mainList = CRZFleetDriverFeeMgSubDlg::kList,
    .uiTable = CRZFleetDriverFeeMgSubDlg::kUITable,
    .caption = "司机费用:",
    .profileSection = "/pub/fleet_driver_fee_mg",
    .paths = kDriverFeePaths,
    .queryFields = kDriverFeeBar,
    .excel = {.kind = 0},
    .bar = {.branchCaptionLess = 20},
    .combos = {.branch = true},
    .baseButtonRules = true,
    .dateCaption = "发放日期从:",
    .captionRow = {.listGap = 20},
    .ticks = false,
    .ownColumns = true,
});

} // namespace

CRZFleetDriverFeeMgSubDlg::CRZFleetDriverFeeMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kDriverFeePage)
{
}

void CRZFleetDriverFeeMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
}

void CRZFleetDriverFeeMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDefinedColumns(list, kUITable);
}

template <>
const PageRegistration kPageRegistration<CRZFleetDriverFeeMgSubDlg>{[] {
    // The page's tab in the tab area; no tile opens it.
    static constexpr PageEntry kRow = {.id = 235,
                                       .keys = "fleet_driver_settlement",
                                       .title = "司机结算",
                                       .className = "CRZFleetDriverFeeMgSubDlg"};
    RegisterPage<CRZFleetDriverFeeMgSubDlg>(kRow);
}};
