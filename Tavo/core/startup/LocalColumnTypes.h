#pragma once
// Types the members of a record by the columns of a local-table definition, so that the
// local store writes exactly the members that are columns, each by its column's type.

class CAPPParamItem;
class CControlItem;

// For each column of the definition, in order, the record's child of the same name takes
// the column's data type; other children keep theirs, columns without a child are skipped.
void ApplyLocalColumnTypes(const CControlItem* definition, CAPPParamItem* record);
