#pragma once
// The settings of one form print job worked out before the printer is touched: the print-type
// group, printer offsets, paper and orientation, label columns and the output file name.

#include "platform/base/CString.h"

struct DEVMODE;
class CControlItem;
class CMyDialog;

// How a print type is laid out on paper and paged.
enum class PrintGroup { Labels, TracingCodes, Envelopes, Continuous, Other };

[[nodiscard]] PrintGroup GetPrintGroup(const CString& printType);
// Label paper for labels only; tracing codes use the label page loops on ordinary paper.
[[nodiscard]] inline bool UsesLabelLoops(PrintGroup group)
{
    return group == PrintGroup::Labels || group == PrintGroup::TracingCodes;
}

// A printer offset in centimetres (decimal text) in tenths of a millimetre, exact and cut toward
// zero ("1.5" 150, "-0.25" -25, "0.29" 29); false for text that is no decimal or lies outside
// -20..20 cm. An empty text is 0.
[[nodiscard]] bool ParsePrinterOffset(const CString& centimetres, int* tenths);
// The "label_columns" setting: 1 to 6, anything else 1.
[[nodiscard]] int ParseLabelColumns(const CString& setting);
// The "label_piece" setting: at least 1.
[[nodiscard]] int ParseLabelPieces(const CString& setting);

// Orientation and paper of a job. Ordinary paper: the code of the page size, or a size of its
// own; a label roll (labels, one roll) is columns x width by height x the rows the labels fill,
// all in tenths of a millimetre.
void SetUpPaper(DEVMODE* devMode, PrintGroup group, int width, int height, bool landscape, int onePagePerCopy,
                int columns, int count);

// The file a batch output of a document number goes to: one plain file-name component (path
// separators, drive colons and control characters become "_"), the extension added, in the
// folder when one is given. Empty for a number that gives no usable name.
[[nodiscard]] CString MakeBatchOutputName(const CString& number, const CString& folder,
                                          const char* extension);
// The same for a printed PDF file.
[[nodiscard]] CString MakePrintOutputName(const CString& number, const CString& folder);

// The rows the layout's lists print, from the grids the list printers take them from; a
// paginator never needs more pages than this plus the closing page and one to spare.
[[nodiscard]] int CountPrintListRows(const CMyDialog& dialog, const CControlItem* layout, CControlItem* data,
                                     CControlItem* extra);
