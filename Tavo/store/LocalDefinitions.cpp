#include "Tavo/store/LocalDefinitions.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr std::string_view kGoodsTable = "RZ_SHIPPING_ORDER_GOODS_LIST";
constexpr std::string_view kGoodsDefinition = "RZ_SHIPPING_ORDER_GOODS_LIST_ALL";

} // namespace

const CControlItem* FindLocalDefinition(std::string_view table)
{
    return theTableContainer.FindLocalTable(std::string(table == kGoodsTable ? kGoodsDefinition : table));
}

std::string StoredTableName(const CControlItem* definition)
{
    return definition->name == kGoodsDefinition.data() ? std::string(kGoodsTable) : definition->name.str();
}

bool IsLocalColumn(const CControlItem* column)
{
    return (column->fmt & kFmtNotLocal) == 0;
}

std::vector<const CControlItem*> LocalColumns(const CControlItem* definition)
{
    std::vector<const CControlItem*> columns;
    for (const CControlItem* column : definition->GetChildren()) {
        if (IsLocalColumn(column))
            columns.push_back(column);
    }
    return columns;
}

size_t StoredTextCap(const CControlItem* column)
{
    if (column->db_type == ValueKind::String && column->length > 0)
        return static_cast<size_t>(column->length) * 4;
    return kMaxStoredTextBytes;
}

const CControlItem* FindLocalColumn(const CControlItem* definition, std::string_view name)
{
    // Names are unique under the index, so its child is the only candidate.
    if (definition->HasNameIndex()) {
        const CControlItem* column = definition->FindIndexedChild(name);
        return column != nullptr && IsLocalColumn(column) ? column : nullptr;
    }
    for (const CControlItem* column : definition->GetChildren()) {
        if (IsLocalColumn(column) && column->name.str() == name)
            return column;
    }
    return nullptr;
}

void SetNodeValue(CAPPParamItem* node, std::string_view name, std::string_view value, std::string_view type)
{
    CAPPParamItem* child = node->FindChild(name);
    if (child == nullptr)
        child = node->AddChild(name, "", type);
    child->value.assign(value);
}
