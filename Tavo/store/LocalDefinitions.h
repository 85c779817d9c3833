#pragma once
// How the store reads the registry's local-table definitions.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CAPPParamItem;
class CControlItem;

// The local definition of a table name ("RZ_SHIPPING_ORDER_GOODS_LIST" is served by its _ALL
// definition), or null.
const CControlItem* FindLocalDefinition(std::string_view table);
// The table a definition is stored in (the _ALL definition writes the goods-line table).
std::string StoredTableName(const CControlItem* definition);
// The local table holds this column of its definition.
bool IsLocalColumn(const CControlItem* column);
// The definition's columns that the local table holds, in order.
std::vector<const CControlItem*> LocalColumns(const CControlItem* definition);
// The most bytes a text of the column is read with: four for each character its declaration
// allows, for columns without a length kMaxStoredTextBytes. A text stored longer (a damaged or
// tampered file) is cut, so that no reader takes in more than the column can hold.
inline constexpr size_t kMaxStoredTextBytes = 1 << 20;
size_t StoredTextCap(const CControlItem* column);
// The column of that exact name, or null.
const CControlItem* FindLocalColumn(const CControlItem* definition, std::string_view name);
// Sets the value of the node's first child of that name, adding it (with the type) when absent;
// the value is kept byte for byte.
void SetNodeValue(CAPPParamItem* node, std::string_view name, std::string_view value,
                  std::string_view type = {});
