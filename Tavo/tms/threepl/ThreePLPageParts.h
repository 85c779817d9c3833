#pragma once
// What the 3PL list pages share: the Excel buttons of the grid's caption row, shown whatever the
// width; where the page's own button row reaches them, the page's caption-row pass puts the
// row's last buttons on a second line.

class CMyDialog;

// Shows each Excel button (export, import, templates) the page has.
void ShowExcelButtons(CMyDialog& page);
