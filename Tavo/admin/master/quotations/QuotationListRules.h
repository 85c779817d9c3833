#pragma once
// The state rules and the tool row the two quotation pages share, the rules by the current row's
// "quotation_state" ("enabled", "disabled", empty without a row; compared exactly).

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"

#include <array>

class CRZTable;

// 停用 for an enabled row or none.
[[nodiscard]] bool QuotationMayDisable(const CRZTable* row);
// 作废 of a customer quotation for a disabled row or none.
[[nodiscard]] bool QuotationMayInvalidate(const CRZTable* row);
// 删除 of a customer quotation for a current row whose is_invalid is not "0".
[[nodiscard]] bool QuotationMayDelete(const CRZTable* row);

// The rights of a quotation page's tools.
struct QuotationRights {
    const char* make;
    const char* invalidate;
    const char* remove;
    const char* enable;
    const char* disable;
};

// 新建, 作废 and 删除, then 启用 for a disabled row and 停用 for an enabled row or none. 作废 and
// 删除 go by the current row's rules above where removalByRow, else by the list base's rules.
constexpr std::array<ToolButtonDef, 5> QuotationTools(const QuotationRights& rights, bool removalByRow)
{
    const ToolEnable removal = removalByRow ? ToolEnable::ByRule : ToolEnable::ByBase;
    return {{
        {.id = kCmdNew, .caption = "新建", .right = rights.make},
        {.id = kCmdInvalidate,
         .caption = "作废",
         .right = rights.invalidate,
         .enable = removal,
         .rule = removalByRow ? QuotationMayInvalidate : nullptr},
        {.id = kCmdDelete,
         .caption = "删除",
         .right = rights.remove,
         .enable = removal,
         .rule = removalByRow ? QuotationMayDelete : nullptr},
        {.id = kCmdEnable,
         .caption = "启用",
         .right = rights.enable,
         .gap = 16,
         .enable = ToolEnable::WhenField,
         .field = "quotation_state",
         .value = "disabled"},
        {.id = kCmdDisable,
         .caption = "停用",
         .right = rights.disable,
         .enable = ToolEnable::ByRule,
         .rule = QuotationMayDisable},
    }};
}
