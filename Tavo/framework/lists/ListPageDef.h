#pragma once
// A list page as data: its table, main list, layout, state field, profile section, server paths
// by API slot, the data events it hears, its query bar, its row of tool buttons and its row
// colours. The list-page base reads the page's def when it is made, initialised, laid out, when
// its list builds columns and when its buttons are updated, and runs a tool's command through
// the def's handler; a page class keeps only what really differs.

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
    CControlItem* (*box)(CMyDialog& page, int x, int y, int captionWidth, int valueWidth, int height) = nullptr;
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
    // No query bar, layout or Excel buttons: the tool buttons by right in a row at barTop from the list's left edge,
    // toolSpacing apart and at least toolHeight high, and the list barHeight under the row's top.
    // The list's caption stands on the row, toolsGap right of the last button and captionWidth
    // wide; its columns keep their layout's alignment.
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
    std::span<const RowColorDef> rowColors = {};
    std::span<const CellColorDef> cellColors = {};
    std::span<const FixedQueryDef> fixedQuery = {};
    // Columns of the layout in this order; empty: the layout's own.
    std::span<const char* const> columns = {};
    ListLayout layout = ListLayout::QueryBarAndList;
    // The workbook import's kind and layout; null: no import.
    const char* importKind = nullptr;
    const char* importUITable = nullptr;
    // The Excel buttons: 0 none, 1 export, 3 export and import with its template button.
    int excelKind = 3;
    // The narrowest query-bar caption.
    int minCaption = 70;
    // The branch combo after the fields, for users of more than one branch, its caption this
    // much narrower.
    bool departmentCombo = false;
    int departmentCaptionLess = 0;
    // The combo offers every branch, not only the user's.
    bool departmentAll = false;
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
    // 调整界面 and 锁定界面 beside the list's caption.
    bool layoutTools = true;
    // A date range of this caption before the query-bar fields; null: none.
    const char* dateCaption = nullptr;
    // Pixels between the query bar and the list's caption row.
    int listGap = 12;
    // The tool buttons' tops below the caption row's top, and their first one's room after the
    // caption.
    int toolsDrop = 3;
    int toolsGap = 10;
    // 只显选中 before the tool buttons.
    bool showSelectedCheck = false;
    // A check box in every row.
    bool ticks = true;
    // The page's BuildListColumns alone makes the columns.
    bool ownColumns = false;
    // The grid lines in the palette's line colour; false: the grid's own.
    bool paletteGridLines = true;
    // The caption-band form of the layout, null: the usual one; the caption's width in the band.
    const CaptionBandForm* band = nullptr;
    int captionBand = 100;
    // The list's flags besides the ticks (a filter row).
    unsigned listFlags = 0;
    // The grid never edited in place, its item still enabled.
    bool uneditableGrid = false;
    // The Excel buttons in the caption row rather than above it.
    bool excelOnCaptionRow = false;
    // The query row's and the list caption row's heights; 0: the usual 32 and 28.
    int barHeight = 0;
    int captionRow = 0;
    // The list caption's width; 0: its text's and 24 px.
    int captionWidth = 0;
    // The query captions right-aligned.
    bool rightCaptions = false;
    // Every field of the query bar, the date range's too, painted with a frame.
    bool framedBar = false;
    // The query bar's fields get control ids, so that the page hears their changes.
    bool heardBar = false;
    // The tool buttons at least this high.
    int toolHeight = 22;
    // A row of padded tools that would run past the list takes every tool at its caption's width.
    bool toolsFitList = false;
    // 只显选中 toolsGap right of the list's caption, rather than under the query bar's end.
    bool checkAfterCaption = false;
    // With excelOnCaptionRow: the Excel buttons this much above the list's top.
    int excelLift = 0;
    // The Excel buttons onto a line under the caption row where the tool buttons (and 8 px) reach
    // them (KeepExcelButtonsClearOfTheRow).
    bool excelClearOfTools = false;
    // The list shows no caption and keeps no room for one: the tool buttons start toolsGap right
    // of the list's left edge.
    bool captionless = false;
    // The project combo after the date range, where the company works by projects.
    bool projectCombo = false;
    // The tool buttons centred in the caption row, whatever their height, rather than toolsDrop
    // below its top.
    bool centredTools = false;
    // Pixels between the tool buttons; 0: kToolButtonGap.
    int toolSpacing = 0;
    // The Excel buttons end at the list's right edge rather than short of the page's.
    bool excelAtListRight = false;
    // The suppliers' names are asked for at opening, for the query bar's supplier choice.
    bool supplierNames = false;
    // The customers' names are asked for at opening, for the query bar's customer choice.
    bool customerNames = false;
    // The query bar's fields drawn as their layout's columns say: no frame, the columns' own
    // caption alignment.
    bool plainBar = false;
    // The tool buttons' bottoms this many pixels above the list's top, whatever their height; 0:
    // their tops toolsDrop under the caption row's top.
    int toolsAboveList = 0;
    // 调整界面 and 锁定界面 first on the caption row, toolsGap right of the caption, and the tool
    // buttons after them, rather than at the row's right end.
    bool layoutToolsFirst = false;
    // A drop-down of the time the date range asks by ("time_type"), before the range, which then
    // has no caption of its own: code and caption pairs ending in a null, the first chosen at
    // opening; null: none.
    const char* const* timeKinds = nullptr;
    // The drop-down's width over the usual caption's.
    int timeKindMore = 20;
    // The main list's record table where it is not the page's; null: the page's.
    const char* listTable = nullptr;
    // With excelOnCaptionRow: the Excel buttons move right, to 8 px after the tool buttons, where
    // these reach them, rather than keeping the row's end.
    bool excelAfterTools = false;
    // The layout the query bar's fields take their columns from; null: uiTable.
    const char* queryUITable = nullptr;
    // Room after the list caption's text where its width is measured (captionWidth 0).
    int captionTextRoom = 24;
    // With showSelectedCheck: 只显选中 at the tool buttons' top rather than 2 px under the row's.
    bool checkAtToolsTop = false;
    // The list's top follows the font: the query row with listGap, and the caption row, each at
    // least the font's line height and 4 px (the caption row keeps its height above the list).
    bool listTopFollowsFont = false;
    // A query row that does not fit the page is laid again with each caption at its own text's
    // width, then with its boxes other than the dates narrowed, or, at the largest font setting
    // and where narrowing would cut a box's text, on more lines (QueryRowFit.h); the list, its
    // caption row and its tools move down by the lines it wraps onto.
    bool fitQueryRow = false;
    // The page places its tool buttons itself (a row fitted its own way); the def's rows still
    // say who may use each command, from its button, a key or a post.
    bool ownToolRow = false;
    // The time-kind drop-down at least as wide as its longest entry in the page's font and this
    // many pixels more (its arrow's room); 0: its width by timeKindMore alone.
    int timeKindEntryRoom = 0;
    // With showSelectedCheck: 只显选中 this many pixels after the tool buttons rather than before
    // them; 0: before them.
    int checkAfterTools = 0;
    // The first tool button the user may use a fifth wider than its measured width.
    bool firstToolFifthWider = false;
    // With excelOnCaptionRow: the Excel buttons and 调整界面, 锁定界面 move right together, to 8 px
    // after the tool buttons, where these reach them.
    bool captionToolsAfterTools = false;
    // The branch combo left out while the page lists a distribution centre's documents (m_dcMode):
    // the centre works for itself.
    bool noBranchInCentre = false;
    // The branch combo offers 全部 (every branch the user works for) first.
    bool departmentAllEntry = false;
    // The usual caption and value widths as the page's own font measures them, as the earlier
    // pages measured them: the caption from "对账日期从:", a fifth wider and 4 px more, at least
    // minCaption; the value from a date and 24 px, at least 100.
    bool pageFontWidths = false;
    // Pixels added to the branch combo's value width.
    int departmentValueMore = 0;
    // The query row's top and the list's left edge (the warehouse documents' pages start at the
    // page's corner).
    int barTop = kListPageBarTop;
    int listLeft = kListPageLeft;
    // Pixels between the date range and the field after it.
    int dateRoomAfter = 0;
    // The query bar's windows made after the list's and the tools', so that the page opens with
    // the list, first in the Tab order, holding the focus.
    bool barWindowsLast = false;
    // Pixels from a query row's top to the next's, for the fields that start a row (nextRow): the
    // branch combo, 查询 and 清除 follow the last row, and the list moves down by the rows added.
    int queryRowPitch = 0;
    // With showSelectedCheck: room between 只显选中 and the first tool button.
    int checkRoomAfter = 0;
    // The warehouse combo after the fields and the branch combo, for a company of more than one
    // warehouse, its caption half the usual.
    bool warehouseCombo = false;
    // The list's second-word flags (kFmt2...).
    unsigned listFlags2 = 0;
    // Where the company works by projects, the project's users are asked for at opening, for the
    // query bar's project choice (project_name).
    bool projectUsers = false;
    // The main list's own columns (kFmtOwnColumns) are every column of its layout, in the
    // layout's order, rather than the columns listed.
    bool everyColumn = false;
    // The usual caption width measured on this text in the page's own font and 4 px, at least
    // minCaption, and the usual value width on a date and 24 px, at least 100 (the write-off
    // lists' measure): the date range's caption is then never narrower than its own text, and its
    // boxes fit the whole date. Null: the usual widths.
    const char* captionMeasuredOn = nullptr;
    // The query bar's choices asked for at opening: the consignors', the carriers' and the drivers'
    // names, the fee items as fee types (fee_type), every employee as a claimant, the vehicles of
    // the page's vehicle path and the fleet's line vehicles (vehicle_number).
    bool consignorNames = false;
    bool carrierNames = false;
    bool driverNames = false;
    bool feeTypes = false;
    bool claimants = false;
    bool vehicleNumbers = false;
    bool lineVehicles = false;
    // With columns empty: every column of the layout that has a caption, in the layout's order,
    // made as named columns are.
    bool captionedColumns = false;
    // Columns of the main list shown as text whatever their layout's kind (a phone number keeps
    // its leading zero and its dashes).
    std::span<const char* const> textColumns = {};
    // The branch combo's caption half the usual caption width.
    bool departmentHalfCaption = false;
    // Pixels between the query row's last box and 查询.
    int queryButtonsGap = 8;
    // The list's caption row is kept but its caption not shown: a box of no width at the list's
    // left edge, the tool buttons toolsGap right of it.
    bool captionUnshown = false;
    // The query row starts this many pixels right of the list's left edge.
    int barIndent = 0;
    // The query row as high as the page's query item less this many pixels; 0: barHeight's.
    int barUnderItemHeight = 0;
    // With timeKindEntryRoom: the entries measured in the query bar's font rather than the page's.
    bool timeKindsInBarFont = false;
    // The time kind chosen at opening; null: the first.
    const char* timeKindChosen = nullptr;
    // Where the tool row on one line would end within secondToolLineRoom pixels of the page's
    // right edge, the tools from this id on take a second line under the first, from where the
    // row starts; the list moves down by a caption row. 0: one line whatever its length.
    int secondToolLineFrom = 0;
    int secondToolLineRoom = 0;
    // The import buttons (excelKind 3) only for holders of this right, export alone for others.
    const char* importRight = nullptr;
    // The query bar's destination stations filled in at opening.
    bool destStations = false;
    // The tools an eighth of their measured width apart, at least 4 px, rather than toolSpacing.
    bool eighthToolSpacing = false;
    // The main list's columns made this wide once its grid is made.
    std::span<const ColumnWidthDef> columnWidths = {};
    // Where this holds of the session (its option of places for the waybills or the T orders), the
    // columns origin_station and dest_station give way to the consignor's and the consignee's
    // province, city and county.
    bool (*placesForStations)() = nullptr;
    // The main query's path while the page lists a distribution centre's documents (m_dcMode),
    // taken as the page opens, before its first query; null: the paths' own.
    const char* centreQueryPath = nullptr;
    // The parts of each record the list's queries ask for besides the record itself
    // ("driver|location"), sent as rz_query_type; null: the record alone.
    const char* queryType = nullptr;
    // Columns of the page's lists shown as edit cells that stay read-only (CopyableColumns).
    std::span<const char* const> copyableColumns = {};
    // All 0: none, as a list page has by default.
    PageMargins margins = {};
};

inline constexpr int kToolButtonGap = 6;

// The columns standing in a column's place where a def asks for places (placesForStations): the
// consignor's province, city and county for origin_station, the consignee's for dest_station, the
// column itself for any other.
[[nodiscard]] std::span<const char* const> ColumnsInPlaceOf(const char* const& column);

// Lays the page out as its def says (ListLayout::QueryBarAndList); returns the main list item.
CControlItem* LayoutListPage(CRZMainClientSubDlg& page, const ListPageDef& def);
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

// The top of tool buttons whose bottoms stand def.toolsAboveList pixels above the list's top,
// whatever their height, at least def.toolHeight high.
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
