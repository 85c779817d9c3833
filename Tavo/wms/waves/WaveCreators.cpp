/*
 * Registers the wave builder page first and the wave list page after it.
 */
#include "Tavo/wms/waves/WaveCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/waves/RZWMSWaveMgSubDlg.h"
#include "Tavo/wms/waves/RZWMSWaveSubDlg.h"

void RegisterWaveCreators()
{
    CRZWMSWaveSubDlg::Register();
    CRZWMSWaveMgSubDlg::Register();
}
