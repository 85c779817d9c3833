#include "Tavo/wms/waves/RZWMSWaveRelateGoodsSubDlg.h"

#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/wms/waves/WaveTabLayout.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZWMSWaveRelateGoodsSubDlg::CRZWMSWaveRelateGoodsSubDlg(CWnd* pParentWnd)
    : CMyOrderDlg(kChildPageTemplateId, pParentWnd)
{
    m_mainListName = kList;
    m_pagingMode = 0;
    m_pageSize = 40;
    m_buttonMargin[1] = 4;
}

CRZWMSWaveRelateGoodsSubDlg::~CRZWMSWaveRelateGoodsSubDlg() = default;

BOOL CRZWMSWaveRelateGoodsSubDlg::OnInitDialog()
{
    (void)PlaceWaveTabPage(*this, "波次拣货商品列表:", kList);
    CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CRZWMSWaveRelateGoodsSubDlg::OnLayout()
{
    (void)PlaceWaveTabPage(*this, "波次拣货商品列表:", kList);
    CMyOrderDlg::OnLayout();
}

int CRZWMSWaveRelateGoodsSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdQuery) {
        Refresh();
        return 1;
    }
    return CMyOrderDlg::OnCommandId(code, id);
}

void CRZWMSWaveRelateGoodsSubDlg::LoadWave(const CString& departmentId, const CString& waveId)
{
    m_departmentId = departmentId;
    m_waveId = waveId;
    SendWaveQuery();
}

void CRZWMSWaveRelateGoodsSubDlg::Refresh()
{
    if (IsPositiveIntString(m_departmentId.str()) && IsPositiveIntString(m_waveId.str()))
        SendWaveQuery();
}

void CRZWMSWaveRelateGoodsSubDlg::SendWaveQuery()
{
    CAPPParamItem params;
    params.AddChild("wave_id", m_waveId.str());
    params.AddChild("department_id", m_departmentId.str());
    (void)SendQuery(kPath, kList, &params, 0, m_pageSize, kFlagQuiet);
}

CMyListCtrl* CRZWMSWaveRelateGoodsSubDlg::GoodsGrid() const
{
    return GridOfList(FindItem(m_mainListName));
}
