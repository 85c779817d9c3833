/*
 * Tests the database calls for the customer and consignee address books in two settings: on the
 * fixture's file as it comes, which has none of these tables, and after MakeAddressBooks has
 * created and filled them. In the first setting a call must give its empty result and leave a line
 * in the log. In the second, the readers' results are turned into text rows by AddressRows, so
 * that names, values, types and order are compared in one step. The tests of clearing and deleting
 * read the tables back with RawValue, and they check what must stay as well as what must go.
 */
#include "StoreFixture.h"

#include <algorithm>
#include <functional>

namespace
{

using AddressBooksStoreTest = StoreLogFixture;

// name=value:type per child.
std::string AddressRowText(const CAPPParamItem* item)
{
    // A child that the reader left out leaves no trace here, while a child with an empty value
    // prints as "phone=:string". Each part ends with a space, so the expected strings do too.
    std::string text;
    for (const auto& child : item->children)
        text += child->name + "=" + child->value + ":" + child->type + " ";
    return text;
}

std::vector<std::string> AddressRows(const CAPPParamItem& result)
{
    // The rows keep the order of the result, so a comparison also checks the sorting of the query.
    std::vector<std::string> rows;
    for (const auto& child : result.children)
        rows.push_back(AddressRowText(child.get()));
    return rows;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    // The search moves on by one character, so overlapping hits count: "aa" is found twice in
    // "aaa".
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The eleven tables of the books, as a file written by another program may hold them, with
// customers of scope 7/3 and one of another scope.
void MakeAddressBooks(CLogisticsDB& db)
{
    // Customer 1 owns most of the entries. Customers 2 to 4 spell one name in three ways and
    // differ in type or scope, which tests matching by case, type and scope together. Some names
    // are SQL null, some empty and some the text 'null', because the readers treat these three
    // differently. CONFIG_PARAMS is only filled, not created, since the fixture's file already has
    // it. Changing a row here shifts expected rows and counts in several tests.
    const char* const statements[] = {
        "create table CUSTOM (id integer, name text, py text, type text, company_id integer, department_id "
        "integer, contact text, phone text, address text, site_name text, op text)",
        "create table CUSTOM_ADDRESS (id integer, custom_id integer, name text, py text)",
        "create table CUSTOM_CONTACT (custom_id integer, name text, phone text, address text, mobile text, "
        "py text)",
        "create table CUSTOM_PHONE (id integer, custom_id integer, name text, py text)",
        "create table CUSTOM_SITE (custom_id integer, name text, address text, phone text, mobile text)",
        "create table CUSTOM_CUSTOM (custom_id integer, name text)",
        "create table CONSIGNEE (id integer, custom_id integer, name text, phone text, address text, op "
        "text, py text)",
        "create table CONSIGNEE_ADDRESS (consignee_id integer, custom_id integer, name text, py text)",
        "create table CONSIGNEE_CONTACT (consignee_id integer, name text, phone text, address text)",
        "create table CONSIGNEE_PHONE (consignee_id integer, name text)",
        "create table WMS_CUSTOMER (id integer, name text, type text, contact text, phone text, address "
        "text, op "
        "text, py text, company_id integer, department_id integer)",
        "insert into CUSTOM values (1, '华东物流', 'hdwl', 'consignor', 7, 3, '王五', '021-555', '上海', "
        "'S1', 'op1')",
        "insert into CUSTOM values (2, 'Acme', 'acme', 'consignee', 7, 3, '', '139', '', '', '')",
        "insert into CUSTOM values (3, 'ACME', 'acme', 'consignor', 7, 3, null, null, null, null, null)",
        "insert into CUSTOM values (4, 'acme', 'acme', 'consignor', 8, 3, null, null, null, null, null)",
        "insert into CUSTOM_ADDRESS values (10, 1, '上海浦东100%_路', 'shpd'), (11, 1, null, 'xpy'), "
        "(12, 1, '北京', 'bj'), (13, 2, 'Acme Road', 'ar')",
        "insert into CUSTOM_CONTACT values (1, '李四', '0571', '杭州', '138', 'ls'), (1, '张三', null, null, "
        "null, "
        "null), (4, '外人', '1', '2', '3', 'wr')",
        "insert into CUSTOM_PHONE values (20, 1, '021-1', 'p1'), (21, 1, '021-2', 'p2'), (22, 2, 'null', "
        "'p3')",
        "insert into CUSTOM_SITE values (1, 'null', 'a', null, 'm'), (1, '', 'b', 'p', null), (1, '站点甲', "
        "'c', "
        "'d', 'e'), (4, '他处', 'x', 'y', 'z')",
        "insert into CUSTOM_CUSTOM values (1, 'Acme'), (1, 'ACME')",
        "insert into CONSIGNEE values (30, 1, null, '', 'addr', 'op', 'py'), (31, 1, '收货人', '1', '', '', "
        "'')",
        "insert into CONSIGNEE_ADDRESS values (30, 1, '仓库路', 'ckl'), (30, 1, null, 'np')",
        "insert into CONSIGNEE_CONTACT values (30, '赵六', '1', 'x'), (30, null, '2', 'y')",
        "insert into CONSIGNEE_PHONE values (30, '0571-9')",
        "insert into WMS_CUSTOMER values (5, 'Beta 仓', 'wms', 'c', '', 'a', 'o', 'b', 7, 3), (6, 'alpha', "
        "'wms', "
        "null, null, null, null, null, 7, 3), (7, 'gamma', '', 'c', 'p', 'a', 'o', 'g', 7, 3), (8, null, "
        "'wms', "
        "null, null, null, null, null, 7, 3), (9, 'alpha2', 'wms', null, null, null, null, null, 8, 3)",
        "insert into CONFIG_PARAMS (company_id, department_id, code, value) values (7, 3, 'custom', 'a'), "
        "(7, 3, "
        "'consignee', 'b'), (7, 3, 'other', 'c'), (8, 3, 'custom', 'd')",
    };
    // A failed assertion leaves only this helper; the calling test runs on with the tables made so
    // far.
    for (const char* sql : statements)
        ASSERT_TRUE(db.Execute(sql)) << sql;
}

TEST_F(AddressBooksStoreTest, OnTheProgramsOwnFileEveryOperationGivesItsEmptyResultAndLogsOnce)
{
    using Call = std::function<int(CAPPParamItem*)>;
    // Wraps calls of different signatures as one function that takes a result and gives a number,
    // so a single loop can check them all.
    struct Case {
        const char* name;
        Call call;
        int expected;
    };
    // A valid id, so the call gets as far as its SQL statement; without that, the missing table
    // would not be logged.
    const CString id = "1";
    const CString none;
    // Three kinds of empty result meet here. Checks and LookupCustomSite give 0, readers give -1
    // for a failed query, and QueryCustomBookRows gives 0 because it returns a number of rows.
    const Case cases[] = {
        {"HasConsigneeContact",
         [&](CAPPParamItem*) { return int(db.HasConsigneeContact(id, none, none, none)); }, 0},
        {"HasCustomAddressRow", [&](CAPPParamItem*) { return int(db.HasCustomAddressRow(id, "a")); }, 0},
        {"HasCustomContact", [&](CAPPParamItem*) { return int(db.HasCustomContact(id, "a", none, none)); },
         0},
        {"HasCustomPhoneRow", [&](CAPPParamItem*) { return int(db.HasCustomPhoneRow(id, "a")); }, 0},
        {"HasCustomSite", [&](CAPPParamItem*) { return int(db.HasCustomSite(id, "a")); }, 0},
        {"HasConsigneeAddress", [&](CAPPParamItem*) { return int(db.HasConsigneeAddress(id, "a", "p")); }, 0},
        {"HasConsigneePhone", [&](CAPPParamItem*) { return int(db.HasConsigneePhone(id, "a")); }, 0},
        {"MatchCustomAddress", [&](CAPPParamItem*) { return int(db.MatchCustomAddress(id, "a", "p")); }, 0},
        {"HasCustomPhone", [&](CAPPParamItem*) { return int(db.HasCustomPhone(id, "a")); }, 0},
        {"LookupCustomSite", [&](CAPPParamItem*) { return db.LookupCustomSite(id, "a"); }, 0},
        {"QueryConsigneeAddresses", [&](CAPPParamItem* r) { return db.QueryConsigneeAddresses(id, r); }, -1},
        {"QueryConsigneePhones", [&](CAPPParamItem* r) { return db.QueryConsigneePhones(id, r); }, -1},
        {"QueryCustomAddresses", [&](CAPPParamItem* r) { return db.QueryCustomAddresses(id, r); }, -1},
        {"QueryCustomPhones", [&](CAPPParamItem* r) { return db.QueryCustomPhones(id, r); }, -1},
        {"QueryCustomSites", [&](CAPPParamItem* r) { return db.QueryCustomSites(id, r); }, -1},
        {"QueryCustomSiteByName", [&](CAPPParamItem* r) { return db.QueryCustomSiteByName(id, "a", r); }, -1},
        {"QueryAllCustomSites", [&](CAPPParamItem* r) { return db.QueryAllCustomSites("7", "3", r); }, -1},
        {"QueryCustomContacts", [&](CAPPParamItem* r) { return db.QueryCustomContacts("7", "3", none, r); },
         -1},
        {"QueryCustomContactsByName", [&](CAPPParamItem* r) { return db.QueryCustomContactsByName("a", r); },
         -1},
        {"QueryCustomContact", [&](CAPPParamItem* r) { return db.QueryCustomContact(id, "a", r); }, -1},
        {"QueryCustomBookRows",
         [&](CAPPParamItem* r) { return db.QueryCustomBookRows("7", "3", "CUSTOM_SITE", r); }, 0},
        {"QueryConsigneesOfCustom",
         [&](CAPPParamItem* r) {
             // This call has no return value; the 0 that follows comes from the lambda, so here
             // the untouched result and the log line are the real checks.
             db.QueryConsigneesOfCustom(id, r);
             return 0;
         },
         0},
        {"QueryLinkedConsignees",
         [&](CAPPParamItem* r) {
             // Without a return value as well, so the 0 below says nothing about the call.
             db.QueryLinkedConsignees(id, r);
             return 0;
         },
         0},
        {"FindConsignorsByName", [&](CAPPParamItem* r) { return db.FindConsignorsByName("7", "3", "a", r); },
         -1},
        {"SearchCustoms",
         [&](CAPPParamItem* r) { return db.SearchCustoms(r, "7", "3", none, "CUSTOM_PHONE", "1", none); },
         -1},
    };
    for (const Case& c : cases) {
        // The log grows over the whole test, so each case is measured against the count before it.
        const size_t before = CountOf(LogText(), "no such table");
        CAPPParamItem result;
        // A child put there beforehand: one child afterwards means that the failed call neither
        // added to the caller's result nor cleared it.
        result.AddChild("item", "kept");
        EXPECT_EQ(c.call(&result), c.expected) << c.name;
        ASSERT_EQ(result.children.size(), 1u) << c.name;
        // Exactly one more line: a failure that stayed silent and one that was logged twice would
        // both be caught.
        EXPECT_EQ(CountOf(LogText(), "no such table"), before + 1) << c.name;
    }
}

TEST_F(AddressBooksStoreTest, WarehouseCustomersOnAFileWithoutTheTableAreSkippedWithOneLogLine)
{
    // Three calls with and without a name, all on the same open file, so that a line per call
    // would show up as three.
    for (const char* name : {"", "alpha", ""}) {
        CAPPParamItem result;
        EXPECT_EQ(db.QueryWmsCustomers(name, "5", &result), -1);
        EXPECT_TRUE(result.children.empty());
    }
    const std::string log = LogText();
    // One line for three calls: the absence of the table is remembered after the first.
    EXPECT_EQ(CountOf(log, "WMS_CUSTOMER is not in this file"), 1u) << log;
    // The missing table is noticed before the query is run, so the database itself has nothing to
    // complain about.
    EXPECT_EQ(CountOf(log, "no such table"), 0u) << log;

    // A reopened file is asked afresh.
    MakeAddressBooks(db);
    // The tables were created after their absence had been noted. Opening the file again drops
    // that note, and the same call now succeeds with 0 in place of -1.
    ASSERT_TRUE(db.Open(path.c_str()));
    CAPPParamItem result;
    EXPECT_EQ(db.QueryWmsCustomers("", "5", &result), 0);
    EXPECT_EQ(result.children.size(), 1u);
}

// The scope is not an argument here: rows come from the fixture's own 7/3, which leaves out alpha2
// of 8/3.
TEST_F(AddressBooksStoreTest, WarehouseCustomersByNamePartAndPositiveIdOnly)
{
    MakeAddressBooks(db);
    struct Case {
        const char* name;
        const char* id;
        std::vector<std::string> rows;
    };
    // The other columns of this row are SQL null and produce no child at all.
    const std::string alpha = "id=6:id name=alpha:string type=wms:string ";
    // The phone is stored as an empty string and is left out just like a null.
    const std::string beta = "id=5:id name=Beta 仓:string type=wms:string contact=c:string address=a:string "
                             "op=o:string py=b:string ";
    // An id of "0", "-5" or "5a" is no positive number and narrows nothing, so both rows come
    // back; "5" leaves the one row. The name is looked for anywhere in the column, and %, _ and
    // quotes in it stand for themselves.
    const Case cases[] = {
        {"", "", {beta, alpha}}, // upper-case before lower-case; no name, no type and other scopes left out
        {"", "0", {beta, alpha}},
        {"", "-5", {beta, alpha}},
        {"", "5a", {beta, alpha}},
        {"", "5", {beta}},
        {"alp", "", {alpha}},
        {"beta", "", {beta}}, // the column is lowered, the name is not
        {"Beta", "", {}},
        {"gamma", "", {}}, // a matching row without a type is dropped
        {"%", "", {}},     // wildcards are literal
        {"_lpha", "", {}},
        {"' or '1'='1", "", {}},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        // 0 says that the query ran, not that it found something: the cases without rows expect it
        // too.
        EXPECT_EQ(db.QueryWmsCustomers(c.name, c.id, &result), 0) << c.name << "/" << c.id;
        EXPECT_EQ(AddressRows(result), c.rows) << c.name << "/" << c.id;
    }
}

TEST_F(AddressBooksStoreTest, ChecksMatchTheirRows)
{
    MakeAddressBooks(db);
    // found is filled while the array below is being built, so all the checks have run before the
    // loop compares the first one.
    struct Case {
        const char* what;
        bool found;
        bool expected;
    };
    // An empty argument of HasConsigneeContact narrows nothing, yet a row without a name does not
    // count, so phone 2 is not found. HasConsigneeAddress takes the customer's id, 1, while
    // HasConsigneePhone takes the consignee's, 30. MatchCustomAddress looks for the text anywhere
    // in the name but for the py only at its start: "sh" fits shpd, "hp" does not. As wildcards,
    // "0%路" and "东_0" would fit 上海浦东100%_路; taken literally they do not. An empty text is part of
    // any name and matches there, whereas HasCustomAddressRow finds nothing for it.
    const Case cases[] = {
        {"contact, nothing narrowed", db.HasConsigneeContact("30", "", "", ""), true},
        {"contact by phone of a nameless row", db.HasConsigneeContact("30", "", "2", ""), false},
        {"contact by name and address", db.HasConsigneeContact("30", "赵六", "", "x"), true},
        {"contact other address", db.HasConsigneeContact("30", "赵六", "", "y"), false},
        {"custom contact", db.HasCustomContact("1", "张三", "", ""), true},
        {"custom contact hostile id", db.HasCustomContact("1 or 1=1", "", "", ""), false},
        {"address row", db.HasCustomAddressRow("1", "北京"), true},
        {"address row empty name", db.HasCustomAddressRow("1", ""), false},
        {"phone row", db.HasCustomPhoneRow("1", "021-2"), true},
        {"phone", db.HasCustomPhone("2", "null"), true},
        {"site", db.HasCustomSite("1", "站点甲"), true},
        {"site other customer", db.HasCustomSite("1", "他处"), false},
        {"consignee address by name", db.HasConsigneeAddress("1", "仓库路", ""), true},
        {"consignee address by py", db.HasConsigneeAddress("1", "x", "ckl"), true},
        {"consignee address py of a nameless row", db.HasConsigneeAddress("1", "x", "np"), false},
        {"consignee phone", db.HasConsigneePhone("30", "0571-9"), true},
        {"address holds the name", db.MatchCustomAddress("1", "浦东", ""), true},
        {"address literal percent", db.MatchCustomAddress("1", "100%_", ""), true},
        {"address percent as wildcard", db.MatchCustomAddress("1", "0%路", ""), false},
        {"address underscore as wildcard", db.MatchCustomAddress("1", "东_0", ""), false},
        {"address py prefix", db.MatchCustomAddress("1", "zz", "sh"), true},
        {"address py further in", db.MatchCustomAddress("1", "zz", "hp"), false},
        {"address py of a nameless row", db.MatchCustomAddress("1", "zz", "xpy"), false},
        {"address py wildcard", db.MatchCustomAddress("1", "zz", "_hpd"), false},
        {"address empty name", db.MatchCustomAddress("1", "", ""), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST_F(AddressBooksStoreTest, ReadersReturnTheirColumnsTyped)
{
    // The readers do not write, so one filling of the tables serves all cases.
    MakeAddressBooks(db);
    using Rows = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<int(CAPPParamItem*)> read;
        // What the call returns: 0 for a reader that ran, but the number of rows for
        // QueryCustomBookRows, hence the 3 for the phone book.
        int code;
        // In the order in which the reader gives them.
        Rows rows;
    };
    // Names sort by their GBK bytes: 北 (B1 B1) comes before 上 (C9 CF), although UTF-8 would put 上
    // first. Address rows with a null name are left out. The text 'null' reads as empty in the
    // phone book and in QueryAllCustomSites, but QueryCustomSites keeps it. QueryAllCustomSites
    // still sorts by the stored name, so the empty one (address b) precedes 'null' (address a),
    // though both print as empty. QueryCustomBookRows knows its tables by exact name: "CUSTOM" and
    // "custom_site" give 0 rows and no error.
    const Case cases[] = {
        {"consignee addresses",
         [&](CAPPParamItem* r) { return db.QueryConsigneeAddresses("30", r); },
         0,
         {"name=仓库路:string py=ckl:string consignee_id=30:id "}},
        {"consignee phones",
         [&](CAPPParamItem* r) { return db.QueryConsigneePhones("30", r); },
         0,
         {"name=0571-9:string consignee_id=30:id "}},
        {"custom addresses",
         [&](CAPPParamItem* r) { return db.QueryCustomAddresses("1", r); },
         0,
         {"name=北京:string py=bj:string custom_id=1:id ",
          "name=上海浦东100%_路:string py=shpd:string custom_id=1:id "}},
        {"custom phones, stored null read empty",
         [&](CAPPParamItem* r) { return db.QueryCustomPhones("2", r); },
         0,
         {"name=:string custom_id=2:id "}},
        {"sites skip the empty name, keep a stored null",
         [&](CAPPParamItem* r) { return db.QueryCustomSites("1", r); },
         0,
         {"name=null:string phone=:string address=a:string mobile=m:string ",
          "name=站点甲:string phone=d:string address=c:string mobile=e:string "}},
        {"site by name",
         [&](CAPPParamItem* r) { return db.QueryCustomSiteByName("1", "站点甲", r); },
         0,
         {"name=站点甲:string custom_id=1:id address=c:string phone=d:string mobile=e:string "}},
        {"all sites of the scope",
         [&](CAPPParamItem* r) { return db.QueryAllCustomSites("7", "3", r); },
         0,
         {"name=:string custom_id=1:id address=b:string phone=p:string ",
          "name=:string custom_id=1:id address=a:string mobile=m:string ",
          "name=站点甲:string custom_id=1:id address=c:string phone=d:string mobile=e:string "}},
        {"contacts of one customer",
         [&](CAPPParamItem* r) { return db.QueryCustomContacts("7", "3", "1", r); },
         0,
         {"name=李四:string phone=0571:string address=杭州:string mobile=138:string py=ls:string "
          "custom_id=1:id ",
          "name=张三:string custom_id=1:id "}}, // GBK byte order
        {"contacts of the scope",
         [&](CAPPParamItem* r) { return db.QueryCustomContacts("7", "3", "", r); },
         0,
         {"name=李四:string phone=0571:string address=杭州:string mobile=138:string py=ls:string "
          "custom_id=1:id ",
          "name=张三:string custom_id=1:id "}}, // GBK byte order
        {"contacts by customer name",
         [&](CAPPParamItem* r) { return db.QueryCustomContactsByName("华东物流", r); },
         0,
         {"name=李四:string phone=0571:string address=杭州:string mobile=138:string py=ls:string "
          "custom_id=1:id ",
          "name=张三:string custom_id=1:id "}}, // GBK byte order
        {"one contact",
         [&](CAPPParamItem* r) { return db.QueryCustomContact("1", "张三", r); },
         0,
         {"name=张三:string custom_id=1:id "}},
        {"book rows of the phone book",
         [&](CAPPParamItem* r) { return db.QueryCustomBookRows("7", "3", "CUSTOM_PHONE", r); },
         3,
         {"name=021-1:string custom_id=1:id ", "name=021-2:string custom_id=1:id ",
          "name=:string custom_id=2:id "}},
        {"book rows of another table",
         [&](CAPPParamItem* r) { return db.QueryCustomBookRows("7", "3", "CUSTOM", r); },
         0,
         {}},
        {"book rows, lower-case name",
         [&](CAPPParamItem* r) { return db.QueryCustomBookRows("7", "3", "custom_site", r); },
         0,
         {}},
        {"consignees of a customer",
         [&](CAPPParamItem* r) {
             // Consignee 30 has a null name and is kept with an empty one, unlike the address
             // rows, while its empty phone is left out. A caller must therefore expect a consignee
             // without a name.
             db.QueryConsigneesOfCustom("1", r);
             return 0;
         },
         0,
         {"id=30:id name=:string address=addr:string op=op:string py=py:string ",
          "id=31:id name=收货人:string phone=1:string "}},
        {"linked consignees",
         [&](CAPPParamItem* r) {
             // Customer 1 is linked to the names Acme and ACME. Only customer 2 is of type
             // consignee; ACME, customer 3, is a consignor and stays out.
             db.QueryLinkedConsignees("1", r);
             return 0;
         },
         0,
         {"id=2:id name=Acme:string phone=139:string py=acme:string "}},
        {"consignors by name, any case",
         [&](CAPPParamItem* r) { return db.FindConsignorsByName("7", "3", "acme", r); },
         0,
         {"id=3:id name=ACME:string py=acme:string "}},
        {"consignors, hostile name",
         [&](CAPPParamItem* r) { return db.FindConsignorsByName("7", "3", "x' or 'a'='a", r); },
         0,
         {}},
    };
    for (const Case& c : cases) {
        // A fresh result for each case, so no rows of an earlier reader are carried along.
        CAPPParamItem result;
        EXPECT_EQ(c.read(&result), c.code) << c.what;
        // Compares the type after each value as well: ids must come back as id, the other columns
        // as string.
        EXPECT_EQ(AddressRows(result), c.rows) << c.what;
    }
}

// SearchCustoms joins each customer with the entries of one sub-book and puts the entry in the
// place of the customer's own phone or address.
TEST_F(AddressBooksStoreTest, SearchJoinsTheSubBookAndMatchesLiterally)
{
    MakeAddressBooks(db);
    struct Case {
        const char* what;
        const char* type;
        const char* table;
        const char* keyword;
        const char* py;
        int code;
        std::vector<std::string> rows;
    };
    // The phone shown is the entry 021-1 from the phone book, not the customer's own 021-555.
    const std::string phone1 =
        "id=1:id name=华东物流:string contact=王五:string phone=021-1:string address=上海:string "
        "site_name=S1:string op=op1:string ";
    // The same customer again with its second entry; the two rows differ in nothing but the phone.
    const std::string phone2 =
        "id=1:id name=华东物流:string contact=王五:string phone=021-2:string address=上海:string "
        "site_name=S1:string op=op1:string ";
    // "555" occurs only in the customer's own phone, so both entries come back; "021-2" occurs
    // only in one entry, so just that one does. With "zz" as keyword nothing matches by text and
    // the py alone decides. An empty type narrows nothing, while consignee shuts out customer 1.
    // "浦%路" would match as a wildcard and must not. CUSTOM_SITE is not a sub-book that can be
    // searched, and that is reported as -1 rather than as an empty result.
    const Case cases[] = {
        // The customer's own phone matches, once per entry of its phone book.
        {"own phone", "", "CUSTOM_PHONE", "555", "", 0, {phone1, phone2}},
        {"entry", "consignor", "CUSTOM_PHONE", "021-2", "", 0, {phone2}},
        {"py prefix", "", "CUSTOM_PHONE", "zz", "p2", 0, {phone2}},
        {"other type", "consignee", "CUSTOM_PHONE", "021", "", 0, {}},
        {"address with literal wildcard",
         "",
         "CUSTOM_ADDRESS",
         "100%_",
         "",
         0,
         {"id=1:id name=华东物流:string contact=王五:string phone=021-555:string "
          "address=上海浦东100%_路:string "
          "site_name=S1:string op=op1:string "}},
        {"wildcard means nothing", "", "CUSTOM_ADDRESS", "浦%路", "", 0, {}},
        {"keyword lowered for the entry",
         "",
         "CUSTOM_ADDRESS",
         "ACME ROAD",
         "",
         0,
         {"id=2:id name=Acme:string phone=139:string address=Acme Road:string "}},
        {"refused sub-book", "", "CUSTOM_SITE", "a", "", -1, {}},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        EXPECT_EQ(db.SearchCustoms(&result, "7", "3", c.type, c.table, c.keyword, c.py), c.code) << c.what;
        // Rows of one customer have no order among themselves.
        std::vector<std::string> rows = AddressRows(result);
        // The expected rows have to be listed in sorted order too, phone1 before phone2.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST_F(AddressBooksStoreTest, ClearEmptiesBothBooksAndTheirParamsOfTheOwnScopeAsOneUnit)
{
    MakeAddressBooks(db);
    // Takes no scope: the books are emptied whole, including customer 4 of scope 8/3, and only the
    // parameters are narrowed to the database's own 7/3.
    db.ClearAddressBooks();
    // Ten of the eleven tables; WMS_CUSTOMER is no part of the two books and is checked at the
    // end.
    for (const char* table :
         {"CUSTOM", "CUSTOM_ADDRESS", "CUSTOM_CONTACT", "CUSTOM_PHONE", "CUSTOM_SITE", "CUSTOM_CUSTOM",
          "CONSIGNEE", "CONSIGNEE_ADDRESS", "CONSIGNEE_CONTACT", "CONSIGNEE_PHONE"})
        EXPECT_EQ(RawValue(std::string("select count(*) from ") + table), "0") << table;
    // Of scope 7/3 the codes custom and consignee are gone (a and b). c stays because of its code
    // other, d because it belongs to 8/3. The inner select fixes the order of the joined text.
    EXPECT_EQ(RawValue("select group_concat(value) from (select value from CONFIG_PARAMS order by value)"),
              "c,d");
    // All five warehouse customers, 5 to 9, are still there.
    EXPECT_EQ(RawValue("select count(*) from WMS_CUSTOMER"), "5");
}

TEST_F(AddressBooksStoreTest, ClearOnTheProgramsOwnFileStillRemovesTheOwnScopesParams)
{
    // Same company but another department for b: the scope is the pair, and a delete by company
    // alone would take this row as well.
    ASSERT_TRUE(db.Execute("insert into CONFIG_PARAMS (company_id, department_id, code, value) values (7, 3, "
                           "'custom', 'a'), (7, 4, 'consignee', 'b'), (7, 3, 'consignee', 'e')"));
    // None of the book tables exists in this file, and that must not keep the parameters from
    // being removed.
    db.ClearAddressBooks();
    EXPECT_EQ(RawValue("select group_concat(value) from CONFIG_PARAMS"), "b");
}

TEST_F(AddressBooksStoreTest, DeleteCustomRemovesTheCustomerWithItsSubBooksOrNothing)
{
    MakeAddressBooks(db);
    // Reads five counts as one text, in the order customer, contacts, phones, addresses, links.
    // CUSTOM_SITE is left out on purpose: the query also runs while that table is renamed and
    // would fail on its name.
    const std::string counts =
        "select (select count(*) from CUSTOM where id=1) || '/' || (select count(*) from "
        "CUSTOM_CONTACT where custom_id=1) || '/' || (select count(*) from CUSTOM_PHONE where "
        "custom_id=1) || '/' || (select count(*) from CUSTOM_ADDRESS where custom_id=1) || '/' "
        "|| (select count(*) from CUSTOM_CUSTOM where custom_id=1)";
    // The last delete fails: nothing of the customer may be gone.
    ASSERT_TRUE(db.Execute("alter table CUSTOM_SITE rename to CUSTOM_SITE_AWAY"));
    db.DeleteCustom("1");
    // The deletes that had already gone through were taken back: one customer, two contacts, two
    // phones, three addresses, two links.
    EXPECT_EQ(RawValue(counts), "1/2/2/3/2");

    // The table has to get its name back first, or the real deletion below would fail in the same
    // way.
    ASSERT_TRUE(db.Execute("alter table CUSTOM_SITE_AWAY rename to CUSTOM_SITE"));
    // Not a plain number, so nothing is deleted and all four customers remain; read as a condition
    // it would have matched each of them.
    db.DeleteCustom("1 or 1=1");
    EXPECT_EQ(RawValue("select count(*) from CUSTOM"), "4");
    db.DeleteCustom("1");
    // The same call that was undone above now goes through in full.
    EXPECT_EQ(RawValue(counts), "0/0/0/0/0");
    // The table missing from the counts above is checked by itself, now that its name is back.
    EXPECT_EQ(RawValue("select count(*) from CUSTOM_SITE where custom_id=1"), "0");
    // Only customer 1 is gone; 2, 3 and 4 remain.
    EXPECT_EQ(RawValue("select count(*) from CUSTOM"), "3");
    // Consignees 30 and 31 outlive their customer: DeleteCustom removes the customer's sub-books,
    // not the consignee book.
    EXPECT_EQ(RawValue("select count(*) from CONSIGNEE where custom_id=1"), "2");
}

} // namespace
