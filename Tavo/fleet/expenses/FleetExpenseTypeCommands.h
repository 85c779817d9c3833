#pragma once
// 类型管理 and 费用管理 of the fleet expense lists: the expense types' manager, and the fee items
// of one expense type picked first.

class CMyDialog;

// Runs the command when it is one of the two; false for any other.
bool RunFleetExpenseTypeCommand(CMyDialog& page, int id);
