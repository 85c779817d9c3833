// The service's sales orders (FakePssSalesBook.h): the sales side of the orders' chain.

#include "tests/support/FakePssSalesBook.h"

FakeService::PssSalesBook::PssSalesBook(FakeService& service) : m_orders(service, kPssSalesSide)
{
}

std::string FakeService::PssSalesBook::Answer(const std::string& path, const CAPPParamItem& params)
{
    return m_orders.Answer(path, params);
}

FakeService::PssSalesBook::Row FakeService::PssSalesBook::Order(const std::string& id) const
{
    return m_orders.Order(id);
}

std::vector<FakeService::PssSalesBook::Row> FakeService::PssSalesBook::Lines(const std::string& orderId) const
{
    return m_orders.Lines(orderId);
}

std::vector<FakeService::PssSalesBook::Row> FakeService::PssSalesBook::OrdersWhere(const std::string& field,
                                                                                   const std::string& value) const
{
    return m_orders.OrdersWhere(field, value);
}

FakeService::PssSalesBook& FakeService::PssSales()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_pssSales)
        m_pssSales = std::make_shared<PssSalesBook>(*this);
    return *m_pssSales;
}
