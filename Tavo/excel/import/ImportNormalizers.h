#pragma once
// Users' own words for payment, delivery, closing, receipts and units, turned into the codes the
// service stores and written into the row being imported. Cell texts are GBK; every search is
// on character boundaries.

#include "platform/base/CString.h"

class CAPPParamItem;

// "settlement_type", added when absent and known.
void NormalizeSettlementType(const CString& cellText, CAPPParamItem& row);
// "delivery_type", added when absent ("delivery" for unknown words).
void NormalizeDeliveryType(const CString& cellText, CAPPParamItem& row);
// "is_closed" ("1" or "0"), added when absent; true when it was added.
bool NormalizeClosedFlag(const CString& cellText, CAPPParamItem& row);
// "receipt_state", added when absent ("waiting" for unknown words).
void NormalizeReceiptState(const CString& cellText, CAPPParamItem& row);
// "receipt_type" added when absent and known; counted receipts ("回单3份") and "回单打收条" also
// add "number_of_receipt".
void NormalizeReceiptType(const CString& cellText, CAPPParamItem& row);
// The unit's code set into `field`; false, with nothing written, for an unknown word.
bool NormalizeWeightUnit(const CString& cellText, CAPPParamItem& row, const char* field);
bool NormalizeVolumeUnit(const CString& cellText, CAPPParamItem& row, const char* field);
// "receipt_type" and "number_of_receipt" from the row's "receipt_descr", unless the row already
// has a receipt type.
void ParseReceiptDescription(CAPPParamItem& row);
