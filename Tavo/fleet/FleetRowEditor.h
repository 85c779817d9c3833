#pragma once
// The editor a fleet list opens, modally through the dialog factory: for a new record, or for
// the stored record of the list's current row.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

class CMyDialog;

// The editor of the class for a new record, else for the current row of the list; nothing opens
// for a current row missing or without a positive id.
void OpenFleetRowEditor(CMyDialog& page, const CString& list, const char* className, bool newRecord,
                        CSize size);
