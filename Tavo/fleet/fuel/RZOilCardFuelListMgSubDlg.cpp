#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <iterator>

namespace
{

const char* const kFuelValidity[] = {"0", "有效", "1", "作废", nullptr};

const FleetMasterBarField kFuelBar[] = {
    {"card_number", "edit"},
    {.name = "vehicle_number", .kind = "combo", .halfCaption = true, .lookupKey = "vehicle_number",
     .lookupShown = "vehicle_number"},
    {.name = "driver_name", .kind = "edit", .halfCaption = true},
    {.name = "is_invalid", .kind = "combo", .caption = "状态:", .halfCaption = true, .chooseOnly = true,
     .options = kFuelValidity, .narrow = true},
};

const FleetListButton kFuelButtons[] = {
    {kCmdNew, "新建", "fuel_list_insert", nullptr, 0, "回单管理", false},
    {kCmdInvalidateEntry, "作废", "fuel_list_invalid", nullptr, 0, "回单管理", false},
    {kCmdDelete, "删除", "fuel_list_delete", nullptr, 0, "回单管理", false},
    {kCmdVerify, "审核", "fuel_list_verify", nullptr, 0, "回单管理", false},
    {kCmdUnverify, "取消审核", "fuel_list_unverify", nullptr, 0, "回单管理", false},
};

FleetMasterListShape FuelListShape()
{
    FleetMasterListShape shape = {CRZOilCardFuelListMgSubDlg::kList, "ui_table_fuel_list", "加油记录:", kFuelBar,
                                  std::size(kFuelBar), kFuelButtons, std::size(kFuelButtons)};
    shape.dateCaption = "加油时间从:";
    shape.departmentCombo = true;
    shape.listGap = 20;
    return shape;
}

} // namespace

CRZOilCardFuelListMgSubDlg::CRZOilCardFuelListMgSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd)
{
    m_tableName = "FUEL_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryFuelList";
    m_apiPaths[kPathInvalidate] = "/api/invalidFuelList";
    m_apiPaths[kPathDelete] = "/api/deleteFuelList";
    m_apiPaths[kPathVerify] = "/api/verifyFuelList";
    m_apiPaths[kPathUnverify] = "/api/unverifyFuelList";
    m_profileSection = "/fleet/fuel_list_mg";
}

BOOL CRZOilCardFuelListMgSubDlg::OnInitDialog()
{
    CRZMainSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("fuel_list", GetDialogId());
    QueryVehicles("vehicle_number", "line", CString(), CString());
    UpdateButtons();
    return TRUE;
}

void CRZOilCardFuelListMgSubDlg::OnLayout()
{
    (void)AddListButtons();
    CRZMainSubDlg::OnLayout();
}

int CRZOilCardFuelListMgSubDlg::AddListButtons()
{
    return LayoutFleetMasterList(*this, FuelListShape());
}

void CRZOilCardFuelListMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenFuelEditor(3);
}

void CRZOilCardFuelListMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenFuelEditor(1);
}
