#pragma once
// 类型管理 and 费用管理 of the fleet expense lists: the expense types' manager, and the fee items
// of one expense type picked first.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"

class CRZMainClientSubDlg;

// Their buttons, the last two of each list that has them.
inline constexpr ToolButtonDef kFleetExpenseTypesTool{.id = kCmdExpenseTypes,
                                                      .caption = "类型管理",
                                                      .right = "expense_type_mg",
                                                      .sizedBy = "类型管理",
                                                      .padded = true};
inline constexpr ToolButtonDef kFleetFeeItemsTool{
    .id = kCmdFeeItems, .caption = "费用管理", .right = "fee_item_mg", .sizedBy = "费用管理", .padded = true};

// Runs the command when it is one of the two (nothing for a user without its button's right);
// false for any other.
bool RunFleetExpenseTypeCommand(CRZMainClientSubDlg& page, int id);
