#pragma once
// The form of the two 运输明细 lists, the transports' order lines and the waybills loaded on
// truck orders: a range over the dispatch time and the project combo before the query fields,
// each field framed with its caption right-aligned on every pass, the list's caption 90 px wide
// with the buttons 10 px after it, centred in the caption row, the damage buttons closing the
// row and the export button ending at the list's right edge.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"

// The damage buttons, 8 px apart at the usual caption's width; the page's tool before them keeps
// 8 px more room after it, whether or not it is shown.
inline constexpr ToolButtonDef kRegisterDamageTool{.id = kCmdRegisterDamage,
                                                   .caption = "货损登记",
                                                   .right = "rz_damaged_insert",
                                                   .enable = ToolEnable::WithRow,
                                                   .spacingAfter = 8};
inline constexpr ToolButtonDef kDamageListTool{
    .id = kCmdDamageList, .caption = "查看货损", .right = "rz_damaged_query", .enable = ToolEnable::WithRow};
inline constexpr int kRoomBeforeDamageTools = 8;

[[nodiscard]] constexpr ListPageDef DispatchLinesForm(ListPageDef def)
{
    def.caption = "运输明细:";
    def.excelKind = 1;
    def.excelAtListRight = true;
    def.minCaption = 80;
    def.flatGrid = false;
    def.paletteGridLines = false;
    def.baseButtonRules = true;
    def.dateCaption = "派车时间从:";
    def.projectCombo = true;
    def.listGap = 8;
    def.captionWidth = 90;
    def.toolsGap = 10;
    def.centredTools = true;
    def.ownColumns = true;
    def.uneditableGrid = true;
    def.rightCaptions = true;
    return def;
}
