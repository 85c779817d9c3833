#pragma once
// The choice lists of the form-variant options of the business-rules form: each clears the tree
// it is given and appends one "item" per variant with "name" (the stored value) and "descr"
// (the shown text, UTF-8), in the order the combo offers them.

class CAPPParamItem;

void FillOrderUiChoices(CAPPParamItem* list);
void FillShippingOrderUiChoices(CAPPParamItem* list);
void FillDispatchUiChoices(CAPPParamItem* list);
void FillFleetDispatchUiChoices(CAPPParamItem* list);
void FillWmsOrderUiChoices(CAPPParamItem* list);
