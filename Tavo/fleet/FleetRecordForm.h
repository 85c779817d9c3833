#pragma once
// The record form of a fleet editor: the table item named and keyed as its record, with the
// record's hidden id and department, to which the editor adds its fields.

#include "platform/base/CString.h"

class CControlItem;

// A new form (the caller owns it) of the table, under the alias its fields are sent with.
[[nodiscard]] CControlItem* NewFleetRecordForm(const CString& table, const char* alias, const CString& id,
                                               const CString& departmentId);
