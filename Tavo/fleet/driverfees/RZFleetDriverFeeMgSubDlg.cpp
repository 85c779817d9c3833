#include "Tavo/fleet/driverfees/RZFleetDriverFeeMgSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <iterator>

namespace
{

constexpr const char* kSettledChoices[] = {"2", "全部", "1", "结清", "0", "未结", nullptr};

const FleetMasterBarField kDriverFeeBar[] = {
    {.name = "driver_number", .kind = "edit", .caption = "车牌:"},
    {.name = "driver_name", .kind = "edit", .caption = "司机姓名:"},
    {.name = "is_closed", .kind = "combo", .caption = "状态:", .halfCaption = true, .chooseOnly = true,
     .options = kSettledChoices},
};

} // namespace

CRZFleetDriverFeeMgSubDlg::CRZFleetDriverFeeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DRIVER_FEE";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryDriverFee";
    m_profileSection = "/pub/fleet_driver_fee_mg";
    m_pagingMode = 1;
}

BOOL CRZFleetDriverFeeMgSubDlg::OnInitDialog()
{
    // The grid keeps its own light header colours.
    return CRZMainClientSubDlg::OnInitDialog();
}

void CRZFleetDriverFeeMgSubDlg::OnLayout()
{
    FleetMasterListShape shape = {kList, "ui_table_rz_driver_fee", "司机费用:", kDriverFeeBar, std::size(kDriverFeeBar),
                                  nullptr, 0};
    shape.dateCaption = "发放日期从:";
    shape.departmentCombo = true;
    shape.listGap = 20;
    shape.excelKind = 0;
    shape.ticks = false;
    shape.ownColumns = true;
    (void)LayoutFleetMasterList(*this, shape);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar != nullptr) {
        if (CControlItem* plate = bar->FindItemSz("driver_number"))
            plate->length = 16;
        if (CControlItem* driver = bar->FindItemSz("driver_name"))
            driver->length = 64;
        if (CControlItem* settled = bar->FindItemSz("is_closed"); settled != nullptr && settled->value.IsEmpty())
            settled->value = "2";
    }
    CRZMainClientSubDlg::OnLayout();
}

void CRZFleetDriverFeeMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
}

void CRZFleetDriverFeeMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDefinedColumns(list, "ui_table_rz_driver_fee");
}
