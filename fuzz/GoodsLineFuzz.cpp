// Feeds arbitrary field texts to every goods-line routine (without a grid). Each must either
// finish or refuse; a refusal must leave the line exactly as it was.

#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CString.h"
#include "src/params/ParamItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

// The index into this array is taken modulo 6, so that number must follow the array's length. The
// empty last entry covers lines with a blank meter.
const char* const kMeters[] = {"piece", "weight", "volume", "area", "length", ""};
// The order is part of the input format: text number i goes into field number i, so inserting a
// name in the middle changes what every saved input means.
const char* const kFields[] = {
    "quantity",    "p_quantity",    "item_weight",   "item_gross",       "item_volume",     "item_area",
    "item_length", "item_c_weight", "item_c_volume", "package_piece",    "package_weight",  "package_volume",
    "weight",      "piece",         "stock",         "w_unloading_rate", "w_forklift_rate", "weight_unit"};

// Takes every field the line holds, so a field that a refused call added also counts as a change.
std::map<std::string, std::string> Snapshot(const CRZTable& line)
{
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : line.Fields())
        fields[name] = value.str();
    return fields;
}

// Compares by the names in kFields alone; a child under another name, such as stock_meter, is not
// part of this snapshot.
std::map<std::string, std::string> Snapshot(const CAPPParamItem& line)
{
    std::map<std::string, std::string> fields;
    for (const char* name : kFields)
        fields[name] = line.GetChildValue(name);
    return fields;
}

// A run that returns true may change the line freely, and those changes stay in place for the next
// check. The snapshots matter only when it returns false.
template <class Line, class Run> void Check(Line& line, Run run)
{
    const auto before = Snapshot(line);
    if (!run() && Snapshot(line) != before)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string meter = kMeters[data[0] % 6];
    // The second byte is used twice: its lowest bit picks the field here and its next bit is the
    // flag given to CalcStockPackageQuantities. A value of 2 means "quantity" with the flag set.
    const char* quantityField = data[1] % 2 == 0 ? "quantity" : "p_quantity";
    // The rest is the fields' texts, one per line, in the order of kFields, then the two move texts.
    std::vector<std::string> texts(1);
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == '\n')
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    // Brings the list to exactly 20 texts, 18 fields and two move texts. Missing ones become empty
    // and surplus ones are dropped, so the indexing below stays in range even for a two-byte
    // input.
    texts.resize(std::size(kFields) + 2);
    CRZTable line;
    CAPPParamItem node;
    line.SetValue("stock_meter", meter);
    node.SetChildValue("stock_meter", meter);
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        line.SetValue(kFields[i], texts[i]);
        node.SetChildValue(kFields[i], texts[i]);
    }
    const CString packages = texts[std::size(kFields)];
    const CString loose = texts[std::size(kFields) + 1];

    // The checks share one line and one node, so each routine also meets the values its
    // predecessors left. Reordering them changes what a saved input exercises.
    Check(line, [&] { return RecalcGoodsLineTotals(&line, nullptr, quantityField, 0); });
    Check(node, [&] { return CalcStockPackageQuantities(0, &node, "quantity", data[1] & 2); });
    Check(line, [&] { return CalcLinePackageQuantities(&line, quantityField); });
    CString quantity;
    Check(line, [&] { return CalcMoveLineFees(&line, packages, loose, quantity); });
    Check(node, [&] { return RecalcGoodsItemTotals(&node, nullptr, quantityField, 0); });
    Check(line, [&] { return RecalcPickedLineTotals(&line); });
    Check(line, [&] { return CalcQuantityFromPieces(&line); });
    Check(line, [&] { return CalcQuantityFromWeight(&line); });
    return 0;
}
