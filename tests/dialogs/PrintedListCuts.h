#pragma once
// The texts of a printed page read as drawn on the page image the preview draws it on: each one
// whole, none in a box of no height, none lost at its box's sides or feet, and each caption of a
// printed list's columns in the table's width shown (a group's band over its sub-captions leaves
// them nowhere to be seen).

#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/dialogs/LayoutRecord.h"

#include <map>
#include <string>
#include <vector>

// The pages printed so far, their lists, captions and rows, and the cuts found by kind.
struct PrintedCutTally {
    int pages = 0;
    int lists = 0;
    int captions = 0;
    int texts = 0;
    int shownColumns = 0;   // the columns the lists show on screen
    int printedColumns = 0; // of them, those whose caption prints on a sheet
    std::map<std::string, int> cuts;
    int Total() const
    {
        int total = 0;
        for (const auto& [kind, count] : cuts)
            total += count;
        return total;
    }
    std::string Describe() const
    {
        std::string out = std::to_string(pages) + " printed pages, " + std::to_string(lists) + " lists, " +
                          std::to_string(captions) + " captions, " + std::to_string(texts) + " texts, " +
                          std::to_string(printedColumns) + " of " + std::to_string(shownColumns) +
                          " shown columns printed;";
        for (const auto& [kind, count] : cuts)
            out += " " + kind + ": " + std::to_string(count) + ";";
        return out;
    }
};

// Why a text printed cut lost part of itself: where its ink stands out of its box (a text cut
// short with an ellipsis lost its end at the side).
inline std::string PrintedCutKind(const platform::test::DrawnText& drawn)
{
    const RECT& box = drawn.box;
    const RECT& ink = drawn.ink;
    if (box.bottom - box.top <= 1 || box.right - box.left <= 1)
        return "in a box of no height";
    constexpr int kSlack = 1;
    const bool inkKnown = ink.right > ink.left && ink.bottom > ink.top;
    if (inkKnown && (ink.top < box.top - kSlack || ink.bottom > box.bottom + kSlack) &&
        ink.left >= box.left - kSlack && ink.right <= box.right + kSlack)
        return "at the feet";
    return "at the sides";
}

// The captions a printed list draws: its columns', a group's and its sub-columns', a selector's
// options; only the columns that start inside the list's width (template units).
inline void PrintedCaptions(const CControlItem& list, std::vector<std::string>& captions)
{
    int left = 0;
    for (const CControlItem* column : list.GetChildren()) {
        if (left >= list.value_rc.Width())
            break;
        left += column->name_rc.Width();
        const auto add = [&](const CControlItem* item) {
            if (!item->displayname.IsEmpty() && item->displayname.Find('^') < 0)
                captions.push_back(item->displayname.str());
        };
        add(column);
        int subLeft = left - column->name_rc.Width();
        for (const CControlItem* sub : column->GetChildren()) {
            if (subLeft >= list.value_rc.Width())
                break;
            subLeft += sub->name_rc.Width();
            add(sub);
        }
    }
}

inline void PrintedLists(const CControlItem& layout, std::vector<const CControlItem*>& lists)
{
    for (const CControlItem* child : layout.GetChildren()) {
        if (child->type == "list")
            lists.push_back(child);
        else
            PrintedLists(*child, lists);
    }
}

// The texts of the page drawn on `page` that show cut or, being a caption of one of the layout's
// lists, not at all; each described, tallied by kind. Every text drawn is added to shown.
inline std::vector<std::string> PrintedTextsCut(HDC page, const CControlItem& layout, PrintedCutTally& tally,
                                                std::map<std::string, bool>& printed)
{
    std::vector<std::string> faults;
    ++tally.pages;
    std::map<std::string, bool> shown;
    std::vector<platform::test::DrawnText> texts = platform::test::DrawnTextsOn(page);
    for (const platform::test::DrawnText& lost : platform::test::LostTextsOn(page))
        texts.push_back(lost);
    for (const platform::test::DrawnText& drawn : texts) {
        ++tally.texts;
        shown[drawn.text] = true;
        printed[drawn.text] = true;
        if (!drawn.cut)
            continue;
        const std::string kind = PrintedCutKind(drawn);
        ++tally.cuts[kind];
        faults.push_back("\"" + platform::GbkToUtf8String(drawn.text) + "\" [" + LayoutRectText(drawn.box) +
                         "] printed cut " + kind);
    }
    std::vector<const CControlItem*> lists;
    PrintedLists(layout, lists);
    for (const CControlItem* list : lists) {
        ++tally.lists;
        std::vector<std::string> captions;
        PrintedCaptions(*list, captions);
        for (const std::string& caption : captions) {
            ++tally.captions;
            if (shown.count(caption) != 0)
                continue;
            ++tally.cuts["never shown"];
            faults.push_back("caption \"" + platform::GbkToUtf8String(caption) + "\" of " + list->name.str() +
                             " never prints");
        }
    }
    return faults;
}

// The captions among shownCaptions that no sheet of the printed form drew (a column lost on
// paper), each described, tallied.
inline std::vector<std::string> ShownColumnsNotPrinted(const std::vector<std::string>& shownCaptions,
                                                       const std::map<std::string, bool>& printed,
                                                       const std::string& listName, PrintedCutTally& tally)
{
    std::vector<std::string> faults;
    for (const std::string& caption : shownCaptions) {
        ++tally.shownColumns;
        if (printed.count(caption) != 0) {
            ++tally.printedColumns;
            continue;
        }
        ++tally.cuts["shown column on no sheet"];
        faults.push_back("shown column \"" + platform::GbkToUtf8String(caption) + "\" of " + listName +
                         " prints on no sheet");
    }
    return faults;
}
