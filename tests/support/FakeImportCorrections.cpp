// The stand-in's side of a refused import row the user has corrected: the service takes it now.

#include "tests/support/FakeImportRecords.h"

void FakeService::ImportRecords::TakeNumberAgain(const std::string& number)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rejected.erase(number);
}
