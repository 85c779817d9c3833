#include "Tavo/wms/waves/RZWMSWaveRelateOrderSubDlg.h"

#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/wms/waves/WaveTabLayout.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZWMSWaveRelateOrderSubDlg::CRZWMSWaveRelateOrderSubDlg(CWnd* pParentWnd)
    : CMyOrderDlg(kChildPageTemplateId, pParentWnd)
{
    m_mainListName = kList;
    m_pagingMode = 0;
    m_pageSize = 40;
    m_buttonMargin[1] = 4;
}

CRZWMSWaveRelateOrderSubDlg::~CRZWMSWaveRelateOrderSubDlg() = default;

BOOL CRZWMSWaveRelateOrderSubDlg::OnInitDialog()
{
    (void)PlaceWaveTabPage(*this, "订单列表:", "ui_table_wms_e_order");
    CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CRZWMSWaveRelateOrderSubDlg::OnLayout()
{
    (void)PlaceWaveTabPage(*this, "订单列表:", "ui_table_wms_e_order");
    CMyOrderDlg::OnLayout();
}

int CRZWMSWaveRelateOrderSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdQuery) {
        Refresh();
        return 1;
    }
    return CMyOrderDlg::OnCommandId(code, id);
}

void CRZWMSWaveRelateOrderSubDlg::LoadWave(const CString& departmentId, const CString& waveNumber)
{
    m_departmentId = departmentId;
    m_waveNumber = waveNumber;
    Refresh();
}

void CRZWMSWaveRelateOrderSubDlg::Refresh()
{
    if (m_waveNumber.IsEmpty() || !IsPositiveIntString(m_departmentId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("wave_number", m_waveNumber.str());
    params.AddChild("department_id", m_departmentId.str());
    params.AddChild("strict", "1");
    (void)SendQuery(kPath, kList, &params, 0, m_pageSize, kFlagQuiet);
}

CMyListCtrl* CRZWMSWaveRelateOrderSubDlg::OrderGrid() const
{
    return GridOfList(FindItem(m_mainListName));
}
