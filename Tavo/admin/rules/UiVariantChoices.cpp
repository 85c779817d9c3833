/*
 * Holds the fixed code and caption pairs of five choice lists and writes them into the caller's
 * tree through one shared helper, FillVariants.
 */
#include "Tavo/admin/rules/UiVariantChoices.h"

#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"

#include <initializer_list>
#include <utility>

namespace
{

using VariantList = std::initializer_list<std::pair<const char*, const char8_t*>>;

// Table order becomes list order, so moving a pair moves the choice.
void FillVariants(CAPPParamItem* list, VariantList variants)
{
    if (list == nullptr)
        return;
    // Emptying first lets a list be filled again without duplicates.
    list->Clear();
    for (const auto& [name, descr] : variants) {
        CAPPParamItem* item = list->AddObject("item");
        item->AddChild("name", name);
        item->AddChild("descr", Utf8(descr));
    }
}

} // namespace

void FillOrderUiChoices(CAPPParamItem* list)
{
    FillVariants(list, {{"t1", u8"三方标准"},
                        {"t1r", u8"三方标准带回扣"},
                        {"t3", u8"三方扩展"},
                        {"t3r", u8"三方扩展带回扣"},
                        {"t5", u8"集装箱运输"},
                        {"t2", u8"仓配标准"},
                        {"t6", u8"进销存"}});
}

void FillShippingOrderUiChoices(CAPPParamItem* list)
{
    FillVariants(list, {{"s1", u8"标准"}, {"s2", u8"精简"}, {"s3", u8"合并计费"}});
}

void FillDispatchUiChoices(CAPPParamItem* list)
{
    FillVariants(list, {{"d1", u8"模板1"}, {"d2", u8"模板2"}});
}

// Uses the codes d1 and d2 of the dispatch list with other captions, so a code has meaning only
// together with its list.
void FillFleetDispatchUiChoices(CAPPParamItem* list)
{
    FillVariants(list, {{"d1", u8"物流派车单"}, {"d2", u8"车队派车单"}});
}

// Here w4 stands before w3: the order is the table's, not the number's.
void FillWmsOrderUiChoices(CAPPParamItem* list)
{
    FillVariants(list,
                 {{"w1", u8"精简型"}, {"w2", u8"计费型"}, {"w4", u8"选择计费型"}, {"w3", u8"新计费型"}});
}
