#pragma once
// The measures a list page is laid out by. The page's forms (its def's query bar, caption row and
// tool row, or its caption band) measure them; the page's AdjustLayout may then change a measure
// only it needs; LayoutListPage places the page by them and records where the pieces went, for
// the page's AdjustPlacedLayout.

#include <span>

class CControlItem;
struct ToolButtonDef;

struct ListLayoutPlan {
    // The page's left edge (the bar's and the list's) and the query row's top.
    int left = 0;
    int top = 0;
    // Where the query row's first field starts.
    int barLeft = 0;
    int rowHeight = 0;
    // The usual caption and value widths of the query fields, and the branch combo's value width.
    int captionWidth = 0;
    int valueWidth = 0;
    int branchValueWidth = 0;
    // Room after the date range; from a query row's top to the next's, for the fields that start a
    // row (nextRow): the branch combo, 查询 and 清除 follow the last row, the list moves down.
    int dateRoomAfter = 0;
    int rowPitch = 0;
    // The time-kind drop-down's width, and the kind chosen at opening (null: the first).
    int timeKindWidth = 0;
    const char* timeKindChosen = nullptr;
    // The query bar's windows made after the list's and the tools', so that the page opens with
    // the list, first in the Tab order, holding the focus.
    bool barWindowsLast = false;

    // Between the query row and the caption row, the caption row's height, the list caption's width.
    int listGap = 0;
    int captionRowHeight = 0;
    int listCaptionWidth = 0;
    // 调整界面 and 锁定界面 beside the list's caption.
    bool layoutTools = true;

    // The tool buttons, at least toolHeight high and toolSpacing apart, and the room between
    // 只显选中 and the first of them.
    std::span<const ToolButtonDef> tools = {};
    int toolHeight = 0;
    int toolSpacing = 0;
    int checkRoomAfter = 0;
    // A row of padded tools that would run past the list takes every tool at its caption's width.
    bool toolsFitList = false;
    // Where the row on one line would end within secondLineRoom pixels of the page's right edge,
    // the tools from the id secondLineFrom on take a second line under the first, from where the
    // row starts; the list moves down by a caption row. 0: one line whatever its length.
    int secondLineFrom = 0;
    int secondLineRoom = 0;

    // Where the layout put the pieces.
    CControlItem* list = nullptr;
    int captionTop = 0;
    int listTop = 0;
    int toolsTop = 0;
    // The x after the last tool button.
    int toolsEnd = 0;
};
