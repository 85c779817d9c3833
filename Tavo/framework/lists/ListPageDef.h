#pragma once
// A list page as data: its table, main list, layout, state field, profile section, server paths
// by API slot, the data events it hears, its query bar, its row of tool buttons and its row
// colours. The list-page base reads the page's def when it is made, initialised, laid out, when
// its list builds columns and when its buttons are updated, and runs a tool's command through
// the def's handler; a page class keeps only what really differs.

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRZMainClientSubDlg;
class CRZTable;

// A command of the page's own, run on the page.
using ListCommand = void (CRZMainClientSubDlg::*)();

// A page's member as a command of its def.
template <class Page> ListCommand PageCommand(void (Page::*command)())
{
    return static_cast<ListCommand>(command);
}

// When a tool button is enabled.
enum class ToolEnable : unsigned char {
    // By the base's rules over the acting rows' states (or the page's own UpdateButtons).
    ByBase,
    Always,
    // While the main list has a current row.
    WithRow,
    // While the current row's field holds the value.
    WhenField,
    // While the field of an acting row (a ticked one, or the current row when none is ticked)
    // holds the value.
    WhenActingField,
    // As the rule says of the current row (null without one).
    ByRule,
    // While the main list has its grid window.
    WithGrid,
    // Shown, never enabled.
    Never,
    // While an acting row (a ticked one, or the current row when none is ticked) passes the rule.
    WhenActingRule,
    // While some acting row is in one of the states value names, "|" between them ("working|loaded"):
    // the page's state field, or "invalid" while the row's is_invalid flag is on.
    WhenActingState,
    // While the field of some acting row does not hold the value (not every row verified).
    WhenActingFieldNot,
    // While there is an acting row: a ticked one, or the current row.
    WithActingRow,
};

struct ToolButtonDef {
    int id;
    const char* caption;
    // Shown only to holders of this right; null: shown to everyone.
    const char* right = nullptr;
    // Room before the button when it is shown.
    int gap = 0;
    // The page's command behind the button; null: the base's or the page's OnCommandId.
    ListCommand handler = nullptr;
    ToolEnable enable = ToolEnable::ByBase;
    const char* field = nullptr;
    const char* value = nullptr;
    // Given the current row (ByRule), or each acting row in turn (WhenActingRule).
    bool (*rule)(const CRZTable* row) = nullptr;
    // The caption the button is sized for, and one fifth more.
    const char* sizedBy = "回单管理";
    bool padded = false;
    // Added to the measured width.
    int extraWidth = 0;
    // A fixed width and what the row advances by then; 0: measured.
    int fixedWidth = 0;
    int fixedAdvance = 0;
    // Room after the button's place, taken whether or not the button is shown.
    int roomAfter = 0;
    // A second right the button needs besides right; null: right alone.
    const char* alsoRight = nullptr;
    // Room after the button when it is shown, instead of the row's spacing; 0: the row's. Less
    // than none takes back room the button's extra width took (the next advances as if it had none).
    int spacingAfter = 0;
    // Shown only while this holds of the session (an option of the account or of the company);
    // null: shown by its rights alone.
    bool (*shownWhen)() = nullptr;
    // A fifth of the measured width added as well, so that a long caption keeps its room at
    // every font.
    bool fifthWider = false;
    // The button's value holds its right's key, as the contract lists' state buttons keep it.
    bool rightAsValue = false;
    // The narrowest the button is made, before and after its padding.
    int minWidth = 60;
    // The button's look (ButtonStyle.cpp), whatever it is sized by; a button of another look than
    // the small one is named by it too (a list's "print_button").
    const char* style = "small_button";
};

struct QueryFieldDef {
    const char* name;
    // Shown instead of the layout's caption; null keeps the layout's.
    const char* caption = nullptr;
    // One and a half times the usual value width.
    bool wide = false;
    // "edit" or "combo".
    const char* kind = "edit";
    // A pick-only combo of fixed entries: code, text pairs ending in a null.
    const char* const* options = nullptr;
    // Half the usual caption width.
    bool halfCaption = false;
    // Taken off the usual caption width.
    int captionLess = 0;
    // A pick-only combo of the column's own lookup, chosen by code.
    bool pickOnly = false;
    // A pick-only combo of the constants of this type (key "code", shown "descr").
    const char* constantType = nullptr;
    // The lookup's key and shown fields instead of the layout's.
    const char* lookupKey = nullptr;
    const char* lookupShown = nullptr;
    // Half the usual value width and 16 px: a short list of states.
    bool narrow = false;
    // The drop list starts with an empty entry, no filter, and the field sends the entry's code.
    bool emptyEntry = false;
    // The column's lookup table is loaded for the drop list (a typed or picked name).
    bool lookupTable = false;
    // A combo of the entries this fills, chosen by code, instead of the column's lookup.
    void (*fill)(CControlItem* combo) = nullptr;
    // The usual value width and a caption's width more.
    bool captionMore = false;
    // Half the usual value width.
    bool halfValue = false;
    // Picked from, never typed in; the layout's column says whether by code.
    bool readOnly = false;
    // Painted with a frame.
    bool framed = false;
    // The fixed entries only where the layout's column brings none, chosen by the column's own
    // rule rather than by code.
    bool optionsWhenNone = false;
    // The page's own field, not the layout's column: a string of the kind, caption and length.
    bool ownField = false;
    // A string of this many characters, whatever the layout's column says; 0: the column's.
    int length = 0;
    // What a new field holds, and holds again after 清除.
    const char* defaultValue = nullptr;
    // A combo showing its first entry while nothing else is chosen.
    bool selectFirst = false;
    // Its caption right-aligned.
    bool rightCaption = false;
    // An own field's or a combo of fixed entries' type of value instead of a string ("bool": a
    // 否/是 combo of codes 0 and 1).
    const char* dbType = nullptr;
    // Twice the usual value width.
    bool doubleValue = false;
    // The usual value width and half a caption's width more.
    bool halfCaptionMore = false;
    // Flags added to the item's every pass, after the layout's column has set its own.
    unsigned flags = 0;
    // A box without caption this many pixels right of the field before; 0: captioned.
    int bareGap = 0;
    // Left out for a customer's own login, whose customer the framework sends.
    bool notForCustomers = false;
    // The lookup table of the page's own combo, keyed and shown as lookupKey and lookupShown say.
    const char* lookup = nullptr;
    // The value as wide as the usual caption.
    bool captionValue = false;
    // Pixels added to the value's width.
    int valueMore = 0;
    // Painted on the palette's face.
    bool onFace = false;
    // Second-word flags (kFmt2...) added to the item's every pass, as flags are.
    unsigned flags2 = 0;
    // The caption never narrower than its text (caption, which the field then names).
    bool captionFitsText = false;
    // Room after the box on a row laid at its usual widths, and instead of it on a narrow page
    // (kNarrowPageWidth); a row fitted to the page keeps none.
    int roomAfter = 0;
    int narrowRoomAfter = 0;
    // A combo looking the constants of this type up (key "code", shown "descr") as a layout's
    // column does: typed into as well as picked from, its entries loaded once it drops.
    const char* constantLookup = nullptr;
    // The field starts the bar's next row, queryRowPitch under the row before, at the bar's left.
    bool nextRow = false;
    // The drop list's columns of the lookup ("name|code") rather than its shown field alone.
    const char* columnList = nullptr;
    // A box of the session's the page makes at the field's place in the row (the branch or the
    // destination station combo), at the field's widths, its caption never narrower than its
    // text, rather than the layout's column; a session that gets none goes on where the box
    // would have started.
    CControlItem* (*box)(CMyDialog& page, int x, int y, int captionWidth, int valueWidth,
                         int height) = nullptr;
    // The entries this sets once the bar's windows are made, the field keeping its own type and
    // flags (a fill makes it a coded string combo).
    void (*entriesOnce)(CControlItem* combo) = nullptr;
    // With captionFitsText: the room kept after the caption's text.
    int captionTextRoom = 4;
    // Placed after the branch combo rather than before it (the branch combo comes first).
    bool afterBranch = false;
};

// Narrower than this, a page (a 1366-pixel screen's) keeps less spare room in its query row.
inline constexpr int kNarrowPageWidth = 1400;

// A query field's caption and value widths in a bar of these usual widths.
[[nodiscard]] int QueryFieldCaptionWidth(const QueryFieldDef& field, int captionWidth);
[[nodiscard]] int QueryFieldValueWidth(const QueryFieldDef& field, int valueWidth, int captionWidth);

// A server path in its slot of the dialog's path table (ApiSlots.h).
struct ApiPathDef {
    int slot;
    const char* path;
};

// The row's text and background while the state field holds the state; an entry of no state,
// first, colours the rows of every other state.
struct RowColorDef {
    const char* state;
    COLORREF text;
    COLORREF background;
};

// A column's cell background on every row.
struct CellColorDef {
    const char* column;
    COLORREF background;
};

// A main-list column's width in its grid, over its layout's.
struct ColumnWidthDef {
    const char* column;
    int width;
};

// How the page is laid out by the base.
enum class ListLayout : unsigned char {
    // The page lays itself out (its own OnLayout).
    Own,
    // One query-bar row of the def's fields, 查询 and 清除, and the main list under it with its
    // caption, layout buttons, the tool buttons by right and the Excel buttons.
    QueryBarAndList,
    // No query bar, layout or Excel buttons: the tool buttons by right in a row at the bar's top
    // from the list's left edge, the tool row's spacing apart and at least its height high, and the
    // list the bar's row height under the row's top. The list's caption stands on the row, the tool
    // row's gap right of the last button and the caption row's width wide; its columns keep their
    // layout's alignment.
    ToolRowAndList,
};

// The second form of QueryBarAndList, the money pages': the list's caption in a band of its own
// under the query row, a fixed width, with the tool buttons centred in the band. A family of
// pages shares one form.
struct CaptionBandForm {
    // The query row's height; 0: the page's query item height, at most 32.
    int barHeight;
    // Pixels between the query row and the band.
    int listGap;
    int bandHeight;
    // The query captions right-aligned.
    bool rightCaptions;
    // Each query field on the palette's face.
    bool faceFields;
    // The tool buttons at least this high.
    int toolHeight;
};

// Receipts, hand-overs, invoices, other fees: a row 30 high, the band 7 px under it.
inline constexpr CaptionBandForm kReceiptBandForm{30, 7, 30, true, false, 22};
// Charges, claims, payables: the band right under the query row.
inline constexpr CaptionBandForm kChargeBandForm{0, 0, 30, false, true, 24};

// A value sent with every query of the list, whatever the query bar holds.
struct FixedQueryDef {
    const char* name;
    const char* value;
};

// The page's margins (its m_buttonMargin): the sides, the top, the bottom and the room of a row of
// buttons at the bottom.
struct PageMargins {
    int side = 0;
    int top = 0;
    int bottom = 0;
    int buttonRow = 0;
};

// Where the usual query row starts and the list's left edge.
inline constexpr int kListPageBarTop = 8;
inline constexpr int kListPageLeft = 10;

// The query bar's measures: where its row stands and how its captions and boxes are measured.
struct QueryBarForm {
    // The narrowest caption.
    int captionWidth = 70;
    // The row's height; 0: the usual 32.
    int rowHeight = 0;
    // The row's top and the page's left edge, the bar's and the list's (the warehouse documents'
    // pages start at the page's corner).
    int top = kListPageBarTop;
    int left = kListPageLeft;
    bool rightCaptions = false;
    // Every field, the date range's too, painted with a frame.
    bool framed = false;
    // The fields drawn as their layout's columns say: no frame, the columns' own caption alignment.
    bool plain = false;
    // The fields get control ids, so that the page hears their changes.
    bool heard = false;
    // The usual caption and value widths as the page's own font measures them, as the earlier
    // pages measured them: the caption from "对账日期从:", a fifth wider and 4 px more, at least
    // captionWidth; the value from a date and 24 px, at least 100.
    bool pageFontWidths = false;
    // The usual caption width measured on this text in the page's own font and 4 px, at least
    // captionWidth, and the usual value width on a date and 24 px, at least 100 (the write-off
    // lists' measure): the date range's caption is then never narrower than its own text, and its
    // boxes fit the whole date. Null: the usual widths.
    const char* captionMeasuredOn = nullptr;
    // Pixels between the row's last box and 查询.
    int buttonsGap = 8;
    // A row that does not fit the page is laid again with each caption at its own text's width,
    // then with its boxes other than the dates narrowed, or, at the largest font setting and where
    // narrowing would cut a box's text, on more lines (QueryRowFit.h); the list, its caption row
    // and its tools move down by the lines it wraps onto.
    bool fitToPage = false;
    // The time-kind drop-down's width over the usual caption's; never narrower than its kinds need
    // (QueryChoicesWidth), nor than its longest kind in the bar's caption font and timeKindEntryRoom
    // more, where that is not 0.
    int timeKindMore = 20;
    int timeKindEntryRoom = 0;
    // The branch combo's caption this much narrower than the usual, and half the usual.
    int branchCaptionLess = 0;
    bool branchHalfCaption = false;
};

// The list's caption row: its height, the caption's width and where the Excel buttons stand.
struct CaptionRowForm {
    // Pixels between the query bar and the caption row.
    int listGap = 12;
    // The row's height; 0: the usual 28.
    int height = 0;
    // The caption's width; 0: its text's and textRoom.
    int width = 0;
    int textRoom = 24;
    // The list shows no caption and keeps no room for one: the tool buttons start the tool row's
    // gap right of the list's left edge.
    bool captionless = false;
    // The caption's width in a caption band (CaptionBandForm).
    int bandWidth = 100;
    // The Excel buttons on the caption row rather than above it, this much above the list's top.
    bool excelOnRow = false;
    int excelLift = 0;
    // The Excel buttons onto a line under the caption row where the tool buttons (and 8 px) reach
    // them (KeepExcelButtonsClearOfTheRow).
    bool excelClearOfTools = false;
    // The Excel buttons end at the list's right edge rather than short of the page's.
    bool excelAtListRight = false;
};

// The row of tool buttons on the list's caption row.
struct ToolRowForm {
    // The buttons' tops below the caption row's top, and their first one's room after the caption.
    int drop = 3;
    int gap = 10;
    // The buttons at least this high, this many pixels apart (0: kToolButtonGap).
    int height = 22;
    int spacing = 0;
    // The buttons centred in the caption row, whatever their height, rather than drop below its top.
    bool centred = false;
    // The buttons' bottoms this many pixels above the list's top, whatever their height; 0: their
    // tops drop under the caption row's top.
    int aboveList = 0;
    // 调整界面 and 锁定界面 first on the row, gap right of the caption, and the tool buttons after
    // them, rather than at the row's right end.
    bool layoutToolsFirst = false;
    // 只显选中 before the tool buttons: gap right of the list's caption rather than under the query
    // bar's end, at the buttons' top rather than 2 px under the row's.
    bool showSelectedCheck = false;
    bool checkAfterCaption = false;
    bool checkAtToolsTop = false;
};

// The workbook buttons: 0 none, 1 export, 3 export and import with its template button.
struct ExcelDef {
    int kind = 3;
    // The workbook import's kind and layout; null: no import.
    const char* importKind = nullptr;
    const char* importUITable = nullptr;
    // The import buttons (kind 3) only for holders of this right, export alone for others.
    const char* importRight = nullptr;
};

// The combos of the session's the query bar shows after its fields.
struct QueryCombosDef {
    // The branch combo, for users of more than one branch; it offers every branch, not only the
    // user's; it offers 全部 (every branch the user works for) first; it is left out while the page
    // lists a distribution centre's documents (m_dcMode): the centre works for itself.
    bool branch = false;
    bool everyBranch = false;
    bool allBranchesEntry = false;
    bool noBranchInCentre = false;
    // The project combo after the date range, where the company works by projects.
    bool project = false;
    // The warehouse combo after the fields and the branch combo, for a company of more than one
    // warehouse, its caption half the usual.
    bool warehouse = false;
};

// The look-ups asked for as the page opens, for the query bar's choices: the suppliers', the
// customers', the consignors', the carriers' and the drivers' names, the fee items as fee types
// (fee_type), every employee as a claimant, the vehicles of the page's vehicle path, the fleet's
// line vehicles (vehicle_number), the destination stations, and where the company works by
// projects the project's users (project_name).
struct OpeningLookups {
    bool suppliers = false;
    bool customers = false;
    bool consignors = false;
    bool carriers = false;
    bool drivers = false;
    bool feeTypes = false;
    bool claimants = false;
    bool vehicles = false;
    bool lineVehicles = false;
    bool destStations = false;
    bool projectUsers = false;
};

// The row colours by the state field and the cell colours of columns.
struct ListColorsDef {
    std::span<const RowColorDef> rows = {};
    std::span<const CellColorDef> cells = {};
};

// How the main list's columns are made beyond the names listed.
struct ColumnRulesDef {
    // The list's own columns (kFmtOwnColumns) are every column of its layout, in the layout's order,
    // rather than the columns listed.
    bool every = false;
    // With no columns listed: every column of the layout that has a caption, in the layout's order.
    bool captioned = false;
    // Shown as text whatever their layout's kind (a phone number keeps its leading zero and dashes).
    std::span<const char* const> text = {};
    // Shown as edit cells that stay read-only (CopyableColumns).
    std::span<const char* const> copyable = {};
    // Made this wide once the grid is made.
    std::span<const ColumnWidthDef> widths = {};
    // Where this holds of the session (its option of places for the waybills or the T orders), the
    // columns origin_station and dest_station give way to the consignor's and the consignee's
    // province, city and county.
    bool (*placesForStations)() = nullptr;
};

// What a list page holds and does; how it is laid out is its forms', and a measure only one page
// needs is its AdjustLayout (ListLayoutPlan.h).
struct ListPageDef {
    const char* table;
    const char* mainList;
    // The column layout of the main list.
    const char* uiTable;
    // The main list's caption; a family's def helper may fill it in for its pages.
    const char* caption = nullptr;
    const char* stateField = nullptr;
    const char* profileSection = nullptr;
    std::span<const ApiPathDef> paths = {};
    std::span<const char* const> events = {};
    std::span<const ToolButtonDef> tools = {};
    std::span<const QueryFieldDef> queryFields = {};
    ListColorsDef colors = {};
    std::span<const FixedQueryDef> fixedQuery = {};
    // Columns of the layout in this order; empty: the layout's own.
    std::span<const char* const> columns = {};
    ListLayout layout = ListLayout::QueryBarAndList;
    ExcelDef excel = {};
    QueryBarForm bar = {};
    QueryCombosDef combos = {};
    // The page bar under the list.
    bool paged = true;
    // Only invalidated rows may be deleted.
    bool deleteInvalidOnly = true;
    // The main grid drawn flat.
    bool flatGrid = true;
    // The main list's rows are selected and ticked, never edited in place.
    bool readOnlyList = false;
    // The base's button rules over the acting rows' states run before the tools' own.
    bool baseButtonRules = false;
    // A date range of this caption before the query-bar fields; null: none.
    const char* dateCaption = nullptr;
    CaptionRowForm captionRow = {};
    ToolRowForm toolRow = {};
    // A check box in every row.
    bool ticks = true;
    // The page's BuildListColumns alone makes the columns.
    bool ownColumns = false;
    // The grid lines in the palette's line colour; false: the grid's own.
    bool paletteGridLines = true;
    // The caption-band form of the layout, null: the usual one.
    const CaptionBandForm* band = nullptr;
    // The list's flags besides the ticks (a filter row).
    unsigned listFlags = 0;
    // The grid never edited in place, its item still enabled.
    bool uneditableGrid = false;
    OpeningLookups lookups = {};
    // A drop-down of the time the date range asks by ("time_type"), before the range, which then
    // has no caption of its own: code and caption pairs ending in a null, the first chosen at
    // opening (or the plan's timeKindChosen); null: none.
    const char* const* timeKinds = nullptr;
    // The main list's record table where it is not the page's; null: the page's.
    const char* listTable = nullptr;
    // The layout the query bar's fields take their columns from; null: uiTable.
    const char* queryUITable = nullptr;
    // The page places its tool buttons itself (a row fitted its own way); the def's rows still
    // say who may use each command, from its button, a key or a post.
    bool ownToolRow = false;
    ColumnRulesDef columnRules = {};
    // The main query's path while the page lists a distribution centre's documents (m_dcMode),
    // taken as the page opens, before its first query; null: the paths' own.
    const char* centreQueryPath = nullptr;
    // The parts of each record the list's queries ask for besides the record itself
    // ("driver|location"), sent as rz_query_type; null: the record alone.
    const char* queryType = nullptr;
    // All 0: none, as a list page has by default.
    PageMargins margins = {};
};

inline constexpr int kToolButtonGap = 6;

// The columns standing in a column's place where a def asks for places (placesForStations): the
// consignor's province, city and county for origin_station, the consignee's for dest_station, the
// column itself for any other.
[[nodiscard]] std::span<const char* const> ColumnsInPlaceOf(const char* const& column);

// Lays the page out as its def says (ListLayout::QueryBarAndList); returns the main list item.
// The page's AdjustLayout changes the measured plan before anything is placed, its
// AdjustPlacedLayout moves what it needs once the rest stands (ListLayoutPlan.h).
CControlItem* LayoutListPage(CRZMainClientSubDlg& page, const ListPageDef& def);
// The x after the row of the tools the user may use from x, each with its room after.
[[nodiscard]] int ToolRowEnd(CMyDialog& page, int x, std::span<const ToolButtonDef> tools, int spacing);
// The width of a drop-down of the query bar offering choices, pairs of code and shown text (the
// time kinds, a field's options): least, wide enough to show each choice whole in the font it draws
// them in (CMyDialog::QueryComboWidth), and where entryRoom is not 0 at least its longest choice in
// the bar's caption font and entryRoom more.
[[nodiscard]] int QueryChoicesWidth(CMyDialog& page, const char* const* choices, int least,
                                    int entryRoom = 0);
// The list's Excel buttons (and its layout tools too, when asked), as one group, moved right so
// that the first starts at left; those already right of it stay.
void MoveExcelButtonsPast(CMyDialog& page, const CControlItem& list, int left, bool layoutToolsToo = false);
// Where a shown tool of the list's caption row runs under its Excel buttons, or within 8 px of
// them on their line, the Excel buttons take the line under the row and the list starts below
// them; a row that ends in the list's layout tools is left to narrow and wrap its tools instead.
void KeepExcelButtonsClearOfTools(CMyDialog& page, CControlItem& list, std::span<const ToolButtonDef> tools);
// Places (or moves) the buttons the user may use from x with their tops at y; the x after the
// last one. The buttons are at least minHeight high and spacing apart; a row that padded would
// run past fitRight (when not 0) goes unpadded.
int PlaceToolButtons(CMyDialog& page, int x, int y, std::span<const ToolButtonDef> tools, int minHeight = 22,
                     int spacing = kToolButtonGap, int fitRight = 0);
// True when the command is a tool's whose every row is hidden from the user (rights, options): a
// command reaches a page from its button, a key or a post, so the right is checked again.
[[nodiscard]] bool ToolRefused(std::span<const ToolButtonDef> tools, int id);
// True when the row shows to the user: its rights held and its option on.
[[nodiscard]] bool ToolShown(const ToolButtonDef& tool);
// Enables each tool by its rule; tools left to the base are not touched.
void EnableToolButtons(CMyDialog& page, std::span<const ToolButtonDef> tools);
// A click on a greyed tool whose rule hangs on the chosen rows (at the screen point) says why it
// cannot run: no row chosen, or none of the chosen fits. False when no such tool is there.
bool TellWhyGreyedToolAt(CMyDialog& page, std::span<const ToolButtonDef> tools, POINT screen);

// A button's state as the page's own rules decide it.
struct ToolState {
    int id;
    bool enabled;
};
// Enables or disables each button the page made; one it did not make (its right missing) is
// left alone.
void SetToolStates(CMyDialog& page, std::initializer_list<ToolState> states);
// The list's layout tools (调整界面, 锁定界面), when a button row from left to right at top..bottom
// would run under one of them, rise together into the Excel buttons' band above, where the same
// x is free.
void LiftLayoutToolsAboveRow(CMyDialog& page, int left, int right, int top, int bottom);
// The named columns of the list become edit cells that stay read-only: their text can be selected
// and copied, never changed. A name the list lacks is passed over.
void CopyableColumns(CControlItem* list, std::span<const char* const> names);
// The row colours of the record by the def's state field (the palette's text on no background
// when no entry matches) and its cell colours; false when the def has neither or the user turned
// row colouring off (the page's rows are then painted as any page's are).
bool PaintRowByDef(const ListPageDef& def, CMyListCtrl& grid, int rowId, const CRZTable& record);

// The top of tool buttons whose bottoms stand def.toolRow.aboveList pixels above the list's top,
// whatever their height, at least def.toolRow.height high.
[[nodiscard]] int ToolsTopAboveList(CMyDialog& page, const ListPageDef& def, int listTop);
// The page's table, main list, state field and server paths as its def names them.
void TakeListPageNames(CMyDialog& page, const ListPageDef& def);

// Runs of column names as one list, in order: a def's columns where a session option adds a run
// between the others.
template <std::size_t... Sizes>
constexpr std::array<const char*, (Sizes + ...)> JoinColumns(const char* const (&... runs)[Sizes])
{
    std::array<const char*, (Sizes + ...)> columns{};
    auto at = columns.begin();
    ((at = std::ranges::copy(runs, at).out), ...);
    return columns;
}
