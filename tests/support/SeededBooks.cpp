#include "tests/support/SeededBooks.h"

#include "tests/support/FakeLoadingYard.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceAdminRoles.h"
#include "tests/support/FakeServiceAdminStaff.h"
#include "tests/support/FakeServiceBoardNotes.h"
#include "tests/support/FakeServiceBusinessRules.h"
#include "tests/support/FakeServiceCashChain.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/FakeServiceCitiesLeaveSms.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/FakeServiceEOrders.h"
#include "tests/support/FakeServiceEquipment.h"
#include "tests/support/FakeServiceFleetMaintenance.h"
#include "tests/support/FakeServiceFleetRecords.h"
#include "tests/support/FakeServiceGoods.h"
#include "tests/support/FakeServiceInvoiceChain.h"
#include "tests/support/FakeServiceJournals.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServicePayables.h"
#include "tests/support/FakeServiceQuotationSaves.h"
#include "tests/support/FakeServiceReferenceLookups.h"
#include "tests/support/FakeServiceRememberedInputs.h"
#include "tests/support/FakeServiceRentals.h"
#include "tests/support/FakeServiceSampleLists.h"
#include "tests/support/FakeServiceSettings.h"
#include "tests/support/FakeServiceTOrderReceipts.h"
#include "tests/support/FakeServiceTransportLists.h"
#include "tests/support/FakeServiceVehicleDispatch.h"
#include "tests/support/FakeServiceVehicles.h"
#include "tests/support/FakeServiceWaybillChain.h"
#include "tests/support/FakeServiceWaybillMoneyChain.h"
#include "tests/support/FakeServiceWmsFees.h"
#include "tests/support/FakeServiceWriteOffLists.h"
#include "tests/support/StoreChangeLog.h"
#include "tests/support/StoreStatements.h"

#include "platform/system/SysTime.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

void SeedBooks(FakeRecordStore& store)
{
    SeedFleetMaintenance(store);
    SeedFleetRecords(store);
    // The receivable charges before the customer bills that hold them.
    SeedCharges(store);
    SeedVehicleBooks(store);
    SeedMasterData(store);
    SeedRememberedInputs(store);
    SeedLayouts(store);
    SeedMasterContracts(store);
    SeedMasterProjects(store);
    SeedMasterRoutes(store);
    SeedMasterQuotations(store);
    SeedMasterBasicData(store);
    SeedRentals(store);
    SeedCitiesLeaveSms(store);
    SeedAdminAccounts(store);
    SeedAdminStaff(store);
    SeedAdminRoles(store);
    SeedSettings(store);
    SeedOpLog(store);
    SeedBusinessRules(store);
    SeedEquipment(store);
    SeedQuotationSaves(store);
    SeedBoardNotes(store);
    SeedEOrders(store);
    SeedTransportExpenses(store);
    SeedDispatchBills(store);
    SeedDrayageRuns(store);
    FakeService::LoadingYard::Seed(store);
    // The money books outlive a stand-in: each new one starts them from their samples again.
    SeedCashChain(store);
    SeedJournal(store);
    SeedWaybillMoneyChain(store);
    SeedInvoiceChain(store);
    SeedReferenceLookups(store); // completing the invoicing's regions
    SeedWmsMasterGoods(store);
    SeedWmsFees(store);
    SeedPayables(store);
    // The statements of every kind are records of the store from the start (after the charges
    // the customer bills attach).
    SeedStoredStatements(store);
    // The write-off pages' samples are records of the store from the start, so every page
    // listing their kinds counts them alike, whichever page is asked first.
    SeedWriteOffListDocuments(store);
    SeedListedWaybills(store);
    SeedTOrderReceipts(store);
    SeedWholeWaybills(store);
}

namespace
{

// The image's first line; a change of its layout changes it.
constexpr const char* kImageHeading = "tavo seeded books 2\n";

// Some samples are dated so many days before the day they are seeded on, so an image holds the
// books of one day (in one time zone): "2026-12-31 +0800".
std::string SeedingDay()
{
    const std::time_t now = GetWallClockTime();
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %z", &local);
    return text;
}

// The sample files as the books are made from them: a line of name, size and time of change
// each, in the order of their names.
std::string SampleFilesStamp()
{
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TAVO_FIXTURES_DIR, error)) {
        if (!entry.is_regular_file(error))
            continue;
        // In the file clock's own ticks: only compared with what the same build wrote.
        const auto changed = entry.last_write_time(error).time_since_epoch().count();
        lines.push_back(fs::relative(entry.path(), TAVO_FIXTURES_DIR, error).generic_string() + '\t' +
                        std::to_string(entry.file_size(error)) + '\t' + std::to_string(changed) + '\n');
    }
    std::sort(lines.begin(), lines.end());
    std::string stamp;
    for (const std::string& line : lines)
        stamp += line;
    return stamp;
}

// What an image holds its books for: the day and the sample files as they are now.
std::string ImageHeading()
{
    return kImageHeading + std::string("day ") + SeedingDay() + '\n' + SampleFilesStamp() + '\n';
}

// The store's bytes the stand-ins of this process copy on this day: the build's, or made here
// once a day.
const std::string& BooksImage()
{
    static std::mutex mutex;
    static std::map<std::string, std::string> images; // by day
    const std::lock_guard<std::mutex> lock(mutex);
    const std::string day = SeedingDay();
    auto known = images.find(day);
    if (known == images.end()) {
        std::optional<std::string> image = ReadSeededBooksImage(TAVO_SEEDED_BOOKS_IMAGE);
        if (!image) {
            FakeRecordStore books;
            SeedBooks(books);
            image = books.Image();
        }
        known = images.emplace(day, std::move(*image)).first;
    }
    return known->second;
}

} // namespace

std::shared_ptr<FakeRecordStore> NewSeededBooks()
{
    return FakeRecordStore::FromImage(BooksImage());
}

bool WriteSeededBooksImage(const std::string& file)
{
    // The stamp is taken before the samples are read: one changed while they are read leaves a
    // stamp that no longer matches, and so an image no process takes.
    const std::string heading = ImageHeading();
    FakeRecordStore books;
    SeedBooks(books);
    const std::string image = books.Image();
    // Written aside and moved over the old one, so that a test starting meanwhile reads the old
    // image or the new, whole.
    const std::string written = file + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << heading << image;
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s: %s\n", written.c_str(), std::strerror(errno));
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(written, file, error);
    if (error) {
        std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadSeededBooksImage(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string image = bytes.str();
    const std::string heading = ImageHeading();
    if (image.compare(0, heading.size(), heading) != 0)
        return std::nullopt;
    return image.substr(heading.size());
}
