#pragma once
// The production plan's built-in printed note (生产计划单) in the print engine's units: a page of
// 2100 x 2970 in portrait, 2970 x 2100 in landscape, with the title, the plan's fields in three
// rows of four columns, its material lines as a table and the signature bar below them.

#include "platform/base/CString.h"

class CControlItem;

struct PlanNoteMeasures {
    int pageWidth, pageHeight;
    int rowHeight;   // a field row
    int fieldColumn; // one of the field columns
    int firstRowTop; // the first field row
    int tableTop;    // the material table's top
    int tableHeight; // its height
    int barTop;      // the signature bar's top
    int tableUnit;   // the material table's width unit (a twentieth)
};
[[nodiscard]] PlanNoteMeasures PlanNoteMeasuresFor(bool landscape);

// A new tree the caller owns; its fields and its table carry the names of the editor's form and
// material grid, so that a print takes the values from them. heading: the department's title,
// already GBK.
[[nodiscard]] CControlItem* BuildPlanNoteLayout(const CString& tableName, const CString& materialList,
                                                bool landscape, const CString& heading);
