/*
 * Turns the text settings of a print job into numbers, a paper choice and an output path, keeping
 * no state between calls. GetPrintGroup sorts the print type into a group, and SetUpPaper uses
 * that group to choose between a label roll and a sheet when it fills in the DEVMODE. The parsers
 * differ in how they treat bad text: an offset is refused with false, while label counts quietly
 * become 1. Both output name functions share one cleaning routine and return an empty string when
 * nothing usable is left.
 */
#include "Tavo/framework/print/PrintJobSetup.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "platform/print/Printer.h"

#include <cstdlib>
#include <string>

namespace
{

// Offsets beyond 20 cm are typing errors, not a printer's margin.
constexpr int kMaxOffsetTenths = 2000;

} // namespace

// A type found in none of the lists, an empty one included, is Other. SetUpPaper treats all groups
// but Labels as ordinary paper.
PrintGroup GetPrintGroup(const CString& printType)
{
    if (IsOneOf(printType, {"s_order_label", "wms_goods_label", "wms_customer_label"}))
        return PrintGroup::Labels;
    if (printType == "wms_tracing_code")
        return PrintGroup::TracingCodes;
    if (printType == "s_order_envelope")
        return PrintGroup::Envelopes;
    if (IsOneOf(printType, {"ltll_goods_list_temp", "shipping_order_statement", "transport_order_statement",
                            "t_order_statement", "pickup_bill", "delivery_bill"}))
        return PrintGroup::Continuous;
    return PrintGroup::Other;
}

bool ParsePrinterOffset(const CString& centimetres, int* tenths)
{
    if (tenths == nullptr)
        return false;
    *tenths = 0;
    // The digits are gathered as integers because 0.29 * 100 in floating point falls just under 29
    // and would be cut to 28. The result is already 0 here and stays 0 when the text is refused.
    std::string text = centimetres.GetString();
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty())
        return true;
    size_t at = 0;
    bool negative = false;
    if (text[at] == '-' || text[at] == '+')
        negative = text[at++] == '-';
    long whole = 0;
    int digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
        whole = whole * 10 + (text[at] - '0');
        // Stops a long run of digits before it can overflow; the exact limit is checked below on
        // the combined value.
        if (whole > 100)
            return false;
    }
    int fraction = 0; // hundredths of a centimetre, later digits cut
    if (at < text.size() && text[at] == '.') {
        ++at;
        int place = 10;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // The place goes 10, 1, then 0, so further digits are read but add nothing: "1.257"
            // gives 100 + 20 + 5 = 125.
            fraction += (text[at] - '0') * place;
            place /= 10;
        }
    }
    // Refuses trailing text such as "1.5cm" and a lone sign or point, while ".5" (50) and "5."
    // (500) pass.
    if (at != text.size() || digits == 0)
        return false;
    const long value = whole * 100 + fraction;
    if (value > kMaxOffsetTenths)
        return false;
    *tenths = static_cast<int>(negative ? -value : value);
    return true;
}

int ParseLabelColumns(const CString& setting)
{
    // atoi gives 0 for text without a leading number, which becomes 1. A setting of 7 also becomes
    // 1, not 6.
    const int columns = std::atoi(setting.GetString());
    return columns >= 1 && columns <= 6 ? columns : 1;
}

int ParseLabelPieces(const CString& setting)
{
    const int pieces = std::atoi(setting.GetString());
    return pieces >= 1 ? pieces : 1;
}

void SetUpPaper(DEVMODE* devMode, PrintGroup group, int width, int height, bool landscape, int onePagePerCopy,
                int columns, int count)
{
    if (devMode == nullptr)
        return;
    devMode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    devMode->dmFields |= DM_ORIENTATION;
    if (group == PrintGroup::Labels) {
        // Orientation has been set by now, but the paper fields are left as the driver supplied
        // them.
        if (onePagePerCopy != 0)
            return; // the label printer's own paper
        // Rounds up so that a part-filled row gets paper: 7 labels in 3 columns take (7 + 2) / 3 =
        // 3 rows. columns must be at least 1, which ParseLabelColumns ensures.
        const int rows = count > 0 ? (count + columns - 1) / columns : 1;
        devMode->dmPaperSize = 0;
        devMode->dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
        // The roll is given as it runs through the printer, so its width is across the labels.
        devMode->dmOrientation = DMORIENT_PORTRAIT;
        devMode->dmPaperWidth = columns * width;
        devMode->dmPaperLength = rows * height;
        return;
    }
    devMode->dmFields |= DM_PAPERSIZE;
    devMode->dmPaperSize = static_cast<short>(PaperSizeCode(width, height));
    // A size with a paper code of its own needs no measurements, so the width and length fields
    // stay unclaimed.
    if (devMode->dmPaperSize != DMPAPER_USER)
        return;
    devMode->dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
    // A size of its own is given as the paper runs through the printer: the page's short side
    // across when printing landscape.
    devMode->dmPaperWidth = landscape ? height : width;
    // A landscape page 2400 wide and 1400 high is given as width 1400 and length 2400.
    devMode->dmPaperLength = landscape ? width : height;
}

CString MakePrintOutputName(const CString& number, const CString& folder)
{
    return MakeBatchOutputName(number, folder, ".pdf");
}

CString MakeBatchOutputName(const CString& number, const CString& folder, const char* extension)
{
    std::string name = number.GetString();
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // A GBK character's second byte may be a backslash or a bar; it stays as it is.
        if (byte >= 0x81 && byte <= 0xFE && i + 1 < name.size()) {
            ++i;
            continue;
        }
        const char c = name[i];
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
            c == '"' || c == '<' || c == '>' || c == '|')
            name[i] = '_';
    }
    // Windows drops trailing spaces and dots from file names, so they go before the extension is
    // added: "A/1. " becomes "A_1" and then "A_1.pdf".
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    if (name.empty() || name == "." || name == "..")
        return CString();
    // The extension is appended as it stands, so it must bring its own dot.
    name += extension;
    if (folder.IsEmpty())
        return CString(name.c_str());
    std::string path = folder.GetString();
    if (path.back() != '/' && path.back() != '\\')
        path += '/';
    return CString((path + name).c_str());
}
