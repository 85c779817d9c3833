// CRZWMSFeeMgSubDlg: a list page configured for the stock-in orders' goods lines; it adds nothing
// to the list-page base but its configuration.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

namespace
{

const ApiPathDef kFeeShellPaths[] = {
    {kPathMainQuery, "/api/v1/wms/in/query"}, {kPathInsert, "/api/v1/wms/in/insert"},
    {kPathUpdate, "/api/v1/wms/in/update"},   {kPathDelete, "/api/v1/wms/in/list/delete"},
    {kPathDone, "/api/v1/wms/in/in"},         {kPathUndone, "/api/v1/wms/in/unin"},
};

// The page lays out no list of its own.
const ListPageDef kFeeShellPage{
    .table = "WMS_ORDER",
    .mainList = "WMS_ORDER_IN_GOODS_LIST",
    .uiTable = "",
    .stateField = "wms_order_state",
    .paths = kFeeShellPaths,
    .layout = ListLayout::Own,
    .flatGrid = false,
};

} // namespace

class CRZWMSFeeMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZWMSFeeMgSubDlg(CWnd* pParentWnd);
};

CRZWMSFeeMgSubDlg::CRZWMSFeeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kFeeShellPage)
{
    m_printType = "wms_in_order";
    m_buttonMargin[1] = 8;
}

void RegisterWmsFeeShellPage()
{
    RegisterDialogClass<CRZWMSFeeMgSubDlg>("CRZWMSFeeMgSubDlg");
}
