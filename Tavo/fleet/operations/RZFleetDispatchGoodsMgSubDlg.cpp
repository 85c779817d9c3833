#include "Tavo/fleet/operations/RZFleetDispatchGoodsMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/fleet/operations/FleetDispatchListLayout.h"

#include <iterator>

namespace
{

constexpr const char* kGoodsQueryWords[] = {"fee", "receipt", "finance", "order"};

} // namespace

CRZFleetDispatchGoodsMgSubDlg::CRZFleetDispatchGoodsMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "DISPATCH_GOODS_INFO";
    m_mainListName = kList;
    m_stateField = "dispatch_state";
    m_apiPaths[kPathMainQuery] = "/api/queryDispatchGoods";
    m_apiPaths[kPathDriverLookup] = "/api/queryDispatchDriver";
    m_apiPaths[kPathVehicleLookup] = "/api/queryDispatchVehicle";
    m_profileSection = "/fleet/dispatch_goods_mg";
}

void CRZFleetDispatchGoodsMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDispatchColumns(*this, list, false);
}

void CRZFleetDispatchGoodsMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    AddFleetDispatchQueryType(*this, params, kGoodsQueryWords, std::size(kGoodsQueryWords));
}

void CRZFleetDispatchGoodsMgSubDlg::OnLayout()
{
    LayoutFleetDispatchList(*this, kList, m_tableName);
    CRZMainClientSubDlg::OnLayout();
}

void CRZFleetDispatchGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/) {}

int CRZFleetDispatchGoodsMgSubDlg::OnCommandId(int code, int id)
{
    for (const int inert :
         {kCmdNew, kCmdInvalidateEntry, kCmdDelete, kCmdEditRemarks, kCmdAddNote, kCmdViewNotes}) {
        if (id == inert)
            return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}
