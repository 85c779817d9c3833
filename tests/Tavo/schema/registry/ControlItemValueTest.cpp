/*
 * Runs control items through their value handling: storing, formatting for edit boxes, showing as
 * caption or picture, filling from parameters, and returning to defaults or empty. Trees are built
 * with AddItem and checked through the returned child pointers, which the parent keeps. Cases that
 * need an owner window or a repaint record create CFakeItemServices first, so that it is in place
 * before items call into it. Model texts are GBK literals, while U8(...) marks UTF-8 input, and
 * several checks depend on which of the two a field holds.
 */
#include "ControlItemFakeServices.h"

#include <gtest/gtest.h>

namespace
{

// The declared db_type decides what an empty text becomes, so it has to be set before SetValue: a
// bool turns "" into "0", a string keeps it empty.
TEST(ControlItemValue, EmptyFlagIsStoredAsZeroOtherKindsStayEmpty)
{
    CControlItem flag;
    flag.db_type = "bool";
    flag.SetValue("");
    EXPECT_EQ(flag.value, "0");
    CControlItem text;
    text.db_type = "string";
    text.SetValue("");
    EXPECT_TRUE(text.value.IsEmpty());
    text.SetValueCString("x");
    EXPECT_EQ(text.value, "x");
}

// Table-driven: FormatEditText gets the stored text as an argument, and the item supplies the
// name, kind, flags, suffix and owner that shape the result.
TEST(ControlItemValue, EditTextsByValueKindAndFlags)
{
    CFakeItemServices services;
    struct Case {
        const char* name;
        const char* dbType;
        UINT fmt2;
        bool owned;
        const char* stored;
        const char* shown; // GBK
    };
    // With fmt2 0x400 a money value gets two decimals, with 0x200 the suffix, and 0x600 gives
    // both: "12.5" becomes "12.50元". "12.345" ends as "12.34", not "12.35". Other rows pin zero
    // handling: float "0.000" shows nothing unless 0x400000 is set, and then shows "0". The
    // "|price" ending appears for db_type price as well as for a float whose name is price.
    const Case cases[] = {
        {"fee", "money", 0x600, false, "12.5", "12.50元"},
        {"fee", "money", 0x600, false, "12.345", "12.34元"},
        {"fee", "money", 0x400, false, "7", "7.00"},
        {"fee", "money", 0x200, false, "7", "7元"},
        {"fee", "money", 0, true, "7.5", "7.50"},
        {"fee", "money", 0, false, "7.5", "7.5"},
        {"qty", "int", 0, false, "007", "7"},
        {"qty", "int", 0, false, "12.0", "12"},
        {"w", "float", 0x400000, false, "0.000", "0"},
        {"w", "float", 0, false, "0.000", ""},
        {"v", "volume", 0, false, "1.2500", "1.25"},
        {"p", "price", 0, false, "0", ""},
        {"p", "price", 0, false, "3.5", "3.5|price"},
        {"price", "float", 0, false, "2", "2|price"},
        {"is_closed", "bool", 0, false, "1", "结清"},
        {"remark", "string", 0, false, "", ""},
    };
    for (const Case& c : cases) {
        CControlItem item;
        item.name = c.name;
        item.db_type = c.dbType;
        item.fmt2 = c.fmt2;
        item.suffix = "元";
        // Money without format flags depends on the owner: "7.5" shows as "7.50" when the item has
        // one and stays "7.5" when it has none.
        if (c.owned)
            item.owner = FakeOwner();
        EXPECT_EQ(item.FormatEditText(c.stored), c.shown) << c.name << " " << c.stored;
    }
    CControlItem remark;
    remark.db_type = "string";
    EXPECT_EQ(remark.FormatEditText(U8(u8"备注")), "备注");
}

// For type "text" the shown value goes to displayname, converted from UTF-8 to GBK, and value
// stays empty. The repaint covers name_rect, where the caption is drawn, and is requested once
// because the second call brings the same text.
TEST(ControlItemValue, CaptionKindsShowTheirValueAsCaptionAndRepaintIt)
{
    CFakeItemServices services;
    CControlItem text;
    text.type = "text";
    text.owner = FakeOwner();
    text.name_rect = CRect(1, 2, 3, 4);
    text.ShowValue(U8(u8"到达"));
    EXPECT_EQ(text.displayname, "到达");
    EXPECT_TRUE(text.value.IsEmpty());
    ASSERT_EQ(services.invalidated.size(), 1u);
    EXPECT_EQ(services.invalidated[0], CRect(1, 2, 3, 4));
    text.ShowValue(U8(u8"到达"));
    EXPECT_EQ(services.invalidated.size(), 1u); // unchanged caption, no repaint

    // Barcode kinds differ in where the text lands: code_128 keeps it in value, qr_code puts it in
    // displayname as a caption does.
    CControlItem code;
    code.type = "code_128";
    code.ShowValue("YD1");
    EXPECT_EQ(code.value, "YD1");
    CControlItem qr;
    qr.type = "qr_code";
    qr.ShowValue(U8(u8"码"));
    EXPECT_EQ(qr.displayname, "码");
}

// ShowValue("") makes a picture item decode the base64 already in its value. Text that cannot be
// decoded must also drop the earlier picture, so pointer and length go back to null and 0
// together.
TEST(ControlItemValue, PictureValuesDecodeToExactlyTheirBytes)
{
    CControlItem picture;
    picture.type = "png";
    // The line break inside the base64 has to be skipped. The first four characters give three
    // bytes and the padded group gives two, hence a length of 5 with no terminator counted.
    picture.value = "aGVs\r\nbG8=";
    picture.ShowValue("");
    ASSERT_NE(picture.picture_data, nullptr);
    ASSERT_EQ(picture.picture_length, 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(picture.picture_data), 5), "hello");
    picture.value = "A";
    picture.ShowValue("");
    EXPECT_EQ(picture.picture_data, nullptr);
    EXPECT_EQ(picture.picture_length, 0);
}

TEST(ControlItemValue, ShowItemValueChangesTheShownTextNotTheValue)
{
    CControlItem form;
    CControlItem* label = form.AddItem("l", "旧", "v", nullptr, "static", 0);
    form.ShowItemValue("absent", "x");
    form.ShowItemValue("l", U8(u8"新"));
    EXPECT_EQ(label->displayname, "新");
    EXPECT_EQ(label->value, "v");
}

// Parameters are matched by name against the direct children. A child that no parameter names
// keeps its value, as "kept" does, and "inner" stays "i" although a parameter carries its name,
// because it sits one level down in the group. An empty parameter for a bool ends as "0", as with
// SetValue.
TEST(ControlItemValue, ParamsFillDirectChildrenOnly)
{
    CControlItem form;
    CControlItem* number = form.AddItem("number", nullptr, "old", "string", "edit", 0);
    CControlItem* flag = form.AddItem("is_closed", nullptr, "1", "bool", "checkbox", 0);
    CControlItem* kept = form.AddItem("kept", nullptr, "k", "string", "edit", 0);
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* inner = group->AddItem("inner", nullptr, "i", "string", "edit", 0);
    CAPPParamItem params;
    params.AddChild("number", "YD9");
    params.AddChild("is_closed", "");
    params.AddChild("inner", "changed");
    form.SetValuesFromParams(&params);
    EXPECT_EQ(number->value, "YD9");
    EXPECT_EQ(flag->value, "0");
    EXPECT_EQ(kept->value, "k");
    EXPECT_EQ(inner->value, "i");
}

// Four outcomes in one table: the item named title keeps its value, a text item takes its caption
// as value, an edit takes default_value, and a container without a default is emptied. The
// container's own children are not entered, so "iv" survives even though a default is set.
TEST(ControlItemValue, RestoreDefaultsSkipsTitleAndTextAndEntersTables)
{
    CControlItem table;
    table.type = "table";
    CControlItem* title = table.AddItem("title", "T", "t", nullptr, "edit", 0);
    CControlItem* text = table.AddItem("t", "caption", nullptr, nullptr, "text", 0);
    CControlItem* edit = table.AddItem("e", nullptr, "typed", nullptr, "edit", 0);
    edit->default_value = "d";
    CControlItem* container = table.AddItem("c", nullptr, "cv", nullptr, "container", 0);
    CControlItem* inside = container->AddItem("i", nullptr, "iv", nullptr, "edit", 0);
    inside->default_value = "id";
    table.RestoreDefaults();
    EXPECT_EQ(title->value, "t");
    EXPECT_EQ(text->value, "caption");
    EXPECT_EQ(edit->value, "d");
    EXPECT_TRUE(container->value.IsEmpty());
    EXPECT_EQ(inside->value, "iv");
}

// GetValue trims and stays in UTF-8, whereas GetText keeps the blanks and converts to GBK. For a
// bool, GetText returns a word chosen by the item's name, here "已锁" for is_locked with "1".
// GetItemValue trims too and gives an empty text for an unknown name.
TEST(ControlItemValue, ReadersWithoutWindowsGiveTheValueInTheirEncodings)
{
    CControlItem item;
    item.value = U8(u8"  上海 ");
    EXPECT_EQ(item.GetValue(), U8(u8"上海"));
    EXPECT_EQ(item.GetText(), "  上海 ");
    item.name = "is_locked";
    item.db_type = "bool";
    item.value = "1";
    EXPECT_EQ(item.GetText(), "已锁");

    CControlItem form;
    form.AddItem("a", nullptr, " 1 ", nullptr, "edit", 0);
    EXPECT_EQ(form.GetItemValue("a"), "1");
    EXPECT_TRUE(form.GetItemValue("b").IsEmpty());
}

// A table must have "table" in both type and db_type. "half" has it in db_type alone and is passed
// over, and the search starts above the item, so the outer table does not find itself.
TEST(ControlItemValue, OwningTableIsTheNearestTableOfBothKinds)
{
    CControlItem outer;
    outer.type = "table";
    outer.db_type = "table";
    CControlItem* half = outer.AddItem("half", nullptr, nullptr, "table", "group", 0);
    CControlItem* leaf = half->AddItem("leaf", nullptr, nullptr, nullptr, "edit", 0);
    EXPECT_EQ(leaf->FindOwningTable(), &outer);
    EXPECT_EQ(outer.FindOwningTable(), nullptr);
}

// After the call the nested picture has length 2, the size of its decoded value, and not 0: its
// data is there again from the base64 text.
TEST(ControlItemValue, ClearImagesReachesPicturesInsideTheTree)
{
    CControlItem form;
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* picture = group->AddItem("p", nullptr, "aGk=", nullptr, "jpg", 0);
    form.ClearImages();
    EXPECT_EQ(picture->picture_length, 2);
}

} // namespace

namespace
{

// ResetValues empties a nested group and the children in it, but of a container just its own
// value, so "iv" stays while "jv" goes. The item named title is spared here as well.
TEST(ControlItemReset, GroupsResetInsideContainersOnlyThemselves)
{
    CControlItem form;
    form.type = "group";
    CControlItem* title = form.AddItem("title", nullptr, "t", nullptr, "edit", 0);
    CControlItem* edit = form.AddItem("e", nullptr, "v", nullptr, "edit", 0);
    CControlItem* container = form.AddItem("c", nullptr, "cv", nullptr, "container", 0);
    CControlItem* inside = container->AddItem("i", nullptr, "iv", nullptr, "edit", 0);
    CControlItem* group = form.AddItem("g", nullptr, "gv", nullptr, "group", 0);
    CControlItem* grouped = group->AddItem("j", nullptr, "jv", nullptr, "edit", 0);
    form.ResetValues();
    EXPECT_EQ(title->value, "t");
    EXPECT_TRUE(edit->value.IsEmpty());
    EXPECT_TRUE(container->value.IsEmpty());
    EXPECT_EQ(inside->value, "iv");
    EXPECT_TRUE(group->value.IsEmpty());
    EXPECT_TRUE(grouped->value.IsEmpty());
}

// Bit 0x200 of the column's fmt marks it read-only: FALSE sets it, TRUE clears it. This is fmt,
// not fmt2, where the same bit adds the suffix.
TEST(ControlItemReset, ListColumnsAreMadeEditableOrReadOnly)
{
    CControlItem list;
    list.type = "list";
    CControlItem* column = list.AddItem("qty", nullptr, nullptr, "int", nullptr, 0);
    EXPECT_TRUE(list.EnableListColumn("qty", FALSE));
    EXPECT_EQ(column->fmt & 0x200, 0x200u);
    EXPECT_TRUE(list.EnableListColumn("qty", TRUE));
    EXPECT_EQ(column->fmt & 0x200, 0u);
    EXPECT_FALSE(list.EnableListColumn("none", TRUE));
    // The column is still there, so the refusal comes from the parent's type no longer being
    // "list".
    list.type = "edit";
    EXPECT_FALSE(list.EnableListColumn("qty", TRUE));
}

} // namespace
