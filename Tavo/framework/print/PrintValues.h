#pragma once
// Values of print template elements with a meaning of their own: the sum of custom fees, one
// line of bank details, the cells of split dates and the company logo.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

class CDC;
class CControlItem;
class CMyDialog;

namespace print_values
{

// "custom_fee": the fees its children name, summed with the dialog's fee precision; empty when
// no child has a value to add.
[[nodiscard]] CString CustomFeeText(const CMyDialog& dialog, const CControlItem* element,
                                    const CControlItem* dataRoot);
// "bank_account_info": a statement's own bank fields, else the bank of the record's department
// (or the working one), joined with "，".
[[nodiscard]] CString BankAccountText(const CControlItem* layout, const CControlItem* dataRoot);
// The year, month and day of a date in the cells of a "datesp", "datesp_1", "datesp_2" or
// "datesp_4" element, in the selected font.
void DrawDateCells(CDC* dc, const CControlItem* element, const CString& value, const CRect& valueRect,
                   int originX, int originY, double sx, double sy);
// The company logo file: the program folder, "data/", the session's logo key and ".jpg"; empty
// when the key is not one plain file name.
[[nodiscard]] CString LogoPath();
// The logo stretched into the rectangle; false when there is no file or it does not decode.
bool DrawLogo(CDC* dc, const CRect& rect);

} // namespace print_values
