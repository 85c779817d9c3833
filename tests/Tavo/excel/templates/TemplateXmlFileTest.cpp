// Template files: the text the editor writes, read back field for field, and files that are
// damaged, too large or hostile refused with their reason before anything is used.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tavo/excel/templates/TemplateXmlFile.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

// Checks that template items survive being written as XML and read back, and that unusable files
// are refused with the expected reason. TemplateItemsNode builds the tree the writer takes, and
// the reader turns the text into plain items. The narrow Chinese literals here are GBK while the
// XML is UTF-8, so text meant for a file goes through Utf8Of, whereas error text is compared as it
// stands.
std::string Utf8Of(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

using TemplateRows = std::vector<std::vector<std::pair<std::string, std::string>>>;

// Keeps the fields in the order given, so a test can pass them unsorted and see the writer sort
// them. The caller owns the returned node.
std::unique_ptr<CAPPParamItem> TemplateItemsNode(const char* table, const TemplateRows& rows)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->name = table;
    node->type = "list";
    for (const auto& fields : rows) {
        CAPPParamItem* row = node->AddObject("item");
        for (const auto& [name, value] : fields)
            row->AddChild(name, value);
    }
    return node;
}

} // namespace

TEST(TemplateXmlFile, FieldsAreWrittenInByteOrderWithTheFiveEntities)
{
    // The fields are deliberately out of order, out_name first and id last, while the expected
    // text begins with id. The second row carries all five characters that need an entity.
    const auto items =
        TemplateItemsNode("IMPORT_TEMP_ITEM",
                          {{{"out_name", Utf8Of("收货<单位>")},
                            {"name", "consignee_name"},
                            {"in_name", Utf8Of("收货单位")},
                            {"type", "string"},
                            {"id", "810001"}},
                           {{"name", "piece"}, {"out_name", "A&B \"q\" 'x'"}, {"in_name", Utf8Of("件数")}}});
    // Replacements made one after another must start with the ampersand, or the &lt; already
    // written would turn into &amp;lt;.
    const std::string expected = "<IMPORT_TEMP_ITEM type=\"list\">\n"
                                 "<item>\n"
                                 "<id>810001</id>\n"
                                 "<in_name>" +
                                 Utf8Of("收货单位") +
                                 "</in_name>\n"
                                 "<name>consignee_name</name>\n"
                                 "<out_name>" +
                                 Utf8Of("收货&lt;单位&gt;") +
                                 "</out_name>\n"
                                 "<type>string</type>\n"
                                 "</item>\n"
                                 "<item>\n"
                                 "<in_name>" +
                                 Utf8Of("件数") +
                                 "</in_name>\n"
                                 "<name>piece</name>\n"
                                 "<out_name>A&amp;B &quot;q&quot; &apos;x&apos;</out_name>\n"
                                 "</item>\n"
                                 "</IMPORT_TEMP_ITEM>\n";
    EXPECT_EQ(WriteTemplateXml(*items), expected);
    // A list without rows still gets its opening and closing lines, with nothing between them.
    EXPECT_EQ(WriteTemplateXml(*TemplateItemsNode("EXP_TEMP_ITEM", {})),
              "<EXP_TEMP_ITEM type=\"list\">\n</EXP_TEMP_ITEM>\n");
}

TEST(TemplateXmlFile, WrittenFilesReadBackWithOnlyTheFourFieldsAndInOrder)
{
    for (const bool exportTemplate : {false, true}) {
        // The names of the key and heading fields depend on the template kind, so they are asked
        // for with the same flag that is passed to the reader.
        const std::string key = TemplateKeyField(exportTemplate);
        const std::string heading = TemplateHeadingField(exportTemplate);
        // The first row also carries id, department_id and import_temp_id. The reader must accept
        // a file with such extra fields and leave them out of its items.
        const auto items = TemplateItemsNode(
            exportTemplate ? "EXP_TEMP_ITEM" : "IMPORT_TEMP_ITEM",
            {{{key, "number"},
              {"in_name", Utf8Of("托运单号")},
              {heading, Utf8Of("单号 & 备注")},
              {"type", "string"},
              {"id", "5"},
              {"department_id", "9"},
              {"import_temp_id", "77"}},
             {{key, "piece"}, {"in_name", Utf8Of("件数")}, {heading, Utf8Of("件数")}, {"type", "int"}}});
        std::vector<TemplateFileItem> read;
        CString error;
        ASSERT_TRUE(ReadTemplateXml(WriteTemplateXml(*items), exportTemplate, read, error)) << error.str();
        // Sorting concerns only the fields within an item; the items keep their order, number
        // before piece.
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].key, "number");
        EXPECT_EQ(read[0].inName, Utf8Of("托运单号"));
        EXPECT_EQ(read[0].heading, Utf8Of("单号 & 备注"));
        EXPECT_EQ(read[0].type, "string");
        EXPECT_EQ(read[1].key, "piece");
        EXPECT_EQ(read[1].type, "int");
    }
}

TEST(TemplateXmlFile, AByteOrderMarkAndADeclarationAreAccepted)
{
    const std::string body =
        "<IMPORT_TEMP_ITEM type=\"list\">\n<item>\n<name>piece</name>\n</item>\n</IMPORT_TEMP_ITEM>\n";
    // The byte order mark and the declaration are tried singly and together, the last text also
    // with a CRLF line end. In that text the < directly after \xBF is no hex digit, so it ends the
    // escape.
    for (const std::string& text :
         {"\xEF\xBB\xBF" + body, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body,
          "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n" + body}) {
        std::vector<TemplateFileItem> read;
        CString error;
        ASSERT_TRUE(ReadTemplateXml(text, false, read, error)) << error.str();
        // The item has a name and nothing else, so the other three fields may be missing.
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].key, "piece");
    }
}

TEST(TemplateXmlFile, BadOrHostileFilesAreRefusedWithTheirReasonAndLeaveTheItems)
{
    const std::string good =
        "<IMPORT_TEMP_ITEM type=\"list\">\n<item>\n<name>piece</name>\n</item>\n</IMPORT_TEMP_ITEM>\n";
    std::string many = "<IMPORT_TEMP_ITEM>";
    // The <= writes one item more than the limit, the smallest number that must be refused.
    for (size_t i = 0; i <= kTemplateFileItemLimit; ++i)
        many += "<item><name>f</name></item>";
    many += "</IMPORT_TEMP_ITEM>";
    std::string longHeading = "<IMPORT_TEMP_ITEM><item><name>a</name><out_name>";
    // 65 characters, one past the 64 that the message names.
    for (int i = 0; i < 65; ++i)
        longHeading += Utf8Of("长");
    longHeading += "</out_name></item></IMPORT_TEMP_ITEM>";
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // DOCTYPE is refused in small letters too. The UTF-16 text is given its length of 6 because a
    // zero byte would otherwise end the string after the <. The oversized text is all blanks and
    // is no XML either, yet the size is the reason expected, so the size has to be checked before
    // the format.
    const Case cases[] = {
        {"entity expansion",
         "<!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>\n"
         "<IMPORT_TEMP_ITEM><item><name>&b;</name></item></IMPORT_TEMP_ITEM>",
         "文件含有DOCTYPE声明，不能导入！"},
        {"external entity", "<!doctype x SYSTEM \"file:///etc/passwd\"><x/>",
         "文件含有DOCTYPE声明，不能导入！"},
        {"cut short", good.substr(0, good.size() / 2), "文件不是正确的XML格式！"},
        {"not XML", "name,in_name,out_name\npiece,x,y\n", "文件不是正确的XML格式！"},
        {"text after the root", good + "<item><name>number</name></item>", "文件不是正确的XML格式！"},
        {"GBK bytes", "<IMPORT_TEMP_ITEM><item><name>\xBC\xFE\xCA\xFD</name></item></IMPORT_TEMP_ITEM>",
         "文件不是UTF-8编码！"},
        {"UTF-16", std::string("\xFF\xFE<\0I\0", 6), "文件不是UTF-8编码！"},
        {"too large", std::string(kTemplateFileLimit + 1, ' '), "文件超过1MB，不是模版文件！"},
        {"too many items", many, "文件中的字段太多，不是模版文件！"},
        {"over-long heading", longHeading, "表格名称或系统名称超过64个字符！"},
    };
    for (const Case& c : cases) {
        // The list starts with one item of its own, which must still be there after the refusal: a
        // failed read neither clears nor extends what the caller holds.
        std::vector<TemplateFileItem> read = {{"kept", "", "", ""}};
        CString error;
        EXPECT_FALSE(ReadTemplateXml(c.bytes, false, read, error)) << c.what;
        // Every reason follows the same prefix, and the whole text is compared, so a file refused
        // for the wrong reason fails the test.
        EXPECT_EQ(error.str(), std::string("模版文件导入失败：") + c.reason) << c.what;
        ASSERT_EQ(read.size(), 1u) << c.what;
        EXPECT_EQ(read[0].key, "kept") << c.what;
    }
}
