// The grid page base of the warehouse order editors: its settings, the link to the editor and
// its order, the order totals, the rows it offers the grid family and the delayed searches.

#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "src/numbers/BigInteger.h"
#include "src/numbers/ExactUnits.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr UINT_PTR kSearchTimer = 10;
// Posted to the page itself: the order's totals are due.
constexpr UINT kOrderTotalsDueMessage = WM_USER + 143;
// ExactSum::ReadPlain scales by the literal 1000000, which is ten to this power. Changing the
// number of decimals means changing both, or the fast and the slow sums no longer fit together.
constexpr int kOrderTotalDecimals = 6;
constexpr const char* kRowCapNotice = "明细已达4000行上限，其后的行未显示，本单不能保存！";
// The template of the window-less editors whose order form a page adopts.
constexpr UINT kTemporaryEditorTemplate = 209;

// A weight or volume sum in tonnes or cubic metres into the order's unit; an empty, base or
// unknown unit keeps the value.
CBigInteger FromTonnes(const std::string& unit, const CBigInteger& value)
{
    if (unit == "g" || unit == "kg" || unit == "lb")
        return WeightFromTonExact(unit, value);
    return value;
}

CBigInteger FromCubicMetres(const std::string& unit, const CBigInteger& value)
{
    if (unit == "cm3" || unit == "dm3")
        return VolumeFromM3Exact(unit, value);
    return value;
}

// The power of ten a unit divides by on its way into tonnes or cubic metres; -1 when the step
// is not a plain division (pounds), 0 for the base or an unknown unit.
int WeightShift(const std::string& unit)
{
    // The shift counts the divisions by ten that ExactSum::Add makes on the scaled value. "2500" g
    // is held as 2500000000; six divisions leave 2500, which is 0.0025 t.
    if (unit == "g")
        return 6;
    if (unit == "kg")
        return 3;
    return unit == "lb" ? -1 : 0;
}

// Same contract as WeightShift, but without a -1 case: each volume unit handled here is a plain
// power of ten away from the cubic metre.
int VolumeShift(const std::string& unit)
{
    if (unit == "cm3")
        return 6;
    return unit == "dm3" ? 3 : 0;
}

// An exact sum of values read at six decimals (digits beyond cut off), each first brought into
// the base unit. Plain texts are summed in 128 bits, the rest as big integers, with the same
// result as big integers throughout.
class ExactSum
{
  public:
    using Convert = CBigInteger (*)(const std::string&, CBigInteger);

    // The fast path uses only the shift and the slow path only the converter and the unit, so a
    // caller must pass a pair that means the same conversion. A shift of -1 forces the slow path.
    void Add(const std::string& text, Convert convert, int shift, const std::string& unit = std::string())
    {
        __int128 value = 0;
        if (shift >= 0 && ReadPlain(text, value)) {
            // A division by a power of ten cuts toward zero, as the big-integer step does.
            for (int i = 0; i < shift; ++i)
                value /= 10;
            // A plain text has at most 18 integer digits and 6 decimals, so each addend stays
            // below 10^24. A signed 128-bit sum holds about 1.7 * 10^38, far more than any list of
            // rows can reach.
            m_fast += value;
            return;
        }
        // Reached for pounds and for texts ReadPlain refuses, such as "1,000", "+5" or a number
        // with 19 integer digits. With a null converter, as for pieces, the value is summed as
        // read.
        CBigInteger exact(text, kOrderTotalDecimals);
        m_slow.Add(convert ? convert(unit, exact) : exact);
    }
    [[nodiscard]] CBigInteger Total() const
    {
        // m_fast already counts millionths, so its digits are read with 0 decimals; reading them
        // with six would scale them a second time.
        CBigInteger total = m_slow;
        total.Add(CBigInteger(FixedToString128Digits(m_fast), 0));
        return total;
    }

  private:
    // "-12.5" as 12500000 with its sign; false for anything but digits, one point and at most
    // eighteen integer digits.
    static bool ReadPlain(const std::string& text, __int128& value)
    {
        // An empty text passes through both loops untouched and counts as zero, so a row with a
        // blank field does not disturb the sum.
        size_t pos = 0;
        const bool negative = !text.empty() && text[0] == '-';
        if (negative)
            pos = 1;
        __int128 whole = 0;
        int digits = 0;
        for (; pos < text.size() && text[pos] != '.'; ++pos) {
            // Leading zeros count as digits too. The limit keeps the scaled value well inside 128
            // bits; a longer number goes to the big-integer path.
            if (text[pos] < '0' || text[pos] > '9' || ++digits > 18)
                return false;
            whole = whole * 10 + (text[pos] - '0');
        }
        __int128 fraction = 0;
        int places = 0;
        if (pos < text.size()) {
            for (++pos; pos < text.size(); ++pos) {
                if (text[pos] < '0' || text[pos] > '9')
                    return false;
                // Digits after the sixth are still checked but not added: "1.23456789" becomes
                // 1234567, cut and not rounded, while a letter in the same place refuses the whole
                // text.
                if (places < kOrderTotalDecimals) {
                    fraction = fraction * 10 + (text[pos] - '0');
                    ++places;
                }
            }
        }
        // Fills up short fractions: "12.5" has fraction 5 after one place, five more steps make it
        // 500000, and the value becomes 12500000.
        for (; places < kOrderTotalDecimals; ++places)
            fraction *= 10;
        value = whole * 1000000 + fraction;
        if (negative)
            value = -value;
        return true;
    }
    static std::string FixedToString128Digits(__int128 value)
    {
        const bool negative = value < 0;
        unsigned __int128 magnitude = negative ? static_cast<unsigned __int128>(-value) : value;
        std::string digits;
        // The loop runs at least once, so zero gives "0" and not an empty text. Remainders come
        // lowest digit first, hence the insertion at the front.
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
            magnitude /= 10;
        } while (magnitude != 0);
        return negative ? "-" + digits : digits;
    }

    // Sum of the plain texts in millionths of the base unit. Each Add goes either here or into
    // m_slow, and Total joins the two.
    __int128 m_fast = 0;
    CBigInteger m_slow;
};

// A number field of a reply; 0 when missing or not a number.
int ReadIntParam(const CAPPParamItem* reply, const char* name)
{
    return std::atoi(GetParamValue(reply, name).c_str());
}

// The text of a value read as 64-bit, for the "id" comparisons of rows.
INT64 ReadId(const CString& text)
{
    // An empty or non-numeric text gives 0, which CountUnsavedRows relies on to recognise rows
    // without an id.
    return std::strtoll(text.str().c_str(), nullptr, 10);
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSOrderListSubDlg, CMyOrderDlg)
ON_WM_TIMER()
ON_MESSAGE(kOrderTotalsDueMessage, OnOrderTotalsDue)
ON_MESSAGE(kEditChainMarkerMessage, OnEditChainMarker)
END_MESSAGE_MAP()

CRZWMSOrderListSubDlg::CRZWMSOrderListSubDlg(CWnd* pParentWnd) : CMyOrderDlg(kTemplate, pParentWnd)
{
    // Pages are made from the child-page template wherever they are shown.
    RegisterChildPageTemplate();
    // Only the starting name: AdoptOrderForm replaces it with the name of the form it takes over,
    // and LoadParentRecord and UpdateOrderTotals then address that form.
    m_tableName = "WMS_ORDER";
    m_stateField = "wms_order_state";
    m_pageSize = 50;
    m_backgroundColor = kPaletteGrey213Back;
    m_captionColor = kPaletteMediumBlueCaptionBand;
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 0;
}

CRZWMSOrderListSubDlg::~CRZWMSOrderListSubDlg() = default;

BOOL CRZWMSOrderListSubDlg::OnInitDialog()
{
    (void)CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CRZWMSOrderListSubDlg::SetParentRecord(const CRZTable& record)
{
    // Keeps the address, not a copy, so the record must outlive the page's use of it or be dropped
    // through ClearParentRecord. The values merged into m_record are the page's own.
    parentRecord = &record;
    m_record.MergeFrom(record);
}

// Builds an editor only to take its order form, then fills that form from the parent record. Needs
// SetParentRecord first; without a parent record nothing happens.
void CRZWMSOrderListSubDlg::AdoptOrderForm()
{
    if (!parentRecord)
        return;
    // "sort" and "in" are matched exactly; any other type, an empty one included, gets the
    // stock-out editor's form.
    const CString orderType = parentRecord->GetValue("order_type");
    std::unique_ptr<CRZWMSOrderDlg> temporary;
    if (orderType == "sort") {
        // The sorting editor comes through the seam; without it the page keeps no form.
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSSortingDlg", {});
        // Ownership moves only when the cast succeeds. Otherwise the made dialog stays with its
        // first owner and is destroyed there, so it is neither leaked nor deleted twice.
        if (auto* editor = dynamic_cast<CRZWMSOrderDlg*>(made.get())) {
            (void)made.release();
            temporary.reset(editor);
        }
        if (!temporary)
            return;
    } else if (orderType == "in")
        temporary = std::make_unique<CRZWMSOrderInDlg>(kTemporaryEditorTemplate, nullptr);
    else
        temporary = std::make_unique<CRZWMSOrderOutDlg>(kTemporaryEditorTemplate, nullptr);
    // The form is handed to this page before the editor is destroyed, because it is still used
    // afterwards. In the other order there would be no editor left to take it from.
    CControlItem* form = temporary->HandOverOrderForm(*this);
    temporary.reset();
    if (!form)
        return;
    m_tableName = form->name;
    item_windows::SetValuesFromRecord(*form, parentRecord);
}

void CRZWMSOrderListSubDlg::ClearParentRecord()
{
    parentRecord = nullptr;
    // Empties the page's merged values along with the pointer, so nothing of the former order
    // lingers in m_record.
    m_record.ClearValues();
}

void CRZWMSOrderListSubDlg::LoadParentRecord()
{
    if (!parentRecord || m_tableName.IsEmpty())
        return;
    // A page without a form skips this step but still takes over the values and refreshes its
    // buttons.
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, parentRecord);
    m_record.MergeFrom(*parentRecord);
    UpdateButtons();
}

void CRZWMSOrderListSubDlg::OnQueryFinished(int code, const char* tag)
{
    // Only a successful answer for the page's own list counts as loaded; a failed query leaves
    // rowsLoaded and the editor's dirty flags as they were.
    if (code != 0 || !tag || OwnListName() != tag)
        return;
    rowsLoaded = 1;
    if (parentDialog)
        parentDialog->UpdateDirtyFlags();
}

void CRZWMSOrderListSubDlg::ForgetSavedLines()
{
    if (CMyListCtrl* grid = MainGrid())
        grid->ForgetEntries();
}

void CRZWMSOrderListSubDlg::OnQueryReply(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    // These values are taken before the base class handles the reply, so the tests below see the
    // page as it was when the reply arrived. The sequence number keeps an answer to an earlier
    // query from changing the cap mark.
    const bool own = tag == OwnListName().str() && ReadIntParam(reply, "q_seq") == m_querySeq;
    const int offset = GetReplyOffset(reply);
    const int rows = GetReplyRows(reply);
    // Offset 0 is the first page of a fresh load, so the mark of the former load is lifted.
    if (own && offset == 0)
        rowCapReached = false;
    // A page shorter than m_pageSize ends the list and cannot be capped. With pages of 50 and a
    // limit of 4000, the full page at offset 3950 reaches 3950 + 50 = 4000 and sets the mark; 49
    // rows there would not.
    const bool capped = own && ReplySucceeded(reply) && !m_pagingMode && rows >= m_pageSize &&
                        offset + rows >= m_autoLoadLimit;
    CMyOrderDlg::OnQueryReply(reply);
    if (!capped)
        return;
    // Set before the editor is told, so that its dirty flags and buttons are worked out with the
    // mark in place. OnQueryFinished is called directly with code 0 and the own tag, so the list
    // counts as loaded although it stopped at the limit.
    rowCapReached = true;
    OnQueryFinished(0, tag.c_str());
    if (parentDialog)
        parentDialog->UpdateButtons();
    // Kept apart from rowCapReached, which each first page resets, so that loading again does not
    // repeat the notice. It is set before the warning opens, so a reply handled meanwhile cannot
    // raise a second one.
    if (!rowCapNoticeShown) {
        rowCapNoticeShown = true;
        ShowWarning(kRowCapNotice);
    }
}

void CRZWMSOrderListSubDlg::OnDeleteFinished(int code, const char* tag)
{
    if (code != 0 || !tag || OwnListName() != tag)
        return;
    // The totals are brought up to date at once, not through ScheduleOrderTotals, so they are
    // current before the editor refreshes its goods items.
    UpdateListTotals();
    UpdateOrderTotals();
    if (parentDialog)
        parentDialog->RefreshGoodsItems();
}

CControlItem* CRZWMSOrderListSubDlg::MainList() const
{
    return m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
}

CMyListCtrl* CRZWMSOrderListSubDlg::MainGrid() const
{
    return GridOfList(MainList());
}

CRZTable* CRZWMSOrderListSubDlg::CurrentRecord() const
{
    CControlItem* list = MainList();
    return list && GridOfList(list) ? GetCurrentRecord(list) : nullptr;
}

CString CRZWMSOrderListSubDlg::GetOrderState() const
{
    // Invalid outranks verified, and both outrank the stored state: an order with is_invalid and
    // is_verified both "1" reports "invalid". Without a parent record the state is empty.
    if (!parentRecord)
        return {};
    if (parentRecord->GetValue("is_invalid") == "1")
        return "invalid";
    if (parentRecord->GetValue("is_verified") == "1")
        return "verified";
    return parentRecord->GetValue(m_stateField);
}

CRZTableContainer* CRZWMSOrderListSubDlg::GetRowsContainer()
{
    return m_mainListName.IsEmpty() ? nullptr : FindTableContainer(m_mainListName);
}

CRZTable* CRZWMSOrderListSubDlg::FindRowById(const CString& id)
{
    CRZTableContainer* rows = GetRowsContainer();
    return rows ? rows->FindTable("id", id) : nullptr;
}

void CRZWMSOrderListSubDlg::AddRowFromRecord(const CRZTable& record)
{
    CControlItem* list = MainList();
    if (!list || !GridOfList(list))
        return;
    (void)GetOrAddTableContainer(*list);
    // The list gets its own copy, so the caller keeps its record. A result of 0 means the row was
    // not added, and the copy is freed on leaving.
    auto copy = std::make_unique<CRZTable>();
    copy->CopyFrom(record);
    // The list's rows container takes the copy only when the row was added.
    if (AddRecordToList(copy.get(), list, -1) != 0)
        (void)copy.release();
}

int CRZWMSOrderListSubDlg::CountUnsavedRows(CMyListCtrl* grid)
{
    int count = 0;
    // A null grid ends the loop at once and gives 0. Row positions start at 0 here.
    for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetRowRecord(pos);
        // A row without a record counts as unsaved too, as does one whose id is empty, "0" or not
        // a number.
        if (!record || ReadId(record->GetValue("id")) == 0)
            ++count;
    }
    return count;
}

int CRZWMSOrderListSubDlg::CountRowsForSalesLine(INT64 id)
{
    CMyListCtrl* grid = MainGrid();
    int count = 0;
    for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetRowRecord(pos);
        // A row without a link to a sales line reads as 0, so asking for id 0 counts those rows.
        if (record && ReadId(record->GetValue("wms_sales_order_goods_list_id")) == id)
            ++count;
    }
    return count;
}

void CRZWMSOrderListSubDlg::SetEditable(BOOL editable)
{
    CControlItem* list = MainList();
    if (!list)
        return;
    // For a finished order the columns are set up anew before the grid is switched, so that the
    // editable flag is applied to the columns as they will be shown.
    if (editable && parentRecord && parentRecord->GetValue("wms_order_state") == "done")
        SetupColumns(list);
    item_windows::Enable(*list, editable);
    if (CMyListCtrl* grid = GridOfList(list))
        grid->SetEditable(editable != FALSE);
    UpdateButtons();
}

void CRZWMSOrderListSubDlg::UpdateOrderTotals()
{
    // Sums all rows in tonnes and cubic metres, then converts once into the order's units. Rows
    // may use different units: 500 kg and 0.25 t add up to 0.75 t, written as 750 for an order in
    // kg. With no rows the totals are still written, as zero.
    if (!parentDialog)
        return;
    ExactSum piece;
    ExactSum weight;
    ExactSum gross;
    ExactSum volume;
    if (const CRZTableContainer* rows = GetRowsContainer()) {
        for (const CRZTable* row : rows->Records()) {
            const std::string weightUnit = row->GetValue("weight_unit").str();
            const std::string volumeUnit = row->GetValue("volume_unit").str();
            piece.Add(row->GetValue("piece").str(), nullptr, 0);
            weight.Add(row->GetValue("weight").str(), &WeightToTonExact, WeightShift(weightUnit), weightUnit);
            // The gross weight has no unit of its own and is read in the row's weight_unit.
            gross.Add(row->GetValue("gross").str(), &WeightToTonExact, WeightShift(weightUnit), weightUnit);
            volume.Add(row->GetValue("volume").str(), &VolumeToM3Exact, VolumeShift(volumeUnit), volumeUnit);
        }
    }
    const char* form = parentDialog->m_tableName.str().c_str();
    const std::string unitOfWeight = parentDialog->GetItemValue(form, "unit_of_weight").str();
    const std::string unitOfVolume = parentDialog->GetItemValue(form, "unit_of_volume").str();
    const CBigInteger weightTotal = FromTonnes(unitOfWeight, weight.Total());
    const CBigInteger grossTotal = FromTonnes(unitOfWeight, gross.Total());
    const CBigInteger volumeTotal = FromCubicMetres(unitOfVolume, volume.Total());
    const char* table = m_tableName.str().c_str();
    parentDialog->SetItemValue(table, "total_piece",
                               piece.Total().ToDecimalText(kOrderTotalDecimals).c_str());
    parentDialog->SetItemValue(table, "total_weight", weightTotal.ToDecimalText(kOrderTotalDecimals).c_str());
    parentDialog->SetItemValue(table, "total_gross", grossTotal.ToDecimalText(kOrderTotalDecimals).c_str());
    parentDialog->SetItemValue(table, "total_volume", volumeTotal.ToDecimalText(kOrderTotalDecimals).c_str());
}

void CRZWMSOrderListSubDlg::ScheduleOrderTotals()
{
    // Many changes in a row lead to one calculation: while a message is under way, further calls
    // return at once.
    if (orderTotalsDue)
        return;
    // Without a window there is nothing to post to, so the totals are calculated on the spot.
    if (!GetSafeHwnd()) {
        UpdateOrderTotals();
        return;
    }
    orderTotalsDue = true;
    PostMessage(kOrderTotalsDueMessage, 0, 0);
}

LRESULT CRZWMSOrderListSubDlg::OnOrderTotalsDue(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // Cleared before the calculation, so a change that the calculation itself sets off can
    // schedule another round.
    orderTotalsDue = false;
    UpdateOrderTotals();
    return 0;
}

LRESULT CRZWMSOrderListSubDlg::OnEditChainMarker(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // While the chain asks for it, the marker is posted again and so queues up behind the messages
    // already waiting.
    if (editChain.OnMarker())
        PostMessage(kEditChainMarkerMessage, 0, 0);
    return 0;
}

int CRZWMSOrderListSubDlg::ValidateRows(CString& /*text*/)
{
    return 1;
}

CControlItem* CRZWMSOrderListSubDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    // The layout belongs to the editor; a page shown without one has none to offer.
    return parentDialog ? parentDialog->BuildPrintLayout(printType, landscape) : nullptr;
}

void CRZWMSOrderListSubDlg::PrintOrder(const CString& printType, const CString& templateId)
{
    PrintPreview(printType, templateId);
}

// ---- the delayed searches of timer 10 ----

void CRZWMSOrderListSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    // While a print reads another list, the searches wait for the goods list to be back.
    if (nIDEvent == kSearchTimer && printedListRealName.IsEmpty() && MainGrid()) {
        // One tick sends at most one search, the location search first; a waiting stock-in search
        // goes out on a later tick. Each flag is cleared before sending, so a search that finds
        // its fields unfilled is dropped, not tried again at every tick.
        if (locationSearchPending) {
            locationSearchPending = 0;
            SendLocationSearch();
        } else if (inOrderSearchPending) {
            inOrderSearchPending = 0;
            SendInOrderSearch();
        }
    }
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CRZWMSOrderListSubDlg::SendLocationSearch()
{
    CMyListCtrl* grid = MainGrid();
    const int row = grid ? grid->GetSelectedItem() : 0;
    // Row 0 stands for no selection here, and it also covers a page without a grid, so the grid is
    // not touched in that case.
    if (row == 0 || !grid->GetItemData(row) || !parentRecord)
        return;
    const CString warehouseId = parentRecord->GetValue("warehouse_id");
    CString warehouseName = grid->GetItemTextByName(row, "warehouse_name");
    CString code = grid->GetItemTextByName(row, "warehouse_location_code");
    // Either a positive warehouse id or a name typed in the row is enough to say where to look for
    // the location.
    const bool warehouse = IsPositiveIntString(warehouseId.str()) || !warehouseName.IsEmpty();
    if (code.IsEmpty() || !warehouse)
        return;
    // The conversion works in place, which is why these texts are local copies that are not const;
    // the grid keeps its own encoding.
    GbkToUtf8(warehouseName);
    GbkToUtf8(code);
    // Remembers the row that asked, since the selection can move on before the answer arrives.
    locationSearchRow = row;
    SearchWMSLocations(warehouseId, warehouseName, code, "search_wms_location");
}

void CRZWMSOrderListSubDlg::SendInOrderSearch()
{
    CMyListCtrl* grid = MainGrid();
    const int row = grid ? grid->GetSelectedItem() : 0;
    if (row == 0 || !grid->GetItemData(row) || !parentRecord)
        return;
    const CString warehouseId = parentRecord->GetValue("warehouse_id");
    CString number = grid->GetItemTextByName(row, "number");
    CString contract = grid->GetItemTextByName(row, "in_contract_number");
    // The stock-in contract number takes precedence; the row's general contract number only fills
    // in when it is empty.
    if (contract.IsEmpty())
        contract = grid->GetItemTextByName(row, "contract_number");
    // Stricter than the location search: a warehouse name does not help here, the order must have
    // a positive warehouse id.
    if (contract.IsEmpty() || !IsPositiveIntString(warehouseId.str()))
        return;
    GbkToUtf8(number);
    GbkToUtf8(contract);
    CAPPParamItem params;
    params.AddChild("warehouse_id", warehouseId.str());
    params.AddChild("customer_id", parentRecord->GetValue("customer_id").str());
    params.AddChild("in_contract_number", contract.str());
    // The goods number is optional; when empty it is left out of the query instead of being sent
    // as an empty condition.
    if (!number.IsEmpty())
        params.AddChild("number", number.str());
    params.AddChild("strict", "1");
    inOrderSearchRow = row;
    QueryWMSGoodsInventory(&params, "search_in_name");
}
