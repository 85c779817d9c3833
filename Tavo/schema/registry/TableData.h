#pragma once
// The definitions of the data dictionary are data read by one builder.
//
// Adding a family of definitions:
// - Write its tables as ColumnSpec rows and a TableSpec, and its UI tables as UITableRecipe
//   steps (AllOf, ColumnOf, Own, Remove, RemoveMoney, Strip; kColumnsOf for several columns of
//   one table in a row), in a file of its own under Tavo/schema (a file per group of tables, well
//   under 1,500 lines). Declare the TableSpec and UITableRecipe objects that the registration
//   order names in the family's header. A run of rows that another table holds too, field for
//   field, is written once (defs/ColumnRuns.h when several files hold it, else in the file) and
//   joined in with JoinColumns or JoinSteps (kRowsOf makes a joined run joinable again); a
//   numbered series of like columns (range1 to range8) is one kNumberedColumns, and a group
//   that repeats for several fees is a template over the fee's names (kTextOf); a layout of all
//   its own table's columns takes kAllOfItsTable.
// - Put each object into its row of RegistrationOrder.cpp: &CTableContainer::DefineTable<kX> for
//   a table, &CTableContainer::DefineUITable<kY> for a UI table. The rows stay where they are:
//   their order is the order of the dictionary.
// - Only what data cannot say becomes a CTableContainer member of its own: write-off groups
//   (AddClosedColumns), loops over another table's columns, columns that depend on the session,
//   and the registry lock where a definition holds it. Such a member runs the same builder and
//   interpreter for the rest.
// - Add the family's listing file beside local_tables.golden and its names with the column
//   counts its description states to the listing test (tests/Tavo/schema/SchemaListingTest.cpp),
//   and write the dictionary's record again (SchemaRecord; docs/developing.md).

#include "Tavo/schema/registry/ItemPalette.h"
#include "platform/base/WinTypes.h"

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

// The colours a column brings along (a percentage bar, for instance); 0 leaves one unset.
struct ColumnColors {
    COLORREF bk = 0;
    COLORREF text = 0;
    COLORREF frame = 0; // the bar of a value that is not above zero
};

// The colours that the grid gives every "percent" column; some definitions name them too.
inline constexpr ColumnColors kPercentBarColors = {kPalettePercentBarFill, kPalettePercentBarText,
                                                   kPalettePercentBarEmpty};

// One column as the definition tables write it. Numeric kinds may leave fmt 0x10 and length 12
// out: appending the column applies them. Rows list the leading fields in order; designated
// initialisers reach the later ones.
struct ColumnSpec {
    const char* name;
    const char* caption = "";
    const char* dbType = "";
    int length = 0;
    int width = 0;
    UINT fmt = 0;
    const char* constantType = nullptr; // lookup into RZ_CONSTANT, code -> descr, of this type
    UINT namealign = 0;                 // 0 keeps the item's default (left)
    UINT valuealign = 0;
    const char* defaultValue = nullptr;
    const char* codeItem = nullptr; // key and display columns of a lookup
    const char* descrItem = nullptr;
    const char* lookupTable = nullptr; // source table of a lookup other than the constants
    const char* typeItem = nullptr;    // filter column and value of that lookup
    const char* typeValue = nullptr;
    UINT fmt2 = 0;
    const char* kind = nullptr; // control kind, e.g. "percent"
    const ColumnColors* colors = nullptr;
    bool secret = false;         // a credential of an outside system (see IsSecretColumn)
    const char* alias = nullptr; // a right or query-source key that list columns carry along
    int height = 0;              // of the caption band; 0 leaves it flat
};

// A run of rows written once and joined into every definition that holds it, at compile time:
// JoinColumns(kRun, {{...}, {...}}, kOtherRun) is the rows of its arguments in order, so the
// tables are still built once from constant data.
template <class Row, std::size_t... kLengths>
constexpr std::array<Row, (kLengths + ...)> JoinRuns(const Row (&... runs)[kLengths])
{
    std::array<Row, (kLengths + ...)> joined{};
    std::size_t next = 0;
    (([&] {
         for (const Row& row : runs)
             joined[next++] = row;
     }()),
     ...);
    return joined;
}

template <std::size_t... kLengths> constexpr auto JoinColumns(const ColumnSpec (&... runs)[kLengths])
{
    return JoinRuns<ColumnSpec>(runs...);
}

// A joined run as a plain array again, so that it can itself be joined into others:
// kRowsOf<kJoined> for a constant kJoined = JoinColumns(...) or JoinSteps(...).
template <const auto& kJoined,
          class = std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(kJoined)>>>>
struct JoinedRows;
template <const auto& kJoined, std::size_t... kIndex>
struct JoinedRows<kJoined, std::index_sequence<kIndex...>> {
    using Row = typename std::remove_cvref_t<decltype(kJoined)>::value_type;
    static constexpr Row rows[] = {kJoined[kIndex]...};
};
template <const auto& kJoined> inline constexpr const auto& kRowsOf = JoinedRows<kJoined>::rows;

// One write-off group of a table (AddClosedColumns): the money column and the caption stem of
// the group, which need not be the column's own caption.
struct ClosedGroupSpec {
    const char* column;
    const char* caption;
};

// One table definition: the table item's fields and its columns in order.
struct TableSpec {
    const char* name;
    const char* alias = "";
    const char* caption = "";
    const char* dbType = "table";
    const char* type = "";
    std::span<const ColumnSpec> columns = {};
    UINT fmt2 = 0;         // bits besides the name index, e.g. 0x80000000 (offered in the layout manager)
    bool nameIndex = true; // off: a column name may stand twice
};

// One step of a UI table's recipe.
struct UIStep {
    enum class Op {
        kAllOf,    // every captioned column of table (null: the layout's own) that the layout lacks, in table
                   // order
        kColumnOf, // column.name of table, when both exist and the layout lacks the name
        kOwn,      // a column of the layout's own, unless the name is present already
        kRemove,   // the first column named column.name
        kRemoveMoney, // every "money" column
        kStrip,       // the order-state and money columns of a goods layout
    };
    Op op;
    const char* table = nullptr;
    ColumnSpec column = {nullptr};
};

constexpr UIStep AllOf(const char* table)
{
    return {UIStep::Op::kAllOf, table};
}
// Every captioned column of the layout's own table, which most layouts are.
constexpr UIStep AllOfItsTable()
{
    return {UIStep::Op::kAllOf};
}
inline constexpr UIStep kAllOfItsTable[] = {AllOfItsTable()};
constexpr UIStep ColumnOf(const char* table, const char* column)
{
    return {UIStep::Op::kColumnOf, table, {column}};
}
// A column of the layout's own: name, caption, kind and width; the rest of the row (fmt, fmt2,
// lookup, alignment, control kind, colours) applies only when the column is created.
constexpr UIStep Own(const char* name, const char* caption, const char* dbType, int width)
{
    return {UIStep::Op::kOwn, nullptr, {name, caption, dbType, 0, width}};
}
constexpr UIStep Own(const ColumnSpec& column)
{
    return {UIStep::Op::kOwn, nullptr, column};
}
// Each column of a run as the layout's own, in order; kRowsOf joins the steps in like a run.
template <std::size_t kLength> constexpr std::array<UIStep, kLength> OwnEach(const ColumnSpec (&run)[kLength])
{
    std::array<UIStep, kLength> steps{};
    for (std::size_t i = 0; i < kLength; ++i)
        steps[i] = Own(run[i]);
    return steps;
}
constexpr UIStep Remove(const char* column)
{
    return {UIStep::Op::kRemove, nullptr, {column}};
}
constexpr UIStep RemoveMoney()
{
    return {UIStep::Op::kRemoveMoney};
}
constexpr UIStep Strip()
{
    return {UIStep::Op::kStrip};
}

template <std::size_t... kLengths> constexpr auto JoinSteps(const UIStep (&... runs)[kLengths])
{
    return JoinRuns<UIStep>(runs...);
}

// A name as a template argument, so that a run of steps can be written with its table once.
template <std::size_t kSize> struct FixedName {
    char text[kSize];
    constexpr FixedName(const char (&name)[kSize])
    {
        for (std::size_t i = 0; i < kSize; ++i)
            text[i] = name[i];
    }
};

// Columns of one table in order: kColumnsOf<"T", "a", "b"> is ColumnOf("T", "a"), ColumnOf("T", "b"),
// a run that JoinSteps joins in like any other.
template <FixedName kTable, FixedName... kColumns>
inline constexpr UIStep kColumnsOf[] = {ColumnOf(kTable.text, kColumns.text)...};

// Texts joined at compile time and kept for the columns that name them: kTextOf<"v_", "prepay">
// is "v_prepay".
template <FixedName... kParts> struct JoinedText {
    static constexpr auto text = [] {
        std::array<char, ((sizeof(kParts.text) - 1) + ... + 1)> all{};
        std::size_t at = 0;
        (
            [&] {
                for (std::size_t i = 0; i + 1 < sizeof(kParts.text); ++i)
                    all[at++] = kParts.text[i];
            }(),
            ...);
        return all;
    }();
};
template <FixedName... kParts> inline constexpr const char* kTextOf = JoinedText<kParts...>::text.data();

// The texts head1tail to head<kCount>tail, kept for the columns that name them.
template <FixedName kHead, FixedName kTail, int kCount> struct NumberedTexts {
    static_assert(kCount >= 1 && kCount <= 9, "numbers of one digit");
    static constexpr auto texts = [] {
        std::array<std::array<char, sizeof(kHead.text) + sizeof(kTail.text)>, kCount> all{};
        for (int n = 0; n < kCount; ++n) {
            std::size_t at = 0;
            for (std::size_t i = 0; i + 1 < sizeof(kHead.text); ++i)
                all[n][at++] = kHead.text[i];
            all[n][at++] = static_cast<char>('1' + n);
            for (char c : kTail.text)
                all[n][at++] = c;
        }
        return all;
    }();
};

template <int kCount, FixedName kStem, FixedName kCaption, FixedName kDbType, int kLength, int kWidth,
          FixedName kCaptionEnd>
struct NumberedRun {
    using Names = NumberedTexts<kStem, "", kCount>;
    using Captions = NumberedTexts<kCaption, kCaptionEnd, kCount>;
    static constexpr auto rows = [] {
        std::array<ColumnSpec, kCount> all{};
        for (int n = 0; n < kCount; ++n)
            all[n] = {Names::texts[n].data(), Captions::texts[n].data(), kDbType.text, kLength, kWidth};
        return all;
    }();
};

// A numbered series of like columns written as one row: kNumberedColumns<3, "gattr_", "货品属性",
// "string", 32, 80> is gattr_1 "货品属性1" to gattr_3 "货品属性3", each of that kind, length and
// width; a caption end, if given, follows the number ("区间1>=").
template <int kCount, FixedName kStem, FixedName kCaption, FixedName kDbType, int kLength, int kWidth,
          FixedName kCaptionEnd = "">
inline constexpr const auto& kNumberedColumns =
    kRowsOf<NumberedRun<kCount, kStem, kCaption, kDbType, kLength, kWidth, kCaptionEnd>::rows>;

// A UI table: its fields and the steps that compose its columns, in order.
struct UITableRecipe {
    const char* name;
    const char* table = "";
    const char* caption = "";
    const char* kind = "";
    const char* privilegeCode = "";
    std::span<const UIStep> steps = {};
};
