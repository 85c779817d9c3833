/*
 * Turns one waybill with several detail lines into one record per line, in place within items. A
 * header with three lines leaves three "item" records, each a copy of the header with a single
 * line in its list.
 */
#include "Tavo/tms/waybills/WaybillPerLineSave.h"

#include "src/params/ParamItem.h"

#include <memory>

namespace
{

// A detail line becomes a record of its own, charged monthly with the line's freight.
CAPPParamItem* MakeLineRecord(const CAPPParamItem& header, CAPPParamItem* line, const std::string& listName,
                              const std::string& listType)
{
    auto* record = new CAPPParamItem;
    record->CopyFrom(&header);
    record->name = "item";
    for (const char* field : {"length", "width", "height"})
        record->SetChildValue(field, line->GetChildValue(field));
    if (record->GetChildValue("remark").empty())
        record->SetChildValue("remark", line->GetChildValue("goods_remark"));
    const std::string freight = line->GetChildValue("freight");
    // A line with freight 50 yields 50 in total_fee, freight and monthly and 0 in prepay, whatever
    // the header held.
    record->SetChildValue("total_fee", freight);
    record->SetChildValue("freight", freight);
    record->SetChildValue("settlement_type", "monthly");
    record->SetChildValue("monthly", freight);
    record->SetChildValue("prepay", "0");
    line->SetChildValue("iseq", "1");
    CAPPParamItem* holder = record->AddChild(listName, "", listType);
    // The popped line changes owner here: it now belongs to the new record, which the caller in
    // turn appends to items.
    holder->AppendChild(line);
    return record;
}

} // namespace

void SplitWaybillPerLine(CAPPParamItem& items, const std::string& listName)
{
    CAPPParamItem* first = items.FindChild("item");
    if (first == nullptr)
        return;
    items.DetachChild(first);
    const std::unique_ptr<CAPPParamItem> header(first);
    // Only the lines' records go.
    items.children.clear();
    CAPPParamItem* lines = listName.empty() ? nullptr : header->FindChild(listName);
    if (lines == nullptr)
        return;
    // The list leaves the header before any copy is made; otherwise each record would carry the
    // whole list besides its own line.
    header->DetachChild(lines);
    const std::unique_ptr<CAPPParamItem> detail(lines);
    while (CAPPParamItem* line = detail->PopFirstChild())
        items.AppendChild(MakeLineRecord(*header, line, listName, detail->type));
}
