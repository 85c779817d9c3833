#pragma once
// What the partner editors (carriers, suppliers, customers and their interfaces) share: their
// forms' items made once and placed anew at every layout, and, for the carrier and supplier
// editors, a stored partner shown read-only and asked of the service by id and branch.

class CControlItem;
class CMyDialog;

// The form's item of that name, made when missing; null when the form refuses it.
[[nodiscard]] CControlItem* PartnerFormField(CControlItem& form, const char* name);

// For an editor not making a new partner: disables the form item and, when the record's id is a
// positive integer, queries the partner into it.
void ShowStoredPartner(CMyDialog& editor, const char* form);
