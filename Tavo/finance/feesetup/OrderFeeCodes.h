#pragma once
// The quantity and control codes a fee of an order type may name: the columns of the warehouse
// orders' quantity record, counts and quantities for the one, yes/no services for the other.

#include <string>
#include <vector>

struct OrderFeeCode {
    std::string text; // "name(caption)", code page 936
    std::string code; // the column name
};

struct OrderFeeCodeChoices {
    std::vector<OrderFeeCode> quantities;
    std::vector<OrderFeeCode> controls;
};

// Only the five warehouse forms have codes; any other order name gets none.
[[nodiscard]] OrderFeeCodeChoices OrderFeeCodesOf(const std::string& orderName);
