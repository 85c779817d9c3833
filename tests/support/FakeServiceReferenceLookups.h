#pragma once
// The stand-in's reference look-ups (FakeServiceReferenceLookups.cpp), each answered from the
// record store: the home page's figures counted from the stored waybills, receipts and orders;
// the regions; the export templates of a list; the print templates' versions; the claimants
// (the stored employees); the projects of an account; the consignors the stored waybills and
// customers name; the people who took goods at a branch; and the polls of the long jobs.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The samples the look-ups start with that live in other records' tables.
void SeedReferenceLookups(FakeRecordStore& store);
// Keeps a long job the service started under its tag and answers the start as the service does.
[[nodiscard]] std::string StartLongJob(FakeRecordStore& store, const std::string& tag,
                                       const std::string& percent);
// The answer to one of these look-ups; empty when the request is not one of them.
[[nodiscard]] std::string ReferenceLookupAnswer(FakeRecordStore& store, const std::string& path,
                                                const CAPPParamItem& params);
