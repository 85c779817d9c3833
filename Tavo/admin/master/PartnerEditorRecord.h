#pragma once
// What the carrier and supplier editors share: a stored partner shown read-only and asked of the
// service by id and branch.

class CMyDialog;

// For an editor not making a new partner: disables the form item and, when the record's id is a
// positive integer, queries the partner into it.
void ShowStoredPartner(CMyDialog& editor, const char* form);
