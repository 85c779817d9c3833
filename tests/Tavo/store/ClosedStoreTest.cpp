// A store whose file could not be opened stays closed for the whole run: every entry of it must
// answer as a failure or with nothing, and none may hand SQLite a connection it does not have.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/ConnectionFile.h"
#include "Tavo/store/CutColumns.h"
#include "Tavo/store/DurableCommits.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/params/ParamItem.h"

namespace
{

// One entry of the store: called on a closed store, true when it said it failed (or, for an
// entry that reports nothing, when it returned at all). Whatever it was handed to fill stays
// empty in every case.
struct ClosedEntry {
    const char* name;
    std::function<bool(CLogisticsDB& db, CAPPParamItem& out)> refuses;
};

const CString kCompany("7");
const CString kDepartment("3");

// A record of a local table as its writers take it: named after the table, with its fields.
void FillRecord(CAPPParamItem& record, const char* table)
{
    record.name = table;
    record.AddChild("id", "12");
    record.AddChild("number", "T0001");
}

const CControlItem* Definition(const char* table)
{
    return theTableContainer.FindLocalTable(table);
}

bool Reported(bool done)
{
    return !done;
}

const std::vector<ClosedEntry>& Entries()
{
    static const std::vector<ClosedEntry> entries = {
        // Statements and deletes.
        {"Execute(text)", [](CLogisticsDB& db, CAPPParamItem&) { return Reported(db.Execute("select 1")); }},
        {"Execute(bound)",
         [](CLogisticsDB& db, CAPPParamItem&) { return Reported(db.Execute(CSqlText("select 1"))); }},
        {"ExecuteInsert",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.ExecuteInsert(CSqlText("insert into CONFIG(name) values('a')")).IsEmpty();
         }},
        {"DeleteById", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteById("CONFIG", "1") != 0; }},
        {"DeleteDestStation",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteDestStation("1", "a"), true; }},
        {"DeleteGoodsName", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteGoodsName("1", "a"), true; }},
        {"DeleteOriginStation",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteOriginStation("1", "a"), true; }},
        {"DeletePackageName",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.DeletePackageName("1", "a"), true; }},
        {"DeleteViaStation", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteViaStation("1", "a"), true; }},
        {"DeleteWarehouseName",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteWarehouseName("1", "a"), true; }},
        {"DeleteHistoryRows",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return Reported(db.DeleteHistoryRows("RZ_GOODS_NAME_HISTORY", "1", "a"));
         }},
        {"DeleteParamsSettings",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteParamsSettings(kCompany, kDepartment, "a"), true; }},
        {"DeletePrintTemplate", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeletePrintTemplate("1"), true; }},
        {"DeleteGoodsType", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteGoodsType("1"), true; }},
        {"DeleteWarehousePieceUnit",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteWarehousePieceUnit("1"), true; }},
        // Local schema.
        {"BuildLocalTable",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return Reported(db.BuildLocalTable(Definition("RZ_SHIPPING_ORDER"), true));
         }},
        {"CreateLocalIndexes",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return Reported(db.CreateLocalIndexes(Definition("RZ_SHIPPING_ORDER")));
         }},
        {"SyncLocalTable",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.SyncLocalTable("RZ_SHIPPING_ORDER", true) != 0; }},
        {"GetTableInfo",
         [](CLogisticsDB& db, CAPPParamItem& out) { return Reported(db.GetTableInfo("CONFIG", &out)); }},
        {"MigrateLocalTables", [](CLogisticsDB& db, CAPPParamItem&) { return db.MigrateLocalTables() != 0; }},
        {"TableExists", [](CLogisticsDB& db, CAPPParamItem&) { return db.TableExists("CONFIG") == -1; }},
        // Local settings.
        {"GetConfig", [](CLogisticsDB& db, CAPPParamItem&) { return db.GetConfig("a").IsEmpty(); }},
        {"GetConfigParam",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.GetConfigParam("t", "c", "u").IsEmpty(); }},
        {"GetParamContent",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.GetParamContent(kCompany, kDepartment, "c", "u", "v").IsEmpty();
         }},
        {"GetTypedParamContent",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.GetTypedParamContent("t", "c").IsEmpty(); }},
        {"GetParamsSettings",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.GetParamsSettings(kCompany, kDepartment, &out) != 0;
         }},
        {"GetParamsSettingValue",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.GetParamsSettingValue(kCompany, kDepartment, "a").IsEmpty();
         }},
        {"GetUserConfig", [](CLogisticsDB& db, CAPPParamItem&) { return db.GetUserConfig("u", "a").IsEmpty(); }},
        {"GetUserTabs", [](CLogisticsDB& db, CAPPParamItem& out) { return Reported(db.GetUserTabs("u", &out)); }},
        {"CountRows", [](CLogisticsDB& db, CAPPParamItem&) { return db.CountRows("CONFIG") == 0; }},
        {"ResetEmptyCacheVersions", [](CLogisticsDB& db, CAPPParamItem&) { return db.ResetEmptyCacheVersions(), true; }},
        {"QueryVersionParams",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.QueryVersionParams(kCompany, kDepartment, &out) != 0;
         }},
        {"SetConfig", [](CLogisticsDB& db, CAPPParamItem&) { return Reported(db.SetConfig("a", "b")); }},
        {"SetUserConfig", [](CLogisticsDB& db, CAPPParamItem&) { return Reported(db.SetUserConfig("u", "a", "b")); }},
        {"SetConfigParam",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return Reported(db.SetConfigParam(kCompany, kDepartment, "t", "c", "u", "x", "1", "v"));
         }},
        {"SetParamsSetting",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return Reported(db.SetParamsSetting(kCompany, kDepartment, "a", "b"));
         }},
        // Definition-driven rows.
        {"InsertLocalRow",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem row;
             FillRecord(row, "RZ_SHIPPING_ORDER");
             return db.InsertLocalRow("RZ_SHIPPING_ORDER", &row) != 0;
         }},
        {"QueryLocalRows",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.QueryLocalRows("RZ_SHIPPING_ORDER", &out, "id", "1") != 0;
         }},
        {"UpdateRow",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem row;
             FillRecord(row, "RZ_SHIPPING_ORDER");
             return db.UpdateRow("RZ_SHIPPING_ORDER", &row, "id", "12") != 0;
         }},
        {"GetLastInsertId", [](CLogisticsDB& db, CAPPParamItem&) { return db.GetLastInsertId() == 0; }},
        {"InsertRecord",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem record;
             FillRecord(record, "RZ_SHIPPING_ORDER");
             return db.InsertRecord(&record) != 0;
         }},
        {"InsertRecordKeepId",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem record;
             FillRecord(record, "RZ_SHIPPING_ORDER");
             return db.InsertRecordKeepId(&record) != 0;
         }},
        // Offline waybills.
        {"SaveLocalShippingOrder",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem waybill;
             FillRecord(waybill, "RZ_SHIPPING_ORDER");
             return db.SaveLocalShippingOrder(&waybill) != 0;
         }},
        {"UpdateLocalShippingOrder",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem waybill;
             FillRecord(waybill, "RZ_SHIPPING_ORDER");
             return db.UpdateLocalShippingOrder(&waybill) != 0;
         }},
        {"QueryLocalShippingOrders",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             CAPPParamItem request;
             request.AddChild("offset", "0");
             request.AddChild("rows", "1");
             CAPPParamItem reply;
             const bool refused = db.QueryLocalShippingOrders(&request, &reply) != 0;
             const CAPPParamItem* items = reply.FindChild("items");
             if (items != nullptr && !items->children.empty())
                 out.AddChild("items", "");
             return refused;
         }},
        {"AttachLocalGoodsLists",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.AttachLocalGoodsLists("12", &out) != 0; }},
        {"MarkLocalShippingOrderUploaded",
         [](CLogisticsDB& db, CAPPParamItem&) { return Reported(db.MarkLocalShippingOrderUploaded("12")); }},
        {"MatchingWaybills",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.MatchingWaybills(CSqlText("select count(*) from RZ_SHIPPING_ORDER"), true) == -1;
         }},
        {"TalliedWaybills",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.TalliedWaybills(CSqlConditions()) == -1; }},
        {"KeepWaybillTally",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return Reported(db.KeepWaybillTally(Definition("RZ_SHIPPING_ORDER")));
         }},
        // Print templates and printers.
        {"QueryPrintTemplates",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return Reported(db.QueryPrintTemplates(kCompany, kDepartment, "t", "n", &out, FALSE, FALSE));
         }},
        {"QueryPrintTemplatesOfDepartments",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return Reported(db.QueryPrintTemplatesOfDepartments(kCompany, nullptr, &out));
         }},
        {"GetPrintTemplate", [](CLogisticsDB& db, CAPPParamItem& out) { return db.GetPrintTemplate("t", "n", &out), true; }},
        {"GetPrintTemplateContent",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.GetPrintTemplateContent("1").IsEmpty(); }},
        {"SavePrintTemplate",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem printTemplate;
             printTemplate.AddChild("id", "1");
             return Reported(db.SavePrintTemplate(&printTemplate));
         }},
        // Always 0: it reads the templates and writes nothing when none reads.
        {"ResetOtherTemplatesUsed",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.ResetOtherTemplatesUsed("t", "1"), true; }},
        {"GetSetupPrinter",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.GetSetupPrinter(kDepartment, "t", "1", "p", &out), true; }},
        {"QuerySetupPrinters",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.QuerySetupPrinters(kDepartment, "t", "1", "p", &out), true;
         }},
        {"GetLocalPrinter",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CString printer;
             return db.GetLocalPrinter(kCompany, kDepartment, "t", "1", printer) != 0 && printer.IsEmpty();
         }},
        {"SetLocalPrinter",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SetLocalPrinter(kCompany, kDepartment, "t", "1", "p") != 0;
         }},
        {"SaveSetupPrinter",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SaveSetupPrinter(kCompany, kDepartment, "t", "1", "p", "0", "0") != 0;
         }},
        {"GetWarehouseNames",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.GetWarehouseNames(kCompany, kDepartment, &out) != 0;
         }},
        {"LoadWarehouses", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadWarehouses(&out) != 0; }},
        {"GetWarehouseFeeItems", [](CLogisticsDB& db, CAPPParamItem& out) { return db.GetWarehouseFeeItems(&out) != 0; }},
        {"GetWarehouseLocations",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.GetWarehouseLocations(&out) != 0; }},
        {"GetWarehouseLocationTypes",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.GetWarehouseLocationTypes(&out) != 0; }},
        // Master-data caches.
        {"QueryConstants", [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryConstants("t", "c", &out), true; }},
        {"LoadAllConstants", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadAllConstants(&out), true; }},
        {"QueryOptions", [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryOptions("t", "c", &out), true; }},
        {"QueryRegions", [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryRegions("0", "1", TRUE, &out) != 0; }},
        {"LoadVehicleTypes", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadVehicleTypes(&out) != 0; }},
        {"LoadDepartments",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadDepartments(&out, "", TRUE) != 0; }},
        {"LoadEmployees", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadEmployees(&out) != 0; }},
        {"LoadCityGroups", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadCityGroups("city", "", &out), true; }},
        {"SearchCities", [](CLogisticsDB& db, CAPPParamItem& out) { return db.SearchCities("city", "a", &out), true; }},
        {"LoadDepartures", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadDepartures(&out) != 0; }},
        {"LoadDestinations", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadDestinations(&out) != 0; }},
        {"LoadItemClasses", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadItemClasses(&out) != 0; }},
        {"LoadDestAddresses",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadDestAddresses(kDepartment, &out) != 0; }},
        {"LoadAccountSets", [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadAccountSets("1", &out), true; }},
        {"LoadPointCities",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadPointCities(kDepartment, "", &out) != 0; }},
        {"LoadVehicles",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.LoadVehicles(kCompany, kDepartment, &out), true; }},
        // Local accounts.
        {"SaveAccount",
         [](CLogisticsDB& db, CAPPParamItem&) {
             LocalAccount account;
             account.userName = "u";
             account.password = "p";
             return Reported(db.SaveAccount(account));
         }},
        {"GetAccountInfos", [](CLogisticsDB& db, CAPPParamItem& out) { return db.GetAccountInfos("u", &out), true; }},
        // Name histories and address books.
        {"QueryConsignorNames",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             CAPPParamItem request;
             return db.QueryConsignorNames(&request, &out) != 0;
         }},
        {"QueryAutoContactAddresses",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryAutoContactAddresses("1", &out), true; }},
        {"QueryAutoContactPhones",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryAutoContactPhones("1", &out), true; }},
        {"QueryConsignorContacts",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             CAPPParamItem request;
             return db.QueryConsignorContacts(&request, &out) != 0;
         }},
        {"QueryConsigneeNames",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             CAPPParamItem request;
             return db.QueryConsigneeNames(&request, &out) != 0;
         }},
        {"QueryConsigneeContacts",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             CAPPParamItem request;
             return db.QueryConsigneeContacts(&request, &out) != 0;
         }},
        {"QueryConsigneeNamesOfConsignor",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryConsigneeNamesOfConsignor("1", &out) != 0; }},
        {"QueryGoodsNames",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryGoodsNames(kCompany, kDepartment, &out) != 0; }},
        {"QueryPackageNames",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryPackageNames(kCompany, kDepartment, &out) != 0; }},
        {"QueryWarehouseNames",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.QueryWarehouseNames(kCompany, kDepartment, &out) != 0;
         }},
        {"QueryRemarkHistory", [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryRemarkHistory("1", &out), true; }},
        {"GetLatestHistoryTime",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.GetLatestHistoryTime("RZ_GOODS_NAME_HISTORY", kCompany, kDepartment, &out), true;
         }},
        {"SetHistorySyncCursor",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return Reported(db.SetHistorySyncCursor("RZ_GOODS_NAME_HISTORY", kCompany, kDepartment, "1", "t"));
         }},
        {"GetLatestUpdateTime",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.GetLatestUpdateTime("CUSTOM_CUSTOM", kCompany, kDepartment, &out), true;
         }},
        {"SaveNameHistory",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SaveNameHistory("RZ_GOODS_NAME_HISTORY", kCompany, kDepartment, "a", "t") != 0;
         }},
        {"SaveOriginStationHistory",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SaveOriginStationHistory(kCompany, kDepartment, "a", "t") != 0;
         }},
        {"SaveDestStationHistory",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SaveDestStationHistory(kCompany, kDepartment, "a", "t") != 0;
         }},
        {"SaveViaStationHistory",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SaveViaStationHistory(kCompany, kDepartment, "a", "t") != 0;
         }},
        {"SaveGoodsNameHistory",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SaveGoodsNameHistory(kCompany, kDepartment, "a", "t") != 0;
         }},
        {"SavePackageNameHistory",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SavePackageNameHistory(kCompany, kDepartment, "a", "t") != 0;
         }},
        {"SaveWarehouseNameHistory",
         [](CLogisticsDB& db, CAPPParamItem&) {
             return db.SaveWarehouseNameHistory(kCompany, kDepartment, "a", "t") != 0;
         }},
        {"SaveConsignor",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem record;
             FillRecord(record, "RZ_SHIPPING_ORDER");
             record.AddChild("consignor", "a");
             return db.SaveConsignor(&record) != 0;
         }},
        {"SaveConsignee",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem record;
             FillRecord(record, "RZ_SHIPPING_ORDER");
             record.AddChild("consignee", "a");
             return db.SaveConsignee(&record) != 0;
         }},
        {"SaveAddressBook",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem record;
             FillRecord(record, "RZ_SHIPPING_ORDER");
             record.AddChild("consignor", "a");
             record.AddChild("consignee", "b");
             return db.SaveAddressBook(&record) != 0;
         }},
        // Query trees and the generic record save.
        {"Select",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             CAPPParamItem query;
             query.AddChild("table", "CONFIG");
             return db.Select(&query, &out) != 0;
         }},
        {"SelectTables",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             CAPPParamItem request;
             request.AddChild("CONFIG", "", "table");
             CAPPParamItem reply;
             const bool refused = db.SelectTables(&request, &reply) != 0;
             // Each table asked for has its node in the reply; what counts is that none has rows.
             for (const auto& table : reply.children)
                 if (!table->children.empty())
                     out.AddChild(table->name, "");
             return refused;
         }},
        {"RowExists",
         [](CLogisticsDB& db, CAPPParamItem&) { return !db.RowExists("RZ_SHIPPING_ORDER", "id", "12"); }},
        {"SaveTable",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem table;
             table.name = "CONFIG";
             table.AddChild("insert", "")->AddChild("set", "")->AddChild("name", "a");
             return db.SaveTable("", "", &table) != 0;
         }},
        {"SaveTables",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem request;
             request.AddChild("CONFIG", "", "table")->AddChild("insert", "")->AddChild("set", "")->AddChild("name", "a");
             return db.SaveTables(&request) != 0;
         }},
        {"SaveRecordTree",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem tree;
             FillRecord(tree, "RZ_SHIPPING_ORDER");
             return db.SaveRecordTree(&tree) != 0;
         }},
        {"ExecWithFallback",
         [](CLogisticsDB& db, CAPPParamItem&) { return Reported(db.ExecWithFallback("select 1", "select 2")); }},
        // Layout cache.
        {"ReplaceUITable",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem layout;
             layout.AddChild("id", "1");
             return Reported(db.ReplaceUITable(&layout));
         }},
        {"ReplaceUITableItems",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem columns;
             return Reported(db.ReplaceUITableItems("1", &columns));
         }},
        {"ReplaceUITableUser",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem layout;
             layout.AddChild("id", "1");
             return Reported(db.ReplaceUITableUser(&layout));
         }},
        {"ReplaceUITableUserItems",
         [](CLogisticsDB& db, CAPPParamItem&) {
             CAPPParamItem columns;
             return Reported(db.ReplaceUITableUserItems("1", &columns));
         }},
        {"DeleteUITable", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteUITable("1"), true; }},
        {"DeleteUITableUser", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteUITableUser("1"), true; }},
        {"DeleteUITableUsers",
         [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteUITableUsers(kCompany, "c", "u"), true; }},
        {"GetUITable",
         [](CLogisticsDB& db, CAPPParamItem& out) { return Reported(db.GetUITable(kCompany, "c", "u", &out)); }},
        {"GetUITableItems", [](CLogisticsDB& db, CAPPParamItem& out) { return Reported(db.GetUITableItems("1", &out)); }},
        {"GetUITableUser",
         [](CLogisticsDB& db, CAPPParamItem& out) { return Reported(db.GetUITableUser(kCompany, "c", "u", &out)); }},
        {"GetUITableUserItems",
         [](CLogisticsDB& db, CAPPParamItem& out) { return Reported(db.GetUITableUserItems("1", &out)); }},
        {"ReadItems",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return Reported(db.ReadItems(CSqlText("select 1 as a"), &out, {{"a"}}));
         }},
        {"ReadRows",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return Reported(
                 db.ReadRows(CSqlText("select 1"), [&out](CSqlStatement&) { out.AddChild("row", ""); }));
         }},
        // Customer and consignee address books.
        {"HasConsigneeContact",
         [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasConsigneeContact("1", "a", "1", "a"); }},
        {"HasCustomAddressRow", [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasCustomAddressRow("1", "a"); }},
        {"HasCustomContact",
         [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasCustomContact("1", "a", "1", "a"); }},
        {"HasCustomPhoneRow", [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasCustomPhoneRow("1", "a"); }},
        {"HasCustomSite", [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasCustomSite("1", "a"); }},
        {"HasConsigneeAddress",
         [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasConsigneeAddress("1", "a", "a"); }},
        {"HasConsigneePhone", [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasConsigneePhone("1", "a"); }},
        {"MatchCustomAddress", [](CLogisticsDB& db, CAPPParamItem&) { return !db.MatchCustomAddress("1", "a", "a"); }},
        {"HasCustomPhone", [](CLogisticsDB& db, CAPPParamItem&) { return !db.HasCustomPhone("1", "a"); }},
        {"ClearAddressBooks", [](CLogisticsDB& db, CAPPParamItem&) { return db.ClearAddressBooks(), true; }},
        {"DeleteCustom", [](CLogisticsDB& db, CAPPParamItem&) { return db.DeleteCustom("1"), true; }},
        {"LookupCustomSite", [](CLogisticsDB& db, CAPPParamItem&) { return db.LookupCustomSite("1", "a"), true; }},
        {"QueryConsigneeAddresses",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryConsigneeAddresses("1", &out), true; }},
        {"QueryConsigneePhones",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryConsigneePhones("1", &out), true; }},
        {"QueryCustomAddresses",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryCustomAddresses("1", &out), true; }},
        {"QueryCustomPhones", [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryCustomPhones("1", &out), true; }},
        {"QueryCustomSites", [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryCustomSites("1", &out), true; }},
        {"QueryCustomSiteByName",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryCustomSiteByName("1", "a", &out), true; }},
        {"QueryAllCustomSites",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryAllCustomSites(kCompany, kDepartment, &out), true; }},
        {"QueryCustomContacts",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.QueryCustomContacts(kCompany, kDepartment, "1", &out), true;
         }},
        {"QueryCustomContactsByName",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryCustomContactsByName("a", &out), true; }},
        {"QueryCustomContact",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryCustomContact("1", "a", &out), true; }},
        {"QueryCustomBookRows",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.QueryCustomBookRows(kCompany, kDepartment, "CUSTOM_SITE", &out) == 0;
         }},
        {"QueryConsigneesOfCustom",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryConsigneesOfCustom("1", &out), true; }},
        {"QueryLinkedConsignees",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryLinkedConsignees("1", &out), true; }},
        {"FindConsignorsByName",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.FindConsignorsByName(kCompany, kDepartment, "a", &out), true;
         }},
        {"SearchCustoms",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             return db.SearchCustoms(&out, kCompany, kDepartment, "1", "CUSTOM_PHONE", "a", "a"), true;
         }},
        {"QueryWmsCustomers",
         [](CLogisticsDB& db, CAPPParamItem& out) { return db.QueryWmsCustomers("a", "", &out), true; }},
        // Message boxes.
        {"QueryMessages",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             const bool refused = db.QueryMessages("1", false, 0, 10, &out) != 0;
             out.Clear(); // its "rows" count is the reply's shape, not a row
             return refused;
         }},
        {"QuerySystemMessages",
         [](CLogisticsDB& db, CAPPParamItem& out) {
             const bool refused = db.QuerySystemMessages("1", false, 0, 10, &out) != 0;
             out.Clear();
             return refused;
         }},
    };
    return entries;
}

class ClosedStore : public ::testing::TestWithParam<ClosedEntry>
{
  protected:
    static void SetUpTestSuite()
    {
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
    }
};

} // namespace

TEST_P(ClosedStore, EveryEntryRefusesWithoutAConnection)
{
    CLogisticsDB db;
    db.SetCompanyId(kCompany);
    db.SetDepartmentId(kDepartment);
    CAPPParamItem out;
    EXPECT_TRUE(GetParam().refuses(db, out)) << GetParam().name << " answered as if the store were there";
    EXPECT_TRUE(out.children.empty()) << GetParam().name << " handed back rows of no store";
    EXPECT_FALSE(db.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Entries, ClosedStore, ::testing::ValuesIn(Entries()),
                         [](const ::testing::TestParamInfo<ClosedEntry>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '(' || c == ')')
                                     c = '_';
                             return name;
                         });

// The program's free entries reach the one store of the process, closed in a unit test.
TEST(ClosedStoreEntries, TheFreeEntriesAndUnitsRefuseToo)
{
    ASSERT_FALSE(theLogisticsDB.IsOpen());
    EXPECT_TRUE(GetConfigValue("a").IsEmpty());
    EXPECT_FALSE(SetConfigValue("a", "b"));
    EXPECT_TRUE(GetConfigParamContent(kCompany, kDepartment, "c").IsEmpty());
    EXPECT_NE(SyncLocalTable("RZ_SHIPPING_ORDER", TRUE), 0);
    EXPECT_TRUE(ConnectionFilePath(theLogisticsDB).empty());
    EXPECT_FALSE(MakeCommitsDurable(theLogisticsDB));

    CStoreTransaction unit(theLogisticsDB);
    EXPECT_FALSE(unit.IsOpen());
    EXPECT_FALSE(unit.Commit());

    CSqlStatement statement(theLogisticsDB, CSqlText("select 1"));
    EXPECT_FALSE(statement.IsPrepared());
    EXPECT_FALSE(statement.NextRow());
    EXPECT_FALSE(statement.Run());
    EXPECT_STREQ(statement.ErrorMessage(), "database is not open");

    EXPECT_EQ(theLogisticsDB.LastInsertRowId(), 0);
    EXPECT_EQ(theLogisticsDB.TotalChanges(), -1);
    EXPECT_FALSE(theLogisticsDB.InTransaction());
    EXPECT_FALSE(theLogisticsDB.LastFailureWasBusy());
    EXPECT_FALSE(theLogisticsDB.OpenSavepoint());
}
