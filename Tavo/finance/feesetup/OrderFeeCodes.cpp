#include "Tavo/finance/feesetup/OrderFeeCodes.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

OrderFeeCodeChoices OrderFeeCodesOf(const std::string& orderName)
{
    OrderFeeCodeChoices choices;
    static const char* const kWarehouseForms[] = {"WMS_ORDER_IN", "WMS_ORDER_OUT", "WMS_TRANSFER",
                                                  "WMS_SORTING", "WMS_UNPACK"};
    bool warehouse = false;
    for (const char* form : kWarehouseForms)
        warehouse = warehouse || orderName == form;
    if (!warehouse)
        return choices;
    const CControlItem* table = theTableContainer.FindTable("WMS_ORDER_QUANTITY");
    if (table == nullptr)
        return choices;
    for (const CControlItem* column : table->GetChildren()) {
        const std::string kind = column->db_type.str();
        if (kind == "price")
            continue;
        OrderFeeCode code{column->name.str() + "(" + column->displayname.str() + ")", column->name.str()};
        (kind == "bool" ? choices.controls : choices.quantities).push_back(std::move(code));
    }
    return choices;
}
