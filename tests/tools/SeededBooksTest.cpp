// Every stand-in starts with the same books, a copy of its own: the records, their order and the
// counters a fresh seeding writes on that day, and nothing another stand-in wrote.

#include "tests/support/SeededBooks.h"
#include "platform/system/SysTime.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using HeldBooks = std::map<std::string, std::vector<FakeRecordStore::Record>>;

// Every record of every table, in the order stored, and the store's counters.
HeldBooks BooksHeld(FakeRecordStore& store)
{
    // The counters are read as one more table, so a copy that holds the right records but would
    // number the next one differently still shows up as a difference.
    std::vector<std::string> names = store.TableNames();
    names.push_back("rz_store_counter");
    HeldBooks books;
    for (const std::string& name : names) {
        // The table points into names, which outlives the query.
        const StoreTable table = {name.c_str(), "record"};
        books[name] = store.Query(table, {});
    }
    return books;
}

// Where two tables' records first differ, in words; empty when they are alike.
std::string FirstDifference(const std::vector<FakeRecordStore::Record>& fresh,
                            const std::vector<FakeRecordStore::Record>& copy)
{
    // Only the records both sides have are compared here; the counts come last, so a differing
    // record is named before a missing one. With three seeded and the first two copied alike, the
    // answer is "3 records seeded, 2 copied".
    for (size_t i = 0; i < fresh.size() && i < copy.size(); ++i) {
        std::map<std::string, std::string> fields = fresh[i];
        // Only the keys of this merged map matter: insert adds the fields the copy alone has, so a
        // field missing on either side is looked at too.
        fields.insert(copy[i].begin(), copy[i].end());
        for (const auto& [field, value] : fields) {
            const auto seeded = fresh[i].find(field);
            const auto copied = copy[i].find(field);
            const std::string was = seeded != fresh[i].end() ? seeded->second : "(none)";
            const std::string is = copied != copy[i].end() ? copied->second : "(none)";
            if (was != is)
                return "record " + std::to_string(i) + " field " + field + ": seeded " + was + ", copied " +
                       is;
        }
    }
    if (fresh.size() != copy.size())
        return std::to_string(fresh.size()) + " records seeded, " + std::to_string(copy.size()) + " copied";
    return {};
}

// The consignor is spliced into the JSON unescaped, so it must hold no quotes or backslashes. No
// id or number is given: the store assigns them, and the tests compare what it assigns.
std::unique_ptr<CAPPParamItem> NewBooksWaybill(const std::string& consignor)
{
    auto node = std::make_unique<CAPPParamItem>();
    const std::string json = R"({"consignor_name":")" + consignor + R"(","piece":"2"})";
    (void)ParseJsonText(node.get(), json.c_str(), static_cast<int>(json.size()));
    return node;
}

// Read as binary, so that writing the text back changes no byte but the one the test alters.
std::string ImageFileText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(SeededBooks, AStandInStartsWithWhatAFreshSeedingWritesThatDay)
{
    // Some samples are dated so many days back from the day they are seeded on.
    const std::time_t now = GetWallClockTime();
    std::tm later{};
    localtime_r(&now, &later);
    later.tm_hour = 16;
    later.tm_min = 30;
    const struct {
        const char* moment;
        std::time_t seconds;
    } moments[] = {{"later on the test's day", std::mktime(&later)}, {"four years on", now + 1461 * 86400}};
    // 1461 days are 4 * 365 + 1, four years with their leap day, so the second moment tells a copy
    // dated by its own day from one that kept the dates of an earlier seeding.
    for (const auto& [moment, seconds] : moments) {
        SCOPED_TRACE(moment);
        // Pinned before either store is made and held through the inserts below, so both sides
        // date and number by the same moment.
        platform::test::PinnedWallClock pinned(static_cast<long long>(seconds));
        std::shared_ptr<FakeRecordStore> copied = NewSeededBooks();
        FakeRecordStore seeded;
        SeedBooks(seeded);

        const HeldBooks fresh = BooksHeld(seeded);
        const HeldBooks copy = BooksHeld(*copied);
        // Two empty stores would compare alike; this keeps the loop below from passing with
        // nothing to compare.
        ASSERT_GT(fresh.size(), 20u);
        for (const auto& [table, records] : fresh) {
            ASSERT_TRUE(copy.count(table)) << table;
            EXPECT_EQ(FirstDifference(records, copy.at(table)), "") << table;
        }
        // The loop finds each seeded table in the copy; equal counts then rule out a table that
        // only the copy has.
        EXPECT_EQ(copy.size(), fresh.size());

        // Both number a new record alike: the highest id and the day's serials came along.
        const auto first = seeded.Insert(kWaybillRecords, *NewBooksWaybill("Zhou"));
        const auto second = copied->Insert(kWaybillRecords, *NewBooksWaybill("Zhou"));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(second->at("id"), first->at("id"));
        EXPECT_EQ(second->at("number"), first->at("number"));
    }
}

TEST(SeededBooks, WhatOneStandInWritesTheNextDoesNotHold)
{
    std::string added;
    std::string changed;
    std::string removed;
    std::string changedConsignor;
    {
        FakeService first;
        FakeRecordStore& store = first.RecordStore();
        const std::vector<FakeRecordStore::Record> samples = store.Query(kWaybillRecords, {}, 0, 2);
        ASSERT_EQ(samples.size(), 2u);
        changed = samples[0].at("id");
        // A sample without the field reads as empty here and in the check below, so the comparison
        // holds either way.
        changedConsignor = samples[0].count("consignor_name") ? samples[0].at("consignor_name") : "";
        removed = samples[1].at("id");
        const auto stored = store.Insert(kWaybillRecords, *NewBooksWaybill("Qian"));
        ASSERT_TRUE(stored);
        added = stored->at("id");
        ASSERT_TRUE(
            store.Update(kWaybillRecords, changed, FakeRecordStore::Record{{"consignor_name", "Sun"}}));
        ASSERT_TRUE(store.Remove(kWaybillRecords, removed));
    }
    FakeService next;
    FakeRecordStore& store = next.RecordStore();
    // Must come before the insert at the end, which takes this same id again.
    EXPECT_FALSE(store.Find(kWaybillRecords, added));
    ASSERT_TRUE(store.Find(kWaybillRecords, removed));
    const auto sample = store.Find(kWaybillRecords, changed);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->count("consignor_name") ? sample->at("consignor_name") : "", changedConsignor);
    // The first stand-in's new record took an id the next one gives again.
    const auto stored = store.Insert(kWaybillRecords, *NewBooksWaybill("Li"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("id"), added);
}

TEST(SeededBooks, AnImageOfSamplesChangedSinceIsNotTaken)
{
    TempDir folder;
    const std::string file = folder.File("books.img");
    ASSERT_TRUE(WriteSeededBooksImage(file));
    // The untouched image has to be accepted first; otherwise the refusal at the end would not
    // show that the changed byte caused it.
    const std::optional<std::string> image = ReadSeededBooksImage(file);
    ASSERT_TRUE(image);
    std::shared_ptr<FakeRecordStore> books = FakeRecordStore::FromImage(*image);
    EXPECT_FALSE(books->Query(kWaybillRecords, {}).empty());

    // The first sample's size as the image names it, one byte off.
    std::string text = ImageFileText(file);
    const size_t size = text.find('\t') + 1;
    // The digit becomes another digit, 120 turning into 220 and 95 into 15, so the field is still
    // a number of the same length and only its value is wrong.
    text[size] = text[size] == '9' ? '1' : static_cast<char>(text[size] + 1);
    // The temporary stream closes at the end of this statement, so the changed text is in the file
    // before it is read again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    EXPECT_FALSE(ReadSeededBooksImage(file));
}
