#include "src/params/ParamArena.h"
#include "src/json/Json.h"
#include "src/params/ParamArenaBlocks.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

// A reply of count records, large enough that its nodes span many arena blocks.
std::string Reply(int count)
{
    std::string text = R"({"code":"0","items":[)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"id":")" + std::to_string(i) +
                R"(","note":"a note long enough to leave the short-text buffer )" + std::to_string(i) +
                R"("})";
    }
    return text + "]}";
}

std::string NoteOf(int i)
{
    return "a note long enough to leave the short-text buffer " + std::to_string(i);
}

TEST(ParamArena, NodesTakenFromATreeOutliveIt)
{
    std::vector<std::unique_ptr<CAPPParamItem>> kept;
    CAPPParamItem other;
    {
        CAPPParamItem tree;
        ASSERT_NE(ParseJsonText(&tree, Reply(3000).c_str(), 0), nullptr);
        CAPPParamItem* items = tree.FindChild("items");
        ASSERT_NE(items, nullptr);
        kept.emplace_back(items->PopFirstChild());
        CAPPParamItem* last = items->children.back().get();
        items->DetachChild(last);
        kept.emplace_back(last);
        other.AppendChild(items->children[1500].release());
        items->children.erase(items->children.begin() + 1500);
        other.AddChild("made", "outside", "");
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->GetChildValue("id"), "0");
    EXPECT_EQ(kept[0]->GetChildValue("note"), NoteOf(0));
    EXPECT_EQ(kept[1]->GetChildValue("id"), "2999");
    ASSERT_EQ(other.children.size(), 2u);
    EXPECT_EQ(other.children[0]->GetChildValue("note"), NoteOf(1501));
    EXPECT_EQ(other.children[1]->value, "outside");
    kept.clear();
    EXPECT_EQ(other.ToJson(), R"({"item":{"id":"1501","note":")" + NoteOf(1501) + R"("},"made":"outside"})");
}

TEST(ParamArena, ATreeReadOnOneThreadIsFreedOnAnother)
{
    for (int round = 0; round < 2; ++round) {
        auto tree = std::make_unique<CAPPParamItem>();
        const bool readHere = round == 0;
        if (readHere) {
            ASSERT_NE(ParseJsonText(tree.get(), Reply(2000).c_str(), 0), nullptr);
        } else {
            std::thread reader([&tree] { (void)ParseJsonText(tree.get(), Reply(2000).c_str(), 0); });
            reader.join();
        }
        ASSERT_EQ(tree->FindChild("items")->children.size(), 2000u);
        // Half the records go with the tree on one thread, half on the other.
        std::vector<std::unique_ptr<CAPPParamItem>> half;
        CAPPParamItem* items = tree->FindChild("items");
        while (items->children.size() > 1000)
            half.emplace_back(items->PopFirstChild());
        std::thread freer([&] { tree.reset(); });
        EXPECT_EQ(half.back()->GetChildValue("note"), NoteOf(999));
        half.clear();
        freer.join();
    }
}

TEST(ParamArena, ScopesNestAndNodesOutliveTheirScope)
{
    std::unique_ptr<CAPPParamItem> outerNode;
    std::unique_ptr<CAPPParamItem> innerNode;
    {
        const CParamArena outer;
        outerNode = std::make_unique<CAPPParamItem>();
        {
            const CParamArena inner;
            innerNode = std::make_unique<CAPPParamItem>();
            innerNode->name = "inner";
            innerNode->AddChild("x", "1", "");
        }
        outerNode->AddChild("y", "2", "");
    }
    // Nodes made after the scopes come from the heap and mix freely with the others.
    outerNode->AppendChild(innerNode.release());
    outerNode->AddChild("z", "3", "");
    EXPECT_EQ(outerNode->ToJson(), R"({"y":"2","inner":{"x":"1"},"z":"3"})");
}

} // namespace

// Replies read one after another reuse the blocks the ones before gave back: a block still
// holding a node kept from an earlier reply is never handed out again, on this thread or another.
TEST(ParamArena, BlocksGivenBackGoToTheNextReplyButNeverWhileAPartIsKept)
{
    std::vector<std::unique_ptr<CAPPParamItem>> kept;
    for (int round = 0; round < 12; ++round) {
        const auto readAndKeep = [&] {
            CAPPParamItem tree;
            ASSERT_NE(ParseJsonText(&tree, Reply(3000).c_str(), 0), nullptr);
            CAPPParamItem* items = tree.FindChild("items");
            ASSERT_NE(items, nullptr);
            CAPPParamItem* one = items->children[static_cast<size_t>(round * 211)].get();
            items->DetachChild(one);
            kept.emplace_back(one);
            for (const auto& item : items->children)
                ASSERT_EQ(item->GetChildValue("note"), NoteOf(std::stoi(item->GetChildValue("id"))));
        };
        if (round % 3 == 2) {
            std::thread other(readAndKeep);
            other.join();
        } else {
            readAndKeep();
        }
        for (int i = 0; i <= round; ++i) {
            EXPECT_EQ(kept[static_cast<size_t>(i)]->GetChildValue("id"), std::to_string(i * 211)) << round;
            EXPECT_EQ(kept[static_cast<size_t>(i)]->GetChildValue("note"), NoteOf(i * 211)) << round;
        }
    }
}

namespace
{

// Records of about a kilobyte: few nodes, many blocks.
std::string LongNoteOf(int i)
{
    return std::string(900, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

std::string LongNotes(int count)
{
    std::string text = R"({"items":[)";
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? R"(,{"id":")" : R"({"id":")") + std::to_string(i) + R"(","note":")" + LongNoteOf(i) +
                R"("})";
    return text + "]}";
}

} // namespace

// The blocks of a large reply keep their pages when it goes, so that the next reply of its size
// is built in pages already there; a smaller large reply after it sizes what is kept down to it.
TEST(ParamArena, AReplyGoneKeepsThePagesTheNextOfItsSizeNeeds)
{
    const std::string large = LongNotes(48000); // about 45 MB of blocks
    std::size_t whileRead = 0;
    for (int round = 0; round < 2; ++round) {
        {
            CAPPParamItem tree;
            ASSERT_NE(ParseJsonText(&tree, large.c_str(), 0), nullptr);
            if (round == 0)
                whileRead = ParamArenaResidentBytes();
            else
                EXPECT_EQ(ParamArenaResidentBytes(), whileRead) << "the second read takes no new block";
        }
        EXPECT_EQ(ParamArenaResidentBytes(), whileRead) << "round " << round << " gave pages back";
    }
    {
        CAPPParamItem smaller; // about 38 MB
        ASSERT_NE(ParseJsonText(&smaller, LongNotes(40000).c_str(), 0), nullptr);
    }
    // Its blocks stay with their pages (five sixths of the large one's, more than the 32 MB kept
    // for any reply), those beyond them do not.
    EXPECT_LT(ParamArenaResidentBytes(), whileRead);
    EXPECT_GT(ParamArenaResidentBytes(), whileRead * 3 / 4);
}

// Past the blocks kept with their pages, a block given back returns its pages to the system and
// waits empty: the replies read after a smaller large one are built in kept and emptied blocks,
// each block serving one reply at a time, and every value reads back as it came.
TEST(ParamArena, BlocksWhosePagesWentBackServeTheRepliesAfterALargeOne)
{
    const auto noteOf = LongNoteOf;
    const auto reply = LongNotes;
    {
        CAPPParamItem large; // about 45 MB of blocks
        ASSERT_NE(ParseJsonText(&large, reply(48000).c_str(), 0), nullptr);
    }
    {
        CAPPParamItem smaller; // about 36 MB: the blocks kept are sized to it, the rest emptied
        ASSERT_NE(ParseJsonText(&smaller, reply(38000).c_str(), 0), nullptr);
    }
    constexpr int kRecords = 30000;
    CAPPParamItem first;
    CAPPParamItem second;
    ASSERT_NE(ParseJsonText(&first, reply(kRecords).c_str(), 0), nullptr);
    ASSERT_NE(ParseJsonText(&second, reply(kRecords).c_str(), 0), nullptr);
    for (const CAPPParamItem* tree : {&first, &second}) {
        const CAPPParamItem* items = tree->FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), static_cast<size_t>(kRecords));
        for (int i = 0; i < kRecords; ++i) {
            const CAPPParamItem& item = *items->children[static_cast<size_t>(i)];
            ASSERT_EQ(item.GetChildValue("id"), std::to_string(i));
            ASSERT_EQ(item.GetChildValue("note"), noteOf(i));
        }
    }
}
