#pragma once
// The write-off list pages on the record store (FakeServiceWriteOffLists.cpp): the documents of
// each page's query path are the records of one store table (the waybills, transport orders, T
// orders and their expenses, transfer orders, the fleet's and the vehicle dispatch bills, drayage
// runs and their goods lines, warehouse orders and distribution fees, each kept by its own page),
// verified, closed and reopened whole or fee by fee, and written off against what each fee still
// owes; the lists and the write-off dialogs read back what the store holds.

#include <string>
#include <vector>

class FakeRecordStore;
struct StoreTable;

// The store tables of the documents a write-off list's query path lists; none for another path.
[[nodiscard]] std::vector<const StoreTable*> WriteOffListTables(const std::string& path);
// Every table of the write-off lists, in the order of their pages' samples.
[[nodiscard]] std::vector<const StoreTable*> WriteOffListTables();
// The write-off pages' own samples, each into its page's table, where the store holds none of them.
void SeedWriteOffListDocuments(FakeRecordStore& store);
// A field of a document of any page (the first page's holding the id); empty when there is none.
[[nodiscard]] std::string WriteOffDocumentField(FakeRecordStore& store, const std::string& id,
                                                const std::string& name);
// Whether a write-off page lists the document.
[[nodiscard]] bool HoldsWriteOffDocument(FakeRecordStore& store, const std::string& id);
