#pragma once
// Whether an item is one of the four consignee or consignor fields of an order form.

class CControlItem;

[[nodiscard]] int IsConsigneeField(const CControlItem* item);
[[nodiscard]] int IsConsignorField(const CControlItem* item);
