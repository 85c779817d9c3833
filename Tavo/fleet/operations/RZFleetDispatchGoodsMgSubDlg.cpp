#include "Tavo/fleet/operations/RZFleetDispatchGoodsMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/fleet/operations/FleetDispatchListLayout.h"
#include "Tavo/framework/lists/ListPageDef.h"

#include <iterator>

namespace
{

constexpr const char* kGoodsQueryWords[] = {"fee", "receipt", "finance", "order"};

const ApiPathDef kGoodsPaths[] = {
    {kPathMainQuery, "/api/queryDispatchGoods"},
    {kPathDriverLookup, "/api/queryDispatchDriver"},
    {kPathVehicleLookup, "/api/queryDispatchVehicle"},
};

const ListPageDef& GoodsPage()
{
    static const ListPageDef page =
        FleetDispatchListDef("DISPATCH_GOODS_INFO", CRZFleetDispatchGoodsMgSubDlg::kList,
                             "/fleet/dispatch_goods_mg", kGoodsPaths, {});
    return page;
}

} // namespace

CRZFleetDispatchGoodsMgSubDlg::CRZFleetDispatchGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, GoodsPage())
{
}

void CRZFleetDispatchGoodsMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDispatchColumns(*this, list, false);
}

void CRZFleetDispatchGoodsMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    AddFleetDispatchQueryType(*this, params, kGoodsQueryWords, std::size(kGoodsQueryWords));
}

void CRZFleetDispatchGoodsMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
}

int CRZFleetDispatchGoodsMgSubDlg::OnCommandId(int code, int id)
{
    for (const int inert :
         {kCmdNew, kCmdInvalidateEntry, kCmdDelete, kCmdEditRemarks, kCmdAddNote, kCmdViewNotes}) {
        if (id == inert)
            return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

template <>
const PageRegistration kPageRegistration<CRZFleetDispatchGoodsMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 362,
                                       .keys = "dispatch_mg",
                                       .title = "派车明细",
                                       .className = "CRZFleetDispatchGoodsMgSubDlg",
                                       .tile = {.icon = 227, .iconColor = kPaletteDeepSkyBlueTile}};
    RegisterPage<CRZFleetDispatchGoodsMgSubDlg>(kRow);
}};
