/*
 * Takes the larger of the visible height and the menu's own.
 */
#include "Tavo/workspace/RZWMSMenuPage.h"

#include <algorithm>

int CRZWMSMenuPage::MenuHeight(int visibleHeight) const
{
    return std::max(visibleHeight, CRZMenuPage::MenuHeight(visibleHeight));
}
