#pragma once
// What the waybill's two detail pages (its own and the cargo tracking's) ask and read alike.

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CRZTable;

// The waybill asked for by its id, else by its number; false, nothing added, when it has neither.
bool AddWaybillKey(const CRZTable& record, CAPPParamItem& params);
// Each list the waybill's row nests (its legs, receipts, fees...) into the form's item of its name.
void FillNestedLists(CMyDialog& page, CControlItem& form, const CAPPParamItem& row);
