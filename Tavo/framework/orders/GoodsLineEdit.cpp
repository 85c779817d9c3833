/*
 * Holds back a computation's results in a list that reads consult before the line itself, so later
 * steps build on earlier ones while the line stays untouched. Callers leave at the first failure,
 * and the list is dropped with the object. Apply therefore comes last, once nothing can fail any
 * more.
 */
#include "Tavo/framework/orders/GoodsLineEdit.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/ExactUnits.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cmath>

const char kGoodsQuantityOutOfRange[] = "数量超出范围！";

namespace
{

// Characters without the terminating null; at four decimals 26 integer digits still fit (26 + 1 +
// 4 = 31).
constexpr size_t kGoodsPrintLimit = 31;

} // namespace

std::string CGoodsLineEdit::Get(const std::string& name) const
{
    for (const auto& [field, text] : m_writes) {
        if (field == name)
            return text;
    }
    if (m_table != nullptr)
        return m_table->GetValue(name).str();
    return m_node->GetChildValue(name);
}

bool CGoodsLineEdit::Read(const std::string& name, int decimals, INT64& value) const
{
    return ParseFixedPointChecked(Get(name).c_str(), decimals, value);
}

void CGoodsLineEdit::Set(const std::string& name, std::string text)
{
    // Keeps one entry per field, which lets Get stop at its first match.
    for (auto& [field, pending] : m_writes) {
        if (field == name) {
            pending = std::move(text);
            return;
        }
    }
    m_writes.emplace_back(name, std::move(text));
}

void CGoodsLineEdit::Apply(CMyListCtrl* grid, int rowId, int notify)
{
    for (const auto& [field, text] : m_writes) {
        if (m_table != nullptr)
            m_table->SetValue(field, text);
        else
            m_node->SetChildValue(field, text);
        if (grid != nullptr)
            grid->SetItemTextByName(rowId, field.c_str(), text, notify);
    }
    m_writes.clear();
}

bool CGoodsLineEdit::FormatBounded(double x, int decimals, std::string& text)
{
    if (!std::isfinite(x))
        return false;
    // Printed into a local first, so text keeps its old value on failure.
    std::string printed = FormatFixed(x, decimals);
    if (printed.size() > kGoodsPrintLimit)
        return false;
    text = std::move(printed);
    return true;
}
