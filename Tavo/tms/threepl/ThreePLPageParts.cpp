#include "Tavo/tms/threepl/ThreePLPageParts.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

void ShowExcelButtons(CMyDialog& page)
{
    for (const int id : {1402, 1933, 1591}) {
        if (page.FindItemById(id) != nullptr)
            page.ShowItemById(id, TRUE);
    }
}
