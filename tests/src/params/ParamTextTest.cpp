/*
 * Checks how texts and names keep their bytes when they lie inside a node, on the heap or in
 * blocks that a parsed reply carves them from. The tests parse a JSON reply, edit, copy, swap or
 * move values out of it, and free the tree. Some then parse a second reply so that freed memory is
 * filled with other bytes before the kept values are compared, which makes a value that still
 * points into it show up. The name tests also check that equal texts share one number across
 * threads.
 */
#include "src/params/ParamText.h"
#include "src/json/Json.h"
#include "src/params/ParamArena.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::string_literals;

// Texts around every length the value's layout tells apart: inside the word, a pointer with
// the length beside it, a pointer with the length in front; every length a word holds; zeros
// inside and at the ends; bytes with their top bit set (Chinese in UTF-8).
std::vector<std::string> TextsOfEveryShape()
{
    // The s suffix is needed for the texts with zeros: it counts every byte of the literal,
    // whereas a plain conversion from a C string would stop at the first zero.
    std::vector<std::string> texts = {""s,
                                      "a"s,
                                      "ab"s,
                                      "abc"s,
                                      "abcd"s,
                                      "abcde"s,
                                      "abcdef"s,
                                      "abcdefg"s,
                                      "abcdefgh"s,
                                      "\0"s,
                                      "a\0b"s,
                                      "\0\0\0\0\0\0\0"s,
                                      "abc\0efgh"s,
                                      "abcdefghijk\0"s,
                                      "\xe4\xba\xac"s,
                                      "\xe5\x8c\x97\xe4\xba\xac"s};
    // Three lengths lie around 16384 and one far above it. The zero in the middle reveals a text
    // cut short there, and the final 'z' a lost last byte.
    for (const std::size_t length : {16382u, 16383u, 16384u, 70000u}) {
        std::string text(length, 'x');
        text[length / 2] = '\0';
        text.back() = 'z';
        texts.push_back(text);
    }
    return texts;
}

void ExpectHolds(const CParamText& text, const std::string& expected, const std::string& where)
{
    // A wrong size ends this helper before the index below can read past the text. The calling
    // test still goes on with its next check.
    ASSERT_EQ(text.size(), expected.size()) << where;
    EXPECT_EQ(std::string(text), expected) << where;
    EXPECT_TRUE(text == expected) << where;
    // The byte after the text must be zero even if the text itself contains zeros, so that c_str
    // can be passed to C functions.
    EXPECT_EQ(text.c_str()[expected.size()], '\0') << where;
    EXPECT_EQ(text.empty(), expected.empty()) << where;
}

TEST(ParamText, KeepsEveryLengthWithItsZerosWhereverItsBytesLie)
{
    for (const std::string& expected : TextsOfEveryShape()) {
        const std::string where = "length " + std::to_string(expected.size());
        CParamText onHeap(expected);
        ExpectHolds(onHeap, expected, where + " on the heap");
        CParamText copied(onHeap);
        ExpectHolds(copied, expected, where + " copied");
        CParamText moved(std::move(copied));
        ExpectHolds(moved, expected, where + " moved");
        // Reading the source after the move is intended: a moved-from text must be empty,
        // whichever layout it had.
        EXPECT_TRUE(copied.empty()) << where;

        CParamText carved;
        {
            // AssignInArena is used while this object lives. The text carved is declared outside
            // the scope, so it is checked after the arena object is gone and must still have its
            // bytes.
            const CParamArena arena;
            carved.AssignInArena(expected);
            // A block carved further must not touch the text.
            CParamText other;
            other.AssignInArena(std::string(expected.size(), '#'));
        }
        ExpectHolds(carved, expected, where + " in a block");
        CParamText fromBlock = carved;
        // Dropping the original before the check shows that the copy does not depend on it.
        carved = "";
        ExpectHolds(fromBlock, expected, where + " copied out of a block");
    }
}

TEST(ParamText, EditsReplaceTheTextAndReadLikeAString)
{
    CAPPParamItem tree;
    ASSERT_NE(ParseJsonText(&tree, R"({"long":"a value read from the reply","short":"ab"})", 0), nullptr);
    // This is a reference to the value in the tree, so each edit below changes the node, and
    // ToJson shows the result at the end.
    CParamText& read = tree.FindChild("long")->value;
    read += " and more";
    EXPECT_EQ(read, "a value read from the reply and more");
    read[0] = 'A';
    // The range covers the first seven characters, "A value", and turns the 'v' into 'V'.
    std::transform(read.begin(), read.begin() + 7, read.begin(), [](char c) { return c == 'v' ? 'V' : c; });
    EXPECT_EQ(read.substr(0, 7), "A Value");
    // Removes the six characters " Value", which leaves "A read from the reply and more". With "<"
    // put in front, "reply" starts at index 17.
    read.erase(1, 6);
    read.insert(0, "<");
    EXPECT_EQ(read, "<A read from the reply and more");
    EXPECT_EQ(read.find("reply"), 17u);
    EXPECT_TRUE(read.starts_with("<A") && read.ends_with("more"));
    EXPECT_EQ("[" + read.substr(0, 2) + "]", "[<A]");
    EXPECT_EQ(read + tree.FindChild("short")->value, "<A read from the reply and moreab");

    CParamText& shortOne = tree.FindChild("short")->value;
    shortOne = std::string("a value grown past the word");
    // Shrinking a long text to "a v" and appending '!' must give "a v!" with nothing of the old
    // tail.
    shortOne.resize(3);
    shortOne.push_back('!');
    EXPECT_EQ(shortOne, "a v!");
    shortOne = read; // from a text that stays
    // Clearing the source must not touch the text just copied from it.
    read.clear();
    EXPECT_EQ(tree.ToJson(), R"({"long":"","short":"<A read from the reply and more"})");
    // Text that lies inside the text being set.
    shortOne = shortOne.view().substr(3, 4);
    EXPECT_EQ(shortOne, "read");
}

TEST(ParamText, EqualValuesOfAReplyAreEditedApart)
{
    // A reply's equal values may share their bytes; writing one must leave the others.
    CAPPParamItem tree;
    ASSERT_NE(ParseJsonText(&tree,
                            R"({"items":[{"city":"Shanghai Pudong","to":"Shanghai Pudong"},)"
                            R"({"city":"Shanghai Pudong","to":"Shanghai Pudong"}]})",
                            0),
              nullptr);
    CAPPParamItem* items = tree.FindChild("items");
    CAPPParamItem* first = items->children[0].get();
    CAPPParamItem* second = items->children[1].get();
    // Changing one byte in place is the critical case: with shared bytes, all four values would
    // turn to "shanghai Pudong".
    first->FindChild("city")->value[0] = 's';
    // Writes every character back through the iterators, so this value too needs bytes of its own
    // before the first write.
    std::transform(second->FindChild("to")->value.begin(), second->FindChild("to")->value.end(),
                   second->FindChild("to")->value.begin(), [](char c) { return c == ' ' ? '_' : c; });
    // The first record and one value of the second are taken out, and must survive the Clear of
    // the tree they were read into.
    std::unique_ptr<CAPPParamItem> kept(items->PopFirstChild());
    CParamText moved = std::move(second->FindChild("city")->value);
    tree.Clear();
    // Parsing another reply gives the released memory a chance to be overwritten, so a value still
    // pointing there would read wrong.
    CAPPParamItem again;
    ASSERT_NE(ParseJsonText(&again, R"({"items":[{"city":"Beijing Chaoyang","to":"Beijing Chaoyang"}]})", 0),
              nullptr);
    EXPECT_EQ(kept->ToJson(), R"({"city":"shanghai Pudong","to":"Shanghai Pudong"})");
    EXPECT_EQ(moved, "Shanghai Pudong");
}

// A reply of count records whose notes are too long to sit inside a value's word.
std::string Reply(int count, const std::string& tag)
{
    // Reply(1, "n") gives {"code":"0","items":[{"id":"0","note":"n note 0","s":"x"}]}. The tag
    // goes in without escaping, so it must not contain quotes or backslashes.
    std::string text = R"({"code":"0","items":[)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"id":")" + std::to_string(i) + R"(","note":")" + tag + " note " + std::to_string(i) +
                R"(","s":"x"})";
    }
    return text + "]}";
}

TEST(ParamText, CopiesAndMovedValuesOutliveTheirReply)
{
    CAPPParamItem copies;
    std::unique_ptr<CAPPParamItem> copiedRecord = std::make_unique<CAPPParamItem>();
    CParamText movedNote;
    CAPPParamItem movedTree;
    {
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, Reply(4000, "first").c_str(), 0), nullptr);
        CAPPParamItem* items = reply.FindChild("items");
        // Copies the whole record as one child, named "item" in the JSON below. AppendCopiesOf on
        // the next line copies the children of a record instead, so "id", "note" and "s" land
        // directly in copies.
        copies.AppendCopy(items->children[10].get());
        copies.AppendCopiesOf(items->children[20].get());
        copiedRecord->CopyFrom(items->children[30].get());
        movedNote = std::move(items->children[40]->FindChild("note")->value);
        EXPECT_TRUE(items->children[40]->FindChild("note")->value.empty());
        // Moves a whole list of nodes out of the reply, not copies, so the nodes themselves must
        // outlive the tree that is destroyed at the end of this scope.
        movedTree.children = std::move(items->children[50]->children);
    }
    // The freed blocks are taken again by a reply of other texts.
    CAPPParamItem again;
    ASSERT_NE(ParseJsonText(&again, Reply(4000, "second").c_str(), 0), nullptr);

    EXPECT_EQ(
        copies.ToJson(),
        R"({"item":{"id":"10","note":"first note 10","s":"x"},"id":"20","note":"first note 20","s":"x"})");
    EXPECT_EQ(copiedRecord->GetChildValue("note"), "first note 30");
    EXPECT_EQ(movedNote, "first note 40");
    EXPECT_EQ(movedTree.GetChildValue("note"), "first note 50");
    EXPECT_EQ(again.FindChild("items")->children[10]->GetChildValue("note"), "second note 10");
}

TEST(ParamText, NamesKeepTheNodesMarksWhenTheyAreSetSwappedOrCopied)
{
    // A read node's name also says that its storage came from a block: a name set from a node
    // made on the heap must not carry that over, nor the other way round (freeing a node the
    // wrong way corrupts the heap).
    auto reply = std::make_unique<CAPPParamItem>();
    ASSERT_NE(ParseJsonText(reply.get(), Reply(50, "n").c_str(), 0), nullptr);
    std::vector<std::unique_ptr<CAPPParamItem>> read;
    CAPPParamItem* items = reply->FindChild("items");
    // Popping the records one by one gives each an owner of its own, so they are later freed
    // singly and not together with the reply.
    while (!items->children.empty())
        read.emplace_back(items->PopFirstChild());
    std::vector<std::unique_ptr<CAPPParamItem>> made;
    for (int i = 0; i < 50; ++i) {
        made.push_back(std::make_unique<CAPPParamItem>());
        made.back()->SetDisplayText("shown " + std::to_string(i));
    }
    for (int i = 0; i < 50; ++i) {
        CAPPParamItem& a = *read[static_cast<size_t>(i)];
        CAPPParamItem& b = *made[static_cast<size_t>(i)];
        // Four ways for a name to change hands between a read node and a made one: assignment,
        // std::swap, the member swap, and full copies in both directions.
        switch (i % 4) {
        case 0:
            a.name = b.name;
            b.name = "made " + std::to_string(i);
            break;
        case 1:
            std::swap(a.name, b.name);
            break;
        case 2:
            a.name.swap(b.name);
            b.type = a.type;
            break;
        default:
            // The read node has no display text, so this copy removes the one of b. That is why
            // the check below expects an empty text where i % 4 is 3.
            b.CopyFrom(&a);
            a.CopyFrom(&b);
            break;
        }
    }
    // The reply goes first while its former nodes are still in use, so their storage must not go
    // with it.
    reply.reset();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(made[static_cast<size_t>(i)]->DisplayText(),
                  i % 4 == 3 ? "" : "shown " + std::to_string(i));
    // Each node is freed here according to its own origin. A mark carried over by a name would
    // send it the wrong way.
    read.clear();
    made.clear();
    // Nodes made where those were get no display text of theirs.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(std::make_unique<CAPPParamItem>()->DisplayText(), "");
}

TEST(ParamName, EqualTextsShareOneNumberOnEveryThread)
{
    constexpr int kThreads = 4;
    constexpr int kNames = 3000;
    // Every thread writes to its own row, which is sized in advance, so no lock is needed. The
    // rows are read after the joins.
    std::vector<std::vector<std::uint32_t>> numbers(kThreads, std::vector<std::uint32_t>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &numbers] {
            for (int k = 0; k < kNames; ++k) {
                // Each thread meets the names in an order of its own.
                const int i = t % 2 == 0 ? k : kNames - 1 - k;
                const std::string text =
                    "field_" + std::to_string(i) + (i % 3 == 0 ? "_with_a_longer_tail" : "");
                numbers[static_cast<size_t>(t)][static_cast<size_t>(i)] = CParamName(text).Number();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::map<std::uint32_t, int> seen;
    for (int i = 0; i < kNames; ++i) {
        for (int t = 1; t < kThreads; ++t)
            ASSERT_EQ(numbers[static_cast<size_t>(t)][static_cast<size_t>(i)],
                      numbers[0][static_cast<size_t>(i)])
                << i;
        // emplace reports false if the number is already there, which would mean that two
        // different texts share it.
        EXPECT_TRUE(seen.emplace(numbers[0][static_cast<size_t>(i)], i).second) << i;
        const CParamName name = CParamName::FromNumber(numbers[0][static_cast<size_t>(i)]);
        EXPECT_EQ(name, "field_" + std::to_string(i) + (i % 3 == 0 ? "_with_a_longer_tail" : "")) << i;
    }
    // The zero counts as part of the name, so this is three bytes long and differs from "a".
    const CParamName zero("a\0b"s);
    EXPECT_EQ(zero.size(), 3u);
    EXPECT_NE(zero, CParamName("a"));
    EXPECT_EQ(CParamName(""), CParamName());
    EXPECT_TRUE(CParamName("abc") < CParamName("abd"));
}

TEST(ParamText, TheNullRuleHoldsForReadAndSetValues)
{
    CAPPParamItem tree;
    ASSERT_NE(
        ParseJsonText(&tree, R"({"bare":null,"quoted":"null","upper":"NULL","long":"null and more"})", 0),
        nullptr);
    // The reader keeps what the server sent; setters that apply the rule empty it.
    EXPECT_EQ(tree.GetChildValue("bare"), "null");
    EXPECT_EQ(tree.GetChildValue("quoted"), "null");
    for (const char* name : {"bare", "quoted", "upper", "long"}) {
        CAPPParamItem* child = tree.FindChild(name);
        // Copied to a string of its own, because the next line may empty the value it is compared
        // with.
        const std::string before = child->value;
        // The argument is the very text being set, so the setter must cope with its source
        // changing under it.
        child->SetValue(child->value);
        EXPECT_EQ(child->value, before == "null" || before == "NULL" ? "" : before) << name;
        tree.SetChildValue(name, "NULL");
        EXPECT_TRUE(child->value.empty()) << name;
        // Assigning to the field directly bypasses the rule, so the word stays.
        child->value = "null";
        EXPECT_EQ(child->value, "null") << name;
    }
}

} // namespace
