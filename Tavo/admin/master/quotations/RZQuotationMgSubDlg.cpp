#include "Tavo/admin/master/quotations/RZQuotationMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/master/quotations/QuotationListRules.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include <iterator>

namespace
{

const MasterBarField kQuotationBar[] = {
    {.name = "customer_name", .caption = "客户名称:", .kind = "combo"},
    {.name = "quotation_state", .caption = "状态:", .kind = "combo", .pickOnly = true},
    {.name = "origin_city", .caption = "发站:", .kind = "combo"},
    {.name = "dest_city", .caption = "到站:", .kind = "combo"},
};

const MasterListButton kQuotationButtons[] = {
    {.id = 1900, .caption = "新建", .right = "quotation_new"},
    {.id = 1450, .caption = "作废", .right = "quotation_invalid"},
    {.id = 1903, .caption = "删除", .right = "quotation_delete"},
    {.id = 1671, .caption = "启用", .right = "quotation_enable", .roomBefore = 16},
    {.id = 1670, .caption = "停用", .right = "quotation_disable"},
};

} // namespace

CRZQuotationMgSubDlg::CRZQuotationMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_QUOTATION";
    m_mainListName = kList;
    m_stateField = "quotation_state";
    m_apiPaths[kPathMainQuery] = "/api/queryQuotation";
    m_apiPaths[kPathImport] = "/api/insertQuotation";
    m_apiPaths[kPathInvalidate] = "/api/invalidQuotation";
    m_apiPaths[kPathDelete] = "/api/deleteQuotation";
    m_apiPaths[kPathEnableUsed] = "/api/enableQuotation";
    m_apiPaths[kPathDisable] = "/api/disableQuotation";
    m_importKind = "quotaion";
    m_importUITable = "QUOTATION_TEMP";
    m_profileSection = "/tms/quotation_mg";
    m_deleteInvalidOnly = false;
}

BOOL CRZQuotationMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_quotation", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    UpdateButtons();
    return TRUE;
}

void CRZQuotationMgSubDlg::OnLayout()
{
    MasterListShape shape{kList,         "ui_table_rz_quotation",   "客户报价管理:",
                          kQuotationBar, std::size(kQuotationBar), kQuotationButtons,
                          std::size(kQuotationButtons)};
    shape.minCaption = 80;
    (void)LayoutMasterList(*this, shape);
    CRZMainClientSubDlg::OnLayout();
}

void CRZQuotationMgSubDlg::UpdateButtons()
{
    UpdateQuotationButtons(*this);
}

void CRZQuotationMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenQuotationDlg(3);
}

void CRZQuotationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(1);
}
