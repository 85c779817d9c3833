#include "Tavo/tms/RowAsRecord.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <memory>

void ShowRowAsRecord(CMyDialog& page, CControlItem& form, CAPPParamItem& row)
{
    page.FormatRecord(&row);
    page.m_record.ClearValues();
    page.m_record.LoadFromItem(&row);
    ++page.m_changeLock;
    item_windows::ClearAll(form);
    const std::unique_ptr<CAPPParamItem> shown(page.m_record.ToItem(true));
    form.SetValuesFromParams(shown.get());
    --page.m_changeLock;
}
