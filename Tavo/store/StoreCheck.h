#pragma once
// The start-up's look at the local store before the program uses it: a file SQLite calls damaged
// (its codes of a corrupt file or of no database), or one that fails its quick check, is moved
// aside under a name that says so (never overwritten or deleted), so that a new store is made in
// its place; the offline waybills that can still be read from it are then carried into the new
// store, to go up through the offline upload. The damaged file is read before it is moved: a start
// that ends while reading it leaves it where it was, for the next start to read again. A store another
// process keeps busy is waited for, and is never taken for damaged, whatever else keeps it from being read.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/CString.h"

class CLogisticsDB;
class CStoreSalvage;

struct StoreCheckResult {
    // The file failed and was moved aside (to `setAsidePath`, GBK); false for a sound store, a
    // store that does not exist yet, or a damaged one that could not be moved (then it is used).
    bool setAside = false;
    CString setAsidePath;
    // SQLite's word on the file; empty when it passed. Set without `setAside` for a file the
    // check could not read but that SQLite did not call damaged (busy, locked, full).
    std::string fault;
    // The file is no store the program can open and write (a folder, a file of another kind, one
    // it may not read or write): it is set aside whole, as it is, like a damaged one.
    bool unusable = false;
    // False when what stood at the path was no plain file (a folder, a pipe, a broken link):
    // nothing can be read from it, and a pipe would never answer a read.
    bool plainFile = true;
    // The set-aside file as it was read before the move, its pages walked; null unless set aside.
    std::shared_ptr<const CStoreSalvage> damagedStore;
};

// Checks the store file (GBK path) within the start-up's budget, once it has the file's shared
// lock. A check that runs out of time counts as passed: the file opened and read that far.
// Anything at the path that is not a plain file is not opened at all (a pipe would never answer).
[[nodiscard]] StoreCheckResult CheckStoreFile(const CString& path);

// A carried waybill that came without all of its rows (GBK): its number and what is missing.
struct WaybillForReview {
    CString number;
    CString missing;
};

struct CarriedWaybills {
    // Whether the set-aside file's waybills could be read at all.
    bool readable = false;
    // Live offline waybills read from it (neither gone up nor voided: those the upload sends), and
    // how many of them the new store took.
    int read = 0;
    int carried = 0;
    // Those held back in the upload list until the user sends them.
    std::vector<WaybillForReview> review;
};

// Copies the offline waybills with their fees, receipts, goods lines and upload marks, and the
// Excel import's row marks, from the set-aside file (as the check read it) into the open store (its tables
// made): row by row past damaged pages, and from the pages themselves what SQLite cannot reach (a spoiled
// header, a damaged root or inner page). Where any of it could not be read whole, every waybill
// carried is marked in doubt, so that the upload looks it up at the service before it could go
// again, and a waybill without all of its fee, receipt or goods rows is held back, with what is
// missing, until the user sends it. The check's reading of the file is let go once carried.
[[nodiscard]] CarriedWaybills CarryOverOfflineWaybills(CLogisticsDB& store, StoreCheckResult& check);

// What a run without its store cannot do, as the user is told it (GBK), whatever kept the store
// out of the run.
inline constexpr char kRunWithoutStoreText[] =
    "本次运行不使用本地数据：不能保存离线运单，也不上传离线运单，其他功能照常使用。";

// What the user is told when the run goes on without its store (GBK): the store's path, and
// what kept it from being opened.
[[nodiscard]] CString NoStoreText(const CString& path, const CString& why);

// What the user is told of a store set aside (GBK).
[[nodiscard]] CString DamagedStoreText(const StoreCheckResult& check, const CarriedWaybills& waybills);
