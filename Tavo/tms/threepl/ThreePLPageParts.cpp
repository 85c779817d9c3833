/*
 * Looks up three fixed button ids, skips those the page lacks, and keeps a button starting exactly
 * at x visible.
 */
#include "Tavo/tms/threepl/ThreePLPageParts.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

void ShowExcelButtonsAfter(CMyDialog& page, int x)
{
    for (const int id : {1402, 1933, 1591}) {
        if (const CControlItem* button = page.FindItemById(id))
            page.ShowItemById(id, button->name_rc.left >= x ? TRUE : FALSE);
    }
}
