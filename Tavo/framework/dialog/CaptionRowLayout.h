#pragma once
// The action buttons of a list's caption row that a page laid over the tools at the row's right
// end (导出EXCEL, EXCEL导入, 模版管理, 调整界面, 锁定界面), a row of buttons of one common size
// grown at a large font, close up: each as wide as its own caption, a small gap apart, from
// where the row starts (right of the list's caption). What still does not fit before the tools
// goes on a second line under the row, and the list's top moves down under that line. Only a row
// at fault changes; a row already on two lines is laid again the same way.

class CControlItem;
class CMyDialog;

void KeepCaptionRowOffTheLayoutTools(CMyDialog& page);

// A list's caption ("派车记录:") grown at a large font past the box the page gave it widens its
// box, and the buttons of its row that start inside the box move right, as one row, clear of
// it; the closing-up above then keeps them off the layout tools.
void KeepListCaptionsClearOfTheirRow(CMyDialog& page);

// The list's Excel buttons (导出EXCEL, EXCEL导入, 模版管理) where the page put them at its caption
// row's right end, shown. Where the first of them starts left of `rowEnd` (the row's own buttons
// reach under them), they go, as one group, onto a second line under the row, ending where they
// end on it, and the list's top moves down under that line; the caption-row pass above then
// closes the row and that line up as it does for any row on two lines.
void KeepExcelButtonsClearOfTheRow(CMyDialog& page, CControlItem& list, int rowEnd);
