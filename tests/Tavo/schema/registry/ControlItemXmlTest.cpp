/*
 * Checks that control item trees survive the trip through XML text in both directions. Reading
 * goes from text through CXMLDocument and a CAPPParamItem tree into ReadXml, and writing goes
 * straight from the item tree with WriteXml. One large template fixes the exact output format, and
 * smaller texts cover defaults, older tags, dropped items, number parsing, attribute names and
 * depth limits. The last case starts from a registered table definition instead of XML and
 * compares the form with its reread copy field by field.
 */
#include "ControlItemFakeServices.h"

#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

#include "src/params/ParamItem.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Parses the text as the template designer does and fills root from it; false when the
// parser gives no document.
bool ReadTemplate(const CString& text, CControlItem& root)
{
    // The document and the parameter tree are locals that end with this call, while callers go on
    // using root, so what ReadXml takes has to live in root itself.
    CXMLDocument document;
    // A negative result means the parser rejected the text, and root is then left as the caller
    // passed it.
    if (document.Parse(text.GetString(), text.GetLength()) < 0)
        return false;
    CAPPParamItem node;
    XmlToParamItem(document.root.get(), &node);
    return root.ReadXml(&node) == TRUE;
}

// A waybill template on pre-printed paper, as the designer stores it.
const char8_t kPrintTemplate[] = u8R"(<item><type>note</type>
<fmt>12582912</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>268435456</valuealign>
<displayname>运单套打</displayname>
<name_rc>
<left>0</left><top>0</top><right>2100</right><bottom>1400</bottom>
</name_rc>
<name>TEMP_NOTE_NAME</name>
<value_rc>
<left>0</left><top>0</top><right>0</right><bottom>0</bottom>
</value_rc>
<db_type>table</db_type>
<attributes><orientation>landscape</orientation><paper>A5</paper></attributes><item><type>text</type>
<fmt>4096</fmt>
<fmt2>0</fmt2>
<namealign>1140850688</namealign>
<valuealign>268435456</valuealign>
<name_font_name>黑体</name_font_name>
<name_font_size>14</name_font_size>
<name_font_weight>700</name_font_weight>
<displayname>货物托运单 &amp; 回单</displayname>
<name_rc>
<left>700</left><top>20</top><right>1400</right><bottom>80</bottom>
</name_rc>
<name>title</name>
<value_rc>
<left>0</left><top>0</top><right>0</right><bottom>0</bottom>
</value_rc>
<value>货物托运单 &amp; 回单</value>
</item>
<item><type>edit</type>
<fmt>0</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>268435456</valuealign>
<length>64</length>
<value_font_name>宋体</value_font_name>
<value_font_size>10</value_font_size>
<displayname>发货人</displayname>
<name_rc>
<left>100</left><top>120</top><right>200</right><bottom>150</bottom>
</name_rc>
<name>consignor_name</name>
<value_rc>
<left>200</left><top>120</top><right>600</right><bottom>150</bottom>
</value_rc>
<value>王&lt;五&gt; &quot;甲&apos;</value>
<db_type>string</db_type>
</item>
<item><type>edit</type>
<fmt>16</fmt>
<fmt2>512</fmt2>
<namealign>268566528</namealign>
<valuealign>536870912</valuealign>
<length>12</length>
<displayname>运费</displayname>
<name_rc>
<left>100</left><top>160</top><right>200</right><bottom>190</bottom>
</name_rc>
<name>freight</name>
<value_rc>
<left>200</left><top>160</top><right>400</right><bottom>190</bottom>
</value_rc>
<value>￥{freight}</value>
<db_type>money</db_type>
</item>
<item><type>combo</type>
<fmt>2</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>268435456</valuealign>
<table_name>RZ_CONSTANT</table_name>
<table_type_item_value>pay_type</table_type_item_value>
<table_code_item_name>code</table_code_item_name>
<table_descr_item_name>descr</table_descr_item_name>
<displayname>付款方式</displayname>
<name_rc>
<left>400</left><top>160</top><right>500</right><bottom>190</bottom>
</name_rc>
<name>pay_type</name>
<value_rc>
<left>500</left><top>160</top><right>700</right><bottom>190</bottom>
</value_rc>
<db_type>string</db_type>
</item>
<item><type>code_128</type>
<fmt>0</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>268435456</valuealign>
<displayname></displayname>
<name_rc>
<left>0</left><top>0</top><right>0</right><bottom>0</bottom>
</name_rc>
<name>number</name>
<value_rc>
<left>1500</left><top>20</top><right>2000</right><bottom>120</bottom>
</value_rc>
<value>YD20261216001</value>
</item>
<item><type>list</type>
<alias>goods</alias>
<fmt>2281701392</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>268435456</valuealign>
<row_height>28</row_height>
<displayname>货物明细</displayname>
<name_rc>
<left>100</left><top>300</top><right>2000</right><bottom>330</bottom>
</name_rc>
<name>goods_list</name>
<value_rc>
<left>100</left><top>330</top><right>2000</right><bottom>900</bottom>
</value_rc>
<tab_order>2</tab_order>
<db_type>table</db_type>
<item><type>edit</type>
<fmt>0</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>268435456</valuealign>
<displayname>货名</displayname>
<name_rc>
<left>0</left><top>0</top><right>300</right><bottom>0</bottom>
</name_rc>
<name>goods_name</name>
<value_rc>
<left>0</left><top>0</top><right>0</right><bottom>0</bottom>
</value_rc>
<db_type>string</db_type>
</item>
<item><type>edit</type>
<fmt>16</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>536870912</valuealign>
<length>12</length>
<displayname>件数</displayname>
<name_rc>
<left>0</left><top>0</top><right>80</right><bottom>0</bottom>
</name_rc>
<name>piece</name>
<value_rc>
<left>0</left><top>0</top><right>0</right><bottom>0</bottom>
</value_rc>
<db_type>int</db_type>
</item>
</item>
<item><type>checkbox</type>
<fmt>128</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>272629760</valuealign>
<default>1</default>
<displayname>保价</displayname>
<name_rc>
<left>100</left><top>920</top><right>200</right><bottom>950</bottom>
</name_rc>
<name>need_insurance</name>
<value_rc>
<left>200</left><top>920</top><right>260</right><bottom>950</bottom>
</value_rc>
<tab_order>3</tab_order>
<db_type>bool</db_type>
</item>
<item><type>jpg</type>
<fmt>0</fmt>
<fmt2>0</fmt2>
<namealign>268435456</namealign>
<valuealign>268435456</valuealign>
<displayname></displayname>
<name_rc>
<left>0</left><top>0</top><right>0</right><bottom>0</bottom>
</name_rc>
<name>stamp</name>
<value_rc>
<left>1700</left><top>1100</top><right>2000</right><bottom>1350</bottom>
</value_rc>
<value>iVBORw0KGgo=</value>
</item>
</item>
)";

// The comparison covers tag order, line breaks and escapes, not just content. A reordered tag, a
// default that starts being written or a different way of escaping quotes fails here, even if the
// text would still read back to the same model.
TEST(ControlItemXml, PrintTemplateReadsAndWritesBackByteForByte)
{
    CControlItem root;
    ASSERT_TRUE(ReadTemplate(U8(kPrintTemplate), root));
    EXPECT_EQ(root.WriteXml(), U8(kPrintTemplate));
}

// Captions and font names are GBK in the model, while values stay UTF-8 as in the file. Mixing the
// two up would still look right for plain ASCII, so the checks use Chinese text.
TEST(ControlItemXml, PrintTemplateFillsTheModelInItsEncodings)
{
    CControlItem root;
    ASSERT_TRUE(ReadTemplate(U8(kPrintTemplate), root));
    // The file holds decimal numbers: 12582912 is 0xC00000.
    EXPECT_EQ(root.fmt, 0xC00000u);
    EXPECT_EQ(root.GetAttribute("orientation"), "landscape");
    // Eight direct children; the two columns of the list belong to the list item and are not
    // counted here.
    ASSERT_EQ(root.GetChildCount(), 8);

    CControlItem* title = root.FindItem("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->displayname, "货物托运单 & 回单"); // GBK in the model
    EXPECT_EQ(title->name_font_name, "黑体");
    EXPECT_EQ(title->value, U8(u8"货物托运单 & 回单"));
    EXPECT_EQ(title->name_rc, CRect(700, 20, 1400, 80));

    CControlItem* consignor = root.FindItem("consignor_name");
    EXPECT_EQ(consignor->value, U8(u8"王<五> \"甲'"));
    EXPECT_EQ(consignor->value_font_name, "宋体");
    CControlItem* freight = root.FindItem("freight");
    // A placeholder text such as this one is available unchanged through raw_value.
    EXPECT_EQ(freight->raw_value, U8(u8"￥{freight}"));
    EXPECT_EQ(freight->length, 12);

    // The list is found through its alias "goods", although its name is "goods_list".
    CControlItem* list = root.FindItem("goods");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name, "goods_list");
    EXPECT_EQ(list->row_height, 28);
    EXPECT_EQ(list->tab_order, 2);
    // 2281701392 is above INT_MAX, so the flags must be read as an unsigned number or the top bit
    // would be lost.
    EXPECT_EQ(list->fmt, 0x88000010u);
    EXPECT_EQ(list->GetChildCount(), 2);

    CControlItem* insured = root.FindItem("need_insurance");
    // The template has no tag for the colour; reading derives it. The checkbox's valuealign
    // 272629760 is 0x10400000, and bit 0x400000, which no other valuealign in the template has,
    // turns value_color into 255, red as a COLORREF.
    EXPECT_EQ(insured->value_color, 255u); // required
    EXPECT_EQ(insured->default_value, "1");
    // The picture has a value tag, yet its base64 text is not copied to raw_value, unlike the
    // freight text above.
    EXPECT_EQ(root.FindItem("stamp")->raw_value, "");
}

// A written id belongs to the form it came from. On reading, an item under an owner gets a new
// one, here 2500 from the fake services instead of the 2700 in the text, and without an owner the
// id stays 0.
TEST(ControlItemXml, ReadingGivesFreshControlIdsAndIgnoresWrittenOnes)
{
    CFakeItemServices services;
    CControlItem source;
    source.AddItem("a", "甲", nullptr, "string", "edit", 0)->id = 2700;
    const CString text = source.WriteXml();
    EXPECT_NE(text.Find("<id>2700</id>\n"), -1);

    CControlItem owned;
    owned.owner = FakeOwner();
    ASSERT_TRUE(ReadTemplate(text, owned));
    EXPECT_EQ(owned.GetChild(0)->id, 2500);
    CControlItem unowned;
    ASSERT_TRUE(ReadTemplate(text, unowned));
    EXPECT_EQ(unowned.GetChild(0)->id, 0);
}

// A tag missing from the text has to mean the same as the default in the model: tab_order -1,
// length 0, empty value. Changing a default on one side without the other would alter stored
// templates on reading. The caption is the exception and is written even when empty.
TEST(ControlItemXml, DefaultsAreLeftOutAndReadBackAsDefaults)
{
    CControlItem root;
    CControlItem* item = root.AddItem("n", nullptr, nullptr, nullptr, "edit", 0);
    const CString text = root.WriteXml();
    for (const char* absent : {"<tab_order>", "<length>", "<value>", "<id>", "<db_type>"})
        EXPECT_EQ(text.Find(absent), -1) << absent;
    EXPECT_NE(text.Find("<displayname></displayname>\n"), -1);

    CControlItem back;
    ASSERT_TRUE(ReadTemplate(text, back));
    ASSERT_EQ(back.GetChildCount(), 1);
    EXPECT_EQ(back.GetChild(0)->tab_order, -1);
    EXPECT_EQ(back.GetChild(0)->length, 0);
    EXPECT_TRUE(back.GetChild(0)->displayname.IsEmpty());
    EXPECT_EQ(back.GetChild(0)->type, item->type);
}

// Four tags have an older spelling: table_condition_item_name and table_condition_item_value fill
// the type pair, table_convert_item_name the code name and table_item_name the description name.
// Once read, they are indistinguishable from the current ones, so writing moves the template to
// the new spelling.
TEST(ControlItemXml, OlderLookupTagsAreReadAndWrittenWithTheCurrentOnes)
{
    const CString text = U8(u8R"(<item><type>combo</type><name>root</name>
<item><name>kind</name><type>combo</type>
<table_condition_item_name>type</table_condition_item_name>
<table_condition_item_value>goods_kind</table_condition_item_value>
<table_convert_item_name>code</table_convert_item_name>
<table_item_name>descr</table_item_name>
</item></item>)");
    CControlItem root;
    ASSERT_TRUE(ReadTemplate(text, root));
    CControlItem* kind = root.FindItem("kind");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->table_type_item_name, "type");
    EXPECT_EQ(kind->table_type_item_value, "goods_kind");
    EXPECT_EQ(kind->table_code_item_name, "code");
    EXPECT_EQ(kind->table_descr_item_name, "descr");
    const CString written = kind->WriteXml();
    EXPECT_NE(written.Find("<table_type_item_name>type</table_type_item_name>"), -1);
    EXPECT_NE(written.Find("<table_descr_item_name>descr</table_descr_item_name>"), -1);
    // The fragment covers both condition tags at once. The next check is no clash with the current
    // names: "table_type_item_name" and "table_descr_item_name" do not contain "table_item_name".
    EXPECT_EQ(written.Find("table_condition"), -1);
    EXPECT_EQ(written.Find("table_item_name"), -1);
}

// An item without a name is dropped together with what it contains, so "deep" is not found either.
// Of two items with the same name the first stays. Money overrides the stored length, 30 becoming
// 12, and a static item takes its caption as value, converted to UTF-8, in place of the stored
// "other".
TEST(ControlItemXml, NamelessAndDuplicateItemsAreDroppedAndMoneyGetsLength12)
{
    const CString text = U8(u8R"(<item><name>root</name><fmt2>4</fmt2>
<item><type>edit</type><value>no name</value><item><name>deep</name><type>edit</type></item></item>
<item><name>fee</name><type>edit</type><length>30</length><db_type>money</db_type></item>
<item><name>fee</name><type>edit</type><displayname>second</displayname></item>
<item><name>note</name><type>static</type><displayname>备注</displayname><value>other</value></item>
</item>)");
    CControlItem root;
    ASSERT_TRUE(ReadTemplate(text, root));
    // Four items are written under root; the nameless one and the second "fee" are gone, which
    // leaves two and makes the index access below valid.
    ASSERT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(root.LookupItem("deep", FALSE), nullptr);
    CControlItem* fee = root.GetChild(0);
    EXPECT_EQ(fee->length, 12);
    // The dropped duplicate had a caption. An empty one here shows that nothing of it was merged
    // into the first item.
    EXPECT_TRUE(fee->displayname.IsEmpty());
    EXPECT_EQ(root.GetChild(1)->value, U8(u8"备注"));
}

// Leading blanks are skipped and parsing ends at the first character that is no digit, so "
// 42abc" gives 42 and "x7" gives 0. Numbers out of range stop at the limit instead of wrapping:
// 4294967295 still fits fmt but becomes INT_MAX as a length, and -5 is kept as a length but
// becomes 0 as flags.
TEST(ControlItemXml, NumbersReadLikeTheProgramAlwaysDid)
{
    struct Case {
        const char* text;
        int length;
        UINT fmt;
    };
    const Case cases[] = {
        {"  42abc", 42, 42},
        {"", 0, 0},
        {"x7", 0, 0},
        {"-5", -5, 0},
        {"99999999999", INT_MAX, 0xFFFFFFFFu},
        {"4294967295", INT_MAX, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        // The same text goes into a signed and an unsigned field of the root item. No db_type is
        // given, because money would replace the length with 12.
        std::string text = "<item><name>r</name><length>";
        text += c.text;
        text += "</length><fmt>";
        text += c.text;
        text += "</fmt></item>";
        CControlItem root;
        ASSERT_TRUE(ReadTemplate(CString(text), root)) << c.text;
        EXPECT_EQ(root.length, c.length) << c.text;
        EXPECT_EQ(root.fmt, c.fmt) << c.text;
    }
}

// Attribute names become tag names, and a tag name cannot be escaped the way a value can. A name
// with angle brackets, an empty one or one that starts with a digit is therefore left out, since
// it would make the whole text unreadable. The value of "paper" is escaped and comes back
// unchanged.
TEST(ControlItemXml, AttributeNamesThatAreNoXmlNamesAreNotWritten)
{
    CControlItem item;
    item.SetAttribute("paper", "A4<&>");
    item.SetAttribute("a><injected", "x");
    item.SetAttribute("", "y");
    item.SetAttribute("1st", "z");
    const CString text = item.WriteXml();
    EXPECT_NE(text.Find("<attributes><paper>A4&lt;&amp;&gt;</paper></attributes>"), -1);
    EXPECT_EQ(text.Find("injected"), -1);
    CControlItem back;
    ASSERT_TRUE(ReadTemplate(text, back));
    EXPECT_EQ(back.attributes.size(), 1u);
    EXPECT_EQ(back.GetAttribute("paper"), "A4<&>");
}

// Too deep a text is refused as a whole rather than cut off, so root gets no children at all. A
// null node is likewise answered with FALSE.
TEST(ControlItemXml, NestingBeyondTheReaderLimitReadsNothing)
{
    std::string text;
    for (int i = 0; i < XML_MAX_DEPTH + 10; ++i)
        text += "<item><name>n</name>";
    for (int i = 0; i < XML_MAX_DEPTH + 10; ++i)
        text += "</item>";
    CControlItem root;
    EXPECT_FALSE(ReadTemplate(CString(text), root));
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_FALSE(root.ReadXml(nullptr));
}

// The writer stops early so that its own output stays within the reader's limit; the items below
// that level are missing from the text.
TEST(ControlItemXml, DeepTreesAreWrittenOnlyAsDeepAsTheyCanBeReadBack)
{
    CControlItem root;
    CControlItem* item = &root;
    // Each new item becomes the parent of the next, which gives a single chain of XML_MAX_DEPTH +
    // 5 levels under root.
    for (int i = 0; i < XML_MAX_DEPTH + 5; ++i)
        item = item->AddItem("n", nullptr, nullptr, nullptr, "group", 0);
    const CString text = root.WriteXml();
    CControlItem back;
    ASSERT_TRUE(ReadTemplate(text, back));
    int depth = 0;
    for (const CControlItem* walk = &back; walk->GetChildCount() > 0; walk = walk->GetChild(0))
        ++depth;
    // With root as element level 1, the deepest item is at level XML_MAX_DEPTH - 2. That leaves
    // two levels for the rectangle inside it, name_rc and its left tag. Deeper nesting inside an
    // item's own tags would need a lower number here.
    EXPECT_EQ(depth, XML_MAX_DEPTH - 3);
}

// Columns of a waybill-like table, as the registry defines them.
const ColumnSpec kFormColumns[] = {
    {"id", "id", "id"},
    {"number", "运单号", "string", 32, 100},
    {"pay_type", "付款方式", "string", 16, 80, 0x2, "pay_type"},
    {"freight", "运费", "money", 0, 80},
    {"piece", "件数", "int", 0, 60},
    {"is_closed", "结清", "bool", 0, 40},
    {"remark", "备注 & 说明", "string", 255, 200},
};

// The form starts as a copy of a registered table, so fmt, lengths, rectangles and lookup settings
// come from the column definitions and not from hand-written XML. The "&" in the remark caption
// takes the escaping along.
TEST(ControlItemXml, FormBuiltFromTableDefinitionRoundTrips)
{
    CFakeItemServices services;
    CTableContainer registry;
    CControlItem* table = registry.RegisterTable({"WAYBILL_FORM", "w", "运单", "table", "", kFormColumns});
    ASSERT_NE(table, nullptr);

    CControlItem form;
    form.owner = FakeOwner();
    form.CopyFrom(table);
    form.type = "table";
    // One control type per column, matched by position with kFormColumns. A column added or moved
    // there needs the same change here, as the loop indexes this array by child number.
    static const char* const kKinds[] = {"", "edit", "combo", "edit", "edit", "checkbox", "edit"};
    for (int i = 0; i < form.GetChildCount(); ++i) {
        form.GetChild(i)->type = kKinds[i];
        // Starts at 0, which differs from the default -1 and so has to be written and read back as
        // a real position.
        form.GetChild(i)->tab_order = i;
    }
    // Both flags are added after the copy, since the column definitions do not bring them; the
    // required one is what the colour check further down relies on.
    form.FindItem("remark")->valuealign |= kAlignMultiLine;
    form.FindItem("number")->valuealign |= kAlignRequired;

    const CString text = form.WriteXml();
    CControlItem back;
    back.owner = FakeOwner();
    ASSERT_TRUE(ReadTemplate(text, back));
    ASSERT_EQ(back.GetChildCount(), form.GetChildCount());
    for (int i = 0; i < form.GetChildCount(); ++i) {
        const CControlItem* a = form.GetChild(i);
        const CControlItem* b = back.GetChild(i);
        EXPECT_EQ(b->name, a->name);
        EXPECT_EQ(b->displayname, a->displayname);
        EXPECT_EQ(b->db_type, a->db_type);
        EXPECT_EQ(b->type, a->type);
        EXPECT_EQ(b->fmt, a->fmt) << a->name.GetString();
        EXPECT_EQ(b->length, a->length) << a->name.GetString();
        EXPECT_EQ(b->name_rc, a->name_rc);
        EXPECT_EQ(b->table_type_item_value, a->table_type_item_value);
        EXPECT_EQ(b->tab_order, a->tab_order);
        // The reread form has an owner, so its items receive ids of their own.
        EXPECT_NE(b->id, 0);
    }
    EXPECT_EQ(back.FindItem("number")->value_color, 255u);
    // Written again (ids aside, which the new owner gave), the text is the same.
    for (int i = 0; i < back.GetChildCount(); ++i)
        back.GetChild(i)->id = form.GetChild(i)->id;
    // The root item carries an id too and has to be aligned like the children before the texts can
    // match.
    back.id = form.id;
    EXPECT_EQ(back.WriteXml(), text);
}

} // namespace
