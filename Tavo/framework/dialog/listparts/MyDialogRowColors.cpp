// Rows formatted from their record: colours by state, fixed cell colours by column, counter
// marks, and the display fields a reply row gets before it becomes a record.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridColumnSet.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/listparts/RowStateColors.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/text/Utf8Literal.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

using Words = std::initializer_list<std::string_view>;

// The match is exact and case-sensitive, and an empty word list matches nothing, so a rule without
// flags is decided by its states alone.
bool IsOneOf(std::string_view text, Words words)
{
    for (std::string_view word : words) {
        if (text == word)
            return true;
    }
    return false;
}

// One line of the row colour table: a state among the states, or one of the flags at "1".
struct RowRule {
    // A Words member only refers to its words and does not own them. The rule tables are
    // namespace-scope constants, so their words live as long as the program; a rule built on the
    // fly inside a function would not keep its own.
    Words states;
    Words flags;
    RowStateColors colors;
};

// The order is the priority, because RowColorsOf stops at the first line that matches. A record in
// state "done" whose is_closed is "1" gets the closed colours, since that line stands above the
// done line. A new state or flag must go in at the rank it should have.
const RowRule kRowRules[] = {
    {{"invalid", "cancelled", "rejected"}, {"is_invalid"}, kRowInvalidColors},
    {{"verified"}, {"is_verified"}, kRowVerifiedColors},
    {{"closed"}, {"is_closed", "is_done", "is_hold", "is_deactive"}, kRowClosedColors},
    // The urgent line sits here; it depends on a counter, not on the state.
    {{"hold", "working", "doing"}, {}, kRowWorkingColors},
    {{"waiting", "waiting_in", "waiting_accept"}, {}, kRowWaitingColors},
    {{"waiting_pickup", "confirmed", "accepted"}, {}, kRowAcceptedColors},
    {{"pickup", "draft", "loaded", "picking"}, {}, kRowDraftColors},
    {{"served"}, {}, kRowServedColors},
    {{"done", "7"}, {}, kRowDoneColors},
    {{"arrived", "delivery", "in"}, {}, kRowArrivedColors},
};
// Index of the line before which the urgent test runs, now the one starting with "hold". Invalid,
// verified and closed rows therefore never turn urgent, while working and waiting ones can. Adding
// or removing a line above it means changing this number too.
constexpr size_t kUrgentRuleAt = 3;

// The record's field read in place, looked for first where it sat in the last record; "" when absent.
const char* RowFieldText(const CRZTable& record, std::string_view fieldName, size_t& place)
{
    // The text belongs to the record and is not copied, so it must be used before the record
    // changes. The place is passed by reference and kept by the caller from row to row.
    const CString* value = record.FindValue(fieldName, place);
    return value ? value->GetString() : "";
}

// The fields the row rules read: "urgent", then each rule's flags in order.
size_t RowRuleFieldCount()
{
    // With the present table this gives 7: one for "urgent", then 1, 1 and 4 flags of the first
    // three rules. The places array must have this size, as RowColorsOf indexes it without a
    // check.
    size_t count = 1;
    for (const RowRule& rule : kRowRules)
        count += rule.flags.size();
    return count;
}

// flagPlaces: the places of the rule's flags, in order.
bool Matches(const RowRule& rule, std::string_view state, const CRZTable& record, size_t* flagPlaces)
{
    if (IsOneOf(state, rule.states))
        return true;
    for (std::string_view flag : rule.flags) {
        // Only the exact text "1" sets a flag; "2" or an empty value does not. The pointer
        // advanced here is this function's own copy, so the caller has to step over the rule's
        // flags itself.
        if (std::string_view(RowFieldText(record, flag, *flagPlaces++)) == "1")
            return true;
    }
    return false;
}

// places: one for each field of RowRuleFieldCount, in its order.
RowStateColors RowColorsOf(std::string_view state, const CRZTable& record, size_t* places)
{
    size_t* flagPlaces = places + 1;
    for (size_t i = 0; i < std::size(kRowRules); ++i) {
        // With state "waiting" and urgent "2", the first three rules fail and the row turns urgent
        // before its waiting line is reached. An "arrived" row goes on to its own colours however
        // high the counter is. A missing or non-numeric counter reads as 0.
        if (i == kUrgentRuleAt && std::atoi(RowFieldText(record, "urgent", places[0])) >= 1 &&
            state != "arrived")
            return kRowUrgentColors;
        if (Matches(kRowRules[i], state, record, flagPlaces))
            return kRowRules[i].colors;
        // Keeps places and flags in step: the first rule uses places[1], the second places[2], the
        // third places[3] to places[6]. The step is needed even for a rule that did not match, or
        // later flags would share the places of earlier ones.
        flagPlaces += kRowRules[i].flags.size();
    }
    return kRowPlainColors;
}

struct CellRule {
    Words columns;
    // Must not be 0: CellColorOf returns 0 for a column without a rule, so a black background
    // would be taken for none.
    COLORREF background;
};

const CellRule kCellRules[] = {
    {{"type", "transport_type", "settlement_type", "order_type", "warehouse_location_code", "increase_fee"},
     kPaletteLightSkyBlueCell},
    {{"actual_delivery_fee", "stock", "quantity", "r_delivery_fee", "s_total_fee", "d_delivery_fee",
      "v_c_collect"},
     kPaletteLightPinkCell},
    {{"actual_pickup_fee", "batch", "r_pickup_fee", "charge_adjust", "d_total_fee"},
     kPalettePaleGoldenrodCell},
    {{"department_name", "origin_address", "is_verified"}, kPaletteLavenderCell},
    {{"ts_total_fee", "warehouse_order_type", "r_transit_fee", "profit"}, kPalettePinkCell},
    {{"safety_stock", "pallet_inventory", "package_quantity", "prepay_payment_type"},
     kPaletteLemonChiffonCell},
    {{"is_direct", "is_truck_delivery", "bulk_quantity", "real_total_fee", "r_freight"},
     kPaletteLightSkyBlue2Cell},
    {{"dest_station_name", "dest_address", "dest_station", "decrease_fee", "pallet_number"}, kPaletteTanCell},
    {{"split_type", "damaged_quantity", "s_rebate", "r_remark", "v_c_collection_fee"},
     kPaletteDarkSeaGreenCell},
    {{"amount", "total_fee", "r_total_fee", "balance", "charge_amt", "expense_amt"}, kPaletteLightSalmonCell},
    {{"v_amount", "v_total_fee", "v_d_total_fee", "v_freight", "v_r_total_fee", "is_hold"},
     kPalettePaleGreenCell},
    {{"n_amount", "n_total_fee", "n_d_total_fee", "n_freight"}, kPaletteDarkSalmonCell},
};

// The fixed background of a column, or 0 when the column has none.
COLORREF CellColorOf(std::string_view column)
{
    for (const CellRule& rule : kCellRules) {
        if (IsOneOf(column, rule.columns))
            return rule.background;
    }
    return 0;
}

struct CounterMark {
    const char* column;
    int image;
    // When false, MarkRowCounters blanks the cell's text and only the picture tells of the
    // counter. When true, the number stays beside the picture.
    bool keepText;
};

constexpr CounterMark kCounterMarks[] = {
    {"uc", 25, false},
    {"urgent", 28, false},
    {"update_count", 23, false},
    {"note_count", 34, false},
    {"damaged_count", 32, false},
    {"need_insurance", 26, false},
    {"approval_count", 35, true},
    {"err_count", 25, false},
    {"add_cnt", 12, false},
};

// The pointer leads into the constant table, so a plan may keep it for as long as it likes.
const CounterMark* FindCounterMark(std::string_view column)
{
    for (const CounterMark& mark : kCounterMarks) {
        if (column == mark.column)
            return &mark;
    }
    return nullptr;
}

// The children of a reply row that its formatting reads, found in one walk over the row: each is
// the first child of its name, as FindChild finds it, or null.
struct RowFormatFields {
    // These pointers are borrowed from the row and own nothing. The row holds its children by
    // pointer, so adding another child leaves them valid, but removing one of the named children
    // would not.
    CAPPParamItem* receiptType = nullptr;
    CAPPParamItem* receiptCopies = nullptr;
    CAPPParamItem* invalid = nullptr;
    CAPPParamItem* rejects = nullptr;
    CAPPParamItem* weight = nullptr;
    CAPPParamItem* volume = nullptr;
    CAPPParamItem* expectedArrival = nullptr;
    CAPPParamItem* orderState = nullptr;
    CAPPParamItem* sex = nullptr;

    explicit RowFormatFields(const CAPPParamItem& row)
    {
        static constexpr std::pair<std::string_view, CAPPParamItem * RowFormatFields::*> kNamed[] = {
            {"receipt_type", &RowFormatFields::receiptType},
            {"number_of_receipt", &RowFormatFields::receiptCopies},
            {"is_invalid", &RowFormatFields::invalid},
            {"reject_count", &RowFormatFields::rejects},
            {"weight", &RowFormatFields::weight},
            {"volume", &RowFormatFields::volume},
            {"expect_arrived_time", &RowFormatFields::expectedArrival},
            {"shipping_order_state", &RowFormatFields::orderState},
            {"sex", &RowFormatFields::sex},
        };
        // Names compare by their numbers in the table of names: a row has dozens of fields.
        static const std::array<CParamName, std::size(kNamed)> kNumbers = [] {
            std::array<CParamName, std::size(kNamed)> numbers;
            for (size_t i = 0; i < numbers.size(); ++i)
                numbers[i] = CParamName(kNamed[i].first);
            return numbers;
        }();
        for (const auto& child : row.children) {
            for (size_t i = 0; i < kNumbers.size(); ++i) {
                if (child->name == kNumbers[i]) {
                    CAPPParamItem*& slot = this->*kNamed[i].second;
                    // A repeated name keeps its first child; later ones are passed over.
                    if (slot == nullptr)
                        slot = child.get();
                    break;
                }
            }
        }
    }
};

// An absent field and an empty one both read as empty text. The view looks into the field's value,
// so it must not be used after that value is changed.
std::string_view RowFormatValue(const CAPPParamItem* field)
{
    return field ? std::string_view(field->value) : std::string_view();
}

// The session's description of a receipt kind, with the number of copies for the paper kinds.
void FormatReceiptDescr(CAPPParamItem* row, const RowFormatFields& fields)
{
    const std::string type(RowFormatValue(fields.receiptType));
    if (type.empty())
        return;
    CString descr;
    if (DialogEnvironment().HasSession())
        descr = DialogEnvironment().GetConstantDescr("receipt_type", CString(type));
    std::string text = descr.str();
    const std::string copies(RowFormatValue(fields.receiptCopies));
    // Type "receipt" with 3 copies gives the description followed by "3份"; with "0" or no copies
    // the description stands alone. Without a session the description is empty, yet receipt_descr
    // is still set.
    if ((type == "receipt" || type == "recede") && !copies.empty() && std::atoi(copies.c_str()) >= 1)
        text += copies + Utf8(u8"份");
    row->SetChildValue("receipt_descr", text);
}

void NameWeightOrVolume(CAPPParamItem* row, const CAPPParamItem* weight, const CAPPParamItem* volume)
{
    if (!weight || !volume)
        return;
    const double weightValue = std::strtod(weight->value.c_str(), nullptr);
    // Written as a negation so that a weight that is not a number is refused along with zero and
    // negative ones, which keeps the division below meaningful.
    if (!(weightValue > 0))
        return;
    const double ratio = std::strtod(volume->value.c_str(), nullptr) / weightValue;
    // The bounds differ at their edges: a ratio of exactly 5 is already "泡货", while exactly 3 is
    // still "重货". Weight 100 with volume 400 gives 4 and so "重泡". An empty volume counts as 0 and
    // gives "重货".
    const char8_t* kind = ratio >= 5 ? u8"泡货" : ratio > 3 ? u8"重泡" : u8"重货";
    row->SetChildValue("weight_or_volume", Utf8(kind));
}

// Replaces the code in place. Other values stay as they are, so a second pass over a named value
// changes nothing.
void NameSex(CAPPParamItem* sex)
{
    if (!sex)
        return;
    if (sex->value == "1")
        sex->value = Utf8(u8"男");
    else if (sex->value == "2")
        sex->value = Utf8(u8"女");
}

} // namespace

// What the rows of a grid need, worked out once from its columns, so that formatting a row visits
// only the columns to paint or mark instead of comparing every column name again.
struct CMyDialog::RowStatePlan {
    struct PaintedCell {
        int column;
        bool stateColumn;    // coloured unless the state is "invalid"
        COLORREF background; // of the other columns
    };
    struct MarkedCell {
        int column;
        const CounterMark* mark;
        size_t fieldPlace; // where the counter sat in the last record
    };
    CGridColumnSet columns; // and the state field
    std::vector<PaintedCell> painted;
    std::vector<MarkedCell> marked;
    // Where the fields read for each row sat in the last record: rows of one fill hold the same.
    size_t statePlace = 0;
    std::vector<size_t> rulePlaces = std::vector<size_t>(RowRuleFieldCount(), 0);
};

// Defined after RowStatePlan because deleting it needs the complete type, which exists only from
// here on.
void CMyDialog::RowStatePlanDeleter::operator()(RowStatePlan* plan) const
{
    delete plan;
}

// The dialog holds a single plan, rebuilt when the grid's columns or the state field differ from
// those it was made for. The grid must not be null; both callers check that first. The reference
// stays good until the next call rebuilds the lists.
CMyDialog::RowStatePlan& CMyDialog::RowStatePlanFor(const CMyListCtrl* grid)
{
    if (!m_rowStatePlan)
        m_rowStatePlan.reset(new RowStatePlan);
    RowStatePlan& plan = *m_rowStatePlan;
    if (!plan.columns.Changed(grid, m_stateField.str()))
        return plan;
    plan.painted.clear();
    plan.marked.clear();
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (!column || !column->m_item)
            continue;
        const std::string& name = column->Name().str();
        // The state field is tested first, so it is painted as the state column even if its name
        // also stands in kCellRules.
        if (!m_stateField.IsEmpty() && name == m_stateField.str())
            plan.painted.push_back({index, true, 0});
        else if (const COLORREF background = CellColorOf(name); background != 0)
            plan.painted.push_back({index, false, background});
        // Separate from the painting choice above: one column may be both painted and marked.
        if (const CounterMark* mark = FindCounterMark(name))
            plan.marked.push_back({index, mark, 0});
    }
    return plan;
}

// Switching row colouring off stops only the first step; counter pictures are set regardless.
void CMyDialog::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintRowState(grid, rowId, record);
    MarkRowCounters(grid, rowId, record);
}

void CMyDialog::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record)
        return;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    RowStatePlan& plan = RowStatePlanFor(grid);
    const std::string_view state =
        m_stateField.IsEmpty() ? "" : RowFieldText(*record, m_stateField.str(), plan.statePlace);
    const RowStateColors colors = RowColorsOf(state, *record, plan.rulePlaces.data());
    grid->SetRowTextColor(rowId, colors.text);
    grid->SetRowBkColor(rowId, colors.background);
    for (const RowStatePlan::PaintedCell& cell : plan.painted) {
        // In an "invalid" row the state column yields 0 and is skipped below, so it is given no
        // colours of its own there. The columns of kCellRules keep their fixed background whatever
        // the state.
        const COLORREF background = !cell.stateColumn    ? cell.background
                                    : state != "invalid" ? kPaletteStateCell
                                                         : 0;
        if (background == 0)
            continue;
        grid->SetItemTextColor(rowId, cell.column, kPaletteText);
        grid->SetItemBkColor(rowId, cell.column, background);
    }
}

void CMyDialog::MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid)
        return;
    for (RowStatePlan::MarkedCell& cell : RowStatePlanFor(grid).marked) {
        // Counts come from the record, not from the cell, so blanking the text below does not
        // spoil a later pass. A null record counts as 0 everywhere and clears the pictures.
        const int count = record ? std::atoi(RowFieldText(*record, cell.mark->column, cell.fieldPlace)) : 0;
        // An urgent value of "3" shows picture 28; "0" passes -1, meaning no picture.
        grid->SetItemImage(rowId, cell.column, count >= 1 ? cell.mark->image : -1);
        if (!cell.mark->keepText)
            grid->SetItemText(rowId, cell.column, "");
    }
}

// Works on the reply row before it becomes a record, and should run once per row: the reject count
// is overwritten with a word, which a second pass would read as 0 and erase.
void CMyDialog::FormatRecord(CAPPParamItem* row)
{
    if (!row)
        return;
    RowFormatFields fields(*row);
    FormatReceiptDescr(row, fields);
    if (RowFormatValue(fields.invalid) == "1" && !m_stateField.IsEmpty() && m_stateField != "is_disabled") {
        // Writing the state here lets the later row painting see "invalid" in the state field
        // itself, both for the row colours and for the state cell.
        row->SetChildValue(m_stateField.str(), "invalid");
        // The state field may be one of the fields read below, and may have been added just now.
        fields = RowFormatFields(*row);
    }
    if (CAPPParamItem* rejects = fields.rejects)
        rejects->value = std::atoi(rejects->value.c_str()) <= 0 ? std::string() : std::string(Utf8(u8"拒收"));
    if (m_tableName == "RZ_SHIPPING_ORDER") {
        NameWeightOrVolume(row, fields.weight, fields.volume);
        const std::string expected(RowFormatValue(fields.expectedArrival));
        if (!expected.empty() && RowFormatValue(fields.orderState) != "served") {
            const time_t when = StringToTime(expected);
            const time_t now = GetWallClockTime();
            // A time that gives no positive value is ignored, as is one still to come.
            if (when > 0 && when < now) {
                // Whole days only, rounded down: two and a half days late gives 2, and a delay of
                // some hours gives 0 and adds no field.
                const long long days = (now - when) / kSecondsPerDay;
                if (days > 0)
                    row->SetChildValue("days_timeout", std::to_string(days));
            }
        }
    }
    NameSex(fields.sex);
}

void CMyDialog::FormatSex(CAPPParamItem* row)
{
    NameSex(row ? row->FindChild("sex") : nullptr);
}
