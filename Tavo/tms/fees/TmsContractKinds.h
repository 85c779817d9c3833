#pragma once
// The contract kinds, as data: the tables, paths, lists, rights and captions in which they
// differ. The two TMS kinds, customer and carrier (the screens say supplier), are twins; the
// master-data customer contracts are a third kind of the same shape with their own paths.

struct TmsContractKind {
    const char* table;     // the header table
    const char* itemTable; // its item table
    const char* title;     // the header dialog's title
    const char* queryPath; // header paths
    const char* insertPath;
    const char* updatePath;
    const char* deletePath;
    const char* invalidPath;
    const char* itemQueryPath; // item paths
    const char* itemInsertPath;
    const char* itemUpdatePath;
    const char* itemList; // the header dialog's item grid
    const char* importKind;
    const char* uiTable;     // header columns
    const char* itemUITable; // item columns
    const char* printType;
    const char* rightPrefix; // "tms_customer_contract" + "_new" ...
    const char* partyField;  // customer_name or supplier
    const char* pageList;    // the list page's grid
    const char* pageCaption;
    const char* pagePath;
    const char* itemPageList; // the item list page's grid
    const char* itemPageCaption;
    const char* itemPagePath;
    const char* actionNoun;     // "CustomerContract" in "/api/v1/submitCustomerContract"
    const char* actionPrefix;   // "/api/v1/" in "/api/v1/submitCustomerContract"
    const char* partyCodeField; // the party's code in the master-data query bars; null for TMS
    const char* restorePath;    // 恢复 of invalidated contracts; null where the page has none
};

[[nodiscard]] const TmsContractKind& TmsCustomerContractKind();
[[nodiscard]] const TmsContractKind& TmsCarrierContractKind();
// The master-data customer contracts.
[[nodiscard]] const TmsContractKind& CustomerContractKind();
// The master-data carrier contracts.
[[nodiscard]] const TmsContractKind& CarrierContractKind();
// The TMS kind whose header or item table this is; null for other tables.
[[nodiscard]] const TmsContractKind* FindTmsContractKind(const char* table);
