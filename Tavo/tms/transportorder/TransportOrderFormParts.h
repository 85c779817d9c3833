#pragma once
// What the transport order's info page and the direct note do alike on their forms: the lookups
// of their combo fields, the two stations kept by name, and the picks that fill other fields.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

class CControlItem;
class CMyDialog;
class CMyOrderDlg;

// Each combo field of the rows gets the lookup its column names.
void AddComboLookups(CMyDialog& dialog, CControlItem& form, std::span<const FormField> fields);
// The dispatching and the destination station are kept by their names, picked or typed: neither
// read-only nor coded, with no code item; the destination shows its badge.
void KeepStationsByName(CControlItem& form);
// A pick on the form that fills others: the consignee's address brings its contact and phone (the
// consignee's unit stays as typed), a driver or a truck fills its group. False for another item.
bool TakePartyOrCrewPick(CMyOrderDlg& order, const char* form, CControlItem& item);
