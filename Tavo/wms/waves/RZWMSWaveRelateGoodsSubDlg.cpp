#include "Tavo/wms/waves/RZWMSWaveRelateGoodsSubDlg.h"

namespace
{

// Every wave the list moves to is asked about; 刷新 asks again for an id alone.
const WaveTabVariant kWaveGoods{
    .list = CRZWMSWaveRelateGoodsSubDlg::kList,
    .uiTable = CRZWMSWaveRelateGoodsSubDlg::kList,
    .caption = "波次拣货商品列表:",
    .path = CRZWMSWaveRelateGoodsSubDlg::kPath,
    .waveField = "wave_id",
    .waveIsId = true,
    .asksEveryLoad = true,
    .strict = false,
};

} // namespace

CRZWMSWaveRelateGoodsSubDlg::CRZWMSWaveRelateGoodsSubDlg(CWnd* pParentWnd)
    : CWaveTabPage(pParentWnd, kWaveGoods)
{
}
