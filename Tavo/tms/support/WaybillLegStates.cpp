#include "Tavo/tms/support/WaybillLegStates.h"

#include "src/params/ParamItem.h"

void ShowLegStateInStateColumn(CAPPParamItem& leg)
{
    for (const char* state : {"drayage_order_state", "transfer_order_state"}) {
        if (CAPPParamItem* field = leg.FindChild(state)) {
            leg.DetachChild(field);
            field->name = "transport_order_state";
            leg.AppendChild(field);
        }
    }
}
