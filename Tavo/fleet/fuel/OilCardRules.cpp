/*
 * Decides from a row's values which commands are offered and which colours it gets, and checks
 * typed amounts. Every decision reads the row afresh and keeps no state, so the same row gives the
 * same answer each time. The colour functions return pointers to the constant cell tables here,
 * which COilCardRowPainter compares by address.
 */
#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/RZTable.h"

#include <initializer_list>
#include <iterator>
#include <span>

namespace
{

bool OneOf(const CString& value, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (value == code)
            return true;
    return false;
}

const OilCardCellColor kCardCells[] = {
    {"state", kPaletteStateCell},
    {"is_lost", kPaletteLightSkyBlueCell},
    {"amount", kPalettePaleGoldenrodCell},
    {"balance", kPalettePinkCell},
    {"oil_card_type", kPaletteLemonChiffonCell},
};

const OilCardCellColor kOperationCells[] = {
    {"state", kPaletteStateCell},
    {"is_lost", kPaletteLightSkyBlueCell},
    {"recharge_amount", kPalettePaleGoldenrodCell},
    {"balance", kPalettePinkCell},
    {"oil_card_op_type", kPaletteLemonChiffonCell},
    {"cost", kPaletteDarkSalmonCell},
};

// A row's colours by one of its values: the entry of the value, where there is one.
struct ValueColours {
    const char* value;
    COLORREF background;
    COLORREF text;
};

// A value without an entry leaves the colours as they were.
void UseValueColours(OilCardRowColors& colors, const CString& value, std::span<const ValueColours> entries)
{
    for (const ValueColours& entry : entries)
        if (value == entry.value) {
            colors.text = entry.text;
            colors.background = entry.background;
        }
}

} // namespace

// The commands a lost card may still take are settled in the first switch; after the test for
// lost, the second one handles cards that are not lost. A lost card in state hold can thus be
// deleted or have its loss undone, but not recharged. No row, or a command not listed, gives
// false.
bool OilCardCommandOn(int commandId, const CRZTable* row)
{
    if (row == nullptr)
        return false;
    const CString state = row->GetValue("state");
    const bool lost = row->GetValue("is_lost") == "1";
    // Held covers a card not yet handed out and one taken back; both can be issued again.
    const bool held = OneOf(state, {"hold", "take_back"});
    // A lost card takes only the undoing of its loss, and a delete by its state; money may no
    // more be loaded onto a card someone else may hold.
    switch (commandId) {
    case kCmdDelete:
        return OneOf(state, {"disabled", "returned", "hold", "take_back"});
    case kCmdOilCardCancelLost:
        return lost;
    default:
        break;
    }
    if (lost)
        return false;
    switch (commandId) {
    case kCmdCopyNew:
        return OneOf(state, {"returned", "disabled"});
    case kCmdDisable:
    case kCmdOilCardIssue:
        return held;
    case kCmdEnable:
        return state == "disabled";
    case kCmdOilCardRecharge:
    case kCmdOilCardRefuel:
        // This excludes two states instead of listing the allowed ones, so hold, used and
        // take_back all pass, as would a state added later.
        return !OneOf(state, {"disabled", "returned"});
    case kCmdOilCardTakeBack:
        return state == "used";
    case kCmdOilCardReturn:
        // Only a card of type single can go back, and only while it is held, so a used card has to
        // be taken back first.
        return held && row->GetValue("oil_card_type") == "single";
    case kCmdOilCardCancelReturn:
        return state == "returned";
    case kCmdOilCardReportLost:
        return state != "returned";
    default:
        return false;
    }
}

// Rebate and close need a recharge entry that is still open, whereas reopening asks only whether
// the entry is closed, whatever its kind.
bool OilCardOpCommandOn(int commandId, const CRZTable* row)
{
    if (row == nullptr)
        return false;
    const CString kind = row->GetValue("oil_card_op_type");
    const bool closed = row->GetValue("is_closed") == "1";
    switch (commandId) {
    case kCmdInvalidateEntry:
        return OneOf(kind, {"fuel", "recharge", "refund"});
    case kCmdRebate:
    case kCmdClose:
        return kind == "recharge" && !closed;
    case kCmdUnclose:
        return closed;
    default:
        return false;
    }
}

OilCardRowColors OilCardRowColorsFor(const CRZTable& row)
{
    OilCardRowColors colors;
    colors.paintRow = true;
    colors.cells = kCardCells;
    colors.cellCount = std::size(kCardCells);
    // Loss is tested first and returns at once, so neither the state nor is_invalid changes a lost
    // card's row colour; its cells are still coloured.
    if (row.GetValue("is_lost") == "1") {
        colors.text = kPaletteText;
        colors.background = kPaletteDisabledCardRowBack;
        return colors;
    }
    static constexpr ValueColours kStates[] = {
        {"hold", kPaletteHeldCardRowBack, kPaletteText},
        {"used", kPaletteUsedCardRowBack, kPaletteText},
        {"returned", kPaletteReturnedCardRowBack, kPaletteText},
        {"take_back", kPaletteTakenBackCardRowBack, kPaletteWhiteRowText},
        {"disabled", kPaletteDisabledCardRowBack, kPaletteText}};
    UseValueColours(colors, row.GetValue("state"), kStates);
    // Tested after the state so that the invalid colours replace the state's.
    if (row.GetValue("is_invalid") == "1") {
        colors.text = kPaletteInvalidRowText;
        colors.background = kPaletteInvalidRowBack;
    }
    return colors;
}

OilCardRowColors OilCardOpRowColorsFor(const CRZTable& row)
{
    OilCardRowColors colors;
    colors.paintRow = true;
    const CString kind = row.GetValue("oil_card_op_type");
    // The card's own entry is grey whatever became of it, and its cells stay plain.
    if (kind == "add") {
        colors.text = kPaletteText;
        colors.background = kPaletteDisabledCardRowBack;
        // No cell table is set on this path, so the painter stops after the row colours.
        return colors;
    }
    colors.cells = kOperationCells;
    colors.cellCount = std::size(kOperationCells);
    static constexpr ValueColours kKinds[] = {
        {"fuel", kPaletteHeldCardRowBack, kPaletteText},
        {"used", kPaletteUsedCardRowBack, kPaletteText},
        {"returned", kPaletteReturnedCardRowBack, kPaletteText},
        {"recharge", kPalettePinkRowBack, kPaletteText},
        {"take_back", kPaletteTakenBackCardRowBack, kPaletteWhiteRowText}};
    UseValueColours(colors, kind, kKinds);
    // Invalid outranks closed, and both replace the colours chosen by kind: a recharge that is
    // closed and invalid is shown as invalid.
    if (row.GetValue("is_invalid") == "1") {
        colors.text = kPaletteInvalidRowText;
        colors.background = kPaletteInvalidRowBack;
    } else if (row.GetValue("is_closed") == "1") {
        colors.text = kPaletteText;
        colors.background = kPaletteGrey204Back;
    }
    return colors;
}

// Accepts one optional sign, then digits with at most one point, and at least one digit. So "12",
// "-12.5", "5." and ".5" pass, while "", "+", ".", "1.2.3", "1,000", "1e3" and text with blanks do
// not. The size of the number is not looked at, and zero passes, which is why SaveForm tests for
// it separately.
bool IsPlainAmount(const CString& text)
{
    const char* p = text.GetString();
    if (*p == '+' || *p == '-')
        ++p;
    bool digits = false;
    bool point = false;
    for (; *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = true;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Without this flag a lone sign or point would count as a number.
    return digits;
}
