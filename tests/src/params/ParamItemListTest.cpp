/*
 * Exercises the list of owned child nodes as a container: insert, erase, growth, resize, swap,
 * move and the states without elements. Letters builds a list of one-letter nodes, an operation
 * runs on it, and Text turns the result back into a string, so order, length and empty slots show
 * up in one comparison. The test with thousands of nodes compares values instead, and the last one
 * works on the child lists of a real tree.
 */
#include "src/params/ParamItemList.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

std::unique_ptr<CAPPParamItem> Node(char name)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->name = std::string(1, name);
    return node;
}

// Nodes are appended one by one without reserve, so the capacity is what the list's own growth
// gives. A test below asserts that four letters fill it exactly.
CParamItemList Letters(std::string_view letters)
{
    CParamItemList list;
    for (const char c : letters)
        list.push_back(Node(c));
    return list;
}

// The names in list order; an empty slot shows as '-'.
std::string Text(const CParamItemList& list)
{
    std::string text;
    for (const auto& item : list)
        text += item ? item->name : "-";
    return text;
}

TEST(ParamItemList, InsertingAndErasingKeepTheOtherNodesInOrder)
{
    // For an insert, count is unused. The length of result doubles as the expected size.
    struct Case {
        const char* start;
        bool insert; // else erase count nodes
        std::size_t at;
        std::size_t count;
        const char* result;
    };
    // Four letters fill the list, so an insert into them has to grow it.
    const Case cases[] = {
        {"abcd", true, 0, 0, "Xabcd"},  {"abcd", true, 2, 0, "abXcd"},   {"abcd", true, 4, 0, "abcdX"},
        {"", true, 0, 0, "X"},          {"abcde", false, 0, 1, "bcde"},  {"abcde", false, 2, 1, "abde"},
        {"abcde", false, 4, 1, "abcd"}, {"abcde", false, 1, 2, "ade"},   {"abcdef", false, 1, 4, "af"},
        {"abcde", false, 0, 5, ""},     {"abcde", false, 3, 0, "abcde"},
    };
    for (const Case& c : cases) {
        CParamItemList list = Letters(c.start);
        if (c.insert) {
            // An insert into a full list moves the elements to larger storage, so the new node is
            // reached through the returned iterator and not through one taken before the call.
            const auto placed = list.insert(list.begin() + static_cast<std::ptrdiff_t>(c.at), Node('X'));
            EXPECT_EQ((*placed)->name, "X") << c.start << " at " << c.at;
        } else {
            const auto first = list.begin() + static_cast<std::ptrdiff_t>(c.at);
            const auto next = list.erase(first, first + static_cast<std::ptrdiff_t>(c.count));
            // Erase returns the position after the removed range, and the later nodes slide down
            // to it, so its index equals c.at. Erasing 2 nodes at 1 from "abcde" leaves "ade" and
            // returns index 1, the 'd'.
            EXPECT_EQ(next - list.begin(), static_cast<std::ptrdiff_t>(c.at)) << c.start;
            if (c.count == 1) {
                CParamItemList single = Letters(c.start);
                single.erase(single.begin() + static_cast<std::ptrdiff_t>(c.at));
                EXPECT_EQ(Text(single), c.result) << c.start << " at " << c.at;
            }
        }
        EXPECT_EQ(Text(list), c.result) << c.start << " at " << c.at;
        EXPECT_EQ(list.size(), std::string_view(c.result).size());
    }
}

TEST(ParamItemList, ANodeOfTheListItselfCanBeAddedWhileTheListGrows)
{
    CParamItemList list = Letters("abcd");
    ASSERT_EQ(list.size(), list.capacity());
    // The argument is a slot in the storage that this call replaces, so the node has to be taken
    // out before that storage goes. Slot 1 stays behind empty and 'b' lands at the end.
    list.push_back(std::move(list[1]));
    EXPECT_EQ(Text(list), "a-cdb");
    // release empties slot 2 and yields a raw pointer that the new front element then owns:
    // "a-cdb" becomes "a--db" and then "ca--db".
    list.emplace(list.begin(), list[2].release());
    EXPECT_EQ(Text(list), "ca--db");
    CAPPParamItem* moved = list.back().get();
    list.emplace_back(std::move(list.back()));
    EXPECT_EQ(list.back().get(), moved);
    EXPECT_EQ(Text(list), "ca--d-b");
}

TEST(ParamItemList, ThousandsOfNodesKeepTheirOrderThroughGrowthSortAndRemoval)
{
    CParamItemList list;
    for (int i = 0; i < 5000; ++i) {
        list.emplace_back(new CAPPParamItem);
        list.back()->value = std::to_string(i);
    }
    // Longer numbers come first and equal lengths keep their order, so the list runs 1000 to 4999,
    // 100 to 999, 10 to 99, 0 to 9.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->value.size() > b->value.size(); });
    EXPECT_EQ(list.front()->value, "1000");
    EXPECT_EQ(list.back()->value, "9");
    // remove_if moves the ten one-digit nodes to the front in order, and erase cuts off the 4990
    // slots after them.
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const auto& item) { return item->value.size() != 1; }),
        list.end());
    ASSERT_EQ(list.size(), 10u);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i]->value, std::to_string(i));
}

TEST(ParamItemList, ResizeSwapAndMoveKeepOwnership)
{
    CParamItemList list = Letters("abcde");
    list.resize(2);
    EXPECT_EQ(Text(list), "ab");
    // Growing adds empty slots, not new nodes, and the pop_back below has to cope with such a
    // slot.
    list.resize(4);
    EXPECT_EQ(Text(list), "ab--");
    list.pop_back();
    EXPECT_EQ(Text(list), "ab-");

    CParamItemList other = Letters("xy");
    list.swap(other);
    EXPECT_EQ(Text(list), "xy");
    EXPECT_EQ(Text(other), "ab-");
    // The nodes x and y are dropped here rather than handed to other, which must end up empty.
    list = std::move(other);
    EXPECT_EQ(Text(list), "ab-");
    EXPECT_TRUE(other.empty());
    const CParamItemList taken(std::move(list));
    EXPECT_EQ(Text(taken), "ab-");
    EXPECT_TRUE(list.empty());
}

// A node's list may be replaced by a list that one of its own children holds: the children
// taken over must stay alive while the replaced ones are deleted.
// The size and capacity live with the elements, so a list without storage must answer every
// call as an empty one, and one emptied by clear, erase or resize must keep its storage.
TEST(ParamItemList, EmptyListsWithAndWithoutStorage)
{
    CParamItemList never;
    EXPECT_TRUE(never.empty());
    EXPECT_EQ(never.size(), 0u);
    EXPECT_EQ(never.capacity(), 0u);
    EXPECT_EQ(never.begin(), never.end());
    EXPECT_EQ(never.erase(never.begin(), never.end()), never.end());
    never.clear();
    // Asking for zero elements must not allocate, or the capacity check below fails.
    never.resize(0);
    never.reserve(0);
    EXPECT_EQ(never.capacity(), 0u);
    EXPECT_EQ(Text(never), "");

    CParamItemList reserved;
    reserved.reserve(3);
    EXPECT_TRUE(reserved.empty());
    EXPECT_EQ(reserved.capacity(), 3u);
    const auto* storage = reserved.data();
    for (const char c : std::string_view("abc"))
        reserved.push_back(Node(c));
    EXPECT_EQ(reserved.data(), storage); // no new storage while it fits
    EXPECT_EQ(Text(reserved), "abc");

    const struct {
        const char* name;
        void (*empty)(CParamItemList&);
    } emptiers[] = {
        {"clear", [](CParamItemList& list) { list.clear(); }},
        {"erase", [](CParamItemList& list) { list.erase(list.begin(), list.end()); }},
        {"resize", [](CParamItemList& list) { list.resize(0); }},
        {"pop_back",
         [](CParamItemList& list) {
             while (!list.empty())
                 list.pop_back();
         }},
    };
    for (const auto& emptier : emptiers) {
        CParamItemList list = Letters("abcd");
        const size_t room = list.capacity();
        emptier.empty(list);
        EXPECT_TRUE(list.empty()) << emptier.name;
        EXPECT_EQ(list.begin(), list.end()) << emptier.name;
        EXPECT_EQ(list.capacity(), room) << emptier.name;
        list.push_back(Node('z'));
        list.insert(list.begin(), Node('y'));
        EXPECT_EQ(Text(list), "yz") << emptier.name;
    }
}

TEST(ParamItemList, AListTakesOverTheListOfOneOfItsOwnNodes)
{
    CAPPParamItem root;
    CAPPParamItem* a = root.AddChild("a", "", "");
    a->AddChild("x", "1", "");
    a->AddChild("y", "", "")->AddChild("deep", "3", "");
    root.AddChild("b", "", "");
    // Node a is one of the elements being replaced, yet it owns the list being moved in. After
    // this line a and b are deleted, so the pointer a must not be used again.
    root.children = std::move(a->children);
    EXPECT_EQ(Text(root.children), "xy");
    EXPECT_EQ(root.GetGrandchildValue("y", "deep"), "3");
    EXPECT_EQ(root.ToJson(), R"({"x":"1","y":{"deep":"3"}})");
}

} // namespace
