#pragma once
// The purchase-order and sales-order headers: the same cells, kinds and marks on the grid of five
// columns, each side naming its own fields (its times, its party, its handling fee, its type and
// employee). In the order the fields take their control ids.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <array>
#include <span>

// The height of the header's tall fields (the fees and the carrier's); the others take a row's.
inline constexpr int kPssOrderTallRow = 32;

struct PssOrderHeaderNames {
    const char* titleRow; // a read-only field on the title's row, the first to take its id; null: none
    const char* plannedTime;
    const char* movedTime; // when the goods went in or out
    const char* party;
    const char* partyContact;
    const char* partyPhone;
    const char* besidePhone; // read-only
    const char* handlingFee; // unloading or loading
    const char* handlingShare;
    const char* orderType;
    const char* employee;
};

struct PssOrderHeaderFields {
    std::array<FormField, 22> rows; // the title row's field first
    bool hasTitleRow;

    [[nodiscard]] constexpr std::span<const FormField> Fields() const
    {
        return hasTitleRow ? std::span<const FormField>(rows) : std::span<const FormField>(rows).subspan(1);
    }
};

// clang-format off
[[nodiscard]] constexpr PssOrderHeaderFields MakePssOrderHeader(const PssOrderHeaderNames& n)
{
    return {{{
        {.name = n.titleRow, .fmt = kFmtReadOnly, .at = {0, 4}},
        {.name = "making_time", .kind = "date", .at = {1, 0}},
        {.name = n.plannedTime, .kind = "date", .at = {1, 1}},
        {.name = n.movedTime, .fmt = kFmtReadOnly, .at = {1, 2}},
        {.name = "warehouse_name", .fmt = kFmtReadOnly, .at = {1, 3}},
        {.name = "order_number", .at = {1, 4}},
        {.name = n.party, .span = 2, .fmt = kFmtReadOnly, .at = {2, 0}},
        {.name = n.partyContact, .at = {2, 2}},
        {.name = n.partyPhone, .at = {2, 3}},
        {.name = n.besidePhone, .fmt = kFmtReadOnly, .at = {2, 4}},
        {.name = "carrier_name", .kind = "combo", .at = {3, 0}},
        {.name = nullptr, .kind = "carrier", .at = {3, 1}},
        {.name = "total_fee", .fmt = kFmtReadOnly, .at = {3, 4}, .height = kPssOrderTallRow},
        {.name = "freight_fee", .at = {4, 0}, .height = kPssOrderTallRow},
        {.name = "is_freight_share", .kind = "checkbox", .at = {4, 1}, .height = kPssOrderTallRow},
        {.name = "stevedore", .kind = "combo", .at = {4, 2}, .height = kPssOrderTallRow},
        {.name = n.handlingFee, .at = {4, 3}, .height = kPssOrderTallRow},
        {.name = n.handlingShare, .kind = "checkbox", .at = {4, 4}, .height = kPssOrderTallRow},
        {.name = n.orderType, .kind = "combo", .fmt = kFmtReadOnly, .at = {5, 0}},
        {.name = n.employee, .kind = "combo", .at = {5, 1}},
        {.name = "remark", .span = 2, .at = {5, 2}},
        {.name = "op_name", .fmt = kFmtReadOnly, .at = {5, 4}},
    }}, n.titleRow != nullptr};
}
// clang-format on
