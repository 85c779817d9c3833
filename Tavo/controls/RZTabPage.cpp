#include "Tavo/controls/RZTabPage.h"

void CRZTabPage::ShowPage()
{
    ShowWindow(SW_SHOW);
    UpdateButtons();
}
