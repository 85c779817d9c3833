#pragma once
// What tavo.db knows of the upload of offline waybills beyond is_new and is_deleted: the
// waybills whose request has left without an answer yet ("outcome unknown"). A mark is on disk
// before its request leaves, and it goes only with the write that settles the waybill, so an
// answer lost to a cut line, a closed dialog or an ended program never lets a waybill go twice.

#include "Tavo/framework/dialog/WaybillOnService.h"

#include <string>
#include <utility>
#include <vector>

class CAPPParamItem;
class CLogisticsDB;
class CSqlText;

class CWaybillUploadLedger
{
  public:
    explicit CWaybillUploadLedger(CLogisticsDB& db) : m_db(db) {}

    // Creates the marks' table when missing and makes commits durable; false when it cannot.
    [[nodiscard]] bool Open();
    // Marks the waybills "outcome unknown", all or none, on disk when it returns true.
    [[nodiscard]] bool MarkSent(const std::vector<std::string>& ids);
    // The live marked waybills of the company and department, newest first.
    [[nodiscard]] std::vector<std::string> Marked(const std::string& companyId,
                                                  const std::string& departmentId);
    // The newest waybill of the company and department that waits to be sent: live, pending
    // (is_new below 2) and not marked; empty when none.
    [[nodiscard]] std::string NextPending(const std::string& companyId, const std::string& departmentId);
    // Takes that waybill for sending: it is found and marked "outcome unknown" in one write
    // transaction, so that no other connection to the store, in this process or another, takes
    // it too. Empty when none waits; `storeFailed` is set when the store could not be written.
    [[nodiscard]] std::string ClaimNext(const std::string& companyId, const std::string& departmentId,
                                        bool* storeFailed);
    // The service has the waybill: deleted locally and unmarked in one write.
    [[nodiscard]] bool Accept(const std::string& id);
    // The service refused it: is_new 2, unmarked, and the service's message (UTF-8) kept.
    [[nodiscard]] bool Refuse(const std::string& id, const std::string& message);
    // The service does not have it: unmarked, so that it goes again (a waybill held back for
    // the user's review keeps waiting for the user).
    [[nodiscard]] bool Unmark(const std::string& id);
    // The user sends a refused or held waybill again: pending, without a message. One in doubt
    // stays so: it is looked up before it could go.
    [[nodiscard]] bool Release(const std::string& id);
    // The user has completed a held waybill in the editor: its rows (as UpdateLocalShippingOrder
    // takes them) and its release are written as one, so that it never goes with the rows it was
    // held back for. The store's result code (0 when written).
    [[nodiscard]] int SaveCompleted(CAPPParamItem* waybill);
    // A waybill in doubt that cannot be looked up (it has no number) goes again on the user's
    // word: pending, without a message, unmarked.
    [[nodiscard]] bool SendWithoutLookUp(const std::string& id);
    // Whether a live waybill of the company and department was held back for the user's review
    // (a damaged store's waybill that came without all its rows).
    [[nodiscard]] bool HasHeldForReview(const std::string& companyId, const std::string& departmentId);
    [[nodiscard]] bool IsMarked(const std::string& id);
    // What the waybill in doubt was sent as, as its mark keeps it (numbers as stored, without
    // the upload's "L"); `asStored` when the mark keeps none.
    [[nodiscard]] WaybillSent SentAs(const std::string& id, const WaybillSent& asStored);
    // Refused by the service or held back for review: it waits for the user.
    [[nodiscard]] bool IsRefused(const std::string& id);
    // The kept messages of refused and held waybills: local id and message (UTF-8).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> KeptMessages();

  private:
    [[nodiscard]] std::vector<std::string> ReadIds(const CSqlText& query);

    CLogisticsDB& m_db;
};
