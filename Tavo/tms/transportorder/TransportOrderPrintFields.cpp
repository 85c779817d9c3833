#include "Tavo/tms/transportorder/TransportOrderPrintFields.h"

#include "Tavo/schema/registry/ControlItem.h"

namespace transport_print
{

CControlItem* AddPrintField(CControlItem* parent, const char* name, const char* type, const char* dbType,
                            const char* caption, const CRect& nameRect, const CRect& valueRect, UINT fmt,
                            UINT namealign)
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = type;
    item->db_type = dbType;
    item->displayname = caption;
    item->name_rc = nameRect;
    item->value_rc = valueRect;
    item->fmt = fmt;
    item->namealign = namealign;
    if (!parent->AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

} // namespace transport_print
