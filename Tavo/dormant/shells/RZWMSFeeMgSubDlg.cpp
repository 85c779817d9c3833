// CRZWMSFeeMgSubDlg: a list page configured for the stock-in orders' goods lines; it adds nothing
// to the list-page base but its configuration.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSFeeMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZWMSFeeMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSFeeMgSubDlg() override;
};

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

void RegisterWmsFeeShellPage()
{
    RegisterDialogClass<CRZWMSFeeMgSubDlg>("CRZWMSFeeMgSubDlg");
}
