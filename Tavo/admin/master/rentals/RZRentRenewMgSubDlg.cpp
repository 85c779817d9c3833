#include "Tavo/admin/master/rentals/RZRentRenewMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <iterator>

namespace
{

const MasterBarField kRentRenewBar[] = {
    {.name = "lessee", .caption = nullptr, .kind = "combo"},
};

const MasterListButton kRentRenewButtons[] = {
    {.id = 1900, .caption = "新建", .right = "rent_renew_new"},
    {.id = 1450, .caption = "作废", .right = "rent_renew_invalid"},
    {.id = 1903, .caption = "删除", .right = "rent_renew_delete"},
    {.id = 1548, .caption = "审核", .right = "rent_renew_verify", .roomBefore = 8},
    {.id = 1544, .caption = "取消审核", .right = "rent_renew_unverify"},
    {.id = 1502, .caption = "结清", .right = "rent_renew_close", .roomBefore = 8},
    {.id = 1503, .caption = "取消结清", .right = "rent_renew_unclose"},
};

} // namespace

CRZRentRenewMgSubDlg::CRZRentRenewMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "R_RENEW";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRRenew";
    m_apiPaths[kPathInvalidate] = "/api/invalidRRenew";
    m_apiPaths[kPathDelete] = "/api/deleteRRenew";
    m_apiPaths[kPathVerify] = "/api/verifyRRenew";
    m_apiPaths[kPathUnverify] = "/api/unverifyRRenew";
    m_apiPaths[kPathClose] = "/api/closeRRenew";
    m_apiPaths[kPathUnclose] = "/api/uncloseRRenew";
    m_profileSection = "/pub/rent_renew_mg";
}

void CRZRentRenewMgSubDlg::OnLayout()
{
    MasterListShape shape{kList,   kUITable, "客户合同明细：", kRentRenewBar, std::size(kRentRenewBar),
                          nullptr, 0};
    shape.excelKind = 1;
    CControlItem* list = LayoutMasterList(*this, shape);
    // Phone numbers are shown as text: a leading zero or a dash is part of the number.
    if (CControlItem* phone = list != nullptr ? list->FindItemSz("phone") : nullptr)
        phone->db_type = "string";
    AddToolButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZRentRenewMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlaceMasterButtons(*this, list->name_rc.right + 10, list->name_rc.top + 3, kRentRenewButtons,
                             std::size(kRentRenewButtons));
}

int CRZRentRenewMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdSettle:
        CloseSelected();
        return 1;
    case kCmdUnsettle:
        UncloseSelected();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZRentRenewMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRentRenewDlg(3);
}

void CRZRentRenewMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRentRenewDlg(1);
}
