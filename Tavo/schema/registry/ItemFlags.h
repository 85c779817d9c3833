#pragma once
// The flag words of a control item: its format (fmt, fmt2) and the alignment words of its
// caption (namealign) and value (valuealign). A bit may mean one thing on a combo and another on a
// list; it then has a name for each, and the caller writes the one it means.

// ---- namealign and valuealign ----
inline constexpr unsigned kAlignLeft = 0x10000000; // the default of every item
inline constexpr unsigned kAlignRight = 0x20000000;
inline constexpr unsigned kAlignCenter = 0x40000000;
inline constexpr unsigned kAlignVertical = 0x80000000; // vertical text, one character wide
inline constexpr unsigned kAlignMultiLine = 0x8000000; // several lines, broken at words
inline constexpr unsigned kAlignMiddle = 0x4000000;
inline constexpr unsigned kAlignTop = 0x2000000;
inline constexpr unsigned kAlignBottom = 0x1000000;
inline constexpr unsigned kAlignRequired = 0x400000; // value: a field that may not stay empty
inline constexpr unsigned kAlignItalic = 0x200000;
inline constexpr unsigned kAlignComboOptions = 0x100000; // caption: two options of a combo box
inline constexpr unsigned kAlignSuperscripts = 0x100000; // list value: a unit's digits drawn raised (m3)
inline constexpr unsigned kAlignUnderline = 0x40000;     // value
inline constexpr unsigned kAlignRawValue = 0x20000;      // caption: the printed text depends on the value
inline constexpr unsigned kAlignByContent = 0x10000;     // caption: the caption depends on the content
// The low bits of valuealign are the text format of the value (DT_CENTER ...); a caption with
// neither side bit is centred as well.
inline constexpr unsigned kAlignTextCenter = 0x1;
// The layout bits above the low 24, which a restyle replaces while it keeps the others.
inline constexpr unsigned kAlignStyleBits = 0x00FFFFFF;

// ---- state ----
inline constexpr unsigned kStateEnabled =
    0x4; // the item is enabled (CControlItem::Enable sets and clears it)

// ---- fmt ----
inline constexpr unsigned kFmtComboSelectFirst = 0x1; // combo: the first entry is chosen once the list fills
inline constexpr unsigned kFmtListNoGridLines = 0x1;  // list: no grid lines
inline constexpr unsigned kFmtCoded = 0x2;            // the value is a code shown by its text
inline constexpr unsigned kFmtComboBadge = 0x4;       // combo: a badge area marks entries "V"
inline constexpr unsigned kFmtDefaultButton = 0x2;    // button: the dialog's default (确定)
inline constexpr unsigned kFmtComboEmptyEntry = 0x8;  // combo: the drop list starts empty
inline constexpr unsigned kFmtNumeric = 0x10;         // numeric value; a list totals such columns
inline constexpr unsigned kFmtListTotals = 0x10;      // list: a totals row under its numeric columns
inline constexpr unsigned kFmtListCheckBoxes = 0x20;  // list: a check box in every row
inline constexpr unsigned kFmtColumnCheckBox = 0x20;  // bool column: its cells are check boxes
inline constexpr unsigned kFmtListNoHighlight = 0x40; // list: the selected row is not highlighted
inline constexpr unsigned kFmtTransparent = 0x80;     // repainted through the parent
inline constexpr unsigned kFmtPassword = 0x100;       // edit: password characters
inline constexpr unsigned kFmtOwnColumns = 0x100;     // list: the dialog builds the columns
inline constexpr unsigned kFmtReadOnly = 0x200;
inline constexpr unsigned kFmtListFlat = 0x200; // list: flat, without the raised header
inline constexpr unsigned kFmtNotPrinted = 0x400;
inline constexpr unsigned kFmtPrinterChoice = 0x800; // printer combo: a choice is saved as the page's printer
inline constexpr unsigned kFmtNotLocal = 0x8000;     // schema column: not kept in the local cache
inline constexpr unsigned kFmtFramed = 0x1000;       // painted with a frame: a display field
inline constexpr unsigned kFmtEnterBreaksLine = 0x2000; // edit: Enter inserts a line break
inline constexpr unsigned kFmtListNoSorting =
    0x4000; // list: the header does not sort, a cell opens no value menu
inline constexpr unsigned kFmtColumnNoSorting = 0x4000; // column: not sorted by its header (a tree's columns)
inline constexpr unsigned kFmtFilled = 0x10000;         // filled background
inline constexpr unsigned kFmtCaptionFrame = 0x20000;   // the caption drawn in a frame
inline constexpr unsigned kFmtServerTotals = 0x20000;   // list: the first column holds the totals caption
inline constexpr unsigned kFmtColumnList = 0x40000;     // "default" holds drop-list column names
inline constexpr unsigned kFmtListFilterAtOnce =
    0x40000;                                           // list: a filter cell's text goes to the page at once
inline constexpr unsigned kFmtTreeRows = 0x100000;     // list: rows shown as a tree
inline constexpr unsigned kFmtUniqueMember = 0x200000; // local table column: part of the unique key
inline constexpr unsigned kFmtDueDate = 0x400000; // date column: a date gone by is framed in the alert colour
inline constexpr unsigned kFmtUpperCase = 0x1000000;      // edit, combo: the text read is upper case
inline constexpr unsigned kFmtUnscaled = 0x2000000;       // placed without scaling or scroll offset
inline constexpr unsigned kFmtAltValueRect = 0x4000000;   // placed by alt_value_rc
inline constexpr unsigned kFmtComboUp = 0x10000000;       // combo: the drop list opens upward
inline constexpr unsigned kFmtNoSequence = 0x10000000;    // list: no sequence column
inline constexpr unsigned kFmtListFilterRow = 0x20000000; // list: a filter row under the header
inline constexpr unsigned kFmtCaptionColon = 0x20000000;  // query-bar item: its caption ends in ":"
inline constexpr unsigned kFmtDeleteMark = 0x40000000;    // combo: the delete mark of remembered values
inline constexpr unsigned kFmtSequenceName = 0x40000000;  // list: the sequence column is "sequence"
inline constexpr unsigned kFmtTitleNoFill = 0x80000000;   // title bar: no background fill

// ---- fmt of a print layout's root (a page's own form too, when the page prints itself) ----
inline constexpr unsigned kLayoutOverlay = 0x400000;   // 套打: the data printed onto a preprinted form
inline constexpr unsigned kLayoutLandscape = 0x800000; // "orientation" "landscape"
inline constexpr unsigned kLayoutPaging = 0x1000000;   // the lines run over several pages
inline constexpr unsigned kLayoutHeaderEveryPage = 0x8000000; // the header and other elements on every page

// ---- fmt of a print layout's list ----
inline constexpr unsigned kPrintListNoInnerRows = 0x2;    // no lines between its rows
inline constexpr unsigned kPrintListNoInnerColumns = 0x4; // no lines between its columns
inline constexpr unsigned kPrintListNoLeftLine = 0x8;
inline constexpr unsigned kPrintListNoBottomLine = 0x40;
inline constexpr unsigned kPrintListNoTopLine = 0x800;
inline constexpr unsigned kPrintListNoRightLine = 0x10000;
inline constexpr unsigned kPrintListVaryingRows = 0x80000;    // a row as high as its text needs
inline constexpr unsigned kPrintListFixedLength = 0x80000000; // as many rows on every page, blank ones too

// ---- fmt2 ----
// Of a list column (its filter cell takes them over):
inline constexpr unsigned kFmt2ScanColumn = 0x20;        // Enter in its filter cell checks the scanned row
inline constexpr unsigned kFmt2NoTextFilter = 0x80000;   // its filter cell does not narrow the rows by text
inline constexpr unsigned kFmt2NoFilterCell = 0x8000000; // the filter row leaves the column without a cell
inline constexpr unsigned kFmt2ScanCheck = 0x20;    // list: Enter in its scan column's cell checks the row
inline constexpr unsigned kFmt2ButtonPicture = 0x2; // button: its icon is a picture resource
inline constexpr unsigned kFmt2NameIndex =
    0x4; // children indexed by name; a second child of a name is refused
inline constexpr unsigned kFmt2InputRequired = 0x8; // the UI schema marks the column's input "r"
inline constexpr unsigned kFmt2UnsettledColumn =
    0x10; // the open amount n_... of a write-off group; no column right
inline constexpr unsigned kFmt2UniqueIds = 0x40; // list: an id is listed once, and its check stays on refill
inline constexpr unsigned kFmt2EditFromFilterRow =
    0x80; // the cell's editor opens when the user comes down from the filter row
inline constexpr unsigned kFmt2InputKey = 0x100;         // the UI schema marks the column's input "k"
inline constexpr unsigned kFmt2MoneySuffix = 0x200;      // money shown with the item's unit after it
inline constexpr unsigned kFmt2MoneyTwoDecimals = 0x400; // money with two decimals whatever the fee setting
inline constexpr unsigned kFmt2OwnedByLayout = 0x10000;  // a column made for a UI table, deleted with it
inline constexpr unsigned kFmt2OwnListClass = 0x40000; // list: made with the program's own list window class
inline constexpr unsigned kFmt2BottomPushButton = 0x200000; // push button of the "bottom_push_button" style
inline constexpr unsigned kFmt2ZeroWhenEmpty = 0x400000;    // a number left empty shows "0"
inline constexpr unsigned kFmt2LayoutAdjustable =
    0x80000000; // table: in the UI-table manager for users with its right
// Set by the forms on their look-up combos (parties, vehicles, goods) and the order forms' combos, and
// cleared on the order forms' fields; nothing here reads them, but saved layouts carry them.
inline constexpr unsigned kFmt2LookupCombo = 0x800000;
inline constexpr unsigned kFmt2OrderCombo = 0x4000000;
inline constexpr unsigned kFmt2OrderFormField = 0x1000000;
