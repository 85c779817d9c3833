#include "Tavo/dormant/shells/RZWMSFeeMgSubDlg.h"

CRZWMSFeeMgSubDlg::CRZWMSFeeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_mainListName = "WMS_ORDER_IN_GOODS_LIST";
    m_tableName = "WMS_ORDER";
    m_printType = "wms_in_order";
    m_apiPaths[kPathMainQuery] = "/api/v1/wms/in/query";
    m_apiPaths[kPathInsert] = "/api/v1/wms/in/insert";
    m_apiPaths[kPathUpdate] = "/api/v1/wms/in/update";
    m_apiPaths[kPathDelete] = "/api/v1/wms/in/list/delete";
    m_apiPaths[kPathDone] = "/api/v1/wms/in/in";
    m_apiPaths[kPathUndone] = "/api/v1/wms/in/unin";
    m_stateField = "wms_order_state";
    m_buttonMargin[1] = 8;
}

CRZWMSFeeMgSubDlg::~CRZWMSFeeMgSubDlg() = default;
