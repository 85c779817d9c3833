#pragma once
// The fake service's Excel import side on the record store: the column templates of each import
// kind with their lines nested (listed, read with their items, created, changed, deleted; every
// new stand-in starts from the samples), and every row the import paths received, with the id of
// the record made from it, each row answered by its "iseq". Rows of a kind a page lists become
// that page's records: waybills on 运单管理, transport orders with their waybill lines on 发车记录,
// transfer orders on 中转管理, rates on 费率管理, stock orders on 入库单 and 出库单 as saved ones,
// customers, carriers, suppliers and quotations on their master-data pages, lines with their
// regions on 线路管理; a row without a field its record needs is refused with the service's
// message. Imported waybills are also found by their number, as the service finds any waybill.
// What a test arranges (a row rejected, an answer left out) stays a switch.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class FakeRecordStore;

class FakeService::ImportRecords
{
  public:
    explicit ImportRecords(FakeRecordStore& store);

    // The answer to a template path or to an import request; empty when it is neither.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    // ---- what the import requests did ----
    using Fields = std::map<std::string, std::string>;
    // Every row received, in order, with its fields (goods lines as "goods" joined by "|").
    [[nodiscard]] std::vector<Fields> Received() const;
    // The rows a record was made from, in order, each with the record's "id".
    [[nodiscard]] std::vector<Fields> Created() const;
    // ---- how the service answers ----
    // A row with this number (a T order's customer number) is rejected with the message ("error_code" "1").
    void RejectNumber(const std::string& number, const std::string& message);
    // The row with this number is taken again (the user corrected what the service refused).
    void TakeNumberAgain(const std::string& number);
    // The answer leaves out the row with this number (the record is still created).
    void LeaveOutNumber(const std::string& number);
    // Forgets the rows received (the records made from them stay), and answers every row again.
    void ClearRecords();
    // Every answer also answers an "iseq" that was never sent.
    void AnswerUnsentRows(bool on);
    // The id of the sample waybill template.
    static constexpr const char* kWaybillTemplateId = "8101";
    // The id of the sample T-order template.
    static constexpr const char* kTOrderTemplateId = "8103";
    static constexpr const char* kWmsOrderTemplateId = "8104";
    static constexpr const char* kTmsContractTemplateId = "8105";
    static constexpr const char* kPartItemTemplateId = "8106";
    static constexpr const char* kVehicleTemplateId = "8107";
    static constexpr const char* kThreePLOrderTemplateId = "8108";
    // The sample customer-order, order-expense and order-fee templates.
    static constexpr const char* kCustomerOrderTemplateId = "8131";
    static constexpr const char* kCustomerOrderExpenseTemplateId = "8132";
    static constexpr const char* kCustomerOrderFeeTemplateId = "8133";
    // The sample transport-order and transfer-order templates.
    static constexpr const char* kTransportOrderTemplateId = "8143";
    static constexpr const char* kTransferOrderTemplateId = "8144";
    // The sample warehouse goods template.
    static constexpr const char* kWmsGoodsTemplateId = "8145";
    // The sample stock-out, customer quotation, initial-stock and location templates.
    static constexpr const char* kWmsOrderOutTemplateId = "8146";
    static constexpr const char* kQuotationTemplateId = "8147";
    static constexpr const char* kWmsStockTemplateId = "8148";
    static constexpr const char* kWmsLocationTemplateId = "8149";
    // The sample purchase-sales-stock goods template.
    static constexpr const char* kPssGoodsTemplateId = "8150";
    // The sample warehouse-rate template.
    static constexpr const char* kWmsRateTemplateId = "8151";
    // The sample employee template.
    static constexpr const char* kEmployeeTemplateId = "8152";
    // The sample carrier-contract item template.
    static constexpr const char* kCarrierContractItemTemplateId = "8171";
    // The sample carrier template.
    static constexpr const char* kCarrierTemplateId = "8172";

  private:
    // A sample template of the kind with its items (field, heading in GBK, data type).
    void AddSampleTemplate(const char* id, const char* type, const char* name, const char* const (*items)[3],
                           size_t count);
    [[nodiscard]] std::string ListTemplates(const CAPPParamItem& params) const;
    [[nodiscard]] std::string TemplateWithItems(const CAPPParamItem& params) const;
    [[nodiscard]] std::string TemplateItems(const CAPPParamItem& params) const;
    [[nodiscard]] std::string SaveTemplate(const CAPPParamItem& params, bool create);
    [[nodiscard]] std::string DeleteTemplate(const CAPPParamItem& params);
    // The rows of an import; those of a kind the list pages read land in the record store.
    [[nodiscard]] std::string TakeRows(const std::string& path, const CAPPParamItem& params);
    // A strict number query for a waybill an import sent: the records created with the number.
    [[nodiscard]] std::string FindImportedWaybill(const CAPPParamItem& params) const;

    // The record made from one row of the path; the refusal's JSON in *refusal. Null without a
    // refusal: the kind is not one a page lists, and the row's own entry stands for the record.
    std::optional<Fields> Store(const std::string& path, const CAPPParamItem& row, std::string* refusal);

    mutable std::mutex m_mutex; // the switches below
    FakeRecordStore& m_store;
    std::map<std::string, std::string> m_rejected;
    std::vector<std::string> m_leftOut;
    bool m_answerUnsent = false;
};
