// The goods picker's split row: the split type and quantities of the selected stock row, the
// checks of a split, and the part it moves into the loaded list.

#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

#include <string>
#include <vector>

namespace
{

constexpr const char* kStowageSplitEdits[] = {"SPLIT_PIECE", "SPLIT_WEIGHT", "SPLIT_VOLUME"};

int StowageWeightDecimals()
{
    return theSession != nullptr ? theSession->weightDecimal : 4;
}

int StowageVolumeDecimals()
{
    return theSession != nullptr ? theSession->volumeDecimal : 4;
}

// TrimNumberZeros works in place on a C string, so the text is copied into a writable buffer. The
// range copy brings no terminator, hence the added zero.
CString StowageTrimmed(const CString& text)
{
    std::vector<char> buffer(text.str().begin(), text.str().end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

} // namespace

// Sets which split fields can be used, then fills them from the record. With 7 pieces left the
// edit shows "7" and the total "/7". Writing to the edits can call OnItemModified, so
// m_fillingSplit stays set until the last value is in.
void CStowageAddGoodsSubDlg::UpdateSplitControls(BOOL enable, const CRZTable* record)
{
    m_fillingSplit = true;
    CControlItem* type = FindFormItem("SPLIT_TYPE");
    if (enable) {
        EnableItemById(kCmdAdd, TRUE);
        const CString picked = type ? type->GetValue() : CString();
        // An empty type and "not" both mean no split, which keeps the edits and the split command
        // disabled.
        const BOOL edits = !picked.IsEmpty() && picked != "not" ? TRUE : FALSE;
        for (const char* name : kStowageSplitEdits)
            EnableItemByName(name, edits);
        EnableItemById(kCmdSplitOrder, edits);
    } else {
        if (type)
            type->SetValue("not");
        for (const char* name : kStowageSplitEdits)
            EnableItemByName(name, FALSE);
        // With the type back at "not", only the type box can be opened, and only when there is a
        // row to split.
        EnableItemByName("SPLIT_TYPE", record != nullptr ? TRUE : FALSE);
    }
    const struct {
        const char* field;
        const char* edit;
        const char* total;
    } quantities[] = {{"weight", "SPLIT_WEIGHT", "SPLIT_TOTAL_WEIGHT"},
                      {"piece", "SPLIT_PIECE", "SPLIT_TOTAL_PIECE"},
                      {"volume", "SPLIT_VOLUME", "SPLIT_TOTAL_VOLUME"}};
    for (const auto& quantity : quantities) {
        CControlItem* edit = FindFormItem(quantity.edit);
        CControlItem* total = FindItem(quantity.total);
        const CString text = record != nullptr ? StowageTrimmed(record->GetValue(quantity.field)) : CString();
        if (edit)
            edit->SetValue(text);
        if (total) {
            total->displayname = record != nullptr ? "/" + text : CString();
            total->SetValue(total->displayname);
        }
    }
    m_fillingSplit = false;
}

// Reacts only when the edited quantity is the one the split type names: with type "weight", typing
// in SPLIT_WEIGHT has the other quantities filled, while a change to SPLIT_PIECE is left as typed.
void CStowageAddGoodsSubDlg::OnItemModified(int code, int id)
{
    CRZBaseDlg::OnItemModified(code, id);
    if (m_fillingSplit)
        return;
    const CControlItem* item = FindItemById(id);
    const CControlItem* type = FindFormItem("SPLIT_TYPE");
    CRZTable* record = SelectedStockRecord();
    if (item == nullptr || type == nullptr || record == nullptr)
        return;
    const CString kind = type->GetValue();
    const bool matches = (item->name == "SPLIT_PIECE" && kind == "piece") ||
                         (item->name == "SPLIT_WEIGHT" && kind == "weight") ||
                         (item->name == "SPLIT_VOLUME" && kind == "volume");
    if (!matches)
        return;
    // The two quantities filled here must not come back as typed ones.
    m_fillingSplit = true;
    UpdateSplitQuantities(record);
    m_fillingSplit = false;
}

// Checks everything before the quantities or the lists change, so a refused split leaves the stock
// row's amounts as they were. A split of less than the whole row loads a copy and reduces the
// stock row; a split of all of it moves the row itself.
void CStowageAddGoodsSubDlg::SplitCurrentRow()
{
    int rowId = 0;
    CRZTable* record = SelectedStockRecord(&rowId);
    if (record == nullptr || LoadedGrid() == nullptr)
        return;
    // After a partial split the remainder shares its id with the loaded part, so a second split of
    // it is refused until the part comes back.
    if (!IsNotLoaded(record->GetValue("id"))) {
        ShowWarning(kStowageAlreadyLoaded);
        return;
    }
    const CControlItem* type = FindFormItem("SPLIT_TYPE");
    const CString wanted = type ? type->GetValue() : CString();
    if (wanted.IsEmpty()) {
        ShowWarning("   请选择拆单方式后再拆单!");
        return;
    }
    // "not" ends up here as well, because it is neither empty nor one of the three kinds.
    if (wanted != "piece" && wanted != "weight" && wanted != "volume") {
        ShowWarning("   选择拆单方式错误!");
        return;
    }
    // Must run before split_type is overwritten below, because returning a part restores the type
    // from old_split_type.
    if (record->GetValue("old_split_type").IsEmpty())
        record->SetValue("old_split_type", record->GetValue("split_type"));
    CString earlier = record->GetValue("split_type");
    // An empty type or "not" means the row has no kind yet, so any kind is accepted. A row that
    // already says "piece" can only be split by piece.
    if (earlier.IsEmpty() || earlier == "not")
        earlier = wanted;
    if (earlier != wanted) {
        ShowWarning("    拆单方式不能改变，请选择之前的拆单方式进行拆单!");
        return;
    }
    const int wd = StowageWeightDecimals();
    const int vd = StowageVolumeDecimals();
    // Typed and stock amounts are parsed with the same number of decimals, so they can be compared
    // and subtracted as whole numbers without rounding drift. A missing edit counts as 0.
    const auto entered = [&](const char* name, int decimals) {
        const CControlItem* item = FindFormItem(name);
        return item ? ParseFixedPoint(item->GetValue().str(), decimals) : INT64{0};
    };
    const INT64 p = entered("SPLIT_PIECE", 0);
    const INT64 w = entered("SPLIT_WEIGHT", wd);
    const INT64 v = entered("SPLIT_VOLUME", vd);
    const INT64 P = ParseFixedPoint(record->GetValue("piece").str(), 0);
    const INT64 Wt = ParseFixedPoint(record->GetValue("weight").str(), wd);
    const INT64 Vt = ParseFixedPoint(record->GetValue("volume").str(), vd);
    // A negative part would leave a remainder larger than the stock.
    if (p < 0 || w < 0 || v < 0) {
        ShowWarning("    拆单的【件数】【重量】【体积】不能小于0,请重新输入!");
        return;
    }
    // Taking exactly the stock amount is allowed; only more than that is refused.
    if (p > P) {
        ShowWarning("    您输入的【件数】超出了库存量,请重新输入!");
        return;
    }
    if (w > Wt) {
        ShowWarning("    您输入的【重量】超出了库存量,请重新输入!");
        return;
    }
    if (v > Vt) {
        ShowWarning("    您输入的【体积】超出了库存量,请重新输入!");
        return;
    }
    record->SetValue("split_type", wanted);
    // One quantity left over is enough for a remainder: all 10 of 10 pieces with 400 of 500 in
    // weight still leaves a stock row with 0 pieces and 100 in weight.
    const bool partial = p < P || w < Wt || v < Vt;
    std::unique_ptr<CRZTable> part;
    if (partial) {
        part = std::make_unique<CRZTable>();
        // The copy is made before any quantity changes, so the part takes along the id, the new
        // split_type and the old_ snapshot that its return relies on.
        part->CopyFrom(*record);
    } else {
        part = ForgetStockRow(record);
    }
    part->SetValue("weight", FixedToString(w, wd).c_str());
    part->SetValue("volume", FixedToString(v, vd).c_str());
    part->SetValue("piece", std::to_string(p).c_str());
    if (partial) {
        // Part and remainder together equal the former stock: 3 of 10 pieces leaves 7.
        record->SetValue("weight", FixedToString(Wt - w, wd).c_str());
        record->SetValue("volume", FixedToString(Vt - v, vd).c_str());
        record->SetValue("piece", std::to_string(P - p).c_str());
        if (CControlItem* list = StockList(); list && rowId != 0) {
            item_windows::FillRowCells(*list, StockGrid(), rowId, record, TRUE);
            FormatRow(StockGrid(), rowId, record);
        }
    }
    // Comes after the part's quantities are set, because the loaded row is drawn from them here.
    MoveToLoaded(std::move(part), 0);
    // A remainder puts its reduced amounts into the edits for the row still selected; after a full
    // move there is no stock record left, so null empties them.
    UpdateSplitControls(TRUE, partial ? record : nullptr);
    UpdateButtons();
}
