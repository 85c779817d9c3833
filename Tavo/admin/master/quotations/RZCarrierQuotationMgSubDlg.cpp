#include "Tavo/admin/master/quotations/RZCarrierQuotationMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/master/quotations/QuotationListRules.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include <iterator>

namespace
{

const MasterBarField kCarrierQuotationBar[] = {
    {.name = "carrier_name", .caption = "承运商:", .wide = true, .kind = "combo", .captionLess = 20},
    {.name = "origin_city", .caption = "发站:", .kind = "combo", .captionLess = 30},
    {.name = "dest_city", .caption = "到站:", .kind = "combo", .captionLess = 30},
    {.name = "quotation_state", .caption = "状态:", .kind = "combo", .captionLess = 30, .pickOnly = true},
};

const MasterListButton kCarrierQuotationButtons[] = {
    {.id = 1900, .caption = "新建", .right = "carrier_quotation_new"},
    {.id = 1450, .caption = "作废", .right = "carrier_quotation_invalid"},
    {.id = 1903, .caption = "删除", .right = "carrier_quotation_delete"},
    {.id = 1671, .caption = "启用", .right = "carrier_quotation_enable", .roomBefore = 16},
    {.id = 1670, .caption = "停用", .right = "carrier_quotation_disable"},
};

} // namespace

CRZCarrierQuotationMgSubDlg::CRZCarrierQuotationMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_CARRIER_QUOTATION";
    m_mainListName = kList;
    m_importUITable = "ui_carrier_quotation_temp";
    m_stateField = "quotation_state";
    m_profileSection = "/tms/carrier_quotation_mg";
    m_importKind = "carrier_quotaion";
    m_apiPaths[kPathMainQuery] = "/api/queryCarrierQuotation";
    m_apiPaths[kPathImport] = "/api/insertCarrierQuotation";
    m_apiPaths[kPathInvalidate] = "/api/invalidCarrierQuotation";
    m_apiPaths[kPathDelete] = "/api/deleteCarrierQuotation";
    m_apiPaths[kPathEnableUsed] = "/api/enableCarrierQuotation";
    m_apiPaths[kPathDisable] = "/api/disableCarrierQuotation";
}

BOOL CRZCarrierQuotationMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_carrier_quotation", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    UpdateButtons();
    return TRUE;
}

void CRZCarrierQuotationMgSubDlg::OnLayout()
{
    MasterListShape shape{kList,
                          "ui_table_rz_carrier_quotation",
                          "承运商报价:",
                          kCarrierQuotationBar,
                          std::size(kCarrierQuotationBar),
                          kCarrierQuotationButtons,
                          std::size(kCarrierQuotationButtons)};
    shape.minCaption = 80;
    (void)LayoutMasterList(*this, shape);
    CRZMainClientSubDlg::OnLayout();
}

void CRZCarrierQuotationMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    UpdateCarrierQuotationButtons(*this);
}

void CRZCarrierQuotationMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenQuotationDlg(3);
}

void CRZCarrierQuotationMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenQuotationDlg(1);
}
