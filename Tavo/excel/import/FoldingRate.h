#pragma once
// The folding rate of a contract or goods row as the sheet writes it: "30", "30%" and "0.3" are
// all thirty per cent.

#include <string>

// The stored rate of a cell text: the leading run of digits and points; a whole-number part of 2
// or more is a percentage, stored divided by 100 with at most two decimals ("85.7" gives "0.85");
// a run followed by "%" is a percentage with its decimals kept ("1.5%" gives "0.015"); any other
// run is the rate itself ("0.85", "1.5"); empty when the text does not start with a digit or
// point. Exact text arithmetic, so no length of digits can overflow.
[[nodiscard]] std::string FoldingRate(const std::string& text);
