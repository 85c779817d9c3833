#pragma once
// What the 3PL list pages share: the Excel buttons of the grid's caption row shown only where
// they do not cover the page's own button row.

class CMyDialog;

// Hides each Excel button (export, import, templates) that starts left of x, shows the others.
void ShowExcelButtonsAfter(CMyDialog& page, int x);
