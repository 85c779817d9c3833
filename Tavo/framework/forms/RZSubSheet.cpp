#include "Tavo/framework/forms/RZSubSheet.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

CRZSubSheet::CRZSubSheet(CWnd* pParentWnd) : CRZSheet(pParentWnd)
{
    m_backgroundColor = kPaletteWhiteBack;
    m_stripColor = kPaletteWhiteTabStrip;
    m_sideMargin = 1;
    m_bottomMargin = 1;
    m_firstTabX = 10;
    const int setting = SessionFontSize();
    m_tabHeight = setting == 1 ? 26 : setting == 2 ? 28 : 24;
    m_captionHeight = 0;
    m_frameColor = kPaletteLightSteelBlueFrame;
    m_sheetFrameColor = kPaletteLightSteelBlueSheetFrame;
    m_closeIconSize = 16;
    const UINT icons[9] = {200, 201, 201, 200, 201, 201, 0, 0, 0};
    std::copy(std::begin(icons), std::end(icons), std::begin(m_closeIcons));
}
