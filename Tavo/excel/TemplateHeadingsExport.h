#pragma once
// The heading sheet of an import or export template: one workbook whose only row holds the
// template's headings, so that a user fills the sheet under them.

class CAPPParamItem;

// Row 0 of the sheet "Sheet1" gets the heading of each item of the collected items list, in
// list order from column 0: "name" for an export template's items ("EXP_TEMP_ITEM"),
// "out_name" for an import template's. False (and no file) when the file cannot be written.
[[nodiscard]] bool ExportTemplateHeadings(const CAPPParamItem* items, const char* path);
