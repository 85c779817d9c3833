#pragma once
// The contract list pages as defs: for each kind, the list of its headers and the list of its
// items, made once from the kind's tables, paths, rights and captions.

struct ListPageDef;
struct TmsContractKind;

[[nodiscard]] const ListPageDef& ContractListPageDef(const TmsContractKind& kind, bool items);

// A header list's state action: the state its rows must be in and the verb of its path
// ("submit" in "/api/v1/submitCustomerContract").
struct ContractStateAction {
    int command;
    const char* state;
    const char* verb;
};

// The state action of the command; null for other commands.
[[nodiscard]] const ContractStateAction* FindContractStateAction(int command);
