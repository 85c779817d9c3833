#include "Tavo/tms/NoteTemplatePage.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdint>

CString FirstNoteTemplateId(const CString& departmentId, const char* printType)
{
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(DialogEnvironment().GetCompanyId(), departmentId, printType,
                                             CString(), &templates, FALSE, TRUE);
    return templates.children.empty() ? CString()
                                      : CString(templates.children.front()->GetChildValue("id").c_str());
}

CSize ScreenSizeOfNotePage(const CRect& page, int maxSide)
{
    CClientDC screen(nullptr);
    const int dpiX = screen.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = screen.GetDeviceCaps(LOGPIXELSY);
    const auto pixels = [maxSide](int side, int dpi) {
        return static_cast<int>(static_cast<int64_t>(std::clamp(side, 1, maxSide)) * dpi / 254);
    };
    return {pixels(page.Width(), dpiX), pixels(page.Height(), dpiY)};
}

void AdoptTemplateGoodsList(CControlItem& list, const char* uiTable)
{
    list.ui_table = uiTable;
    list.fmt |= kFmtSequenceName;
    const UITableDef* layout = theTableContainer.FindUITable(uiTable);
    if (layout == nullptr)
        return;
    for (const CControlItem* column : layout->columns) {
        CControlItem* own = list.FindItemSz(column->name.str().c_str());
        if (own == nullptr || own->parent != &list)
            continue;
        own->db_type = column->db_type;
        own->TakeLookupOf(*column);
    }
}
