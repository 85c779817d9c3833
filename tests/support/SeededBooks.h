#pragma once
// The books a stand-in starts with: the sample records of every kind, written into its record
// store by the seeding steps below, in order.
//
// Writing them record by record took about half of a short test's time, and every test starts
// a stand-in of its own, so the build writes them once (the program tavo_seeded_books) into an
// image of the store beside the tests, and each stand-in in memory starts from a copy of that
// image: the same records, rows, columns and counters, its own copy, so that what one test writes
// never reaches the next. The image names the size and time of each sample file it was made
// from; where one has changed since (a sample edited without a build) or the image is missing,
// the process seeds the books itself once and copies them from there.

#include <memory>
#include <optional>
#include <string>

class FakeRecordStore;

// Writes the samples into the store (a kept store's records stay as they are).
void SeedBooks(FakeRecordStore& store);

// A store in memory holding the seeded books, a copy of its own at each call.
[[nodiscard]] std::shared_ptr<FakeRecordStore> NewSeededBooks();

// Seeds books afresh and writes their image to the file; false, with a message on stderr, when
// the file cannot be written.
[[nodiscard]] bool WriteSeededBooksImage(const std::string& file);

// The store's bytes (FakeRecordStore::FromImage) of the image in the file, when it was made from
// the sample files as they are now; none when it is missing or they have changed since.
[[nodiscard]] std::optional<std::string> ReadSeededBooksImage(const std::string& file);
