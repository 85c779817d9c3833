#include "Tavo/fleet/driverfees/RZFleetDriverFeeMgSubDlg.h"

#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

// Picked by code: the service reads 2, 1 or 0, never the entry's text.
constexpr const char* kSettledChoices[] = {"2", "全部", "1", "结清", "0", "未结", nullptr};

const QueryFieldDef kDriverFeeBar[] = {
    {.name = "driver_number", .caption = "车牌:"},
    {.name = "driver_name", .caption = "司机姓名:"},
    {.name = "is_closed",
     .caption = "状态:",
     .kind = "combo",
     .options = kSettledChoices,
     .halfCaption = true},
};

const ApiPathDef kDriverFeePaths[] = {
    {kPathMainQuery, "/api/queryDriverFee"},
};

// The grid keeps its own light header colours and lines.
const ListPageDef kDriverFeePage{
    .table = "RZ_DRIVER_FEE",
    .mainList = CRZFleetDriverFeeMgSubDlg::kList,
    .uiTable = CRZFleetDriverFeeMgSubDlg::kUITable,
    .caption = "司机费用:",
    .profileSection = "/pub/fleet_driver_fee_mg",
    .paths = kDriverFeePaths,
    .queryFields = kDriverFeeBar,
    .excelKind = 0,
    .minCaption = 80,
    .departmentCombo = true,
    .departmentCaptionLess = 20,
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "发放日期从:",
    .listGap = 20,
    .ticks = false,
    .ownColumns = true,
    .paletteGridLines = false,
};

} // namespace

CRZFleetDriverFeeMgSubDlg::CRZFleetDriverFeeMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kDriverFeePage)
{
}

void CRZFleetDriverFeeMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr)
        return;
    if (CControlItem* plate = bar->FindItemSz("driver_number"))
        plate->length = 16;
    if (CControlItem* driver = bar->FindItemSz("driver_name"))
        driver->length = 64;
    if (CControlItem* settled = bar->FindItemSz("is_closed"); settled != nullptr && settled->value.IsEmpty())
        settled->value = "2";
}

void CRZFleetDriverFeeMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
}

void CRZFleetDriverFeeMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDefinedColumns(list, kUITable);
}
