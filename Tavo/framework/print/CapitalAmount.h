#pragma once
// The cells of an amount written in capital digits on a printed form: one digit a cell, each
// with its place unit (分 角 元 拾 佰 仟 万 拾 佰 仟 亿 拾).

#include <string>
#include <vector>

class Decimal;

struct CapitalCell {
    std::string digit; // GBK: a capital digit, "/" or empty
    std::string unit;  // GBK: the place unit when units are shown, else empty
};

// The cells of a non-negative amount: 5 integer places below 100000, one more per power of ten
// up to 10 (the 亿 and 拾 places), and two decimal places (rounded half up) with decimals. Leading
// zeros stay empty, or show "/" with the slash marker when there are no units. An amount with no
// capital form (negative, or 10^10 and more) gives no cells.
std::vector<CapitalCell> LayOutCapitalAmount(const Decimal& amount, bool decimals, bool units, bool slash);
