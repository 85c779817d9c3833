#include "Tavo/wms/waves/RZWMSWaveRelateOrderSubDlg.h"

namespace
{

// The e-commerce orders' own columns; the service matches the wave's number exactly.
const WaveTabVariant kWaveOrders{
    .list = CRZWMSWaveRelateOrderSubDlg::kList,
    .uiTable = "ui_table_wms_e_order",
    .caption = "订单列表:",
    .path = CRZWMSWaveRelateOrderSubDlg::kPath,
    .waveField = "wave_number",
    .waveIsId = false,
    .asksEveryLoad = false,
    .strict = true,
};

} // namespace

CRZWMSWaveRelateOrderSubDlg::CRZWMSWaveRelateOrderSubDlg(CWnd* pParentWnd)
    : CWaveTabPage(pParentWnd, kWaveOrders)
{
}
