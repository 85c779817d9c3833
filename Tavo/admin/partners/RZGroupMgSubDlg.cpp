#include "Tavo/admin/partners/RZGroupMgSubDlg.h"

#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"

namespace
{

const ListPageDef kGroupPage{
    .table = "RZ_GROUP",
    .mainList = CRZGroupMgSubDlg::kList,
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

template <>
const PageRegistration kPageRegistration<CRZGroupMgSubDlg>{[] {
    // The page's tab in the tab area; no tile opens it.
    static constexpr PageEntry kRow = {
        .id = 284, .keys = "rz_group_mg", .title = "联盟管理", .className = "CRZGroupMgSubDlg"};
    RegisterPage<CRZGroupMgSubDlg>(kRow);
}};
