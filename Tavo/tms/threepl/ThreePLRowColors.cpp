#include "Tavo/tms/threepl/ThreePLRowColors.h"

#include "Tavo/schema/registry/RZTable.h"

#include <cstdlib>
#include <string_view>

namespace
{

constexpr COLORREF kDark = RGB(10, 10, 10);

struct ColumnColor {
    std::string_view column;
    COLORREF background;
};

// Shared by both lists: a cell of these columns takes its own background.
constexpr ColumnColor kFeeCells[] = {
    {"settlement_type", RGB(135, 206, 250)}, {"order_type", RGB(135, 206, 250)}, {"delivery_fee", RGB(251, 160, 195)},
    {"pickup_fee", RGB(204, 255, 153)},      {"freight", RGB(255, 204, 204)},    {"dest_station_name", RGB(228, 162, 162)},
    {"r_freight", RGB(255, 153, 153)},
};
constexpr ColumnColor kOrderOnlyCells[] = {
    {"is_submit", RGB(135, 203, 250)}, {"v_freight", RGB(152, 245, 152)}, {"n_freight", RGB(252, 157, 153)}};

bool IsUrgent(const CRZTable& record)
{
    return std::atoi(record.GetValue("urgent").GetString()) > 0;
}

COLORREF FindCellColor(const CString& column, const ColumnColor* table, size_t count)
{
    const std::string_view name(column.GetString());
    for (size_t i = 0; i < count; ++i)
        if (table[i].column == name)
            return table[i].background;
    return 0;
}

} // namespace

CString EffectiveOrderState(const CRZTable& record)
{
    return record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue("od_state");
}

ThreePLPaint OrderListRowPaint(const CRZTable& record)
{
    const CString state = EffectiveOrderState(record);
    if (state == "invalid")
        return {RGB(128, 128, 128), RGB(250, 250, 250)};
    if (record.GetValue("is_verified") == "1")
        return {kDark, RGB(220, 226, 241)};
    if (record.GetValue("is_closed") == "1" || record.GetValue("is_done") == "1")
        return {kDark, RGB(198, 217, 241)};
    if (IsUrgent(record) && state != "av")
        return {RGB(250, 250, 250), RGB(233, 71, 41)};
    if (state == "ow" || state == "doing")
        return {kDark, RGB(152, 245, 152)};
    if (state == "wt")
        return {kDark, RGB(255, 204, 204)};
    if (state == "dd" || state == "do")
        return {kDark, RGB(198, 217, 241)};
    if (state == "av")
        return {kDark, RGB(254, 255, 204)};
    return {kDark, 0};
}

COLORREF OrderListCellBackground(const CString& column, const CRZTable& record)
{
    // An order invalid by its state field shows its state cell as any other.
    if (column == "od_state" && record.GetValue("od_state") != "invalid")
        return RGB(251, 160, 195);
    if (const COLORREF fee = FindCellColor(column, kFeeCells, std::size(kFeeCells)); fee != 0)
        return fee;
    return FindCellColor(column, kOrderOnlyCells, std::size(kOrderOnlyCells));
}

ThreePLPaint SettlementRowPaint(const CRZTable& record)
{
    if (record.GetValue("is_invalid") == "1")
        return {RGB(128, 128, 128), RGB(250, 250, 250)};
    if (record.GetValue("is_verified") == "1")
        return {kDark, RGB(220, 226, 241)};
    if (record.GetValue("is_closed") == "1" || record.GetValue("is_done") == "1")
        return {kDark, RGB(198, 217, 241)};
    if (IsUrgent(record))
        return {RGB(250, 250, 250), RGB(233, 71, 41)};
    if (record.GetValue("od_type") == "back_box")
        return {kDark, RGB(152, 245, 152)};
    return {kDark, 0};
}

ThreePLPaint SettlementCellPaint(const CString& column)
{
    if (column == "total_fee")
        return {kDark, RGB(152, 245, 152)};
    if (column == "r_total_fee")
        return {kDark, RGB(252, 157, 153)};
    return {0, FindCellColor(column, kFeeCells, std::size(kFeeCells))};
}
