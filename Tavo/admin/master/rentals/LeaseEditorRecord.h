#pragma once
// What the lease editors (a rented warehouse, a renewal) do once their form is built: a lease
// only looked at shows read-only, and a stored one is read anew from the service.

class CMyDialog;

// Disables the form item unless the editor makes or changes a lease; reloads the record when
// its id is a positive integer.
void ShowLeaseRecord(CMyDialog& editor, const char* form);
