/*
 * Holds the colours as compile-time COLORREF constants, grouped from general surfaces and text
 * through grids, buttons and tiles to roles that belong to single pages. The constants are
 * independent of each other: two roles with equal numbers are not linked, so changing one leaves
 * the other as it was. Being inline constexpr, they can be included in many source files without a
 * definition clash, and a change reaches a page only when it is compiled again. Some reds differ
 * by a single level on purpose of comparison by value, so near duplicates here must not be merged
 * without looking at their users.
 */
#pragma once
// The colours of the pages by role: one name for what a colour is for, whichever page paints it.
// Every colour the application paints is named here; a colour that one page paints for a purpose
// of its own is named by that purpose. Where one value serves several roles, each role has its
// name. A name of a family of roles (...Cell, ...Tile, ...ButtonFace) starts with the colour's
// nearest common name, or its grey level (Grey214 for RGB(213, 214, 214)); where two values of
// a family are nearest the same name, the less painted one takes a number (DodgerBlue2).

#include "Tavo/schema/registry/ItemPalette.h"
#include "platform/base/WinTypes.h"

// ---- the dialog's own surfaces ----
inline constexpr COLORREF kPaletteFace = RGB(255, 255, 255);       // item faces, the dialog brush
// The same value as kPaletteGrey163Frame further down. A page that should follow the general item
// frame takes this name, since a change to the other would not reach it.
inline constexpr COLORREF kPaletteItemFrame = RGB(161, 163, 166);  // item frames, caption buttons
// Five levels darker than kPaletteFace on each channel (250 against 255), which is just enough for
// a white item to show against the ground behind it.
inline constexpr COLORREF kPaletteBackground = RGB(250, 250, 250); // behind items and statics
// kPaletteLightBlueGridLine and kPaletteRateTypeGroup repeat this value. Where such a line borders
// this header the two run together, and changing only one of them makes the edge visible.
inline constexpr COLORREF kPaletteListHeader = RGB(164, 212, 253); // the header of a list item
inline constexpr COLORREF kPaletteCanvas = RGB(240, 240, 240);     // a sheet or form behind its fields
// Also the value of kPaletteLightSteelBlueBack, kPaletteLightSteelBlueFace and
// kPaletteLightSteelBlueButtonOuter. A button with this face and that outer colour shows no border
// until one of the two is changed.
inline constexpr COLORREF kPaletteButtonFace = RGB(174, 198, 208); // a page's own tool buttons

// ---- text ----
inline constexpr COLORREF kPaletteText = RGB(10, 10, 10);           // the text of cells and fields
// RGB puts red in the lowest byte and blue in the third, so this value is 0x00C80000 and not
// 0x000000C8. It matters when a colour is read in a debugger or compared with a web notation,
// where the order is reversed.
inline constexpr COLORREF kPaletteValueText = RGB(0, 0, 200);       // a value beside its caption
inline constexpr COLORREF kPaletteBarText = RGB(0, 0, 255);         // the text of a section bar
// The exact number matters here, because this red also serves as a mark that the save looks for.
// Changing it changes both the look and the value to be matched, and any other caption given
// RGB(255, 0, 0) becomes equal to it, whichever constant it was painted with.
inline constexpr COLORREF kPaletteRequiredCaption = RGB(255, 0, 0); // the caption of a required field
// One level below the required red: the eye sees the same colour, while a comparison of the two
// values gives unequal. Rounding it up to 255 would remove the only difference between a marked
// caption and a required one.
inline constexpr COLORREF kPaletteMarkedCaption = RGB(254, 0, 0);   // a caption in red that is not required
// Meant to be read on a grey ground: against kPaletteDisabledBack at 204 it keeps a distance of
// 108 levels. Bringing either closer to the other makes disabled fields harder to read.
inline constexpr COLORREF kPaletteDisabledText = RGB(96, 96, 96);
// The same numbers as kPaletteDarkSlateGreyText, which is named by its colour. This one is for
// titles, so a new title colour can be set here without touching other text.
inline constexpr COLORREF kPaletteTitleText = RGB(31, 85, 124); // the text of a report sheet or notice

// ---- rows and cells of a grid ----
inline constexpr COLORREF kPaletteGridLine = RGB(210, 210, 210);
// Shares its value with kPaletteLightPinkCell and kPaletteLightPinkBack. The state cells that have
// a colour in their name are listed separately below, so changing this constant does not recolour
// them.
inline constexpr COLORREF kPaletteStateCell = RGB(251, 160, 195);  // the state cell of a row
inline constexpr COLORREF kPaletteCheckedRow = RGB(192, 255, 192); // a ticked or chosen row
// Several row colours use this same grey, among them kPaletteClosedRowBack, kPaletteDoneRowBack
// and kPaletteGrey204RowBack. A closed or done row therefore looks like a disabled one, and a page
// that has to tell them apart needs another sign besides the colour.
inline constexpr COLORREF kPaletteDisabledBack = RGB(204, 204, 204);
// The ground for kPaletteBarText, pure blue on a middle grey. The two are best changed together,
// because a darker bar quickly swallows the blue text.
inline constexpr COLORREF kPaletteBarBack = RGB(192, 192, 192); // a section bar over a list
// kPaletteMarkedRowText is the exact inverse of this colour: 255 - 200 = 55 for red and 255 - 0 =
// 255 for green and blue, which gives RGB(55, 255, 255). After a change here the text constant has
// to be worked out again if the pair is to stay inverse.
inline constexpr COLORREF kPaletteMarkedRow = RGB(200, 0, 0);   // a row marked as urgent or over a limit

// ---- text ----
// the text of a field, a cell or a label a page draws
inline constexpr COLORREF kPaletteBlackText = RGB(0, 0, 0);
// Equal to kPaletteBlackText today, but kept apart so that boxes can change without the labels and
// cells. It has to stay dark as long as the dialog face behind it is white.
inline constexpr COLORREF kPaletteBoxText =
    RGB(0, 0, 0); // a question or warning box, dark on the dialog face
// From here to the end of this group the constants rise by red, then green, then blue. Putting a
// new one at its sorted place shows at once whether the value already has a name in this family.
inline constexpr COLORREF kPaletteDarkBlueText = RGB(0, 0, 160);
inline constexpr COLORREF kPaletteMediumBlueText = RGB(0, 0, 200);
inline constexpr COLORREF kPaletteBlueText = RGB(0, 0, 255);
inline constexpr COLORREF kPaletteRoyalBlueText = RGB(0, 100, 200);
// The number in this name is the level of the main channel, blue 250, as it is red 250 in
// kPaletteRed250Text. In kPaletteChocolate2Text the number is only a counter, so a trailing figure
// has to be read together with the value.
inline constexpr COLORREF kPaletteBlue250Text = RGB(10, 10, 250);
inline constexpr COLORREF kPaletteMidnightBlueText = RGB(10, 51, 100);
inline constexpr COLORREF kPaletteGrey16Text = RGB(16, 16, 16);
inline constexpr COLORREF kPaletteDarkSlateGreyText = RGB(31, 85, 124);
inline constexpr COLORREF kPaletteGrey40Text = RGB(40, 40, 40);
// The light text for a dark red ground, and the same value as kPaletteMarkedRowText and
// kPaletteSessionHighlightText. On a white cell it is hard to read, because its green and blue are
// already at full strength.
inline constexpr COLORREF kPaletteAquaText = RGB(55, 255, 255);
inline constexpr COLORREF kPaletteDarkSlateGrey2Text = RGB(64, 40, 40);
inline constexpr COLORREF kPaletteGrey80Text = RGB(80, 80, 80);
inline constexpr COLORREF kPaletteGrey90Text = RGB(90, 90, 90);
inline constexpr COLORREF kPaletteGrey120Text = RGB(120, 120, 120);
inline constexpr COLORREF kPaletteGrey128Text = RGB(128, 128, 128);
inline constexpr COLORREF kPaletteBlueVioletText = RGB(160, 32, 240);
inline constexpr COLORREF kPaletteChocolateText = RGB(198, 86, 4);
inline constexpr COLORREF kPaletteFireBrickText = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteChocolate2Text = RGB(207, 104, 49);
inline constexpr COLORREF kPaletteCrimsonText = RGB(227, 23, 13);
inline constexpr COLORREF kPaletteGrey240Text = RGB(240, 240, 240);
// Three reds follow in this family, at 250, 254 and 255, and they look alike on the screen. Code
// that compares values tells them apart, so one must not be replaced by another as a mere matter
// of taste.
inline constexpr COLORREF kPaletteRed250Text = RGB(250, 0, 0);
inline constexpr COLORREF kPaletteOrangeRedText = RGB(250, 81, 0);
inline constexpr COLORREF kPaletteGrey250Text = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteRed254Text = RGB(254, 0, 0);
// Has the value of kPaletteRequiredCaption, so painting a caption with it makes the caption equal
// to a required one. For a red caption without that meaning, kPaletteMarkedCaption is the name to
// take.
inline constexpr COLORREF kPaletteRedText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteMagentaText = RGB(255, 0, 255);
inline constexpr COLORREF kPaletteOrangeText = RGB(255, 153, 0);
inline constexpr COLORREF kPaletteWhiteText = RGB(255, 255, 255);
// an item's value text
inline constexpr COLORREF kPaletteBlackValueText = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteBlueValueText = RGB(0, 0, 255);
inline constexpr COLORREF kPaletteGrey16ValueText = RGB(16, 16, 16);
inline constexpr COLORREF kPaletteGrey40ValueText = RGB(40, 40, 40);
inline constexpr COLORREF kPaletteGrey80ValueText = RGB(80, 80, 80);
inline constexpr COLORREF kPaletteOrangeRedValueText = RGB(250, 81, 0);
// The blue part of 51 sets this red apart from kPaletteRedText, although both are named Red.
// kPaletteFreightText has the same three numbers.
inline constexpr COLORREF kPaletteRedValueText = RGB(255, 0, 51);
inline constexpr COLORREF kPaletteWhiteValueText = RGB(255, 255, 255);
// a caption's text
inline constexpr COLORREF kPaletteGrey51CaptionText = RGB(51, 51, 51);
inline constexpr COLORREF kPaletteGrey250CaptionText = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteWhiteCaptionText = RGB(255, 255, 255);
// the text of a list's header
inline constexpr COLORREF kPaletteBlackHeaderText = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteGrey51HeaderText = RGB(51, 51, 51);
inline constexpr COLORREF kPaletteWhiteHeaderText = RGB(255, 255, 255);
// the text of a cell painted by its column or state
inline constexpr COLORREF kPaletteGrey40CellText = RGB(40, 40, 40);
inline constexpr COLORREF kPaletteGrey128CellText = RGB(128, 128, 128);
inline constexpr COLORREF kPaletteWhiteCellText = RGB(255, 255, 255);
// the text of a row painted by its state
inline constexpr COLORREF kPaletteBlackRowText = RGB(0, 0, 0);
// Belongs on a strong red row such as kPaletteMarkedRow. The row's back and its text are separate
// constants, so a page has to choose both; this text on one of the pale row backs would nearly
// vanish.
inline constexpr COLORREF kPaletteAquaRowText = RGB(55, 255, 255);
inline constexpr COLORREF kPaletteGrey80RowText = RGB(80, 80, 80);
inline constexpr COLORREF kPaletteGrey96RowText = RGB(96, 96, 96);
inline constexpr COLORREF kPaletteGrey128RowText = RGB(128, 128, 128);
inline constexpr COLORREF kPaletteGrey250RowText = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteWhiteRowText = RGB(255, 255, 255);
// the text of the chosen row
inline constexpr COLORREF kPaletteSelectionText = RGB(255, 255, 255);
// the text of the chosen row while its list has no focus
inline constexpr COLORREF kPaletteBlackUnfocusedSelectionText = RGB(0, 0, 0);
// Without the focus a list may use dark text, while the focused selection has white only. The text
// has to be chosen with the matching back: grey 40 suits kPaletteGrey206UnfocusedSelectionBack,
// but not the dark blue one.
inline constexpr COLORREF kPaletteGrey40UnfocusedSelectionText = RGB(40, 40, 40);
inline constexpr COLORREF kPaletteWhiteUnfocusedSelectionText = RGB(255, 255, 255);
// the text of a card drawn on a page
inline constexpr COLORREF kPaletteBlackCardText = RGB(0, 0, 0);
// Slightly lighter than kPaletteMediumBlueText: 20 instead of 0 in red and green, with the same
// blue of 200. kPaletteGateText has this same value, so a search by number finds both.
inline constexpr COLORREF kPaletteMediumBlueCardText = RGB(20, 20, 200);
// a tool button's text
inline constexpr COLORREF kPaletteGrey55ButtonText = RGB(55, 55, 55);
inline constexpr COLORREF kPaletteGrey60ButtonText = RGB(60, 60, 60);
// The grey level in a name is the rounded mean of the channels: (228 + 232 + 235) / 3 = 231.67,
// hence Grey232. A new tinted grey gets its name in the same way, even though no channel needs to
// equal the figure.
inline constexpr COLORREF kPaletteGrey232ButtonText = RGB(228, 232, 235);
inline constexpr COLORREF kPaletteWhiteButtonText = RGB(255, 255, 255);
// a tool button's text under the mouse
inline constexpr COLORREF kPaletteGrey5ButtonHoverText = RGB(5, 5, 5);
inline constexpr COLORREF kPaletteGrey80ButtonHoverText = RGB(80, 80, 80);
// a greyed tool button's text
inline constexpr COLORREF kPaletteGrey40ButtonDisabledText = RGB(40, 40, 40);
// The same value as kPaletteGrey232ButtonText, so a button using both keeps its text colour when
// it is greyed. A visible difference then has to come from the face or from a change to this
// constant.
inline constexpr COLORREF kPaletteGrey232ButtonDisabledText = RGB(228, 232, 235);

// ---- grids: cells by their column or state, rows, lines, headers and totals ----
// the back of a list's cells by their column or state
inline constexpr COLORREF kPaletteLightGreenCell = RGB(128, 252, 128);
// Three levels of green separate this from the next one, 203 against 206. They cannot be told
// apart by eye, but a test for equality fails between them, so code that sets a cell and later
// checks its colour must use the same name both times.
inline constexpr COLORREF kPaletteLightSkyBlue2Cell = RGB(135, 203, 250);
inline constexpr COLORREF kPaletteLightSkyBlueCell = RGB(135, 206, 250);
inline constexpr COLORREF kPalettePaleGreenCell = RGB(152, 245, 152);
inline constexpr COLORREF kPaletteDarkSeaGreen2Cell = RGB(153, 204, 153);
inline constexpr COLORREF kPaletteSkyBlueCell = RGB(113, 180, 225);
// Close to kPaletteDarkSeaGreen2Cell at RGB(153, 204, 153), yet a separate value.
// kPaletteTemplateSystemNameBack repeats the numbers of this one, not of the other.
inline constexpr COLORREF kPaletteDarkSeaGreenCell = RGB(155, 200, 150);
inline constexpr COLORREF kPaletteLightBlueCell = RGB(166, 207, 250);
inline constexpr COLORREF kPaletteLightGreen2Cell = RGB(176, 224, 176);
inline constexpr COLORREF kPaletteGrey192Cell = RGB(192, 192, 192);
// In the header and total families PowderBlue means RGB(185, 226, 240) instead. The colour word
// only gives the nearest common name, so a constant cannot be swapped for one of another family on
// the strength of that word.
inline constexpr COLORREF kPalettePowderBlueCell = RGB(198, 217, 241);
inline constexpr COLORREF kPaletteGainsboroCell = RGB(200, 220, 225);
inline constexpr COLORREF kPaletteDarkKhakiCell = RGB(200, 200, 100);
inline constexpr COLORREF kPaletteThistleCell = RGB(204, 204, 255);
inline constexpr COLORREF kPaletteGrey204Cell = RGB(204, 204, 204);
inline constexpr COLORREF kPalettePlumCell = RGB(204, 153, 255);
inline constexpr COLORREF kPalettePaleGreen2Cell = RGB(204, 255, 204);
inline constexpr COLORREF kPalettePaleGoldenrod2Cell = RGB(205, 221, 156);
inline constexpr COLORREF kPaletteLightBlue2Cell = RGB(210, 227, 235);
inline constexpr COLORREF kPalettePaleGoldenrodCell = RGB(204, 255, 153);
inline constexpr COLORREF kPaletteLightCyan2Cell = RGB(204, 255, 255);
// This value returns for state cells, rows, item backs and kPaletteVerifiedRowBack. A lavender
// cell in a verified row therefore does not stand out from the rest of that row.
inline constexpr COLORREF kPaletteLavenderCell = RGB(220, 226, 241);
inline constexpr COLORREF kPaletteLightCyanCell = RGB(220, 240, 255);
inline constexpr COLORREF kPaletteWheatCell = RGB(224, 224, 182);
inline constexpr COLORREF kPaletteHoneydewCell = RGB(224, 255, 234);
inline constexpr COLORREF kPaletteTanCell = RGB(228, 162, 162);
inline constexpr COLORREF kPaletteBeigeCell = RGB(240, 255, 200);
inline constexpr COLORREF kPaletteMistyRoseCell = RGB(250, 217, 228);
inline constexpr COLORREF kPaletteGrey250Cell = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteLightPinkCell = RGB(251, 160, 195);
inline constexpr COLORREF kPaletteSalmonCell = RGB(252, 128, 128);
// The rows and tiles call this same value LightSalmon (kPaletteLightSalmonRowBack,
// kPaletteLightSalmonTile), while kPaletteLightSalmonCell is RGB(255, 153, 153). To match a cell
// to such a row, take this constant and not the one with the matching word.
inline constexpr COLORREF kPaletteDarkSalmonCell = RGB(252, 157, 153);
inline constexpr COLORREF kPaletteKhakiCell = RGB(252, 252, 128);
inline constexpr COLORREF kPaletteMistyRose2Cell = RGB(254, 220, 218);
// Named LemonChiffon in the row and back families, and also the value of kPaletteArrivedRowBack.
// kPaletteLemonChiffonCell is a stronger yellow with blue at 170 instead of 204.
inline constexpr COLORREF kPaletteLightGoldenrodCell = RGB(254, 255, 204);
inline constexpr COLORREF kPaletteSandyBrownCell = RGB(254, 189, 107);
inline constexpr COLORREF kPaletteLightSalmon2Cell = RGB(255, 150, 150);
inline constexpr COLORREF kPaletteLightSalmonCell = RGB(255, 153, 153);
inline constexpr COLORREF kPaletteLightPink3Cell = RGB(255, 165, 164);
inline constexpr COLORREF kPaletteLightPink2Cell = RGB(255, 184, 164);
// Also used for rows, for item backs and for kPaletteWaitingRowBack. It is light enough for black
// text, unlike the full red of kPaletteRefusedCell, which calls for a check of the text colour
// beside it.
inline constexpr COLORREF kPalettePinkCell = RGB(255, 204, 204);
inline constexpr COLORREF kPaletteBisqueCell = RGB(255, 220, 200);
inline constexpr COLORREF kPaletteLavenderBlushCell = RGB(255, 238, 238);
inline constexpr COLORREF kPaletteLemonChiffon2Cell = RGB(255, 250, 200);
inline constexpr COLORREF kPaletteLemonChiffonCell = RGB(255, 255, 170);
inline constexpr COLORREF kPaletteWhiteCell = RGB(255, 255, 255);
// the back of a state cell
inline constexpr COLORREF kPaletteLightSkyBlueStateCell = RGB(135, 206, 250);
inline constexpr COLORREF kPalettePaleGoldenrodStateCell = RGB(204, 255, 153);
inline constexpr COLORREF kPaletteLavenderStateCell = RGB(220, 226, 241);
inline constexpr COLORREF kPaletteLemonChiffonStateCell = RGB(255, 255, 170);
// the back of a row by its state
inline constexpr COLORREF kPalettePaleGreenRowBack = RGB(152, 245, 152);
inline constexpr COLORREF kPaletteGrey192RowBack = RGB(192, 192, 192);
inline constexpr COLORREF kPalettePowderBlueRowBack = RGB(198, 217, 241);
inline constexpr COLORREF kPaletteGrey204RowBack = RGB(204, 204, 204);
inline constexpr COLORREF kPaletteLavenderRowBack = RGB(220, 226, 241);
// a statement line that raises or lowers a fee
inline constexpr COLORREF kPaletteAdjustmentRowBack = RGB(232, 232, 255);
// Equal to kPaletteUrgentRowBack, whose text constant is the near white kPaletteUrgentRowText.
// Dark text made for the pale rows in this group would be much harder to read here.
inline constexpr COLORREF kPaletteOrangeRedRowBack = RGB(233, 71, 41);
inline constexpr COLORREF kPaletteGrey250RowBack = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteLightSalmonRowBack = RGB(252, 157, 153);
inline constexpr COLORREF kPaletteLemonChiffonRowBack = RGB(254, 255, 204);
inline constexpr COLORREF kPalettePinkRowBack = RGB(255, 204, 204);
// the lines between a list's cells
inline constexpr COLORREF kPaletteSteelBlueGridLine = RGB(22, 127, 175);
inline constexpr COLORREF kPaletteGrey153GridLine = RGB(153, 153, 153);
inline constexpr COLORREF kPaletteLightBlueGridLine = RGB(164, 212, 253);
inline constexpr COLORREF kPaletteGrey170GridLine = RGB(170, 170, 170);
inline constexpr COLORREF kPaletteGrey192GridLine = RGB(192, 192, 192);
inline constexpr COLORREF kPaletteGrey230GridLine = RGB(230, 230, 230);
// Shows only between coloured cells; beside kPaletteWhiteCell or a white row it disappears and the
// grid seems to have no lines.
inline constexpr COLORREF kPaletteWhiteGridLine = RGB(255, 255, 255);
// the back of a list's header
inline constexpr COLORREF kPalettePowderBlueHeaderBack = RGB(185, 226, 240);
inline constexpr COLORREF kPaletteAntiqueWhiteHeaderBack = RGB(234, 228, 206);
// the back of a list's total row
inline constexpr COLORREF kPaletteDarkSeaGreenTotalBack = RGB(141, 175, 185);
inline constexpr COLORREF kPaletteMediumAquamarineTotalBack = RGB(141, 176, 185);
inline constexpr COLORREF kPalettePowderBlueTotalBack = RGB(185, 226, 240);
// the back of the chosen row
inline constexpr COLORREF kPaletteDarkSlateBlueSelectionBack = RGB(31, 77, 147);
inline constexpr COLORREF kPaletteFireBrickSelectionBack = RGB(200, 50, 50);
inline constexpr COLORREF kPaletteGrey206SelectionBack = RGB(206, 206, 206);
// the back of the chosen row while its list has no focus
inline constexpr COLORREF kPaletteDarkSlateBlueUnfocusedSelectionBack = RGB(31, 77, 147);
inline constexpr COLORREF kPaletteFireBrickUnfocusedSelectionBack = RGB(200, 50, 50);
inline constexpr COLORREF kPaletteGrey206UnfocusedSelectionBack = RGB(206, 206, 206);

// ---- surfaces: item faces and backs, fills, frames and lines ----
// the back of an item or of a page
inline constexpr COLORREF kPaletteBlackBack = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteDarkCyanBack = RGB(30, 152, 150);
inline constexpr COLORREF kPaletteDarkSlateBlueBack = RGB(37, 88, 124);
inline constexpr COLORREF kPaletteSteelBlueBack = RGB(58, 124, 170);
inline constexpr COLORREF kPaletteGrey80Back = RGB(80, 80, 80);
inline constexpr COLORREF kPaletteGrey128Back = RGB(128, 128, 128);
inline constexpr COLORREF kPalettePaleGreenBack = RGB(152, 245, 152);
inline constexpr COLORREF kPaletteGrey153Back = RGB(153, 153, 153);
inline constexpr COLORREF kPaletteLightSteelBlueBack = RGB(174, 198, 208);
inline constexpr COLORREF kPaletteLightBlueBack = RGB(179, 211, 230);
inline constexpr COLORREF kPaletteGrey192Back = RGB(192, 192, 192);
inline constexpr COLORREF kPalettePowderBlueBack = RGB(198, 217, 241);
inline constexpr COLORREF kPaletteFireBrickBack = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteGrey200Back = RGB(200, 200, 200);
inline constexpr COLORREF kPaletteTanBack = RGB(202, 205, 129);
inline constexpr COLORREF kPaletteGainsboro2Back = RGB(203, 220, 235);
inline constexpr COLORREF kPaletteGrey204Back = RGB(204, 204, 204);
inline constexpr COLORREF kPaletteGainsboroBack = RGB(205, 222, 221);
inline constexpr COLORREF kPaletteGrey213Back = RGB(211, 215, 212);
inline constexpr COLORREF kPaletteGrey214Back = RGB(213, 214, 214);
// Both this and kPaletteGrey219Back have a mean that rounds to 219: (220 + 218 + 219) / 3 = 219
// and (220 + 219 + 219) / 3 = 219.33. The word Tint keeps the two names from clashing.
inline constexpr COLORREF kPaletteGrey219TintBack = RGB(220, 218, 219);
inline constexpr COLORREF kPaletteGrey219Back = RGB(220, 219, 219);
inline constexpr COLORREF kPaletteLavenderBack = RGB(220, 226, 241);
inline constexpr COLORREF kPaletteGrey224Back = RGB(224, 224, 224);
inline constexpr COLORREF kPaletteGrey230Back = RGB(230, 230, 230);
inline constexpr COLORREF kPaletteGrey233Back = RGB(230, 233, 237);
inline constexpr COLORREF kPaletteOrangeRedBack = RGB(233, 71, 41);
inline constexpr COLORREF kPaletteGrey239Back = RGB(239, 239, 239);
inline constexpr COLORREF kPaletteGrey243Back = RGB(239, 243, 246);
// Also the value of kPaletteFaultRowBack and kPaletteOverStockRowBack. Red is not one fixed colour
// in this palette: kPaletteRedFace is RGB(250, 0, 0) and kPaletteRedLine is RGB(255, 3, 0), so the
// family has to be chosen with care.
inline constexpr COLORREF kPaletteRedBack = RGB(240, 16, 16);
inline constexpr COLORREF kPaletteGrey242Back = RGB(241, 242, 243);
inline constexpr COLORREF kPaletteGrey247Back = RGB(241, 250, 250);
inline constexpr COLORREF kPaletteGrey245Back = RGB(245, 245, 245);
inline constexpr COLORREF kPaletteSandyBrownBack = RGB(250, 154, 99);
inline constexpr COLORREF kPaletteLightPinkBack = RGB(251, 160, 195);
inline constexpr COLORREF kPaletteLemonChiffonBack = RGB(254, 255, 204);
inline constexpr COLORREF kPalettePinkBack = RGB(255, 204, 204);
inline constexpr COLORREF kPaletteBlanchedAlmondBack = RGB(255, 236, 200);
inline constexpr COLORREF kPaletteGrey252Back = RGB(255, 250, 250);
inline constexpr COLORREF kPaletteWhiteBack = RGB(255, 255, 255);
// the face of a button or a tab by its state
inline constexpr COLORREF kPaletteDarkSlateBlue2Face = RGB(16, 82, 149);
inline constexpr COLORREF kPaletteDodgerBlueFace = RGB(30, 144, 255);
inline constexpr COLORREF kPaletteTealFace = RGB(35, 97, 159);
inline constexpr COLORREF kPaletteSteelBlueFace = RGB(73, 126, 180);
inline constexpr COLORREF kPaletteDarkSlateBlueFace = RGB(76, 84, 135);
inline constexpr COLORREF kPaletteSlateBlueFace = RGB(98, 109, 175);
// This is kPaletteSteelBlueFace raised by 50 on each channel: 73 + 50 = 123, 126 + 50 = 176, 180 +
// 50 = 230. The same pair exists for tool buttons as a face and a hover face, and keeping the
// distance keeps the effect of lighting up.
inline constexpr COLORREF kPaletteSkyBlueFace = RGB(123, 176, 230);
inline constexpr COLORREF kPalettePaleTurquoiseFace = RGB(143, 250, 250);
inline constexpr COLORREF kPaletteLightGreenFace = RGB(144, 238, 144);
inline constexpr COLORREF kPaletteGrey152Face = RGB(152, 152, 152);
inline constexpr COLORREF kPaletteLightSteelBlueFace = RGB(174, 198, 208);
// Repeated by kPaletteRosyBrownButtonDisabledFace and kPaletteItemPressedBack. The one value thus
// stands for a greyed button in one place and a pressed item in another, so it should not be used
// to work out a state.
inline constexpr COLORREF kPaletteRosyBrownFace = RGB(179, 168, 150);
inline constexpr COLORREF kPaletteIndianRedFace = RGB(215, 77, 84);
inline constexpr COLORREF kPaletteGrey220Face = RGB(220, 220, 220);
inline constexpr COLORREF kPaletteGrey230Face = RGB(230, 230, 230);
inline constexpr COLORREF kPaletteGrey247Face = RGB(241, 250, 250);
inline constexpr COLORREF kPaletteRedFace = RGB(250, 0, 0);
inline constexpr COLORREF kPaletteTomatoFace = RGB(250, 77, 84);
inline constexpr COLORREF kPaletteLightPink2Face = RGB(250, 180, 180);
inline constexpr COLORREF kPaletteGrey250Face = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteLightPinkFace = RGB(255, 181, 197);
inline constexpr COLORREF kPaletteGrey252Face = RGB(255, 250, 250);
// a rectangle a page fills
inline constexpr COLORREF kPaletteBlackFill = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteMediumBlueFill = RGB(0, 0, 180);
inline constexpr COLORREF kPaletteGrey10Fill = RGB(10, 10, 10);
inline constexpr COLORREF kPaletteDodgerBlueFill = RGB(52, 152, 219);
// Shared with kPaletteSteelBlueCaptionBand, kPaletteLoginBack, kPaletteMainCaptionBand and
// kPaletteMainTabStrip. The main caption and its tab strip merge into one surface only while their
// two constants stay equal.
inline constexpr COLORREF kPaletteSteelBlue2Fill = RGB(59, 106, 153);
inline constexpr COLORREF kPaletteSteelBlueFill = RGB(73, 126, 180);
inline constexpr COLORREF kPaletteGrey128Fill = RGB(128, 128, 128);
inline constexpr COLORREF kPaletteGrey192Fill = RGB(192, 192, 192);
inline constexpr COLORREF kPaletteGrey224Fill = RGB(224, 224, 224);
inline constexpr COLORREF kPaletteLemonChiffonFill = RGB(249, 254, 188);
inline constexpr COLORREF kPaletteWhiteFill = RGB(255, 255, 255);
// the frame around a dialog, a sheet or an item
inline constexpr COLORREF kPaletteTealFrame = RGB(0, 104, 139);
inline constexpr COLORREF kPaletteDodgerBlueFrame = RGB(0, 128, 255);
inline constexpr COLORREF kPaletteGrey80Frame = RGB(80, 80, 80);
inline constexpr COLORREF kPaletteGrey153Frame = RGB(153, 153, 153);
inline constexpr COLORREF kPaletteLightSteelBlueFrame = RGB(154, 193, 233);
inline constexpr COLORREF kPaletteGrey163Frame = RGB(161, 163, 166);
inline constexpr COLORREF kPaletteGrey180Frame = RGB(180, 180, 180);
inline constexpr COLORREF kPaletteGrey192Frame = RGB(192, 192, 192);
inline constexpr COLORREF kPaletteGrey204Frame = RGB(204, 204, 204);
inline constexpr COLORREF kPaletteGrey233Frame = RGB(230, 233, 237);
// an item's frame
inline constexpr COLORREF kPaletteGrey133ItemFrame = RGB(133, 133, 133);
inline constexpr COLORREF kPaletteGrey153ItemFrame = RGB(153, 153, 153);
inline constexpr COLORREF kPaletteGrey216ItemFrame = RGB(213, 216, 220);
// a sheet's frame
inline constexpr COLORREF kPaletteSkyBlueSheetFrame = RGB(146, 188, 231);
inline constexpr COLORREF kPaletteLightSteelBlueSheetFrame = RGB(154, 193, 233);
inline constexpr COLORREF kPaletteGrey160SheetFrame = RGB(160, 160, 160);
inline constexpr COLORREF kPaletteGrey170SheetFrame = RGB(170, 170, 170);
// a line or pen a page draws
inline constexpr COLORREF kPaletteBlackLine = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteSteelBlueLine = RGB(22, 127, 175);
inline constexpr COLORREF kPaletteGrey122Line = RGB(122, 122, 122);
inline constexpr COLORREF kPaletteGrey128Line = RGB(128, 128, 128);
inline constexpr COLORREF kPaletteGrey160Line = RGB(160, 160, 160);
inline constexpr COLORREF kPaletteGrey192Line = RGB(192, 192, 192);
inline constexpr COLORREF kPaletteGrey200Line = RGB(200, 200, 200);
// The same grey as kPaletteGridLine and kPaletteUnderline. Lines a page draws itself match those
// of the grid next to them only as long as these stay in step.
inline constexpr COLORREF kPaletteGrey210Line = RGB(210, 210, 210);
inline constexpr COLORREF kPaletteGrey214Line = RGB(213, 214, 214);
inline constexpr COLORREF kPaletteRedLine = RGB(255, 3, 0);
// the bar over a group of fields
inline constexpr COLORREF kPaletteCornflowerBlueGroupBar = RGB(117, 166, 200);
inline constexpr COLORREF kPaletteGrey153GroupBar = RGB(153, 153, 153);
// the strip behind tabs
inline constexpr COLORREF kPaletteGrey214TabStrip = RGB(213, 214, 214);
inline constexpr COLORREF kPaletteGrey252TabStrip = RGB(255, 250, 250);
inline constexpr COLORREF kPaletteWhiteTabStrip = RGB(255, 255, 255);
// a dialog's caption band
inline constexpr COLORREF kPaletteMediumBlueCaptionBand = RGB(0, 0, 200);
inline constexpr COLORREF kPaletteMidnightBlueCaptionBand = RGB(27, 49, 94);
inline constexpr COLORREF kPaletteSteelBlueCaptionBand = RGB(59, 106, 153);
inline constexpr COLORREF kPaletteSiennaCaptionBand = RGB(138, 87, 37);
inline constexpr COLORREF kPaletteYellowGreenCaptionBand = RGB(171, 182, 57);
// the colour an image strip marks as transparent
inline constexpr COLORREF kPaletteRedImageMask = RGB(255, 0, 0);
// With this mask white parts inside an icon become transparent too, so a highlight that should
// stay visible has to be slightly off white, such as RGB(254, 254, 254).
inline constexpr COLORREF kPaletteWhiteImageMask = RGB(255, 255, 255);

// ---- tool buttons and workspace tiles ----
// around a tool button
inline constexpr COLORREF kPaletteDarkSlateGreyButtonOuter = RGB(61, 79, 94);
inline constexpr COLORREF kPaletteLightSteelBlueButtonOuter = RGB(174, 198, 208);
inline constexpr COLORREF kPaletteGainsboroButtonOuter = RGB(204, 224, 244);
inline constexpr COLORREF kPaletteGrey214ButtonOuter = RGB(213, 214, 214);
// a tool button's face
inline constexpr COLORREF kPaletteDarkCyanButtonFace = RGB(0, 176, 125);
// The numbers within a colour word do not follow the order of the list: DodgerBlue3 comes before
// DodgerBlue and DodgerBlue2 because the entries rise by their red channel, 2, 27 and 30.
// Renumbering them by position would break the pages that use the names.
inline constexpr COLORREF kPaletteDodgerBlue3ButtonFace = RGB(2, 118, 237);
inline constexpr COLORREF kPaletteMediumSeaGreen2ButtonFace = RGB(11, 173, 110);
inline constexpr COLORREF kPaletteDodgerBlueButtonFace = RGB(27, 142, 230);
inline constexpr COLORREF kPaletteDodgerBlue2ButtonFace = RGB(30, 127, 237);
inline constexpr COLORREF kPaletteMediumSeaGreenButtonFace = RGB(38, 157, 128);
inline constexpr COLORREF kPaletteSteelBlue3ButtonFace = RGB(42, 122, 203);
inline constexpr COLORREF kPaletteSlateBlueButtonFace = RGB(50, 53, 193);
// Repeated as kPaletteSteelBlueItemFocusBack, so a focused item and a button with this face look
// alike. Neither follows when the other is changed.
inline constexpr COLORREF kPaletteSteelBlue2ButtonFace = RGB(52, 118, 185);
inline constexpr COLORREF kPaletteMediumTurquoiseButtonFace = RGB(58, 188, 193);
inline constexpr COLORREF kPaletteDarkSlateGreyButtonFace = RGB(61, 79, 94);
inline constexpr COLORREF kPaletteCadetBlueButtonFace = RGB(69, 137, 148);
inline constexpr COLORREF kPaletteRoyalBlueButtonFace = RGB(70, 83, 248);
inline constexpr COLORREF kPaletteCornflowerBlueButtonFace = RGB(70, 164, 232);
inline constexpr COLORREF kPaletteSteelBlueButtonFace = RGB(73, 126, 180);
inline constexpr COLORREF kPaletteDarkSlateBlueButtonFace = RGB(76, 84, 135);
inline constexpr COLORREF kPaletteOliveDrabButtonFace = RGB(118, 170, 61);
inline constexpr COLORREF kPaletteIndianRedButtonFace = RGB(192, 107, 81);
inline constexpr COLORREF kPaletteGrey192ButtonFace = RGB(192, 192, 192);
inline constexpr COLORREF kPalettePaleVioletRedButtonFace = RGB(197, 87, 136);
inline constexpr COLORREF kPaletteChocolateButtonFace = RGB(201, 110, 57);
inline constexpr COLORREF kPaletteYellowGreenButtonFace = RGB(204, 204, 51);
inline constexpr COLORREF kPaletteLightCoralButtonFace = RGB(220, 126, 103);
// a tool button's face under the mouse
inline constexpr COLORREF kPaletteMediumSpringGreenButtonHoverFace = RGB(1, 239, 170);
inline constexpr COLORREF kPaletteTealButtonHoverFace = RGB(6, 119, 123);
inline constexpr COLORREF kPaletteDarkSlateBlueButtonHoverFace = RGB(16, 82, 149);
inline constexpr COLORREF kPaletteTurquoiseButtonHoverFace = RGB(78, 248, 166);
// A hover face does not have to share its colour word with the normal face, but this one does: it
// lies 16, 6 and 1 levels above kPaletteRoyalBlueButtonFace. Such a small step is easily lost if
// the normal face is made lighter.
inline constexpr COLORREF kPaletteRoyalBlueButtonHoverFace = RGB(86, 89, 249);
inline constexpr COLORREF kPaletteCornflowerBlue2ButtonHoverFace = RGB(88, 158, 229);
inline constexpr COLORREF kPaletteCornflowerBlue3ButtonHoverFace = RGB(90, 174, 252);
inline constexpr COLORREF kPaletteCornflowerBlueButtonHoverFace = RGB(94, 138, 239);
// The fourth and fifth cornflower blues differ in blue only, 239 against 251. A button should keep
// to one of them, as swapping them changes the shade without any other sign in the code.
inline constexpr COLORREF kPaletteCornflowerBlue4ButtonHoverFace = RGB(94, 179, 239);
inline constexpr COLORREF kPaletteCornflowerBlue5ButtonHoverFace = RGB(94, 179, 251);
inline constexpr COLORREF kPaletteSkyBlueButtonHoverFace = RGB(123, 176, 230);
inline constexpr COLORREF kPaletteYellowGreenButtonHoverFace = RGB(129, 218, 33);
inline constexpr COLORREF kPaletteMediumVioletRedButtonHoverFace = RGB(188, 13, 91);
inline constexpr COLORREF kPaletteDarkRedButtonHoverFace = RGB(192, 0, 0);
inline constexpr COLORREF kPaletteIndianRedButtonHoverFace = RGB(215, 77, 84);
inline constexpr COLORREF kPaletteSandyBrownButtonHoverFace = RGB(222, 156, 83);
inline constexpr COLORREF kPaletteTomatoButtonHoverFace = RGB(226, 105, 68);
inline constexpr COLORREF kPaletteCoralButtonHoverFace = RGB(247, 121, 48);
inline constexpr COLORREF kPaletteGrey250ButtonHoverFace = RGB(250, 250, 250);
// a greyed tool button's face
inline constexpr COLORREF kPaletteDarkSlateGreyButtonDisabledFace = RGB(61, 79, 94);
inline constexpr COLORREF kPaletteRosyBrownButtonDisabledFace = RGB(179, 168, 150);
// the face of a workspace tile
inline constexpr COLORREF kPaletteRoyalBlue2Tile = RGB(0, 98, 221);
inline constexpr COLORREF kPaletteDeepSkyBlueTile = RGB(0, 204, 255);
inline constexpr COLORREF kPaletteLightSeaGreenTile = RGB(3, 168, 158);
inline constexpr COLORREF kPaletteDodgerBlue5Tile = RGB(25, 150, 249);
inline constexpr COLORREF kPaletteDodgerBlueTile = RGB(33, 170, 251);
inline constexpr COLORREF kPaletteRoyalBlueTile = RGB(38, 119, 237);
inline constexpr COLORREF kPaletteSeaGreenTile = RGB(38, 166, 91);
inline constexpr COLORREF kPaletteDodgerBlue6Tile = RGB(41, 142, 254);
inline constexpr COLORREF kPaletteDodgerBlue3Tile = RGB(44, 151, 237);
inline constexpr COLORREF kPaletteDodgerBlue4Tile = RGB(51, 139, 248);
inline constexpr COLORREF kPaletteMediumSeaGreenTile = RGB(57, 204, 106);
inline constexpr COLORREF kPaletteDodgerBlue2Tile = RGB(58, 151, 254);
inline constexpr COLORREF kPaletteTurquoiseTile = RGB(61, 215, 243);
inline constexpr COLORREF kPaletteCornflowerBlueTile = RGB(73, 138, 220);
inline constexpr COLORREF kPaletteSkyBlueTile = RGB(90, 200, 255);
inline constexpr COLORREF kPaletteLightSkyBlueTile = RGB(100, 205, 255);
inline constexpr COLORREF kPalettePeru2Tile = RGB(208, 123, 47);
inline constexpr COLORREF kPaletteIndianRedTile = RGB(210, 77, 87);
inline constexpr COLORREF kPalettePeruTile = RGB(222, 125, 44);
inline constexpr COLORREF kPaletteSandyBrownTile = RGB(222, 156, 83);
inline constexpr COLORREF kPaletteGoldenrodTile = RGB(242, 147, 27);
inline constexpr COLORREF kPaletteTomato2Tile = RGB(244, 99, 97);
inline constexpr COLORREF kPaletteSalmonTile = RGB(245, 100, 104);
inline constexpr COLORREF kPaletteLightSalmonTile = RGB(252, 157, 153);
inline constexpr COLORREF kPaletteCoralTile = RGB(253, 133, 68);
inline constexpr COLORREF kPaletteTomatoTile = RGB(255, 98, 84);
inline constexpr COLORREF kPaletteDarkOrangeTile = RGB(255, 111, 32);
inline constexpr COLORREF kPaletteSalmon2Tile = RGB(255, 121, 100);
inline constexpr COLORREF kPaletteCoral2Tile = RGB(255, 139, 77);
// The unnumbered name belongs to the value painted more, not to the purest one: the common web
// colour orange is RGB(255, 165, 0), which is listed here as kPaletteOrange2Tile.
inline constexpr COLORREF kPaletteOrangeTile = RGB(255, 152, 0);
inline constexpr COLORREF kPaletteOrange2Tile = RGB(255, 165, 0);
inline constexpr COLORREF kPaletteOrange3Tile = RGB(255, 171, 47);
// a series of a chart
inline constexpr COLORREF kPaletteMediumSeaGreenChartSeries = RGB(107, 185, 100);
inline constexpr COLORREF kPaletteGrey200ChartSeries = RGB(200, 200, 200);
inline constexpr COLORREF kPaletteMediumVioletRedChartSeries = RGB(204, 66, 153);
// a step of a progress bar: waiting, failed, done
inline constexpr COLORREF kPaletteMediumSeaGreenStepState = RGB(37, 180, 108);
inline constexpr COLORREF kPaletteGrey120StepState = RGB(120, 120, 120);
inline constexpr COLORREF kPaletteRedStepState = RGB(250, 0, 0);

// ---- a page's own roles ----
inline constexpr COLORREF kPaletteAcceptedRowBack = RGB(135, 206, 250);
inline constexpr COLORREF kPaletteAlertFace = RGB(60, 60, 60);
inline constexpr COLORREF kPaletteAlertText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteAliceBlueListOddRow = RGB(238, 249, 253);
inline constexpr COLORREF kPaletteAmountText = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteAntiqueWhiteListCheckedBack = RGB(234, 228, 206);
inline constexpr COLORREF kPaletteArrivedRowBack = RGB(254, 255, 204);
inline constexpr COLORREF kPaletteBillPageBack = RGB(240, 240, 220);
inline constexpr COLORREF kPaletteBillSelectedText = RGB(255, 0, 0);
// The pressed button uses this with kPaletteButtonDownText at 102, a distance of 117 levels. They
// are a pair, and changing only one can cost the text its contrast.
inline constexpr COLORREF kPaletteButtonDownFace = RGB(219, 219, 219);
inline constexpr COLORREF kPaletteButtonDownText = RGB(102, 102, 102);
inline constexpr COLORREF kPaletteButtonWhite = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteCalendarBorder = RGB(190, 190, 190);
inline constexpr COLORREF kPaletteCalendarDayBack = RGB(222, 241, 255);
inline constexpr COLORREF kPaletteCalendarDayHeader = RGB(116, 164, 199);
inline constexpr COLORREF kPaletteCalendarDayHeaderPressed = RGB(80, 128, 170);
// Pressing darkens a calendar day from RGB(222, 241, 255) to this, by 42, 31 and 15 levels. The
// day header darkens in the same sense, by 36, 36 and 29, so after a change to the normal colours
// the pressed ones need adjusting too.
inline constexpr COLORREF kPaletteCalendarDayPressed = RGB(180, 210, 240);
inline constexpr COLORREF kPaletteCalendarPressedMark = RGB(40, 110, 210);
inline constexpr COLORREF kPaletteCalendarSelectedMark = RGB(220, 40, 40);
inline constexpr COLORREF kPaletteCalendarTodayText = RGB(220, 40, 40);
inline constexpr COLORREF kPaletteCargoListText = RGB(32, 32, 32);
inline constexpr COLORREF kPaletteChocolateItemFocusBack = RGB(207, 104, 49);
// Closed and open fees each have a back and a text of their own, brown with white and red with
// near white. Taking the back from one pair and the text from the other would still be readable,
// but it would blur which colours belong to which state.
inline constexpr COLORREF kPaletteClosedFeeBack = RGB(132, 66, 0);
inline constexpr COLORREF kPaletteClosedFeeText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteClosedRowBack = RGB(204, 204, 204);
inline constexpr COLORREF kPaletteComboActiveBack = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteComboDisabledActiveBack = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteDarkSeaGreenListCheckedBack = RGB(155, 205, 155);
inline constexpr COLORREF kPaletteDarkSlateBlueItemAltBack = RGB(16, 82, 149);
inline constexpr COLORREF kPaletteDateFieldDisabledFocusBack = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteDateFieldHighlightBack = RGB(0, 0, 120);
inline constexpr COLORREF kPaletteDateFieldHighlightText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteDetailTopText = RGB(33, 137, 224);
inline constexpr COLORREF kPaletteDialogCheckText = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteDialogDisabledFace = RGB(211, 211, 211);
inline constexpr COLORREF kPaletteDialogDownFace = RGB(0, 51, 153);
inline constexpr COLORREF kPaletteDialogDownText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteDialogFocusStaticText = RGB(0, 0, 0);
// The same as kPaletteDialogDownFace, and the texts match as well. A button already under the
// mouse therefore does not change colour when it is pressed; a visible press needs a different
// value in one of the two.
inline constexpr COLORREF kPaletteDialogHoverFace = RGB(0, 51, 153);
inline constexpr COLORREF kPaletteDialogHoverText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteDisabledCardRowBack = RGB(192, 192, 192);
inline constexpr COLORREF kPaletteDispatchAccent = RGB(135, 206, 250);
inline constexpr COLORREF kPaletteDispatchBillFormBack = RGB(199, 231, 233);
inline constexpr COLORREF kPaletteDispatchFormBack = RGB(199, 231, 233);
inline constexpr COLORREF kPaletteDoneRowBack = RGB(204, 204, 204);
inline constexpr COLORREF kPaletteDraftRowBack = RGB(252, 157, 153);
inline constexpr COLORREF kPaletteDrayageDeliveryNoteBack = RGB(199, 231, 233);
inline constexpr COLORREF kPaletteDrayagePickupNoteBack = RGB(252, 241, 223);
inline constexpr COLORREF kPaletteDropListBorder = RGB(102, 102, 102);
// A fixed blue, also used by kPaletteRegionFocusFrame. It is not read from the system colours, so
// it stays the same when the user picks another highlight colour or a high contrast theme.
inline constexpr COLORREF kPaletteDropListHighlight = RGB(0, 120, 215);
inline constexpr COLORREF kPaletteEditButtonFocusBack = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteEditButtonPlainBack = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteEditButtonPlainFocusBack = RGB(250, 250, 250);
// a darker red caption, for emphasis
inline constexpr COLORREF kPaletteEmphasisCaption = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteExpenseKeyText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteFailedText = RGB(128, 128, 128);
inline constexpr COLORREF kPaletteFaultRowBack = RGB(240, 16, 16);
inline constexpr COLORREF kPaletteFaultRowText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteFleetDispatchFormBack = RGB(239, 239, 239);
inline constexpr COLORREF kPaletteFleetDispatchPageBack = RGB(211, 215, 212);
// the task flow's caption; not the required red
inline constexpr COLORREF kPaletteFlowCaption = RGB(254, 10, 10);
inline constexpr COLORREF kPaletteFreightText = RGB(255, 0, 51);
inline constexpr COLORREF kPaletteGateText = RGB(20, 20, 200);
// The even and the odd row have the same value, so a list that uses both has no stripes. To get
// them, change one of the two constants; the drawing code can stay as it is.
inline constexpr COLORREF kPaletteGrey240ListEvenRow = RGB(240, 240, 240);
inline constexpr COLORREF kPaletteGrey240ListOddRow = RGB(240, 240, 240);
inline constexpr COLORREF kPaletteGrey250DisabledBack = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteGrey250ListEvenRow = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteHandOverStateText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteHeldCardRowBack = RGB(153, 255, 153);
// Goes with kPaletteInvalidRowText, a middle grey on near white that makes the row look faded. A
// darker back would bring the two together, since the text stands at 128.
inline constexpr COLORREF kPaletteInvalidRowBack = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteInvalidRowText = RGB(128, 128, 128);
// an invoice caption in a red that is not the required one
inline constexpr COLORREF kPaletteInvoiceHighlight = RGB(254, 0, 0);
inline constexpr COLORREF kPaletteInvoiceMarkedText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteItemAltText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteItemFocusText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteItemPressedBack = RGB(179, 168, 150);
inline constexpr COLORREF kPaletteItemPressedText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteItemTipBack = RGB(249, 254, 188);
inline constexpr COLORREF kPaletteLightSkyBlueDialogSelection = RGB(135, 206, 250);
inline constexpr COLORREF kPaletteLimitText = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteListEditText = RGB(40, 40, 40);
inline constexpr COLORREF kPaletteListFilterBox = RGB(192, 192, 192);
inline constexpr COLORREF kPaletteListFrame = RGB(108, 177, 205);
inline constexpr COLORREF kPaletteListServerTotalBack = RGB(185, 226, 240);
inline constexpr COLORREF kPaletteListServerTotalText = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteListTotalText = RGB(0, 0, 0);
inline constexpr COLORREF kPaletteListTreeBack = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteLoadingListHeader = RGB(170, 170, 170);
inline constexpr COLORREF kPaletteLocationCellText = RGB(64, 64, 64);
// The location colours work as a set: green for the frame, the middle line and the other fill,
// yellow for stock and red for the selection. Only the selected fill has its own white text here,
// so a darker stock or other fill needs a look at the text drawn on it.
inline constexpr COLORREF kPaletteLocationFrame = RGB(0, 120, 0);
inline constexpr COLORREF kPaletteLocationMapBack = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteLocationMiddleLine = RGB(0, 150, 0);
inline constexpr COLORREF kPaletteLocationOtherFill = RGB(0, 200, 80);
inline constexpr COLORREF kPaletteLocationSelectedFill = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteLocationSelectedText = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteLocationStockFill = RGB(240, 240, 0);
inline constexpr COLORREF kPaletteLoginBack = RGB(59, 106, 153);
inline constexpr COLORREF kPaletteMainCaptionBand = RGB(59, 106, 153);
inline constexpr COLORREF kPaletteMainCaptionText = RGB(17, 17, 17);
inline constexpr COLORREF kPaletteMainTabHoverFace = RGB(120, 135, 172);
inline constexpr COLORREF kPaletteMainTabSelectedTitle = RGB(0, 255, 255);
inline constexpr COLORREF kPaletteMainTabStrip = RGB(59, 106, 153);
inline constexpr COLORREF kPaletteMainTabTitle = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteMarkedRowText = RGB(55, 255, 255);
inline constexpr COLORREF kPaletteMoveCityText = RGB(255, 0, 0);
// a red caption that no check reads (the save checks the required red only)
inline constexpr COLORREF kPaletteMutedCaption = RGB(250, 0, 0);
inline constexpr COLORREF kPaletteNegativeBar = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteNewLine = RGB(250, 0, 0);
inline constexpr COLORREF kPaletteNoteKeyText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteNoticeText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteOpenFeeBack = RGB(200, 20, 20);
inline constexpr COLORREF kPaletteOpenFeeText = RGB(240, 250, 250);
inline constexpr COLORREF kPaletteOptionsGridLine = RGB(22, 127, 175);
inline constexpr COLORREF kPaletteOrderStateText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteOverStockRowBack = RGB(240, 16, 16);
inline constexpr COLORREF kPaletteOverflowTipBack = RGB(255, 255, 255);
inline constexpr COLORREF kPalettePagerBar = RGB(237, 237, 237);
inline constexpr COLORREF kPalettePaleGreenDialogSelection = RGB(152, 245, 152);
inline constexpr COLORREF kPalettePickupGroup = RGB(117, 166, 200);
inline constexpr COLORREF kPalettePlanStateText = RGB(254, 0, 0);
inline constexpr COLORREF kPalettePolicyBar = RGB(160, 160, 160);
// the policy form's red caption; not the required red
inline constexpr COLORREF kPalettePolicyCaption = RGB(253, 0, 0);
inline constexpr COLORREF kPalettePositiveBar = RGB(0, 160, 0);
inline constexpr COLORREF kPaletteProtocolListHeader = RGB(170, 170, 170);
inline constexpr COLORREF kPalettePushButtonHoverFill = RGB(73, 126, 180);
inline constexpr COLORREF kPalettePushButtonHoverText = RGB(250, 250, 250);
inline constexpr COLORREF kPalettePushButtonSelectedFill = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteRateTypeGroup = RGB(164, 212, 253);
inline constexpr COLORREF kPaletteReceivedCell = RGB(220, 175, 175);
inline constexpr COLORREF kPaletteRefusedCell = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteRegionFocusFrame = RGB(0, 120, 215);
inline constexpr COLORREF kPaletteRentKeyText = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteReportHeaderFace = RGB(234, 228, 206);
inline constexpr COLORREF kPaletteReportSheetBack = RGB(245, 245, 240);
inline constexpr COLORREF kPaletteReturnedCardRowBack = RGB(250, 235, 215);
// Received, refused, returned, sent and signed each have a cell colour of their own, five
// different values spread through this list by name. A colour chosen for a further state should be
// checked against the other four.
inline constexpr COLORREF kPaletteReturnedCell = RGB(176, 224, 230);
inline constexpr COLORREF kPaletteRunFormBack = RGB(199, 231, 233);
inline constexpr COLORREF kPaletteSaleRowBack = RGB(192, 255, 192);
inline constexpr COLORREF kPaletteScrollBarThumb = RGB(223, 223, 223);
// The scroll thumb gets darker under the mouse, from 223 to 168, which is 55 levels. That is the
// opposite of buttons that light up, so a shared rule for hover colours would not fit it.
inline constexpr COLORREF kPaletteScrollBarThumbHover = RGB(168, 168, 168);
inline constexpr COLORREF kPaletteSentCell = RGB(224, 224, 182);
inline constexpr COLORREF kPaletteServedRowBack = RGB(198, 217, 241);
inline constexpr COLORREF kPaletteSessionHighlightBack = RGB(200, 0, 0);
inline constexpr COLORREF kPaletteSessionHighlightText = RGB(55, 255, 255);
inline constexpr COLORREF kPaletteShippingFormBack = RGB(239, 239, 239);
inline constexpr COLORREF kPaletteSignedCell = RGB(83, 193, 233);
inline constexpr COLORREF kPaletteSmsContentText = RGB(0, 0, 255);
inline constexpr COLORREF kPaletteSteelBlueItemFocusBack = RGB(52, 118, 185);
inline constexpr COLORREF kPaletteStepBand = RGB(179, 211, 230);
inline constexpr COLORREF kPaletteStowageBack = RGB(176, 196, 222);
inline constexpr COLORREF kPaletteSyncDialogBack = RGB(185, 211, 238); // the data synchronisation dialog
inline constexpr COLORREF kPaletteTableRowBack = RGB(171, 205, 239);   // a row of a table view
inline constexpr COLORREF kPaletteTabText = RGB(90, 90, 90);
inline constexpr COLORREF kPaletteTakenBackCardRowBack = RGB(180, 91, 62);
inline constexpr COLORREF kPaletteTemplateHeadingBack = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteTemplateHeadingText = RGB(0, 0, 200);
inline constexpr COLORREF kPaletteTemplateSystemNameBack = RGB(155, 200, 150);
inline constexpr COLORREF kPaletteTileText = RGB(96, 96, 96);
inline constexpr COLORREF kPaletteToolBarBack = RGB(64, 64, 64);
inline constexpr COLORREF kPaletteTransferFormBack = RGB(211, 215, 212);
inline constexpr COLORREF kPaletteTruckRowBack = RGB(38, 157, 128);
inline constexpr COLORREF kPaletteTruckRowText = RGB(240, 240, 240);
inline constexpr COLORREF kPaletteUnderline = RGB(210, 210, 210);
// an open fee above zero, marked to be verified
inline constexpr COLORREF kPaletteUnverifiedFeeCell = RGB(255, 0, 0);
// The same green as kPaletteWorkingRowBack and kPalettePaleGreenDialogSelection. In a list that
// shows more than one of these meanings at once, the colour alone does not say which is meant.
inline constexpr COLORREF kPaletteUnsettledBack = RGB(152, 245, 152);
inline constexpr COLORREF kPaletteUrgentRowBack = RGB(233, 71, 41);
inline constexpr COLORREF kPaletteUrgentRowText = RGB(250, 250, 250);
inline constexpr COLORREF kPaletteUsedCardRowBack = RGB(133, 179, 255);
inline constexpr COLORREF kPaletteVehicleBarBack = RGB(80, 80, 80);
inline constexpr COLORREF kPaletteVehicleRowBack = RGB(76, 84, 135);
// Volume is blue and weight green in this pair, whereas kPaletteVolumeBar is red and
// kPaletteWeightBar orange. The two pairs cannot be mixed on one page without giving a single
// quantity two colours.
inline constexpr COLORREF kPaletteVehicleVolume = RGB(0, 0, 200);
inline constexpr COLORREF kPaletteVehicleWeight = RGB(0, 200, 0);
inline constexpr COLORREF kPaletteVerifiedRowBack = RGB(220, 226, 241);
inline constexpr COLORREF kPaletteVideoBack = RGB(10, 10, 10);
inline constexpr COLORREF kPaletteVolumeBar = RGB(255, 0, 0);
inline constexpr COLORREF kPaletteVoucherBack = RGB(218, 242, 242);
inline constexpr COLORREF kPaletteWaitingRowBack = RGB(255, 204, 204);
inline constexpr COLORREF kPaletteWeightBar = RGB(255, 100, 0);
inline constexpr COLORREF kPaletteWhiteItemAltBack = RGB(255, 255, 255);
inline constexpr COLORREF kPaletteWmsTotalText = RGB(250, 0, 0);
inline constexpr COLORREF kPaletteWorkingRowBack = RGB(152, 245, 152);
