/*
 * Checks that small XML texts are read, searched, dumped and written as expected, and that element
 * trees convert to parameter trees and back. The parser's tables and depth checks go through one
 * helper, which parses a string and turns the tree into a one-line picture, so that a whole
 * document compares as plain text. Other cases keep a CXMLDocument to watch its root across
 * repeated parses, lookups and file loads. The last group passes a parsed root to XmlToParamItem
 * and writes trees with ParamItemToXml, up to the depth limit.
 */
#include "src/xml/XMLDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "src/params/ParamItem.h"
#include "src/xml/XMLParamTree.h"
#include "tests/support/TempDir.h"

namespace
{

// A compact picture of an element: tag[attr=value,...]("text"){children}.
std::string Describe(const CXMLElement& element)
{
    std::string out = element.tag;
    if (!element.attributes.empty()) {
        out += '[';
        for (size_t i = 0; i < element.attributes.size(); ++i) {
            if (i > 0)
                out += ',';
            out += element.attributes[i]->name + "=" + element.attributes[i]->value;
        }
        out += ']';
    }
    if (!element.text.empty())
        out += "(\"" + element.text + "\")";
    if (!element.children.empty()) {
        out += '{';
        for (size_t i = 0; i < element.children.size(); ++i) {
            if (i > 0)
                out += ',';
            out += Describe(*element.children[i]);
        }
        out += '}';
    }
    return out;
}

// The picture of the parsed document, or "FAIL".
std::string ParseAndDescribe(const std::string& text, int* used = nullptr)
{
    CXMLDocument document;
    int result = document.Parse(text.data(), static_cast<int>(text.size()));
    if (used != nullptr)
        *used = result;
    // A failed parse must leave no root; the separate name makes a leftover root break any
    // comparison with "FAIL".
    if (result < 0)
        return document.root ? "FAIL-WITH-ROOT" : "FAIL";
    return document.root ? Describe(*document.root) : "NO-ROOT";
}

// Every element is closed, as in <e><e></e></e> for depth 2, so a refusal comes from the depth and
// not from a missing end tag.
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<e>";
    for (int i = 0; i < depth; ++i)
        text += "</e>";
    return text;
}

} // namespace

TEST(XMLDocument, ReadsTheTemplateSubset)
{
    struct Case {
        const char* text;
        const char* tree;
    };
    // Rules the pairs pin down: leading blanks of a text are dropped and trailing ones kept; text
    // after a child replaces the text before it, so one<b/>two leaves "two"; an unquoted value is
    // not taken, so x=1 yields two names without values, x and 1; numeric references such as &#62;
    // stay as written; &lt; is decoded inside CDATA too. One comment before the root is accepted,
    // two in a row are refused.
    const Case cases[] = {
        {"<a/>", "a"},
        {"<a />", "a"},
        {"<a b/>", "a[b=]"},
        {"<a x='1' y=\"2\">t</a>", "a[x=1,y=2](\"t\")"},
        {"<a x=1>t</a>", "a[x=,1=](\"t\")"},
        {"<a>  hello  </a>", "a(\"hello  \")"},
        {"<a>x &lt; y &amp;&amp; z &#62;</a>", "a(\"x < y && z &#62;\")"},
        {"<a><b>1</b><c/></a>", "a{b(\"1\"),c}"},
        {"<a><![CDATA[p&lt;q]]></a>", "a(\"p<q\")"},
        {"<a>one<b/>two</a>", "a(\"two\"){b}"},
        {"<a k='&quot;q&apos;'/>", "a[k=\"q']"},
        {"<a k = 'v' >x</a >", "a[k=v](\"x\")"},
        {"<?xml version='1.0' encoding='GBK'?>\n<r/>", "r"},
        {"\xEF\xBB\xBF<r/>", "r"},
        {"  \n<!-- note --><r/>", "r"},
        {"<!-- note --><!DOCTYPE r SYSTEM \"r.dtd\"><r/>", "r"},
        {"<!DOCTYPE r [<!ELEMENT r ANY>]><r/>", "r"},
        {"<![CDATA[ignored]]><r/>", "r"},
        {"<r>\xB0\xA1<s>\xD6\xD0</s></r>", "r(\"\xB0\xA1\"){s(\"\xD6\xD0\")}"},
        // Failures.
        {"", "FAIL"},
        {"   \n ", "FAIL"},
        {"<?xml version='1.0'?>", "FAIL"},
        {"<?xmlversion='1.0'?><r/>", "FAIL"},
        {"<?xml version='1.0'", "FAIL"},
        {"<!-- open <r/>", "FAIL"},
        {"<a><b></a>", "FAIL"},
        {"<a>text", "FAIL"},
        {"<a x='1>t</a>", "FAIL"},
        {"<a", "FAIL"},
        {"<a><![CDATA[x</a>", "FAIL"},
        {"<a></b>", "FAIL"},
        {"text<a/>", "FAIL"},
        {"<!-- one --><!-- two --><r/>", "FAIL"},
        {"\xFF\xFE<\0r\0/\0>\0", "FAIL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseAndDescribe(c.text), c.tree) << c.text;
}

TEST(XMLDocument, ReportsTheBytesReadUpToTheRoot)
{
    int used = 0;
    EXPECT_EQ(ParseAndDescribe("  <a>x</a> trailing junk", &used), "a(\"x\")");
    // Two blanks plus the eight bytes of <a>x</a>; the trailing junk is neither counted nor
    // refused.
    EXPECT_EQ(used, 10);
    EXPECT_EQ(ParseAndDescribe("\xEF\xBB\xBF<r/>", &used), "r");
    // The byte order mark counts as read: 3 + 4.
    EXPECT_EQ(used, 7);
}

TEST(XMLDocument, NestingDepthIsBounded)
{
    // The limit is inclusive: XML_MAX_DEPTH levels parse, one more fails.
    EXPECT_NE(ParseAndDescribe(Nested(XML_MAX_DEPTH)), "FAIL");
    EXPECT_EQ(ParseAndDescribe(Nested(XML_MAX_DEPTH + 1)), "FAIL");
    // Far deeper input fails cleanly instead of exhausting the stack.
    std::string deep(200000, '<');
    EXPECT_EQ(ParseAndDescribe(deep), "FAIL");
    std::string opens;
    for (int i = 0; i < 100000; ++i)
        opens += "<e>";
    EXPECT_EQ(ParseAndDescribe(opens), "FAIL");
}

TEST(XMLDocument, ParseReplacesThePreviousRoot)
{
    CXMLDocument document;
    ASSERT_GT(document.Parse("<a/>", 4), 0);
    ASSERT_TRUE(document.root);
    // The missing end tag makes this parse fail, and the root of the earlier success must go with
    // it, so that no stale tree is read.
    EXPECT_EQ(document.Parse("<b>", 3), -1);
    EXPECT_FALSE(document.root);
    ASSERT_GT(document.Parse("<c/>", 4), 0);
    EXPECT_EQ(document.root->tag, "c");
    EXPECT_EQ(document.root->parent, nullptr);
}

TEST(XMLDocument, FindsChildrenAndDescendants)
{
    CXMLDocument document;
    std::string text = "<r><a><x>1</x></a><b><x>2</x></b><x>3</x></r>";
    ASSERT_GT(document.Parse(text.data(), static_cast<int>(text.size())), 0);
    // Two x elements come earlier in the text, but both sit a level deeper, and FindChild looks at
    // direct children alone.
    CXMLElement* direct = document.root->FindChild("x");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->text, "3");
    // The search runs depth first in document order: the x under a is returned although the x
    // holding "3" is nearer the root.
    CXMLElement* first = document.root->FindDescendant("x");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "1");
    EXPECT_EQ(first->parent->tag, "a");
    EXPECT_EQ(document.root->FindChild("none"), nullptr);
    EXPECT_EQ(document.root->FindDescendant("none"), nullptr);
}

TEST(XMLDocument, LoadsAFile)
{
    TempDir dir;
    std::string path = dir.File("tpl.xml");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFile reads it.
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<tpl><c>1</c></tpl>\n";
    CXMLDocument document;
    EXPECT_GT(document.LoadFile(path.c_str()), 0);
    ASSERT_TRUE(document.root);
    EXPECT_EQ(Describe(*document.root), "tpl{c(\"1\")}");
    EXPECT_EQ(document.LoadFile(dir.File("missing.xml").c_str()), -1);
    EXPECT_FALSE(document.root);
}

TEST(XMLDocument, DumpsToStandardOutput)
{
    CXMLDocument document;
    std::string text = "<a k='v'><b>t</b><c/></a>";
    ASSERT_GT(document.Parse(text.data(), static_cast<int>(text.size())), 0);
    testing::internal::CaptureStdout();
    document.Dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "<a k=\"v\">\n<b>t</b>\n\n<c/>\n</a>\n");
}

TEST(XMLDocument, EntityHelpers)
{
    EXPECT_EQ(XmlEscape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
    EXPECT_EQ(XmlEscape(""), "");
    EXPECT_EQ(XmlEscape(nullptr), "");
    struct Case {
        const char* text;
        const char* decoded;
    };
    // Named entities are decoded only with their semicolon, and anything else stays as written. A
    // lone & does not swallow what follows: in &&lt; the first one stays and the second starts an
    // entity.
    const Case cases[] = {
        {"&lt;&gt;&amp;&apos;&quot;", "<>&'\""},
        {"&#39;", "&#39;"},
        {"&nbsp;", "&nbsp;"},
        {"a & b", "a & b"},
        {"&&lt;", "&<"},
        {"&amp", "&amp"},
        {"&lt", "&lt"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlDecodeEntities(c.text), c.decoded) << c.text;

    // Starts non-empty to show that the function appends to out instead of replacing it.
    std::string out = "x";
    EXPECT_TRUE(XmlExtractCData("a<![CDATA[<b>]]>c", out));
    EXPECT_EQ(out, "xa<b>c");
    out.clear();
    // An unclosed section returns false, yet the text read so far has been appended, so a caller
    // must not take out as unchanged.
    EXPECT_FALSE(XmlExtractCData("a<![CDATA[open", out));
    EXPECT_EQ(out, "aopen");

    EXPECT_EQ(XmlPrefixLength("<?xml x", 7, "<?xml"), 5);
    EXPECT_EQ(XmlPrefixLength("<?xm", 4, "<?xml"), -1);
    EXPECT_EQ(XmlCommentLength("<!-- c -->rest", 14), 10);
    EXPECT_EQ(XmlCommentLength("<!-- c --", 9), -1);
    EXPECT_EQ(XmlCDataLength("<![CDATA[x]]>", 13), 13);
    // The given length rules, not the end of the string: with 12 of the 13 bytes the closing > is
    // out of reach.
    EXPECT_EQ(XmlCDataLength("<![CDATA[x]]>", 12), -1);
}

TEST(XMLParamTree, ConvertsElementsIntoTreeNodes)
{
    CXMLDocument document;
    std::string text = "<r><k type='int' u='v'>5</k><g type='a' type='b'><h>x</h></g><m type=''/></r>";
    ASSERT_GT(document.Parse(text.data(), static_cast<int>(text.size())), 0);
    CAPPParamItem tree;
    XmlToParamItem(document.root.get(), &tree);
    // The three children of r become children of tree itself; r gets no node of its own.
    ASSERT_EQ(tree.children.size(), 3u);
    const CAPPParamItem& k = *tree.children[0];
    EXPECT_EQ(k.name, "k");
    EXPECT_EQ(k.value, "5");
    EXPECT_EQ(k.type, "int");
    ASSERT_EQ(k.Attributes().size(), 1u);
    EXPECT_EQ(k.Attributes()[0]->name, "u");
    EXPECT_EQ(k.Attributes()[0]->value, "v");
    const CAPPParamItem& g = *tree.children[1];
    EXPECT_EQ(g.type, "b"); // a later "type" wins
    ASSERT_EQ(g.children.size(), 1u);
    EXPECT_EQ(g.children[0]->value, "x");
    EXPECT_EQ(tree.children[2]->type, "");
    EXPECT_TRUE(tree.value.empty()); // the root's own content is not converted
}

TEST(XMLParamTree, WritesATreeAsXml)
{
    CAPPParamItem tpl;
    tpl.name = "tpl";
    tpl.AddAttribute("k", "a<b");
    tpl.AddChild("c", "1", "int");
    tpl.AddChild("d", "x&y");
    EXPECT_EQ(ParamItemToXml(&tpl), "<tpl k=\"a&lt;b\">\n<c type=\"int\">1</c>\n<d>x&amp;y</d>\n</tpl>\n");
    EXPECT_EQ(ParamItemToXml(nullptr), "");
}

TEST(XMLParamTree, RoundTripsThroughText)
{
    CAPPParamItem outer;
    // This item becomes the root element, which the conversion back does not turn into a node.
    // Without the wrapper tpl itself would be lost and its children would land directly in back.
    outer.name = "root";
    CAPPParamItem* tpl = outer.AddObject("tpl");
    tpl->AddAttribute("title", "\xD6\xD0 \"q\"");
    tpl->AddChild("w", "1.5", "float");
    CAPPParamItem* group = tpl->AddObject("g");
    group->value = "kept as name";
    group->AddChild("h", "<&>");
    std::string xml = ParamItemToXml(&outer);

    CXMLDocument document;
    ASSERT_GT(document.Parse(xml.data(), static_cast<int>(xml.size())), 0) << xml;
    CAPPParamItem back;
    XmlToParamItem(document.root.get(), &back);
    ASSERT_EQ(back.children.size(), 1u);
    const CAPPParamItem& t = *back.children[0];
    EXPECT_EQ(t.GetAttributeValue("title"), "\xD6\xD0 \"q\"");
    EXPECT_EQ(t.GetChildValue("w"), "1.5");
    EXPECT_EQ(t.FindChild("w")->type, "float");
    const CAPPParamItem* g = t.FindChild("g");
    ASSERT_NE(g, nullptr);
    // A value beside children travels as a "name" attribute.
    EXPECT_EQ(g->value, "");
    EXPECT_EQ(g->GetAttributeValue("name"), "kept as name");
    EXPECT_EQ(g->GetChildValue("h"), "<&>");
}

TEST(XMLParamTree, TooDeepATreeIsNotWritten)
{
    CAPPParamItem root;
    root.name = "e";
    CAPPParamItem* node = &root;
    // Counts from 1 because root is already a level: the chain ends at exactly XML_MAX_DEPTH
    // items, the deepest tree still written.
    for (int i = 1; i < XML_MAX_DEPTH; ++i)
        node = node->AddObject("e");
    EXPECT_FALSE(ParamItemToXml(&root).empty());
    node->AddObject("e");
    // One level too many gives an empty string rather than a document cut short, so emptiness
    // signals the failure.
    EXPECT_EQ(ParamItemToXml(&root), "");
}
