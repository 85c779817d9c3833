/*
 * Creates real windows for control items on a host window through item_windows and checks what the
 * items then show, return and send. The first fixture holds a form with one item of several kinds;
 * its tests call CreateControls, write through the item or its window, and read back through
 * GetValue, GetText, CollectParams or AppendChildParams. The second fixture puts a hand-made grid
 * under a list item and checks how rows turn into typed parameters or lent records. Nearly all
 * checks need the windows first, because an item's window pointer is filled by creation and set
 * back to null by DestroyControls.
 */
#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/controls/MyPushButton.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/MyRegionCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/controls/Edit.h"
#include "src/params/ParamItem.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiObject.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// A form with a combo of three codes, a date, a date-time, a time, a unit, a label and a push
// button, owned by the host window.
class ItemKinds : public FrameworkWindowTest
{
  protected:
    // Builds the items without any windows, so a test can still change flags, fonts or values
    // before it calls CreateControls itself.
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        // The two fonts differ in height, so a test can tell by the handle alone whether a window
        // took the label font or the control font.
        labelFont = MakeFont(-12);
        controlFont = MakeFont(-14);
        services.labelFont = labelFont;
        services.controlFont = controlFont;
        form.owner = FakeOwner();
        form.type = "container";
        form.name = "order";
        form.db_type = "table";
        // The last argument is the tab order. Combo, date and button have 2, 1 and 0, the others
        // -1; the mode test below relies on 0 counting as tab-ordered.
        combo = Add("dept", "combo", "string", 2);
        // The codes stand at indexes 0, 1 and 2, and the tests select by these positions. Code "0"
        // is shown as "all"; the other two show their own code.
        for (const char* code : {"0", "12", "15"})
            combo->AddItem(code, code[0] == '0' ? "all" : code, nullptr, nullptr, nullptr, 0);
        date = Add("send_date", "date", "date", 1);
        stamp = Add("arrive_time", "datetime", "datetime", -1);
        clock = Add("load_time", "time", "string", -1);
        label = Add("hint", "static", "", -1);
        label->displayname = "hint";
        push = Add("save", "push_button", "", 0);
        push->displayname = "save";
    }
    // The order matters: the windows go first because they still use the two fonts, then the fonts
    // are deleted, and the base class takes down the host last.
    void TearDown() override
    {
        item_windows::DestroyControls(form);
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(labelFont));
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(controlFont));
        FrameworkWindowTest::TearDown();
    }
    // The caller owns the returned font and must delete it. A negative height asks GDI for the
    // character height rather than the cell height.
    static HFONT MakeFont(int height)
    {
        return ::CreateFont(height, 0, 0, 0, 400, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, "SimSun");
    }
    // Adds a child to the form and returns it. The form keeps the item, so tests hold plain
    // pointers that stay usable as long as the child is not removed.
    CControlItem* Add(const char* itemName, const char* kind, const char* dbType, int tabOrder)
    {
        CControlItem* item = form.AddItem(itemName, nullptr, nullptr, dbType, kind, 0);
        item->tab_order = tabOrder;
        return item;
    }
    // Needs the combo's window, so it can be called only after CreateControls. The cast is
    // unchecked and relies on the item having been added as a "combo".
    CMyComboBox& Box() const { return *static_cast<CMyComboBox*>(combo->window); }
    // Serves the date, datetime and time items alike, since all three get the same window class
    // and differ by GetKind.
    CMyDateTimeCtrl& Field(const CControlItem* item) const
    {
        return *static_cast<CMyDateTimeCtrl*>(item->window);
    }
    CFakeItemWindowServices services;
    HFONT labelFont = nullptr;
    HFONT controlFont = nullptr;
    CControlItem form;
    CControlItem* combo = nullptr;
    CControlItem* date = nullptr;
    CControlItem* stamp = nullptr;
    CControlItem* clock = nullptr;
    CControlItem* label = nullptr;
    CControlItem* push = nullptr;
};

TEST_F(ItemKinds, EachKindGetsItsWindowWithIdStyleAndParent)
{
    // Mode 0 creates windows for all items in one call, whatever their tab order; modes 1 and 2
    // split the same work in two.
    item_windows::CreateControls(form, &host, 0);
    struct Case {
        CControlItem* item;
        DWORD style;
        bool ownId;
    };
    // In Win32 terms 0x50010000 is a visible child with a tab stop, and 0x50030000 adds the group
    // bit. The label has neither, and its low byte 0x80 turns off the ampersand prefix.
    const Case cases[] = {{combo, 0x50010000, true}, {date, 0x50030000, true},   {stamp, 0x50030000, true},
                          {clock, 0x50030000, true}, {label, 0x50000080, false}, {push, 0x50010000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->name.str());
        ASSERT_NE(c.item->window, nullptr);
        EXPECT_TRUE(::IsWindow(c.item->window->GetSafeHwnd()));
        // The mask drops bits 8 to 15, so style bits in that range cannot fail the comparison; the
        // window bits and the low byte must match exactly.
        EXPECT_EQ(c.item->window->GetStyle() & 0xFFFF00FFu, c.style);
        EXPECT_EQ(c.item->window->GetParent(), &host);
        // A label does not get its item's id but 0xFFFF, the usual id of static controls, so it
        // cannot be looked up by item id.
        EXPECT_EQ(c.item->window->GetDlgCtrlID(), c.ownId ? c.item->id : 0xFFFF);
    }
    EXPECT_EQ(Field(date).GetKind(), CMyDateTimeCtrl::KIND_DATE);
    EXPECT_EQ(Field(stamp).GetKind(), CMyDateTimeCtrl::KIND_DATETIME);
    EXPECT_EQ(Field(clock).GetKind(), CMyDateTimeCtrl::KIND_TIME);
    EXPECT_EQ(static_cast<CMyPushButton*>(push->window)->m_caption, "save");
    // The codes added in SetUp must arrive in the box in the same order, with code and text kept
    // apart.
    ASSERT_EQ(Box().GetCount(), 3);
    EXPECT_STREQ(Box().GetItemCode(1), "12");
    EXPECT_STREQ(Box().GetItemText(2), "15");
}

TEST_F(ItemKinds, LabelsAreAlignedByTheirCaptionFlags)
{
    // The low two bits of the expected styles are the Win32 static alignments: 0 is left, 2 is
    // right and 1 is centre. So caption flag 0x20000000 gives 0x50000082, a right-aligned label.
    const std::pair<UINT, DWORD> cases[] = {
        {0x10000000, 0x50000080}, {0x20000000, 0x50000082}, {0x40000000, 0x50000081}};
    for (const auto& [align, style] : cases) {
        CControlItem item;
        item.type = "static";
        item.namealign = align;
        // CreateStatic is called directly on an item that belongs to no form, so the style has to
        // come from namealign alone.
        ASSERT_NE(item_windows::CreateStatic(item, &host), nullptr);
        EXPECT_EQ(item.window->GetStyle() & 0xFFFF00FFu, style);
    }
}

TEST_F(ItemKinds, ModeOneMakesOnlyTabOrderedKindsAndTheRestFollowInModeTwo)
{
    // The first pass takes items with a tab order of 0 or more. The button's 0 is the edge case:
    // it must be made now, not left for the second pass.
    item_windows::CreateControls(form, &host, 1);
    EXPECT_NE(combo->window, nullptr);
    EXPECT_NE(date->window, nullptr);
    EXPECT_NE(push->window, nullptr);
    EXPECT_EQ(stamp->window, nullptr);
    EXPECT_EQ(label->window, nullptr);
    // The second pass must add the remaining windows without making the first ones again; the
    // exact list of ids below would show a duplicate.
    item_windows::CreateControls(form, &host, 2);
    EXPECT_NE(stamp->window, nullptr);
    EXPECT_NE(label->window, nullptr);
    // Windows made first come first in the tab chain.
    std::vector<int> order;
    for (CWnd* child = host.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        order.push_back(child->GetDlgCtrlID());
    // Within a pass the form's own order decides, not the tab order numbers: combo (2), date (1)
    // and button (0) come in the order they were added. The label ends the list with its 0xFFFF.
    EXPECT_EQ(order, (std::vector<int>{combo->id, date->id, push->id, stamp->id, clock->id, 0xFFFF}));
}

TEST_F(ItemKinds, FieldsTakeTheItemFontElseTheDialogFont)
{
    // A font size on the item makes creation build a font for that item alone. The date has no
    // size and falls back to the services' control font, the label to their label font.
    combo->value_font_size = 11;
    item_windows::CreateControls(form, &host, 0);
    ASSERT_NE(combo->value_font, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(combo->window->SendMessage(WM_GETFONT)), combo->value_font);
    EXPECT_EQ(reinterpret_cast<HFONT>(date->window->SendMessage(WM_GETFONT)), controlFont);
    EXPECT_EQ(reinterpret_cast<HFONT>(label->window->SendMessage(WM_GETFONT)), labelFont);
}

TEST_F(ItemKinds, DateFieldsDrawUprightDigitsEvenForAnItalicItem)
{
    // The size is needed as well as the italic flag, because without it the date would share the
    // dialog font and have no value_font to inspect.
    date->value_font_size = 10;
    date->valuealign |= kAlignItalic;
    item_windows::CreateControls(form, &host, 0);
    ASSERT_NE(date->value_font, nullptr);
    LOGFONT logFont = {};
    ASSERT_NE(::GetObject(date->value_font, sizeof logFont, &logFont), 0);
    EXPECT_EQ(logFont.lfItalic, 0);
    // The italic is left out while the font is made; bit 0x200000 must still be set in the item's
    // flags afterwards.
    EXPECT_NE(date->valuealign & 0x200000, 0u);
}

// Values written with SetValue and read back with GetValue and GetText, per kind and flags.
TEST_F(ItemKinds, ValuesRoundTripThroughEachWindow)
{
    item_windows::CreateControls(form, &host, 0);
    struct Case {
        CControlItem* item;
        UINT fmt;
        const char* written;
        const char* read;
        const char* shown; // null: the box keeps whatever text it had
    };
    // The rows build on each other. Code "99" has to clear the "12" written before it, and the
    // impossible 30 February has to leave the earlier 2026-12-17 in place, so changing the order
    // changes what is tested.
    const Case cases[] = {
        {combo, 0x2, "15", "15", "15"},
        {combo, 0x2, "", "", nullptr}, // no code, no selection
        {combo, 0x2, "12", "12", "12"},
        {combo, 0x2, "99", "", nullptr}, // an unknown code drops the old one
        {combo, 0x0, "free text", "free text", "free text"},
        {combo, 0x1000000, "ab12", "AB12", "ab12"},
        {combo, 0x203, "", "", nullptr}, // strict list back to no choice
        {date, 0, "2026-12-17", "2026-12-17", "2026-12-17"},
        {date, 0, "2026-02-30", "2026-12-17", "2026-12-17"}, // no such day: unchanged
        {stamp, 0, "2026-12-17 08:05:09", "2026-12-17 08:05:09", "2026-12-17 08:05:09"},
        {clock, 0, "08:05:09", "", ""}, // a time neither shows nor reads a value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item->name.str()) + " <- " + c.written);
        // The flags change while the window stays the same, so they must be read on each write and
        // read. With 0x1000000, for example, "ab12" stays as typed on screen but reads back as
        // "AB12".
        c.item->fmt = c.fmt;
        c.item->SetValue(c.written);
        EXPECT_EQ(c.item->GetValue(), c.read);
        if (c.shown != nullptr) {
            EXPECT_EQ(c.item->GetText(), c.shown);
        }
    }
}

TEST_F(ItemKinds, StrictComboWhoseFirstEntryMeansAllReadsAsEmptyOrAllDepartments)
{
    // With these flags the combo treats code "0" in first place as no choice, so selecting "all"
    // reads as an empty value and not as "0".
    combo->fmt = 0x203;
    item_windows::CreateControls(form, &host, 0);
    Box().SetCurSel(0, FALSE);
    EXPECT_EQ(combo->GetValue(), "");
    // The item's name alone changes the answer here. Under "department_id" the choice "all" is
    // spelled out as the remaining codes joined by a bar, "12|15", with "0" left out.
    combo->name = "department_id";
    EXPECT_EQ(combo->GetValue(), "12|15");
    // A real choice is not expanded, even under the department name: index 2 gives just "15".
    Box().SetCurSel(2, FALSE);
    EXPECT_EQ(combo->GetValue(), "15");
    EXPECT_EQ(item_windows::GetComboCode(*combo), "15");
}

TEST_F(ItemKinds, ClearingResetsCombosByTheirFlagsAndEmptiesDates)
{
    combo->fmt = 0x203;
    // Values set before creation must show up in the new windows, so code "15" starts out selected
    // at index 2 and the clearing below has something to undo.
    combo->value = "15";
    date->value = "2026-12-17";
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(Box().GetCurSel(), 2);
    item_windows::ClearAll(form);
    // Under 0x203 a cleared combo returns to its first entry, while the coded read-only flags
    // further down leave it with no selection at all, index -1. An emptied date reports year 0.
    EXPECT_EQ(Box().GetCurSel(), 0);
    EXPECT_EQ(Field(date).GetYear(), 0);
    combo->fmt = kFmtCoded | kFmtReadOnly;
    // Selects an entry again first; otherwise the clearing that follows would have no visible
    // effect to check.
    combo->ShowValue("12");
    item_windows::ClearAll(form);
    EXPECT_EQ(Box().GetCurSel(), -1);
    // ClearCombo goes further than ClearAll and removes the entries themselves. Asking for the
    // code of the empty box must then give an empty string.
    item_windows::ClearCombo(*combo);
    EXPECT_EQ(Box().GetCount(), 0);
    EXPECT_EQ(item_windows::GetComboCode(*combo), "");
}

TEST_F(ItemKinds, EnablingReachesCombosAndDates)
{
    item_windows::CreateControls(form, &host, 0);
    // The two kinds are locked in different ways: the date window is disabled, while for the combo
    // its inner edit turns read-only.
    item_windows::Enable(form, FALSE);
    EXPECT_FALSE(date->window->IsWindowEnabled());
    EXPECT_EQ(Box().GetEdit().GetStyle() & ES_READONLY, static_cast<DWORD>(ES_READONLY));
    item_windows::Enable(form, TRUE);
    EXPECT_TRUE(date->window->IsWindowEnabled());
    EXPECT_EQ(Box().GetEdit().GetStyle() & ES_READONLY, 0u);
}

TEST_F(ItemKinds, FilledFormGivesCodesAndLiveDatesAsParameters)
{
    combo->fmt = kFmtCoded;
    item_windows::CreateControls(form, &host, 0);
    // The combo is filled through its item and the date fields straight through their windows, so
    // the items must fetch the live window contents when the parameters are collected.
    combo->SetValue("12");
    (void)Field(date).SetText("2026-12-17");
    (void)Field(stamp).SetText("2026-12-18 07:30:00");
    (void)Field(clock).SetText("2026-12-18 07:30:05");

    CAPPParamItem params;
    // CollectParams wraps the values in a node with the form's name, "order", whereas
    // AppendChildParams below puts the same values directly under the target.
    form.CollectParams(&params, TRUE);
    const CAPPParamItem* order = params.FindChild("order");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetChildValue("dept"), "12");
    EXPECT_EQ(order->GetChildValue("send_date"), "2026-12-17");
    EXPECT_EQ(order->GetChildValue("arrive_time"), "2026-12-18 07:30:00");
    // The field was given a full date and time, but a time item sends just the time part.
    EXPECT_EQ(order->GetChildValue("load_time"), "07:30:05");
    // Labels and buttons carry no value kind and stay out.
    EXPECT_EQ(order->FindChild("hint"), nullptr);
    EXPECT_EQ(order->FindChild("save"), nullptr);

    CAPPParamItem filled;
    form.AppendChildParams(&filled);
    EXPECT_EQ(filled.GetChildValue("dept"), "12");
    EXPECT_EQ(filled.GetChildValue("send_date"), "2026-12-17");
    EXPECT_EQ(filled.GetChildValue("arrive_time"), "2026-12-18 07:30:00");
    EXPECT_EQ(filled.GetChildValue("load_time"), "07:30:05");
}

TEST_F(ItemKinds, AComboWithoutSelectionSendsAnEmptyCodeWhateverItShows)
{
    combo->fmt = kFmtCoded;
    item_windows::CreateControls(form, &host, 0);
    // Puts text into the box without choosing an entry. For a coded combo the selection counts, so
    // "typed" must not reach the parameters.
    Box().SetWindowText("typed");
    CAPPParamItem params;
    combo->CollectParams(&params, TRUE);
    const CAPPParamItem* node = params.FindChild("dept");
    // CollectParams still sends the field, with an empty value, while AppendValueParam leaves the
    // field out when there is no code.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(params.GetChildValue("dept"), "");
    CAPPParamItem filled;
    combo->AppendValueParam(&filled);
    EXPECT_EQ(filled.FindChild("dept"), nullptr);
}

TEST_F(ItemKinds, DestroyingDropsEntriesAndFreesFonts)
{
    combo->value_font_size = 11;
    item_windows::CreateControls(form, &host, 0);
    // The handle is saved beforehand because combo->window is null after the destruction, and
    // IsWindow needs the old handle.
    HWND box = combo->window->GetSafeHwnd();
    item_windows::DestroyControls(form);
    EXPECT_EQ(combo->window, nullptr);
    EXPECT_EQ(combo->value_font, nullptr);
    EXPECT_FALSE(::IsWindow(box));
    // Destruction takes the window and the font but leaves the three code items under the combo.
    EXPECT_EQ(combo->GetChildCount(), 3);
}

} // namespace

namespace
{

TEST_F(ItemKinds, EditStylesFollowTheItemFlags)
{
    struct Case {
        UINT fmt;
        UINT align;
        DWORD style;
    };
    // Each flag adds its own Win32 edit bit: 0x100 gives password (0x20), 0x200 read-only (0x800),
    // 0x2000 want-return (0x1000). The last row, with 0x8000000 on top of the left flag, becomes a
    // multi-line edit with a vertical scroll bar and loses horizontal scrolling, hence 0x50210044.
    const Case cases[] = {
        {0, 0x10000000, 0x50010080},      {0x100, 0x10000000, 0x500100A0}, {0x200, 0x10000000, 0x50010880},
        {0x2000, 0x10000000, 0x50011080}, {0, 0x20000000, 0x50010082},     {0, 0x40000000, 0x50010081},
        {0, 0x18000000, 0x50210044},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CControlItem item;
        item.type = "edit";
        item.id = 77;
        item.fmt = c.fmt;
        item.valuealign = c.align;
        // The item itself is the root of the call, without a form around it. The full style is
        // compared this time, with no bits masked out.
        item_windows::CreateControls(item, &host, 0);
        ASSERT_NE(item.window, nullptr);
        EXPECT_EQ(item.window->GetStyle(), c.style);
        EXPECT_EQ(item.window->GetDlgCtrlID(), 77);
    }
}

TEST_F(ItemKinds, EditsTakeDefaultLimitFontAndKeepReadOnlyWhenEnabled)
{
    CControlItem* edit = Add("remark", "edit", "string", 3);
    // An edit with no value yet takes its default on creation, into both the item and the window.
    // The length of 5 becomes the typing limit.
    edit->default_value = "abc";
    edit->length = 5;
    edit->fmt = kFmtReadOnly;
    item_windows::CreateControls(*edit, &host, 0);
    ASSERT_NE(edit->window, nullptr);
    EXPECT_EQ(edit->value, "abc");
    EXPECT_EQ(edit->GetValue(), "abc");
    EXPECT_EQ(static_cast<CEdit*>(edit->window)->GetLimitText(), 5u);
    EXPECT_EQ(reinterpret_cast<HFONT>(edit->window->SendMessage(WM_GETFONT)), controlFont);
    // Enabling a form must not unlock a field whose own flag says read-only; compare the combo
    // above, which becomes editable again.
    item_windows::Enable(*edit, TRUE);
    EXPECT_NE(edit->window->GetStyle() & ES_READONLY, 0u);
}

TEST_F(ItemKinds, EditValuesAreFormattedByValueKindAndReadBack)
{
    struct Case {
        const char* dbType;
        UINT fmt;
        const char* written;
        const char* shown;
        const char* read;
    };
    // Numbers are tidied when written: "007" shows as "7" and "12.50" as "12.5". Texts show
    // exactly as written and change when read, to upper case under 0x1000000 or with the outer
    // blanks trimmed.
    const Case cases[] = {
        {"int", 0, "007", "7", "7"},
        {"float", 0, "12.50", "12.5", "12.5"},
        {"string", 0x1000000, "ab12", "ab12", "AB12"},
        {"string", 0, "  x ", "  x ", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        CControlItem* edit = Add("field", "edit", c.dbType, -1);
        edit->fmt = c.fmt;
        item_windows::CreateControls(*edit, &host, 0);
        edit->SetValue(c.written);
        EXPECT_EQ(edit->GetText(), c.shown);
        EXPECT_EQ(edit->GetValue(), c.read);
        // The item leaves the form before it is destroyed and deleted, because TearDown walks the
        // form's children and would otherwise reach a deleted item. From here on the test owns it.
        form.RemoveChild(edit);
        item_windows::DestroyControls(*edit);
        delete edit;
    }
}

TEST_F(ItemKinds, AnEditMakesItsAttachedButtonAndARegionGetsItsWindow)
{
    CControlItem* edit = Add("city", "edit", "string", -1);
    // The button is a child of the edit item, yet its window must sit on the host beside the edit
    // and not inside it.
    CControlItem* more = edit->AddItem("more", "...", nullptr, nullptr, "push_button", 0);
    CControlItem* region = Add("area", "region", "string", -1);
    region->fmt = kFmtTransparent;
    item_windows::CreateControls(form, &host, 0);
    ASSERT_NE(more->window, nullptr);
    EXPECT_EQ(more->window->GetParent(), &host);
    ASSERT_NE(region->window, nullptr);
    EXPECT_EQ(region->window->GetDlgCtrlID(), region->id);
    EXPECT_TRUE(static_cast<CMyRegionCtrl*>(region->window)->m_transparent);
}

} // namespace

namespace
{

// A grid of a check column, a text, a numeric and a yes/no column, each with its item.
class ListRow : public FrameworkWindowTest
{
  protected:
    // Builds the grid by hand rather than with CreateControls, so the row tests depend on nothing
    // but the grid and the items linked to its columns.
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        list.type = "list";
        list.name = "goods";
        auto* grid = new CMyListCtrl;
        ASSERT_TRUE(grid->Create(0x52030000, CRect(0, 0, 400, 200), &host, 3000));
        // Hands the grid to the list item; TearDown then destroys it through DestroyControls.
        list.window = grid;
        const char* names[] = {"picked", "goods_name", "count", "is_info_paid"};
        const char* kinds[] = {"bool", "string", "int", "bool"};
        for (int i = 0; i < 4; ++i) {
            CControlItem* column = list.AddItem(names[i], names[i], nullptr, kinds[i], "edit", 0);
            // Both bool columns have the same value type, but flag 0x20 marks just the first as a
            // check box. The other one shows its value as a label.
            column->fmt = i == 0 ? 0x20 : 0;
            const int index = grid->InsertColumn(i, names[i], 0, 0, 0);
            // This link lets a cell find its item, and so its name and value type. ColumnOf
            // depends on it too.
            grid->GetColumn(index)->m_item = column;
        }
        // InsertItem returns the id that later calls take for this row; the position 0 is not used
        // again. The "count" cell stays empty on purpose.
        row = grid->InsertItem(0, "");
        grid->SetItemCheckBox(row, ColumnOf("picked"), 1);
        grid->SetCheck(row, ColumnOf("picked"), 1);
        grid->SetItemValue(row, ColumnOf("goods_name"), " bolts ");
        // Shown as its label, and read back from that label.
        grid->SetItemValue(row, ColumnOf("is_info_paid"), "1");
    }
    void TearDown() override
    {
        item_windows::DestroyControls(list);
        FrameworkWindowTest::TearDown();
    }
    // Searches by the linked item's current name, so renaming an item changes the result. Columns
    // without an item are skipped, and -1 means no match.
    int ColumnOf(const char* columnName) const
    {
        auto* grid = static_cast<CMyListCtrl*>(list.window);
        for (int i = 0; i < grid->GetColumnCount(); ++i) {
            if (grid->GetColumn(i)->m_item != nullptr && grid->GetColumn(i)->m_item->name == columnName)
                return i;
        }
        return -1;
    }
    CControlItem list;
    int row = 0;
};

TEST_F(ListRow, CellsBecomeTypedParametersWithZerosForEmptyNumbers)
{
    CAPPParamItem target;
    // Leaves an old "count" in the target. Collecting must overwrite its value and type rather
    // than add a second node, which the final count of four children confirms.
    target.AddChild("count", "stale", "string");
    item_windows::CollectListRow(list, row, &target);
    struct Expect {
        const char* name;
        const char* value;
        const char* type;
    };
    const Expect expected[] = {{"picked", "1", "bool"},
                               {"goods_name", "bolts", "string"},
                               {"count", "0", "int"},
                               {"is_info_paid", "1", "bool"}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.name);
        const CAPPParamItem* node = target.FindChild(e.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value, e.value);
        EXPECT_EQ(node->type, e.type);
    }
    EXPECT_EQ(target.children.size(), 4u);
}

TEST_F(ListRow, FormsSendTheFilledRowsOfTheirGrids)
{
    auto* grid = static_cast<CMyListCtrl*>(list.window);
    const int blank = grid->InsertItem(1, "");
    // The second row gets nothing but an unticked check box, and that must not make it count as
    // filled.
    grid->SetItemCheckBox(blank, ColumnOf("picked"), 1);
    grid->SetItemKey(row, "r7");
    list.db_type = "list";
    list.table_name = "order_goods";

    // The two ways of sending differ: CollectParams names its node after the table, "order_goods",
    // with type "list", while AppendValueParam uses the item's own name, "goods", with type
    // "table".
    CAPPParamItem full;
    list.CollectParams(&full, TRUE);
    const CAPPParamItem* node = full.FindChild("order_goods");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->type, "list");
    ASSERT_EQ(node->children.size(), 1u); // the blank row is left out
    EXPECT_EQ(node->FindChild("item")->GetChildValue("goods_name"), "bolts");

    CAPPParamItem filled;
    list.AppendValueParam(&filled);
    const CAPPParamItem* table = filled.FindChild("goods");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->type, "table");
    ASSERT_EQ(table->children.size(), 2u);
    // The row key set above travels as the "id" field of the row.
    EXPECT_EQ(table->FindChild("item")->GetChildValue("id"), "r7");
}

TEST_F(ListRow, CheckedRowsLendTheirRecordsToABorrowingContainerOnly)
{
    auto* grid = static_cast<CMyListCtrl*>(list.window);
    const int other = grid->InsertItem(1, "");
    // This box stays unticked, so just the row ticked in SetUp may lend its record.
    grid->SetItemCheckBox(other, ColumnOf("picked"), 1);
    // The grid only points at its rows' records; the test keeps them.
    auto pickedRecord = std::make_unique<CRZTable>();
    auto skippedRecord = std::make_unique<CRZTable>();
    CRZTable* picked = pickedRecord.get();
    CRZTable* skipped = skippedRecord.get();
    ASSERT_TRUE(grid->SetItemData(row, picked));
    ASSERT_TRUE(grid->SetItemData(other, skipped));

    // A container that does not borrow must stay empty although one row is ticked; the records
    // belong to the unique_ptrs above.
    CRZTableContainer owning;
    item_windows::CollectCheckedRecords(list, owning);
    EXPECT_TRUE(owning.Records().empty());

    CRZTableContainer lent;
    // The same call now passes on the bare pointer. The container is declared after the records,
    // so it is gone before they are freed.
    lent.m_borrowsRecords = true;
    item_windows::CollectCheckedRecords(list, lent);
    ASSERT_EQ(lent.Records().size(), 1u);
    EXPECT_EQ(*lent.Records().begin(), picked);
}

TEST_F(ListRow, AFlagCellStillShowingItsLabelSendsItsStoredValue)
{
    // Several labels parse back to "0"; a cell that shows the label of its stored value must
    // send that value, and only a text typed over the label is parsed.
    struct Case {
        const char* field;
        const char* stored;
        const char* shown; // null: the label of the stored value
        const char* sent;
    };
    const Case cases[] = {
        {"is_deleted", "1", nullptr, "1"},
        {"is_stoped", "1", nullptr, "1"},
        {"is_picked", "1", nullptr, "1"},
        {"is_express", "2", nullptr, "2"},
        {"is_unqualified", "1", nullptr, "1"},
        {"is_deleted", "0", nullptr, "0"},
        {"is_info_paid", "1", "未付", "2"}, // typed over: parsed
        {"is_stoped", "", "", "0"},
    };
    auto* grid = static_cast<CMyListCtrl*>(list.window);
    CControlItem* flag = list.FindItem("is_info_paid");
    // Looked up once before the loop, because the renaming inside it would make ColumnOf return -1
    // for the old name.
    const int column = ColumnOf("is_info_paid");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.stored);
        flag->name = c.field;
        grid->SetItemValue(row, column, c.stored);
        // The text is set after the value so that it is what the cell finally shows. For the "未付"
        // case it no longer matches the label of "1", and the parsed "2" is sent.
        grid->SetItemText(row, column, c.shown ? CString(c.shown) : FormatFlagLabel(c.field, c.stored));
        CAPPParamItem target;
        item_windows::CollectListRow(list, row, &target);
        EXPECT_EQ(target.GetChildValue(c.field), c.sent);
    }
    flag->name = "is_info_paid";
}

TEST_F(ListRow, NothingIsCollectedFromAnItemThatIsNoList)
{
    // The grid stays attached, so it is the item's type that must stop the collecting, not a
    // missing window.
    list.type = "combo";
    CAPPParamItem target;
    item_windows::CollectListRow(list, row, &target);
    EXPECT_TRUE(target.children.empty());
    // The type is put back before TearDown passes the item to DestroyControls.
    list.type = "list";
}

} // namespace
