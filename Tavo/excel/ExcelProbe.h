#pragma once
// Whether the spreadsheet program can be driven by automation: it is started, shown, and given a
// workbook whose first cell reads "Hello Excel"; a user without it is told so.

void ProbeExcelAutomation();
