/*
 * Offers a small grid with one row by weight and one by volume, and computes freight as quantity
 * times price whenever a row changes. Activating a row copies its freight, price and basis into
 * members and posts kResultMessage to the parent. The setters fill cells by row position, so the
 * order in which OnInitDialog adds the rows matters.
 */
#include "Tavo/finance/charges/FeeCalcDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/system/Log.h"
#include "src/text/Utf8Literal.h"

#include <vector>

namespace
{

// The price bases of the two rows, kept in the records as the service's text (UTF-8) and
// compared there, never against the grid's shown text.
const char8_t* const kFeeCalcWeight = u8"重量";
const char8_t* const kFeeCalcVolume = u8"体积";

// An empty editor goes with the two columns the dialog fills itself, price_type and freight.
struct FeeCalcColumn {
    const char* name;
    const char* caption;
    const char* dbType;
    const char* editor;
};

constexpr FeeCalcColumn kFeeCalcColumns[] = {
    {"price_type", "计价类型", "string", ""},
    {"quantity", "数量", "float", "edit"},
    {"price", "单价", "float", "edit"},
    {"freight", "运费", "money", ""},
};

} // namespace

CFeeCalcDlg::CFeeCalcDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "费用计算器";
    m_mainListName = kList;
    m_buttonMargin[3] = 8;
}

BOOL CFeeCalcDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = Grid();
    if (list == nullptr || grid == nullptr)
        return TRUE;
    grid->SetRowHeight(36);
    // Weight becomes row 0 and volume row 1, the positions SetWeightQuantity, SetVolumeQuantity
    // and their price counterparts write to.
    for (const char8_t* basis : {kFeeCalcWeight, kFeeCalcVolume}) {
        auto* record = new CRZTable;
        record->SetValue("price_type", Utf8(basis));
        (void)AddRecordToList(record, list, -1);
    }
    return TRUE;
}

void CFeeCalcDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    if (FindItem(kList) != nullptr)
        return;
    const int side = m_buttonMargin[0];
    const int dialogWidth = m_requestedWidth;
    const int height = m_requestedHeight;
    auto* list = NewListItem(kList, CString(), CString(), CString());
    // Sorting is switched off, which also keeps the two rows at the positions the setters count
    // on.
    list->fmt |= kFmtFramed | kFmtListNoSorting | kFmtNoSequence;
    list->namealign = kAlignLeft;
    list->grid_color = m_frameColor;
    // The width is split in five although there are four columns: with a dialog of 620 and a side
    // of 10, each gets (620 - 20 - 20) / 5 = 116.
    const int width = (dialogWidth - 2 * side - 20) / 5;
    for (const FeeCalcColumn& c : kFeeCalcColumns) {
        CControlItem* column = list->AddColumn(c.name, c.caption, c.dbType, width, 0);
        if (column == nullptr)
            continue;
        column->type = c.editor;
        column->valuealign = kAlignCenter;
        column->namealign = kAlignCenter;
    }
    list->name_rc.SetRect(side, 10, side, 10);
    list->value_rc.SetRect(side, 10, dialogWidth - side - 4, height - m_captionHeight - m_buttonMargin[3]);
    AddItem(list);
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
}

// Works in scaled integers, not floating point. Quantity has 4 decimals and price 3, so the
// product has 7: "2.5" and "1.2" become 25000 and 1200, their product 30000000 reads "3.0000000",
// and the trailing zeros are then trimmed. Changing one scale means changing the 7 as well. A null
// text is parsed as an empty one.
std::string CFeeCalcDlg::FreightText(const char* quantity, const char* price)
{
    const INT64 q = ParseFixedPoint(quantity != nullptr ? quantity : "", 4);
    const INT64 p = ParseFixedPoint(price != nullptr ? price : "", 3);
    INT64 product = 0;
    if (!FixedCheckedMul(q, p, product)) {
        // Too large for the freight's 64 bits: no freight rather than a wrapped one.
        theLog.Write(kLogWarning, "%s,%d\n freight out of range: %s x %s", "FeeCalcDlg", __LINE__, quantity,
                     price);
        return {};
    }
    // The 16-character cut drops decimals only: a product in range has at most 12 integer digits.
    std::string text = FixedToString(product, 7).substr(0, 16);
    // TrimNumberZeros edits its text in place, so it gets a writable copy with a closing zero.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

// Null while the list is not built, has no window yet, or has a window of another class; callers
// test for it.
CMyListCtrl* CFeeCalcDlg::Grid() const
{
    const CControlItem* list = FindItem(kList);
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

// Recomputes the freight whichever cell of the row changed. The base is called last and for other
// lists too, after the record already holds the new freight.
void CFeeCalcDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = Grid();
    if (list != nullptr && list->name == kList && grid != nullptr) {
        const int rowId = GridParamRowId(lParam);
        const std::string freight = FreightText(grid->GetItemTextByName(rowId, "quantity").GetString(),
                                                grid->GetItemTextByName(rowId, "price").GetString());
        // The row's record keeps it too, so the base's handling of the cell shows it.
        if (CRZTable* record = grid->GetItemData(rowId))
            record->SetValue("freight", CString(freight.c_str()));
        (void)grid->SetItemTextByName(rowId, "freight", CString(freight.c_str()));
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CFeeCalcDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    CMyListCtrl* grid = Grid();
    if (list == nullptr || list->name != kList || grid == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    // Row ids are not positions: 0 here means no row is selected.
    if (rowId == 0)
        return;
    // The members are filled before the message is posted, because the message itself carries only
    // zeros and the parent handles it later.
    m_freight = grid->GetItemTextByName(rowId, "freight");
    m_price = grid->GetItemTextByName(rowId, "price");
    const CRZTable* record = grid->GetItemData(rowId);
    // Compares the record's text with the weight basis; any other text, or a row without a record,
    // gives "volume".
    const bool byWeight = record != nullptr && record->GetValue("price_type") == Utf8(kFeeCalcWeight);
    m_priceType = byWeight ? "weight" : "volume";
    if (CWnd* parent = GetParent())
        parent->PostMessage(kResultMessage, 0, 0);
}

// Translates a position into the grid's row id. Before the grid and its rows exist the text is
// dropped, so values have to be set after OnInitDialog. Only the named cell is written here, not
// the freight.
void CFeeCalcDlg::SetCell(int row, const char* column, const CString& text)
{
    CMyListCtrl* grid = Grid();
    if (grid != nullptr && row < grid->GetItemCount())
        (void)grid->SetItemTextByName(grid->GetRowId(row), column, text);
}

void CFeeCalcDlg::SetWeightQuantity(const CString& text)
{
    SetCell(0, "quantity", text);
}

void CFeeCalcDlg::SetWeightPrice(const CString& text)
{
    SetCell(0, "price", text);
}

void CFeeCalcDlg::SetVolumeQuantity(const CString& text)
{
    SetCell(1, "quantity", text);
}

void CFeeCalcDlg::SetVolumePrice(const CString& text)
{
    SetCell(1, "price", text);
}
