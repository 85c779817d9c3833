#include "Tavo/admin/partners/RZGroupMgSubDlg.h"

#include "Tavo/framework/lists/ListPageDef.h"

namespace
{

const ListPageDef kGroupPage{
    .table = "RZ_GROUP",
    .mainList = "rz_group_mg_table",
    .uiTable = nullptr,
    .caption = nullptr,
    .stateField = "group_state",
    .layout = ListLayout::Own,
    .flatGrid = false,
    .baseButtonRules = true,
};

} // namespace

CRZGroupMgSubDlg::CRZGroupMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kGroupPage)
{
}
