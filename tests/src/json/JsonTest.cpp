#include "src/json/Json.h"
#include "platform/system/PageRuns.h"
#include "src/json/JsonPages.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The request tree of the worked example every request follows.
void BuildExampleRequest(CAPPParamItem& root)
{
    root.AddChild("page", "1", "int");
    root.AddChild("name", "a/b", "");
    root.AddChild("flag", "1", "bool");
    CAPPParamItem* item = root.AddArray("items")->AddObject("item");
    item->AddChild("id", "7", "int");
    item->AddChild("descr", "x", "string");
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string Read(CAPPParamItem& node, const std::string& text, bool* ok = nullptr)
{
    const char* end = ParseJsonText(&node, text.c_str(), static_cast<int>(text.size()));
    if (ok != nullptr)
        *ok = end != nullptr;
    return end != nullptr ? std::string(end) : std::string("<rejected>");
}

TEST(JsonWriter, WritesTheRequestShape)
{
    CAPPParamItem root;
    BuildExampleRequest(root);
    EXPECT_EQ(root.ToJson(), R"({"page":1,"name":"a\/b","flag":true,"items":[{"id":7,"descr":"x"}]})");
}

TEST(JsonWriter, EmptyTreesAndLists)
{
    // Even an empty tree is a text the reader takes.
    CAPPParamItem empty;
    EXPECT_EQ(empty.ToJson(), "{}");
    CAPPParamItem emptyList;
    emptyList.type = "array";
    EXPECT_EQ(emptyList.ToJson(), "[]");
    CAPPParamItem root;
    root.AddArray("items");
    root.AddChild("n", "2", "int");
    EXPECT_EQ(root.ToJson(), R"({"items":[],"n":2})");
    CAPPParamItem strings;
    strings.AddChild("item", "v", "string");
    EXPECT_EQ(strings.ToJson(), R"(["v"])");
}

TEST(JsonWriter, Escapes)
{
    struct Case {
        std::string value;
        std::string written;
    };
    const Case cases[] = {
        {"q\"a'b/c\\d", R"("q\"a\'b\/c\\d")"},
        {"t\tl\nr\rb\bf\f", R"("t\tl\nr\rb\bf\f")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001F")"},
        {"\xD6\xD0\xE4\xB8\xAD", "\"\xD6\xD0\xE4\xB8\xAD\""},
        // Six bytes written for each one read: far more than the writer sets aside at first.
        {std::string(5000, '\x01') + "/", "\"" + Repeated("\\u0001", 5000) + "\\/\""},
    };
    for (const Case& c : cases) {
        CAPPParamItem root;
        root.AddChild("v", c.value, "");
        EXPECT_EQ(root.ToJson(), "{\"v\":" + c.written + "}") << c.written;
    }
    EXPECT_EQ(JsonEscape("a/b", 3), "a\\/b");
    EXPECT_EQ(JsonEscape("x", 0), "");
}

// A text escaped piece by piece onto what a string already holds reads as the whole text
// escaped at once after it, however many pieces and however long the string grows.
TEST(JsonWriter, EscapedPiecesAppendToWhatTheStringHolds)
{
    struct Case {
        std::string held;
        std::vector<std::string> pieces;
    };
    std::vector<std::string> many;
    for (int i = 0; i < 3000; ++i)
        many.push_back(i % 3 == 0 ? "a/b" : i % 3 == 1 ? std::string("\x01\"", 2) : "\xD6\xD0 ");
    const Case cases[] = {
        {"", {"plain"}},
        {"{\"v\":\"", {"q\"a'", "", "b/c\\d", "\t\n"}},
        {std::string(100000, 'x'), {"/", "\r"}},
        {"held ", many},
        {"", {std::string(5000, '\x01'), "tail"}},
    };
    for (const Case& c : cases) {
        std::string out = c.held;
        std::string whole;
        for (const std::string& piece : c.pieces) {
            AppendJsonEscaped(out, piece.data(), piece.size());
            whole += piece;
        }
        EXPECT_EQ(out, c.held + JsonEscape(whole.data(), static_cast<int>(whole.size())))
            << c.pieces.size() << " pieces after " << c.held.size() << " bytes";
    }
}

TEST(JsonWriter, ScalarsByType)
{
    struct Case {
        const char* type;
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        // An empty number stays empty: written 0, it would read back as a value never given.
        {"int", "", "\"\""},
        {"float", "", "\"\""},
        {"int", "-12", "-12"},
        {"float", "1.5e3", "1.5e3"},
        {"decimal", "0.25", "0.25"},
        {"number", "12", "12"},
        {"bool", "1", "true"},
        {"bool", "0", "false"},
        {"bool", "", "false"},
        {"bool", "true", "false"},
        {"string", "12", "\"12\""},
        {"", "12", "\"12\""},
        {"weird", "x", "\"x\""},
        // Text that is not a number is quoted, so it cannot add members to a request.
        {"int", "1,\"admin\":true", R"("1,\"admin\":true")"},
        {"float", "1.", "\"1.\""},
        {"int", " 5", "\" 5\""},
        {"number", "NaN", "\"NaN\""},
    };
    for (const Case& c : cases) {
        CAPPParamItem node;
        node.type = c.type;
        node.value = c.value;
        EXPECT_EQ(JsonScalarText(node), c.written) << c.type << " " << c.value;
    }
}

TEST(JsonWriter, NamesAreEscaped)
{
    CAPPParamItem root;
    root.AddChild("a\":1,\"b", "x", "");
    EXPECT_EQ(root.ToJson(), R"({"a\":1,\"b":"x"})");
}

TEST(JsonWriter, RecordItemsAndNesting)
{
    CAPPParamItem root;
    CAPPParamItem* list = root.AddArray("list");
    CAPPParamItem* record = list->AddChild("item", "", "");
    record->AddChild("id", "1", "int");
    record->AddChild("", "skipped", "");
    CAPPParamItem* sub = record->AddChild("sub", "", "");
    sub->AddChild("k", "v", "");
    list->AddChild("", "7", "int");
    list->AddChild("item", "", "object"); // an empty record is still a value
    EXPECT_EQ(root.ToJson(), R"({"list":[{"id":1,"sub":{"k":"v"}},7,{}]})");
}

TEST(JsonWriter, ReadValuesWriteBack)
{
    CAPPParamItem tree;
    ASSERT_NE(ParseJsonText(&tree, R"({"ids":[1,2],"ok":true,"o":{"a":"b"}})", 0), nullptr);
    EXPECT_EQ(tree.ToJson(), R"({"ids":["1","2"],"ok":true,"o":{"a":"b"}})");
}

TEST(JsonWriter, PlainForm)
{
    CAPPParamItem root;
    BuildExampleRequest(root);
    EXPECT_EQ(root.ToJsonPlain(), R"({"page":1,"name":"a\/b","flag":true,"items":[{"id":7,"descr":"x"}]})");
    CAPPParamItem object;
    object.type = "object";
    EXPECT_EQ(object.ToJsonPlain(), "{}");
    CAPPParamItem list;
    list.name = "items";
    EXPECT_EQ(list.ToJsonPlain(), "[]");
}

TEST(JsonReader, ReadsAReply)
{
    CAPPParamItem tree;
    bool ok = false;
    Read(tree, R"({"s":"x","i":12,"b":true,"f":false,"z":null})", &ok);
    ASSERT_TRUE(ok);
    struct Expect {
        const char* name;
        const char* value;
        const char* type;
    };
    const Expect expected[] = {
        {"s", "x", ""}, {"i", "12", ""}, {"b", "1", "bool"}, {"f", "0", "bool"}, {"z", "null", ""}};
    ASSERT_EQ(tree.children.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tree.children[i]->name, expected[i].name);
        EXPECT_EQ(tree.children[i]->value, expected[i].value) << expected[i].name;
        EXPECT_EQ(tree.children[i]->type, expected[i].type) << expected[i].name;
    }
}

TEST(JsonReader, WhiteSpaceAroundValuesIsSkipped)
{
    struct Case {
        const char* text;
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {R"({"a":1 ,"b":2})", "1", "2"},
        {R"({"a":"x" ,"b":2})", "x", "2"},
        {"{\n  \"a\" : 0\n,\r\n \"b\" :\t\"y\"\n}\n", "0", "y"},
        {" {\"a\":1,\"b\":2}", "1", "2"},
        {"\n{\"a\":1,\"b\":2}", "1", "2"},
        {R"({"a":some text ,"b":2,})", "some text", "2"},
    };
    for (const Case& c : cases) {
        CAPPParamItem tree;
        bool ok = false;
        Read(tree, c.text, &ok);
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(tree.GetChildValue("a"), c.a) << c.text;
        EXPECT_EQ(tree.GetChildValue("b"), c.b) << c.text;
    }
}

TEST(JsonReader, ArraysOfRecordsStringsAndScalars)
{
    CAPPParamItem tree;
    bool ok = false;
    Read(tree, R"({"list":[{"id":"1"},{"id":"2"}],"n":"2"})", &ok);
    ASSERT_TRUE(ok);
    const CAPPParamItem* list = tree.FindChild("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->type, "array");
    EXPECT_EQ(list->value, "");
    ASSERT_EQ(list->children.size(), 2u);
    EXPECT_EQ(list->children[1]->name, "item");
    EXPECT_EQ(list->children[1]->type, "");
    EXPECT_EQ(list->children[1]->GetChildValue("id"), "2");
    EXPECT_EQ(tree.GetChildValue("n"), "2");

    CAPPParamItem top;
    Read(top, R"(["a","b"])", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(top.type, "array");
    ASSERT_EQ(top.children.size(), 2u);
    EXPECT_EQ(top.children[0]->name, "item");
    EXPECT_EQ(top.children[0]->type, "string");
    EXPECT_EQ(top.children[1]->value, "b");

    // Scalars and nested arrays are elements too, and the members after them survive.
    CAPPParamItem mixed;
    Read(mixed, R"({"nums":[1, 2.5 ,true,null,[3]],"after":"yes"})", &ok);
    ASSERT_TRUE(ok);
    const CAPPParamItem* nums = mixed.FindChild("nums");
    ASSERT_NE(nums, nullptr);
    ASSERT_EQ(nums->children.size(), 5u);
    EXPECT_EQ(nums->children[1]->value, "2.5");
    EXPECT_EQ(nums->children[2]->type, "bool");
    EXPECT_EQ(nums->children[3]->value, "null");
    EXPECT_EQ(nums->children[4]->type, "array");
    EXPECT_EQ(nums->children[4]->children[0]->value, "3");
    EXPECT_EQ(mixed.GetChildValue("after"), "yes");
}

TEST(JsonReader, Escapes)
{
    struct Case {
        const char* text;
        std::string value;
    };
    const Case cases[] = {
        {R"({"v":"a\"b\'c\/d\\e"})", "a\"b'c/d\\e"},
        {R"({"v":"\n\r\t\b\f"})", "\n\r\t\b\f"},
        {R"({"v":"\u4e2d\u00e9A"})", "\xE4\xB8\xAD\xC3\xA9"
                                     "A"},
        {R"({"v":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
        {R"({"v":"\udc00x"})", "\xEF\xBF\xBDx"},
        {R"({"v":"\u12G4"})", "\\u12G4"},
        {R"({"v":"\q"})", "\\q"},
    };
    for (const Case& c : cases) {
        CAPPParamItem tree;
        bool ok = false;
        Read(tree, c.text, &ok);
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(tree.GetChildValue("v"), c.value) << c.text;
    }
}

// A string of many escapes and runs between them, far longer than the strings before it, reads
// whole, each escape decoded in its place.
TEST(JsonReader, AStringOfManyEscapesReadsWhole)
{
    std::string text = R"({"short":"a\nb","v":")";
    std::string decoded;
    for (int i = 0; i < 700; ++i) {
        const std::string run(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
        text += run + (i % 3 == 0 ? R"(\ud83d\ude00)" : i % 3 == 1 ? R"(\")" : R"(\u4e2d\q)");
        decoded += run + (i % 3 == 0 ? "\xF0\x9F\x98\x80" : i % 3 == 1 ? "\"" : "\xE4\xB8\xAD\\q");
    }
    text += R"(","after":"x\ty"})";
    CAPPParamItem tree;
    bool ok = false;
    Read(tree, text, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(tree.GetChildValue("short"), "a\nb");
    EXPECT_EQ(tree.GetChildValue("v"), decoded);
    EXPECT_EQ(tree.GetChildValue("after"), "x\ty");
}

// The reader looks for a string's end several bytes at a time: a quote, an escape or the end
// of the text must be found at every offset from the string's start, near the end of the text
// too, and bytes above 0x7F (which differ from '"' and '\\' only in the top bit) must not stop it.
TEST(JsonReader, StringEndsAndEscapesAreFoundAtEveryOffset)
{
    struct Piece {
        const char* text;    // as written in the JSON
        const char* decoded; // as read
    };
    const Piece pieces[] = {
        {"", ""}, {R"(\")", "\""}, {R"(\\)", "\\"}, {R"(\n)", "\n"}, {"\xA2\xDC\xDD\xAC", "\xA2\xDC\xDD\xAC"},
    };
    for (int lead = 0; lead <= 17; ++lead) {
        for (const Piece& piece : pieces) {
            for (const int tail : {0, 3, 9}) {
                const std::string head(static_cast<size_t>(lead), 'a');
                const std::string rest(static_cast<size_t>(tail), 'b');
                const std::string text = R"({"v":")" + head + piece.text + rest + R"("})";
                CAPPParamItem tree;
                bool ok = false;
                Read(tree, text, &ok);
                ASSERT_TRUE(ok) << text;
                EXPECT_EQ(tree.GetChildValue("v"), head + piece.decoded + rest) << text;
            }
        }
        // Cut inside the string: the end of the text is found wherever it falls.
        CAPPParamItem cut;
        bool ok = true;
        Read(cut, R"({"v":")" + std::string(static_cast<size_t>(lead), 'a'), &ok);
        EXPECT_FALSE(ok) << lead;
        EXPECT_TRUE(cut.children.empty()) << lead;
    }
}

// The reader tries the name that followed the same name in the record before: a name that only
// starts like it, runs longer, is spelt with an escape, differs in a GBK byte, or comes in
// another order must still be read as the text spells it, at every depth.
TEST(JsonReader, MemberNamesAreReadAsWrittenWhereRecordsRepeatOrChangeThem)
{
    struct Name {
        std::string text; // as written in the JSON
        std::string read;
    };
    const std::string a30(30, 'a');
    const std::string a31(31, 'a');
    const auto same = [](const std::string& name) { return Name{name, name}; };
    const std::vector<std::vector<Name>> records = {
        {same("id"), same("name"), same("x")},
        {same("id"), same("nam"), same("x")},
        {same("id"), same("names"), same("x")},
        {same("id"), same("name"), same("x")},
        {same("id"), {R"(na\u006de)", "name"}, same("x")},
        {same("id"), {R"(na\"me)", "na\"me"}, same("x")},
        {same("id"), same("\xD0\xD5\xC3\xFB"), same("x")},
        {same("id"), same("\xD0\xD5\xC3\xFC"), same("x")},
        {same("id"), same(""), same("x")},
        {same("id"), same(a30), same("x")},
        {same("id"), same(a31), same("x")},
        {same("id"), same(a30 + "b"), same("x")},
        {same("id"), same(a31 + "a"), same("x")},
        {same("id"), same(a31 + "b"), same("x")},
        {same("id"), same(a31), same("x")},
        {same("x"), same("id")},
        {same("id")},
        {same("id"), same("name"), same("x")},
    };
    // Each record ends with a member holding a record whose names follow the outer ones' order.
    std::string text = R"({"items":[)";
    for (size_t i = 0; i < records.size(); ++i) {
        text += i > 0 ? ",{" : "{";
        for (size_t j = 0; j < records[i].size(); ++j)
            text +=
                '"' + records[i][j].text + R"(":"v)" + std::to_string(i) + '_' + std::to_string(j) + "\",";
        text += R"("in":{"id":"1","nam":"2"}})";
    }
    text += "]}";
    for (int pass = 0; pass < 2; ++pass) {
        CAPPParamItem tree;
        bool ok = false;
        Read(tree, pass == 0 ? text : text + std::string(40, ' '), &ok);
        ASSERT_TRUE(ok);
        const CAPPParamItem* items = tree.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const CAPPParamItem& record = *items->children[i];
            ASSERT_EQ(record.children.size(), records[i].size() + 1) << i;
            for (size_t j = 0; j < records[i].size(); ++j) {
                EXPECT_EQ(record.children[j]->name, records[i][j].read) << i << ' ' << j;
                EXPECT_EQ(record.children[j]->value, "v" + std::to_string(i) + '_' + std::to_string(j));
            }
            const CAPPParamItem& inner = *record.children.back();
            EXPECT_EQ(inner.name, "in");
            ASSERT_EQ(inner.children.size(), 2u) << i;
            EXPECT_EQ(inner.children[0]->name, "id");
            EXPECT_EQ(inner.children[1]->name, "nam");
            EXPECT_EQ(inner.children[1]->value, "2");
        }
    }
}

// A reply cut at any byte is rejected and leaves the tree as it was. The bytes after the cut
// are the rest of the reply, so a scan that runs past the end of the text would find its closing
// brackets and take the cut reply for a whole one.
TEST(JsonReader, AReplyCutAtAnyByteIsRejected)
{
    const std::string whole =
        R"({"code":"0","offset":0,"items":[{"id":"1","consignee_address":")"
        "\xD5\xC5\xC8\xFD\xB4\xE5 road 12"
        R"(","fee":12.5},)"
        R"({"id":"2","consignee_address":"b\"q\u4e2d the second house on the left","fee":7 },)"
        R"({"id":"3","consignee_address":"x","fee":[1,true,"\\"]}]})";
    CAPPParamItem read;
    ASSERT_NE(ParseJsonText(&read, whole.c_str(), 0), nullptr);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::string buffer = whole;
        buffer[cut] = '\0';
        CAPPParamItem tree;
        tree.AddChild("kept", "1", "");
        EXPECT_EQ(ParseJsonText(&tree, buffer.c_str(), static_cast<int>(cut)), nullptr)
            << whole.substr(0, cut);
        ASSERT_EQ(tree.children.size(), 1u) << cut;
        EXPECT_EQ(tree.GetChildValue("kept"), "1");
    }
}

// A bare token (a number, true, null, the server's bare text) is taken as the bytes up to the next
// ',', '}' or ']', found several bytes at a time: at every length, before each of them, with
// white space after it and bytes above 0x7F in it.
TEST(JsonReader, BareTokensEndAtEveryOffset)
{
    std::string bytes;
    while (bytes.size() < 40)
        bytes += "12.5e3\xC4\xE3-7";
    for (size_t length = 1; length <= 40; ++length) {
        const std::string token = bytes.substr(0, length);
        const struct {
            std::string text;
            bool inArray;
        } cases[] = {
            {R"({"a":)" + token + R"(,"b":"x"})", false},   {R"({"b":"x","a":)" + token + "}", false},
            {R"({"b":"x","a":[)" + token + "]}", true},     {R"({"a":)" + token + "  \t,\"b\":\"x\"}", false},
            {R"({"b":"x","a":[)" + token + "\n,2]}", true},
        };
        for (const auto& c : cases) {
            CAPPParamItem tree;
            bool ok = false;
            Read(tree, c.text, &ok);
            ASSERT_TRUE(ok) << c.text;
            EXPECT_EQ(tree.GetChildValue("b"), "x") << c.text;
            const CAPPParamItem* a = tree.FindChild("a");
            ASSERT_NE(a, nullptr) << c.text;
            if (c.inArray) {
                ASSERT_FALSE(a->children.empty()) << c.text;
                EXPECT_EQ(a->children[0]->value, token) << c.text;
            } else {
                EXPECT_EQ(a->value, token) << c.text;
            }
        }
    }
}

// The values of a large reply are carved from shared blocks, short and long ones from either
// end of a block, equal ones read close together sharing their bytes: every value keeps its own
// bytes, whatever its length and wherever the blocks fill up, also while the next reply is read.
TEST(JsonReader, ValuesOfEveryLengthKeepTheirBytesInALargeReply)
{
    const auto valueOf = [](int i) {
        const size_t length = static_cast<size_t>(i * 37 % 2200);
        std::string value = std::to_string(i) + ':';
        while (value.size() < length)
            value += static_cast<char>('a' + (value.size() + static_cast<size_t>(i)) % 26);
        return value.substr(0, std::max(length, std::to_string(i).size() + 1));
    };
    const auto replyText = [&valueOf](int records) {
        std::string text = R"({"items":[)";
        for (int i = 0; i < records; ++i) {
            text += i > 0 ? ",{" : "{";
            // Every fifth record repeats the value before it.
            text += R"("v":")" + valueOf(i % 5 == 4 ? i - 1 : i) + R"(","n":)" + std::to_string(i) + '}';
        }
        return text + "]}";
    };
    const int kRecords = 3000;
    const std::string text = replyText(kRecords);
    CAPPParamItem tree;
    ASSERT_NE(ParseJsonText(&tree, text.c_str(), 0), nullptr);
    CAPPParamItem next;
    ASSERT_NE(ParseJsonText(&next, replyText(kRecords / 2).c_str(), 0), nullptr);
    for (const CAPPParamItem* reply : {&tree, &next}) {
        const CAPPParamItem* items = reply->FindChild("items");
        ASSERT_NE(items, nullptr);
        const int records = reply == &tree ? kRecords : kRecords / 2;
        ASSERT_EQ(items->children.size(), static_cast<size_t>(records));
        for (int i = 0; i < records; ++i) {
            const CAPPParamItem& record = *items->children[static_cast<size_t>(i)];
            ASSERT_EQ(record.GetChildValue("v"), valueOf(i % 5 == 4 ? i - 1 : i)) << i;
            ASSERT_EQ(record.GetChildValue("n"), std::to_string(i)) << i;
        }
    }
}

// A reply's equal values share their bytes: values that only begin and end alike keep their own
// middles, at every length the sharing covers, and a shared value keeps its bytes while the
// records it came from are dropped and later replies are read into the memory they freed.
TEST(JsonReader, SharedValuesKeepTheirBytesWhenTheRecordsTheyCameFromGo)
{
    // Values of 8 to 70 bytes; each length comes as one value, a value alike at both ends with
    // another byte in the middle, and repeats of both.
    const auto valueOf = [](int i) {
        const size_t length = 8 + static_cast<size_t>(i / 4 % 63);
        std::string value(length, 'm');
        value.replace(0, 4, "head");
        value.replace(length - 4, 4, "tail");
        if (length > 16 && i % 4 == 1)
            value[length / 2] = 'X';
        return value;
    };
    const auto replyText = [&valueOf](int records, const std::string& tag) {
        std::string text = R"({"items":[)";
        for (int i = 0; i < records; ++i) {
            text += i > 0 ? ",{" : "{";
            text += R"("no":")" + tag + std::to_string(i * 7919) + R"(",)";
            text += R"("v":")" + valueOf(i) + R"(","w":")" + valueOf(i + 2) + R"("})";
        }
        return text + "]}";
    };
    const int kRecords = 6000;
    CAPPParamItem tree;
    ASSERT_NE(ParseJsonText(&tree, replyText(kRecords, "A").c_str(), 0), nullptr);
    CAPPParamItem* items = tree.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), static_cast<size_t>(kRecords));
    items->children.erase(items->children.begin(), items->children.begin() + kRecords / 2);
    std::vector<std::unique_ptr<CAPPParamItem>> later;
    for (const char* tag : {"B", "C", "D"}) {
        later.push_back(std::make_unique<CAPPParamItem>());
        ASSERT_NE(ParseJsonText(later.back().get(), replyText(kRecords, tag).c_str(), 0), nullptr);
    }
    for (int i = kRecords / 2; i < kRecords; ++i) {
        const CAPPParamItem& record = *items->children[static_cast<size_t>(i - kRecords / 2)];
        ASSERT_EQ(record.GetChildValue("no"), "A" + std::to_string(i * 7919)) << i;
        ASSERT_EQ(record.GetChildValue("v"), valueOf(i)) << i;
        ASSERT_EQ(record.GetChildValue("w"), valueOf(i + 2)) << i;
    }
    for (const auto& reply : later) {
        const CAPPParamItem* read = reply->FindChild("items");
        ASSERT_NE(read, nullptr);
        for (int i = 0; i < kRecords; i += 97)
            ASSERT_EQ(read->children[static_cast<size_t>(i)]->GetChildValue("v"), valueOf(i)) << i;
    }
}

TEST(JsonReader, RejectsAndLeavesTheTreeAsItWas)
{
    const char* rejected[] = {
        "",
        "x{}",
        R"({"code":"0","msg":"cut)",
        R"({"code":"0","items":[{"id":1)",
        R"({"code":"0" "msg":"x"})",
        R"({"code":"0",msg:"x"})",
        R"({"code":"0","items":[1,2})",
        R"({"code" "0"})",
        R"({"code":"0")",
        R"([{"a":1},)",
    };
    for (const char* text : rejected) {
        CAPPParamItem tree;
        tree.AddChild("kept", "1", "");
        bool ok = true;
        Read(tree, text, &ok);
        EXPECT_FALSE(ok) << text;
        ASSERT_EQ(tree.children.size(), 1u) << text;
        EXPECT_EQ(tree.type, "") << text;
    }
}

TEST(JsonReader, ReturnsThePositionAfterTheValue)
{
    CAPPParamItem tree;
    EXPECT_EQ(Read(tree, R"({"a":1} trailing)"), " trailing");
    CAPPParamItem empty;
    EXPECT_EQ(Read(empty, "[]x"), "x");
    EXPECT_EQ(empty.type, "array");
}

TEST(JsonReader, DepthIsLimited)
{
    const auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
    };
    CAPPParamItem ok;
    EXPECT_NE(ParseJsonText(&ok, nested(kMaxJsonDepth).c_str(), 0), nullptr);
    CAPPParamItem deep;
    EXPECT_EQ(ParseJsonText(&deep, nested(kMaxJsonDepth + 1).c_str(), 0), nullptr);
    CAPPParamItem hostile;
    EXPECT_EQ(ParseJsonText(&hostile, std::string(100000, '{').c_str(), 0), nullptr);
    std::string objects;
    for (int i = 0; i < kMaxJsonDepth + 1; ++i)
        objects += "{\"a\":";
    objects += "1" + std::string(kMaxJsonDepth + 1, '}');
    EXPECT_EQ(ParseJsonText(&hostile, objects.c_str(), 0), nullptr);
}

TEST(JsonReader, RoundTripsWhatTheWriterWrites)
{
    CAPPParamItem root;
    root.AddChild("text", "q\"'/\\\t\n\b\f\x01 \xE4\xB8\xAD", "");
    root.AddChild("n", "12", "int");
    CAPPParamItem read;
    ASSERT_NE(ParseJsonText(&read, root.ToJson().c_str(), 0), nullptr);
    EXPECT_EQ(read.GetChildValue("text"), root.GetChildValue("text"));
    EXPECT_EQ(read.GetChildValue("n"), "12");
}

TEST(JsonReader, ReadsFilesWithLineComments)
{
    TempDir dir;
    const std::string path = dir.File("conf.json");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("// settings\r\n{\"url\":\"http://h/x\", // the server\n\"n\":1}\n", file);
    std::fclose(file);
    CAPPParamItem tree;
    EXPECT_EQ(ReadJsonFile(&tree, path.c_str()), 0);
    EXPECT_EQ(tree.GetChildValue("url"), "http://h/x");
    EXPECT_EQ(tree.GetChildValue("n"), "1");

    CAPPParamItem missing;
    EXPECT_EQ(ReadJsonFile(&missing, dir.File("none.json").c_str()), 1);
    file = std::fopen(path.c_str(), "wb");
    std::fputs("{\"a\":", file);
    std::fclose(file);
    EXPECT_EQ(ReadJsonFile(&missing, path.c_str()), 2);
}

} // namespace

namespace
{

TEST(JsonDocumentReader, TypesWhatItReads)
{
    CAPPParamItem tree;
    const char* end =
        ReadJsonDocument(&tree, R"( {"s":"x","n":1.5,"b":false,"t":abc,"":1,"o":{},"a":[1,"y"]} rest)");
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end, " rest");
    EXPECT_EQ(tree.type, "object");
    struct Expect {
        const char* name;
        const char* value;
        const char* type;
    };
    const Expect expected[] = {{"s", "x", "string"}, {"n", "1.5", "float"}, {"b", "0", "bool"},
                               {"t", "abc", ""},     {"o", "", "object"},   {"a", "", "array"}};
    ASSERT_EQ(tree.children.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tree.children[i]->name, expected[i].name);
        EXPECT_EQ(tree.children[i]->value, expected[i].value) << expected[i].name;
        EXPECT_EQ(tree.children[i]->type, expected[i].type) << expected[i].name;
    }
    const CAPPParamItem* array = tree.FindChild("a");
    ASSERT_EQ(array->children.size(), 2u);
    EXPECT_EQ(array->children[0]->type, "float");
    EXPECT_EQ(array->children[1]->type, "string");
}

TEST(JsonDocumentReader, RejectsTruncatedAndDeepTexts)
{
    const std::string deep = std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
    const std::string texts[] = {"", "x", R"({"a":1)", R"({"a" 1})", R"([1,"x)", R"({a:1})", "[1,}", deep};
    for (const std::string& text : texts) {
        CAPPParamItem tree;
        EXPECT_EQ(ReadJsonDocument(&tree, text.c_str()), nullptr) << text;
        EXPECT_TRUE(tree.children.empty()) << text;
        EXPECT_EQ(tree.type, "") << text;
    }
}

} // namespace

namespace
{

// What a scalar leaf stands for once written: booleans by their truth, anything else by its text.
std::string LeafValue(const CAPPParamItem& node)
{
    if (node.type == "bool")
        return std::atoi(node.value.c_str()) != 0 ? "1" : "0";
    return node.value;
}

// The same tree as far as JSON carries one: names, nesting and leaf values. Type words the
// text does not keep, the values of containers and the names of array elements are not compared.
::testing::AssertionResult SameTree(const CAPPParamItem& a, const CAPPParamItem& b,
                                    const std::string& path = "")
{
    if (a.children.size() != b.children.size())
        return ::testing::AssertionFailure()
               << path << ": " << a.children.size() << " children, " << b.children.size() << " read back";
    if (a.children.empty() && LeafValue(a) != LeafValue(b))
        return ::testing::AssertionFailure()
               << path << ": \"" << LeafValue(a) << "\" read back as \"" << LeafValue(b) << "\"";
    for (size_t i = 0; i < a.children.size(); ++i) {
        const CAPPParamItem& x = *a.children[i];
        const CAPPParamItem& y = *b.children[i];
        const auto element = [](const std::string& name) { return name.empty() || name == "item"; };
        if (x.name != y.name && !(element(x.name) && element(y.name)))
            return ::testing::AssertionFailure() << path << ": " << x.name << " read back as " << y.name;
        if (auto same = SameTree(x, y, path + "/" + x.name); !same)
            return same;
    }
    return ::testing::AssertionSuccess();
}

// A chain of nodes, each the only child of the one above (elements of lists, members else).
void BuildChain(CAPPParamItem& root, int levels, const std::string& type)
{
    const char* name = type == "array" ? "item" : "a";
    CAPPParamItem* node = &root;
    for (int i = 0; i < levels; ++i)
        node = node->AddChild(name, "", type);
    node->AddChild(name, "1", "");
}

// Whatever shape a tree has, its text is one the reader reads back to the same tree.
TEST(JsonWriter, WritesTextThatReadsBackToTheSameTree)
{
    std::vector<std::unique_ptr<CAPPParamItem>> trees;
    const auto add = [&trees]() -> CAPPParamItem& {
        trees.push_back(std::make_unique<CAPPParamItem>());
        return *trees.back();
    };
    // Replies read from the server, written back.
    for (const char* text : {R"({"a":1,"item":2,"items":"x"})", R"({"item":{"k":"v"},"n":"1"})",
                             R"({"list":[{"id":"1"},{"id":"2","sub":{"k":"v"}}],"e":[],"o":{}})",
                             R"([["a","b"],[],{"item":"x"},"s"])", R"({"items":[{"item":"1","items":[]}]})",
                             R"({"q":"\"'\/\\\n\t","u":"\u4e2d"})"}) {
        ASSERT_NE(ParseJsonText(&add(), text, 0), nullptr) << text;
    }
    BuildExampleRequest(add());
    // Built shapes: an object whose first child is a record, mixed elements and members at
    // the root, empty records and lists inside a list, a list nested as an element.
    CAPPParamItem& object = add();
    object.type = "object";
    object.AddChild("item", "", "")->AddChild("k", "v", "");
    object.AddChild("n", "1", "int");
    CAPPParamItem& mixed = add();
    mixed.AddChild("item", "v", "string");
    mixed.AddChild("name", "x", "");
    mixed.AddChild("item", "w", "");
    CAPPParamItem& list = add();
    CAPPParamItem* array = list.AddArray("rows");
    array->AddObject("item");
    array->AddArray("item")->AddChild("item", "3", "int");
    array->AddChild("", "7", "int");
    array->AddChild("item", "", "bool");
    CAPPParamItem& valued = add();
    valued.AddChild("items", "text", "");
    CAPPParamItem& emptyNumbers = add();
    emptyNumbers.AddChild("n", "", "int");
    emptyNumbers.AddArray("list")->AddChild("item", "", "decimal");
    BuildChain(add(), kMaxJsonDepth - 1, "");
    BuildChain(add(), kMaxJsonDepth - 1, "array");

    for (const auto& tree : trees) {
        std::string text;
        ASSERT_TRUE(WriteJsonText(*tree, text));
        CAPPParamItem read;
        ASSERT_NE(ParseJsonText(&read, text.c_str(), 0), nullptr) << text;
        EXPECT_TRUE(SameTree(*tree, read)) << text;
    }
    EXPECT_EQ(trees[0]->ToJson(), R"({"a":"1","item":"2","items":"x"})");
    EXPECT_EQ(object.ToJson(), R"({"item":{"k":"v"},"n":1})");
    EXPECT_EQ(mixed.ToJson(), R"({"item":"v","name":"x","item":"w"})");
    EXPECT_EQ(list.ToJson(), R"({"rows":[{},[3],7,false]})");
}

// A tree that has no text of that kind is refused as a whole; nothing half-written escapes.
TEST(JsonWriter, RefusesTreesThatCannotBeWritten)
{
    CAPPParamItem named;
    CAPPParamItem* array = named.AddArray("list");
    array->AddChild("item", "1", "");
    array->AddChild("id", "2", "");
    CAPPParamItem itemsInArray;
    itemsInArray.type = "array";
    itemsInArray.AddChild("items", "", "")->AddChild("item", "x", "string");
    CAPPParamItem stringWithChildren;
    stringWithChildren.AddChild("item", "v", "string")->AddChild("k", "1", "");
    CAPPParamItem deep;
    BuildChain(deep, kMaxJsonDepth, "");
    CAPPParamItem deepEmpty;
    BuildChain(deepEmpty, kMaxJsonDepth - 1, "");
    CAPPParamItem* last = &deepEmpty;
    while (!last->children[0]->children.empty())
        last = last->children[0].get();
    last->AddArray("late"); // an empty list one level deeper than the reader goes
    CAPPParamItem hostile;
    BuildChain(hostile, 100000, "array");
    // A value that no text of the tree's shape can carry: a leaf at the top, or a value beside
    // children.
    CAPPParamItem loneLeaf;
    loneLeaf.value = "5";
    loneLeaf.type = "int";
    CAPPParamItem valueAndChildren;
    valueAndChildren.AddChild("record", "kept?", "")->AddChild("k", "1", "");
    CAPPParamItem topValueAndChildren;
    topValueAndChildren.value = "x";
    topValueAndChildren.AddChild("k", "1", "");
    for (const CAPPParamItem* tree : {&named, &itemsInArray, &stringWithChildren, &deep, &deepEmpty, &hostile,
                                      &loneLeaf, &valueAndChildren, &topValueAndChildren}) {
        std::string text = "old";
        EXPECT_FALSE(WriteJsonText(*tree, text));
        EXPECT_EQ(text, "");
        EXPECT_EQ(tree->ToJson(), "");
        EXPECT_EQ(tree->ToJsonPlain(), "");
    }
    // 300 levels: the writer would otherwise write what its own reader refuses.
    CAPPParamItem deep300;
    BuildChain(deep300, 300, "object");
    EXPECT_EQ(deep300.ToJson(), "");
}

// An independent reader (Python's json module) takes every text the writer gives.
TEST(JsonWriter, AnIndependentReaderTakesTheText)
{
    if (std::system("python3 -c '' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    CAPPParamItem reply;
    ASSERT_NE(ParseJsonText(&reply, R"({"a":1,"item":2,"items":"x","l":[{},[],"s"]})", 0), nullptr);
    CAPPParamItem request;
    BuildExampleRequest(request);
    CAPPParamItem empty;
    CAPPParamItem mixed;
    mixed.AddChild("item", "v", "string");
    mixed.AddChild("name", "a'b/c\"\x01", "");
    CAPPParamItem deep;
    BuildChain(deep, kMaxJsonDepth - 1, "array");
    TempDir dir;
    // The service's dialect escapes the apostrophe, which standard JSON does not know.
    const std::string script = dir.File("check.py");
    std::FILE* code = std::fopen(script.c_str(), "wb");
    ASSERT_NE(code, nullptr);
    std::fputs(R"(import json, sys
for path in sys.argv[1:]:
    json.loads(open(path, encoding="utf-8").read().replace("\\'", "'"))
)",
               code);
    std::fclose(code);
    std::string check = "python3 " + script;
    std::string texts;
    int index = 0;
    for (const CAPPParamItem* tree : {&reply, &request, &empty, &mixed, &deep}) {
        const std::string path = dir.File("t" + std::to_string(index++) + ".json");
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string text = tree->ToJson();
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        check += " " + path;
        texts += text + "\n";
    }
    EXPECT_EQ(std::system(check.c_str()), 0) << texts;
}

// A record leaves out children without a name, and follows a member that has a display text
// with a "display_name" member.
TEST(JsonWriter, RecordsSkipNamelessChildrenAndAddDisplayTexts)
{
    CAPPParamItem record;
    record.name = "item";
    record.AddChildWithDisplay("state", "shown", "1", "int");
    record.AddChild("", "skipped", "");
    record.AddChild("other", "2", "");
    EXPECT_EQ(record.ToJson(), R"({"state":1,"display_name":"shown","other":"2"})");
    EXPECT_EQ(record.ToJsonPlain(), R"({"state":1,"other":"2"})");
}

} // namespace

namespace
{

// A list reply of about the given size: records with Chinese texts, escapes, numbers, nested
// arrays and a long remark now and then.
std::string LargeListReply(size_t bytes, const char* tag)
{
    std::string text = std::string(R"({"code":"0","tag":")") + tag + R"(","items":[)";
    for (int i = 0; text.size() < bytes; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"id":")" + std::to_string(i) + R"(","name":")" + tag + "-" + std::to_string(i * 7) +
                reinterpret_cast<const char*>(u8"\u4E0A\u6D77\u4ED3") + R"(","note":"a \"q\"\\n \u4e2d",)" +
                R"("fee":)" + std::to_string(i % 1000) + ".5," + R"("parts":[)" + std::to_string(i % 3) +
                R"(,{"k":"v)" + std::to_string(i % 5) + R"("}])";
        if (i % 500 == 0)
            text += R"(,"remark":")" + std::string(3000 + static_cast<size_t>(i % 7), 'r') + '"';
        text += '}';
    }
    return text + "]}";
}

// The text copied into fresh pages of its own, as a large reply's body is received.
struct BodyInPages {
    explicit BodyInPages(const std::string& text)
        : size(text.size()), spanBytes(platform::PageSpanBytes(text.size() + 1)),
          text(static_cast<char*>(platform::MapPageSpan(text.size() + 1)))
    {
        std::memcpy(this->text, text.data(), text.size());
        this->text[size] = '\0';
    }
    size_t size;
    size_t spanBytes;
    char* text;
};

std::string Written(const CAPPParamItem& tree)
{
    std::string out;
    EXPECT_TRUE(WriteJsonText(tree, out));
    return out;
}

} // namespace

// A large body read from the pages it was received in gives the tree its text gives, and the
// tree stays whole while the trees read after it are made in those pages.
TEST(JsonReader, ABodyReadFromItsOwnPagesGivesTheTreeItsTextGives)
{
    const std::string text = LargeListReply(3 << 20, "first");
    CAPPParamItem expected;
    ASSERT_NE(ParseJsonText(&expected, text.c_str(), 0), nullptr);
    const std::string expectedText = Written(expected);

    BodyInPages body(text);
    CAPPParamItem tree;
    ASSERT_TRUE(ParseJsonBodyPages(&tree, body.text, body.size, body.spanBytes));
    EXPECT_EQ(Written(tree), expectedText);
    const CAPPParamItem* items = tree.FindChild("items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->children.size(), expected.FindChild("items")->children.size());

    std::vector<std::unique_ptr<CAPPParamItem>> later;
    for (const char* tag : {"second", "third"}) {
        later.push_back(std::make_unique<CAPPParamItem>());
        ASSERT_NE(ParseJsonText(later.back().get(), LargeListReply(3 << 20, tag).c_str(), 0), nullptr);
        EXPECT_EQ(later.back()->GetChildValue("tag"), tag);
    }
    EXPECT_EQ(Written(tree), expectedText);
}

// A large body that is not one whole JSON value leaves the tree as it was.
TEST(JsonReader, ARejectedBodyInItsOwnPagesLeavesTheTreeAsItWas)
{
    const std::string whole = LargeListReply(2 << 20, "cut");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"a stray byte before its end", whole.substr(0, whole.size() - 2) + "x]}"},
        {"not JSON at all", std::string(2 << 20, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CAPPParamItem tree;
        tree.AddChild("kept", "1");
        BodyInPages body(c.text);
        EXPECT_FALSE(ParseJsonBodyPages(&tree, body.text, body.size, body.spanBytes));
        ASSERT_EQ(tree.children.size(), 1u);
        EXPECT_EQ(tree.GetChildValue("kept"), "1");
    }
}

namespace
{

// The tree as names, types and values, one node a line, nested by indent.
void Outline(const CAPPParamItem& node, std::string& out, int depth = 0)
{
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out.append(node.name).append(" <").append(node.type).append("> ").append(node.value).append("\n");
    for (const auto& child : node.children)
        Outline(*child, out, depth + 1);
}

} // namespace

// The reader finds a long text's end as it reads, in steps: a record reads the same wherever it
// stands in a long reply (its numbers, bare tokens, escapes and lists across any step), a reply
// ends where its text ends at any length, and one cut anywhere near the end is rejected.
TEST(JsonReader, ARecordReadsAloneAsItReadsAnywhereInALongReply)
{
    const std::string record =
        R"({"at":1798000060000,"temp":-3.4 ,"alt":-1.5e-1,"kind":7,"size":[20, 30 ,10],)"
        R"("by":{"clerk":12,"note":"a \"q\" \/ \u4e2d and a longer note that runs on","ok":true},)"
        R"("raw":some text ,"cod":false,"tags":["x","yy",-2]})";
    CAPPParamItem alone;
    ASSERT_NE(ParseJsonText(&alone, record.c_str(), 0), nullptr);
    std::string expected;
    Outline(alone, expected);
    for (const size_t around : {size_t{16} << 10, size_t{32} << 10, size_t{48} << 10}) {
        for (size_t before = 0; before <= record.size() + 40; ++before) {
            // A filler member puts the record's start before the step by 'before' bytes.
            const std::string head = R"({"filler":")";
            const std::string tail = R"(","r":)";
            const size_t start = around - before;
            std::string text = head + std::string(start - head.size() - tail.size(), 'f') + tail;
            ASSERT_EQ(text.size(), start);
            text += record + "}";
            CAPPParamItem tree;
            const char* end = ParseJsonText(&tree, text.c_str(), 0);
            ASSERT_NE(end, nullptr) << around << " " << before;
            EXPECT_EQ(end, text.c_str() + text.size()) << around << " " << before;
            const CAPPParamItem* read = tree.FindChild("r");
            ASSERT_NE(read, nullptr) << around << " " << before;
            std::string outline;
            Outline(*read, outline);
            // The record's node is named "r" in the reply and nothing alone.
            EXPECT_EQ(outline.substr(outline.find(' ')), expected.substr(expected.find(' ')))
                << around << " " << before;
            // Cut inside the note, which the bytes after the zero would close: they are not the
            // text's.
            std::string cut = text.substr(0, start + record.find("a longer") + before % 24);
            cut += std::string(1, '\0') + R"("}}})";
            CAPPParamItem rejected;
            rejected.AddChild("kept", "1");
            EXPECT_EQ(ParseJsonText(&rejected, cut.c_str(), 0), nullptr) << around << " " << before;
            ASSERT_EQ(rejected.children.size(), 1u);
        }
    }
}
