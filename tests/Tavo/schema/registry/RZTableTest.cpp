/*
 * Exercises CRZTable, a record of named text fields kept sorted by name, and CRZTableContainer,
 * the ordered list that links records and usually owns them. Records are filled from CAPPParamItem
 * rows, optionally with a remembered load order or inside a CParamArena, and are turned back into
 * items. The container tests watch who deletes a record and when, with one record possibly linked
 * several times. Where a faster path exists, its result is compared with that of the plain one.
 */
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamArena.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Keeps the order of Fields(), so comparing the result checks the sorting as well as the set of
// names.
std::vector<std::string> FieldNames(const CRZTable& record)
{
    std::vector<std::string> names;
    for (const auto& field : record.Fields())
        names.push_back(field.first);
    return names;
}

// Counts its own deletions so ownership rules can be observed.
struct CountedRecord : CRZTable {
    // The counter is borrowed and is written in the destructor, so it has to outlive the record,
    // including one that a container deletes at the end of its scope.
    explicit CountedRecord(int* deletions) : m_deletions(deletions) {}
    ~CountedRecord() override { ++*m_deletions; }
    int* m_deletions;
};

} // namespace

// GetValue answers "" for a missing field instead of null, so code that must know whether a field
// exists has to ask Has or FindValue.
TEST(RZTable, AbsentAndEmptyFieldsReadAlikeButHasTellsThemApart)
{
    CRZTable record;
    EXPECT_FALSE(record.Has("x"));
    EXPECT_STREQ(record.GetValue("x"), "");
    record.SetValue("x", "");
    EXPECT_TRUE(record.Has("x"));
    EXPECT_STREQ(record.GetValue("x"), "");
}

// Plain byte comparison: capitals come before small letters, and a name comes before a longer one
// that starts with it.
TEST(RZTable, WalksFieldsInByteOrderOfNames)
{
    CRZTable record;
    for (const char* fieldName : {"b", "A", "a", "ab"})
        record.SetValue(fieldName, "1");
    EXPECT_EQ(FieldNames(record), (std::vector<std::string>{"A", "a", "ab", "b"}));
}

// MergeFrom overwrites and adds but keeps fields the source lacks; CopyFrom makes the field set
// equal to the source, so "y" disappears; UpdateFrom changes just the fields the record already
// has, so "z" is not added.
TEST(RZTable, MergeCopyAndUpdateDifferInWhatTheyAdd)
{
    CRZTable source;
    source.SetValue("x", "1");
    CRZTable merged;
    merged.SetValue("x", "0");
    merged.SetValue("y", "2");
    merged.MergeFrom(source);
    EXPECT_EQ(FieldNames(merged), (std::vector<std::string>{"x", "y"}));
    EXPECT_STREQ(merged.GetValue("x"), "1");

    CRZTable copied;
    copied.SetValue("y", "2");
    copied.CopyFrom(source);
    EXPECT_EQ(FieldNames(copied), (std::vector<std::string>{"x"}));

    CRZTable wider;
    wider.SetValue("x", "1");
    wider.SetValue("z", "3");
    CRZTable updated;
    updated.SetValue("x", "0");
    updated.SetValue("y", "2");
    updated.UpdateFrom(wider);
    EXPECT_EQ(FieldNames(updated), (std::vector<std::string>{"x", "y"}));
    EXPECT_STREQ(updated.GetValue("x"), "1");
}

// Loading skips children that have children of their own, such as the goods array, and of two "id"
// children the later value "8" wins. A null item changes nothing. UpdateFromItem replaces existing
// fields and ignores "extra".
TEST(RZTable, LoadTakesLeavesOnlyAndUpdateAddsNothing)
{
    CAPPParamItem node;
    node.AddChild("id", "7");
    node.AddArray("goods")->AddChild("name", "box");
    node.AddChild("id", "8");
    CRZTable record;
    record.LoadFromItem(&node);
    record.LoadFromItem(nullptr);
    EXPECT_EQ(FieldNames(record), (std::vector<std::string>{"id"}));
    EXPECT_STREQ(record.GetValue("id"), "8");

    CAPPParamItem row;
    row.AddChild("id", "9");
    row.AddChild("extra", "1");
    record.UpdateFromItem(&row);
    EXPECT_EQ(FieldNames(record), (std::vector<std::string>{"id"}));
    EXPECT_STREQ(record.GetValue("id"), "9");
}

// The service's JSON null reads as the text "null"; a record holds nothing for it, so no list
// shows the word, whether the record is new or takes a row again.
TEST(RZTable, AFieldSentAsNullHoldsNothing)
{
    CAPPParamItem row;
    row.AddChild("id", "6502");
    for (const char* value : {"null", "NULL"}) {
        row.AddChild("remark", "");
        row.children.back()->value = value; // as the JSON reader leaves a bare null
    }
    row.AddChild("project_name", "");
    row.children.back()->value = "Null"; // any other spelling is a text
    CRZTable fresh;
    fresh.LoadFromItem(&row);
    EXPECT_TRUE(fresh.Has("remark"));
    EXPECT_STREQ(fresh.GetValue("remark"), "");
    EXPECT_STREQ(fresh.GetValue("project_name"), "Null");
    // Loading a null over an existing value has to empty the field; skipping the null would leave
    // the old remark visible in the record.
    CRZTable again;
    again.SetValue("remark", "旧备注");
    again.LoadFromItem(&row);
    EXPECT_STREQ(again.GetValue("remark"), "");
    EXPECT_STREQ(again.GetValue("id"), "6502");
}

// The children arrive unsorted and with "id" four times, one of them empty. The record must come
// out sorted, with a single "id" holding the last value, "10", and the empty one in between must
// not disturb that.
TEST(RZTable, ReplyRowsLoadInNameOrderAndEveryFieldIsFoundInPlace)
{
    CAPPParamItem row;
    for (const auto& [fieldName, fieldValue] : std::vector<std::pair<const char*, const char*>>{{"z", "1"},
                                                                                                {"id", "7"},
                                                                                                {"a_b", "x"},
                                                                                                {"id", "8"},
                                                                                                {"A", "y"},
                                                                                                {"ida", "9"},
                                                                                                {"id", ""},
                                                                                                {"id", "10"}})
        row.AddChild(fieldName, fieldValue);
    row.AddArray("goods")->AddChild("name", "box");
    CRZTable record;
    record.LoadFromItem(&row);
    EXPECT_EQ(FieldNames(record), (std::vector<std::string>{"A", "a_b", "id", "ida", "z"}));
    // The absent names probe the edges of a search: "" sorts before the first field, "zz" after
    // the last, "i" and "a" are beginnings of existing names, and "goods" was an array in the row
    // and so was not loaded.
    const struct {
        const char* name;
        const char* value; // null: absent
    } lookups[] = {{"id", "10"},   {"ida", "9"},       {"A", "y"},      {"z", "1"},   {"i", nullptr},
                   {"a", nullptr}, {"goods", nullptr}, {"zz", nullptr}, {"", nullptr}};
    for (const auto& lookup : lookups) {
        const CString* found = record.FindValue(lookup.name);
        if (lookup.value == nullptr) {
            EXPECT_EQ(found, nullptr) << lookup.name;
            EXPECT_FALSE(record.Has(lookup.name)) << lookup.name;
        } else {
            ASSERT_NE(found, nullptr) << lookup.name;
            EXPECT_STREQ(*found, lookup.value) << lookup.name;
            EXPECT_STREQ(record.GetValue(lookup.name), lookup.value) << lookup.name;
        }
    }

    // A second row loaded on top replaces and adds, and keeps what it does not name.
    CAPPParamItem more;
    more.AddChild("id", "11");
    more.AddChild("m", "2");
    more.AddChild("B", "3");
    // "B" and "m" belong between existing fields, so loading into a filled record has to insert in
    // sorted position and not append.
    record.LoadFromItem(&more);
    record.RemoveValue("a_b");
    // Removing a name the record does not have is allowed and does nothing.
    record.RemoveValue("nothing");
    EXPECT_EQ(FieldNames(record), (std::vector<std::string>{"A", "B", "id", "ida", "m", "z"}));
    EXPECT_STREQ(record.GetValue("id"), "11");
    EXPECT_STREQ(record.GetValue("ida"), "9");
}

// FindValue with a place tries the position where the name was found last before it searches. The
// place is a hint, so whatever it holds, the answer must equal that of the plain search, and the
// same goes for FindValueByName.
TEST(RZTable, LookupsFromTheLastPlaceFindWhatASearchFinds)
{
    // Records of other layouts in turn, so that each remembered place is sometimes stale,
    // sometimes past the end, and sometimes right.
    const std::vector<std::vector<const char*>> layouts = {
        {"a", "c", "e"},
        {"a", "c", "e"},
        {"b", "c", "d", "e"},
        {},
        {"c"},
        {"a", "b", "c", "d", "e", "f", "g"},
        {"a", "c", "e"},
        {"cc", "x"},
        {"a", "c", "e"},
    };
    const char* const names[] = {"a", "b", "c", "cc", "d", "e", "f", "g", "", "0", "z"};
    std::vector<size_t> places(std::size(names), 0);
    // Far past the end of every layout, so the very first lookup already has to check the range
    // before using the place.
    places[0] = 99;
    // A separate copy, because both lookups write to the place they are given; sharing it would
    // let one hide a mistake of the other.
    std::vector<size_t> namedPlaces = places; // the same walk by the names' numbers
    for (int round = 0; round < 2; ++round) {
        for (size_t l = 0; l < layouts.size(); ++l) {
            // The second round goes through the layouts backwards, so that l 0 then stands for the
            // ninth one. This gives the places a different history: a place learned in the
            // seven-field record is next tried on the one with a single field.
            const auto& layout = round == 0 ? layouts[l] : layouts[layouts.size() - 1 - l];
            CRZTable record;
            for (const char* fieldName : layout)
                record.SetValue(fieldName, CString(std::string(fieldName) + "!"));
            for (size_t i = 0; i < std::size(names); ++i) {
                const CString* searched = record.FindValue(names[i]);
                EXPECT_EQ(record.FindValue(names[i], places[i]), searched)
                    << "'" << names[i] << "' in layout " << l << " of round " << round;
                // After a hit, the place must be the real position of the field, ready for the
                // next record. For a miss its value is not fixed, but both lookups have to leave
                // the same one.
                if (searched) {
                    EXPECT_EQ(&record.Fields()[places[i]].second, searched) << names[i];
                }
                EXPECT_EQ(record.FindValueByName(CParamName(names[i]), namedPlaces[i]), searched)
                    << "'" << names[i] << "' by number in layout " << l << " of round " << round;
                EXPECT_EQ(namedPlaces[i], places[i]) << names[i];
            }
        }
    }
}

// A LoadOrder remembers how the children of one row map to sorted fields, so that the next row of
// the same shape need not be sorted again. The rows change shape in small ways, each of which
// would give wrong fields if the order were reused unchecked.
TEST(RZTable, RowsLoadedThroughOneOrderEqualRowsLoadedAlone)
{
    using Children = std::vector<std::pair<const char*, const char*>>; // a null value: an array
    const Children rows[] = {
        {{"b", "1"}, {"a", "2"}, {"id", "3"}},
        {{"b", "4"}, {"a", "5"}, {"id", "6"}},     // the same names: the order is reused
        {{"b", "4"}, {"a", "5"}, {"ab", "6"}},     // a name of the same length that sorts elsewhere
        {{"a", "7"}, {"b", "8"}, {"ab", "9"}},     // another order
        {{"a", "1"}, {"b", nullptr}, {"ab", "3"}}, // a field that became an array
        {{"a", "1"}, {"b", "2"}, {"ab", "3"}, {"z", "4"}},
        {{"a", "1"}, {"a", "2"}, {"ab", "3"}, {"a", "5"}},
        {{"a", "6"}, {"a", "7"}, {"ab", "8"}, {"a", "9"}}, // duplicates again: still the last wins
        {},
        {{"q", "1"}},
    };
    // Lives outside the loop on purpose: each row meets the order left behind by the row before
    // it.
    CRZTable::LoadOrder order;
    for (const Children& children : rows) {
        CAPPParamItem row;
        for (const auto& [fieldName, fieldValue] : children) {
            if (fieldValue)
                row.AddChild(fieldName, fieldValue);
            else
                row.AddArray(fieldName)->AddChild("x", "y");
        }
        // Loaded without an order, this record gives the expected result for the same row.
        CRZTable alone;
        alone.LoadFromItem(&row);
        CRZTable ordered;
        ordered.LoadFromItem(&row, order);
        EXPECT_EQ(ordered.Fields(), alone.Fields()) << row.ToJson();
        // A record that has fields already takes the row on top of them.
        ordered.LoadFromItem(&row, order);
        EXPECT_EQ(ordered.Fields(), alone.Fields()) << row.ToJson();
    }
}

// Records made while a CParamArena is alive may take their memory from its blocks. They must stay
// usable after the arena object is gone, in whatever order they are deleted, and while they grow.
TEST(RZTable, RecordsLoadedInSharedBlocksOutliveTheFillAndStayEditable)
{
    // Values longer than a short string, so that each also owns heap text.
    const auto longValue = [](int row, int field) {
        return "value of row " + std::to_string(row) + " field " + std::to_string(field);
    };
    constexpr int kRows = 200;
    constexpr int kFields = 12;
    CAPPParamItem reply;
    for (int r = 0; r < kRows; ++r) {
        CAPPParamItem* row = reply.AddObject("item");
        for (int f = 0; f < kFields; ++f)
            row->AddChild("f" + std::to_string(f), longValue(r, f));
    }
    CRZTableContainer container;
    std::vector<CRZTable*> records;
    {
        // Covers the creation and loading of the records; its scope ends before the first one is
        // removed or changed.
        const CParamArena blocks;
        CRZTable::LoadOrder order;
        for (const auto& row : reply.children) {
            records.push_back(new CRZTable);
            records.back()->LoadFromItem(row.get(), order);
            container.AddTable(records.back());
        }
    }
    // Frees the rows, so the records must hold their own texts by now.
    reply.children.clear();
    // Records go in another order than they came, the others grow past their first storage.
    for (int r = 0; r < kRows; r += 3)
        container.RemoveTable(records[static_cast<size_t>(r)]);
    // Records 0, 3, ... 198 are gone. That is (200 + 2) / 3 = 67, rounded up, which leaves 133.
    ASSERT_EQ(container.Records().size(), static_cast<size_t>(kRows - (kRows + 2) / 3));
    for (int r = 0; r < kRows; ++r) {
        // The container deleted these records, so their pointers in the vector must not be used.
        if (r % 3 == 0)
            continue;
        CRZTable* record = records[static_cast<size_t>(r)];
        // Fields 12 to 35 come on top of the 12 loaded ones, which makes 36 and forces the storage
        // to grow.
        for (int f = kFields; f < 3 * kFields; ++f)
            record->SetValue(CString("f" + std::to_string(f)), CString(longValue(r, f)));
        // The copy is taken before its source may be deleted and is read afterwards, so it has to
        // own its texts.
        CRZTable copy;
        copy.CopyFrom(*record);
        if (r % 3 == 1) {
            // Detaching comes first: it unlinks without deleting, while a record deleted in place
            // would leave a dangling pointer that the container deletes again.
            container.DetachTable(record);
            delete record;
        }
        ASSERT_EQ(copy.Fields().size(), static_cast<size_t>(3 * kFields)) << r;
        for (int f = 0; f < 3 * kFields; ++f)
            EXPECT_EQ(copy.GetValue(CString("f" + std::to_string(f))).str(), longValue(r, f))
                << r << " " << f;
    }
    // The records with r % 3 == 1 were detached, so 66 of the 133 remain, those with r % 3 == 2.
    ASSERT_EQ(container.Records().size(), static_cast<size_t>(kRows / 3));
    for (const CRZTable* record : container.Records())
        EXPECT_EQ(record->Fields().size(), static_cast<size_t>(3 * kFields));
    container.Clear();
    EXPECT_TRUE(container.Records().empty());
}

// The returned item belongs to the caller, hence the unique_ptr. Its children follow the sorted
// field order, so "a" comes first although it was set second.
TEST(RZTable, ToItemLeavesOutEmptyFieldsUnlessAllAreAsked)
{
    CRZTable record;
    record.SetValue("b", "1");
    record.SetValue("a", "");
    std::unique_ptr<CAPPParamItem> filled(record.ToItem(false));
    ASSERT_EQ(filled->children.size(), 1U);
    EXPECT_EQ(filled->name, "item");
    EXPECT_EQ(filled->children[0]->name, "b");
    std::unique_ptr<CAPPParamItem> all(record.ToItem(true));
    ASSERT_EQ(all->children.size(), 2U);
    EXPECT_EQ(all->children[0]->name, "a");
    EXPECT_EQ(all->children[0]->value, "");
}

// The near matches "012" and "12 " come first in the list. A numeric or trimmed comparison would
// return one of them instead of the last record.
TEST(RZTableContainer, FindComparesTextExactly)
{
    CRZTableContainer container;
    for (const char* id : {"012", "12 ", "12"}) {
        auto* record = new CRZTable;
        record->SetValue("id", id);
        container.AddTable(record);
    }
    CRZTable* found = container.FindTable("id", "12");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, container.Records().back());
    EXPECT_EQ(container.FindTable("id", "13"), nullptr);
}

// Positions replace whatever iseq held before, counted from 1 in list order.
TEST(RZTableContainer, RenumberGivesOneBasedPositions)
{
    CRZTableContainer container;
    for (int i = 0; i < 3; ++i) {
        auto* record = new CRZTable;
        record->SetValue("iseq", "9");
        container.AddTable(record);
    }
    container.RenumberSeq();
    std::vector<std::string> seqs;
    for (CRZTable* record : container.Records())
        seqs.push_back(record->GetValue("iseq").str());
    EXPECT_EQ(seqs, (std::vector<std::string>{"1", "2", "3"}));
}

// An owning container deletes its records in RemoveTable, in Clear and at its end, but not in
// ClearList. With m_borrowsRecords set it deletes none of them.
TEST(RZTableContainer, OwnershipDecidesWhatClearAndRemoveDelete)
{
    int deletions = 0;
    {
        CRZTableContainer owning;
        auto* kept = new CountedRecord(&deletions);
        owning.AddTable(kept);
        // Unlinks the records without deleting them, so the caller has to free them afterwards.
        owning.ClearList();
        EXPECT_EQ(deletions, 0);
        delete kept;
        EXPECT_EQ(deletions, 1);

        auto* removed = new CountedRecord(&deletions);
        owning.AddTable(removed);
        owning.RemoveTable(removed);
        EXPECT_EQ(deletions, 2);

        // One record linked twice is deleted once.
        auto* twice = new CountedRecord(&deletions);
        owning.AddTable(twice);
        owning.AddTable(twice);
        // Clear also lets go of the reply item, after which GetReplyItem gives null.
        owning.SetReplyItem(new CAPPParamItem);
        owning.Clear();
        EXPECT_EQ(deletions, 3);
        EXPECT_EQ(owning.GetReplyItem(), nullptr);
    }
    CountedRecord borrowed(&deletions);
    {
        CRZTableContainer borrowing;
        // Set before the first record is added, because this one lives on the stack and must not
        // be deleted.
        borrowing.m_borrowsRecords = true;
        borrowing.AddTable(&borrowed);
        borrowing.Clear();
        // Linked again after Clear, so that the container's destructor meets a borrowed record as
        // well.
        borrowing.AddTable(&borrowed);
    }
    EXPECT_EQ(deletions, 3);
}

// Each pointer passed to RemoveTables takes away one entry, the first one of that record, and the
// record is deleted when no entry is left.
TEST(RZTableContainer, RemovingManyAtOnceLeavesWhatRemovingEachInTurnLeaves)
{
    // Records a, b, c, d, e with b linked twice; b, d and e (and a record never listed) go.
    int deletions = 0;
    std::vector<CountedRecord*> records;
    CRZTableContainer container;
    for (int i = 0; i < 5; ++i) {
        records.push_back(new CountedRecord(&deletions));
        records.back()->SetValue("id", std::to_string(i).c_str());
        container.AddTable(records.back());
    }
    container.AddTable(records[1]);
    CountedRecord stranger(&deletions);
    // The list is 0, 1, 2, 3, 4, 1 here. Removing 4, 1 and 3 leaves 0, 2, 1. The order of the
    // request does not matter, and null and the unlisted stack record are passed over.
    container.RemoveTables({records[4], records[1], nullptr, &stranger, records[3]});
    std::vector<std::string> left;
    for (CRZTable* record : container.Records())
        left.push_back(record->GetValue("id").str());
    EXPECT_EQ(left, (std::vector<std::string>{"0", "2", "1"})) << "b keeps its second entry";
    EXPECT_EQ(deletions, 2) << "d and e go; b stays linked";
    // Now the last entry goes, and with it the record.
    container.RemoveTables({records[1]});
    EXPECT_EQ(deletions, 3);
    container.RemoveTables({});

    CRZTableContainer borrowing;
    borrowing.m_borrowsRecords = true;
    CountedRecord borrowed(&deletions);
    borrowing.AddTable(&borrowed);
    borrowing.RemoveTables({&borrowed});
    EXPECT_TRUE(borrowing.Records().empty());
    EXPECT_EQ(deletions, 3) << "a borrowing list deletes nothing";
}

// The items follow the list, "2" before "1", and are not sorted by value.
TEST(RZTableContainer, AppendToItemGivesOneItemPerRecordInListOrder)
{
    CRZTableContainer container;
    for (const char* id : {"2", "1"}) {
        auto* record = new CRZTable;
        record->SetValue("id", id);
        container.AddTable(record);
    }
    CAPPParamItem items;
    container.AppendToItem(&items);
    ASSERT_EQ(items.children.size(), 2U);
    EXPECT_EQ(items.children[0]->GetChildValue("id"), "2");
    EXPECT_EQ(items.children[1]->name, "item");
}

// DetachTable hands the record back to the caller, who may link it elsewhere. It takes out a
// single entry, so a record linked twice stays linked once.
TEST(RZTableContainer, DetachedRecordsOutliveTheContainerAndTwiceAddedOnesAreFreedOnce)
{
    int deletions = 0;
    auto* moved = new CountedRecord(&deletions);
    moved->SetValue("code", "A");
    {
        CRZTableContainer from;
        CRZTableContainer to;
        from.AddTable(moved);
        // A move: out of one container, into the other, the record itself untouched.
        from.DetachTable(moved);
        EXPECT_TRUE(from.Records().empty());
        to.AddTable(moved);
        // The source container no longer knows the moved record, so clearing it leaves the record
        // alone.
        from.Clear();
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(moved->GetValue("code"), "A");
        // Detaching what a container does not hold, or from an empty one, changes nothing.
        from.DetachTable(moved);
        to.DetachTable(nullptr);
        EXPECT_EQ(to.Records().size(), 1U);

        auto* twice = new CountedRecord(&deletions);
        to.AddTable(twice);
        to.AddTable(twice);
        to.DetachTable(twice);
        EXPECT_EQ(std::count(to.Records().begin(), to.Records().end(), twice), 1);
        // Removed while a second entry still holds it: the record stays alive for that entry.
        to.AddTable(twice);
        to.RemoveTable(twice);
        EXPECT_EQ(deletions, 0);
        // Reads the record after the removal, which is valid because the remaining entry keeps it
        // alive.
        EXPECT_EQ(twice->GetValue("code"), "");
    }
    // The destroyed container freed the moved record and the twice-linked one, each once.
    EXPECT_EQ(deletions, 2);
}

// Runs a series of operations on the container and on a plain list of record numbers, and compares
// both after each step. The steps build on each other: the names and the expected effects hold for
// this order, so inserting one shifts the meaning of those that follow.
TEST(RZTableContainer, RemovalsOneByOneKeepTheOrderAndTheOwnershipOfAWalkDownTheList)
{
    enum class Op { Add, Remove, Detach, DetachEntryAt, RemoveMany };
    struct Step {
        const char* what;
        Op op;
        std::vector<int> records; // record numbers; for DetachEntryAt the entry's position
    } steps[] = {
        {"a record never listed", Op::Remove, {6}},
        {"the first removal", Op::Remove, {2}},
        {"the first entry of a record listed twice", Op::Remove, {1}},
        {"a record listed again", Op::Add, {3}},
        {"its first entry detached", Op::Detach, {3}},
        {"the first entry by place", Op::DetachEntryAt, {0}},
        {"its last entry", Op::Remove, {3}},
        {"many at once", Op::RemoveMany, {4, 1}},
        {"a detached record listed again", Op::Add, {0}},
        {"after many at once", Op::Remove, {5}},
        {"the last one", Op::Remove, {0}},
    };
    // One counter per record, so a deletion of the wrong record shows up even when the total would
    // be right.
    int deletions[7] = {};
    std::vector<CountedRecord*> records;
    for (int& count : deletions)
        records.push_back(new CountedRecord(&count));
    std::vector<int> listed = {0, 1, 2, 3, 4, 1, 5};
    CRZTableContainer container;
    for (const int n : listed)
        container.AddTable(records[static_cast<size_t>(n)]);
    int expected[7] = {};
    // Mirrors the container's rule: the first entry of the number goes, and false means it was not
    // listed.
    const auto take = [&listed](int n) {
        const auto found = std::find(listed.begin(), listed.end(), n);
        if (found == listed.end())
            return false;
        listed.erase(found);
        return true;
    };
    const auto held = [&listed](int n) { return std::find(listed.begin(), listed.end(), n) != listed.end(); };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int n = step.records.front();
        CRZTable* record = records[static_cast<size_t>(n)];
        switch (step.op) {
        case Op::Add:
            container.AddTable(record);
            listed.push_back(n);
            break;
        case Op::Remove:
            container.RemoveTable(record);
            // The order of the two calls matters: take removes one entry, and held then sees
            // whether another is left. Record 1 starts with two entries, so its first removal
            // expects no deletion.
            if (take(n) && !held(n))
                ++expected[n];
            break;
        case Op::Detach:
            container.DetachTable(record);
            // The result is ignored, since a detached record is not deleted even when this was its
            // last entry.
            take(n);
            break;
        case Op::DetachEntryAt: {
            // Here n is a position in the list, not a record number.
            const auto entry = std::next(container.Records().begin(), n);
            // Taken before the call and compared with its result, so detaching one entry must
            // leave iterators to the others valid.
            const auto after = std::next(entry);
            EXPECT_EQ(container.DetachEntry(entry), after);
            listed.erase(listed.begin() + n);
            break;
        }
        case Op::RemoveMany: {
            std::vector<CRZTable*> many;
            for (const int m : step.records)
                many.push_back(records[static_cast<size_t>(m)]);
            // Both records go in one call, while the expected list below takes them out one after
            // the other; the outcome has to be the same.
            container.RemoveTables(many);
            for (const int m : step.records)
                if (take(m) && !held(m))
                    ++expected[m];
            break;
        }
        }
        std::vector<int> left;
        // Turns the pointers back into record numbers, so that a failure prints a readable list.
        for (const CRZTable* entry : container.Records())
            left.push_back(
                static_cast<int>(std::find(records.begin(), records.end(), entry) - records.begin()));
        EXPECT_EQ(left, listed);
        for (int m = 0; m < 7; ++m)
            EXPECT_EQ(deletions[m], expected[m]) << "record " << m;
    }
    EXPECT_TRUE(container.Records().empty());
    // The container deleted the other six, including record 0, which was detached and later listed
    // again. This one was never its property.
    delete records[6]; // never listed
    EXPECT_EQ(deletions[6], 1);
}
