#pragma once
// What the maintenance editors build alike: the form container named after the table, its hidden
// fields, and fields placed two to a row from the form's UI table.

class CControlItem;
class CMyDialog;
struct UITableDef;

// The form container of the table, fonts 微软雅黑 (captions 10 pt, values 11 pt bold), added to
// the dialog.
CControlItem* AddMaintenanceForm(CMyDialog& dialog, const char* tableName);
// A field without a control; "department_id" takes the session's current department.
void AddMaintenanceHidden(CControlItem& form, const char* name, const char* kind);
// One field of the UI table at (x, y), caption 80 px; null when the form refused it.
CControlItem* AddMaintenanceField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                                  const char* name, const char* kind, int x, int y, int valueWidth,
                                  int height);
