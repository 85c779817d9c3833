#pragma once
// The agreement clauses of a transport order: the branch's clause text with its markers
// (【现付】, 【送货地址】, ...) filled from the order, in one pass over the UTF-8 text, so a value
// that itself reads like a marker is inserted as it is and never expanded.

#include <functional>
#include <string>

// A field of the order (UTF-8); empty when it has none.
using AgreementField = std::function<std::string(const char* name)>;

// The clauses with every marker filled. Without an order (null field reader) every marker gets
// eight blanks but the two addresses, which take the remembered address of their name or 32 blanks.
[[nodiscard]] std::string ComposeAgreementClauses(const std::string& clauses, const AgreementField& order,
                                                  const AgreementField& rememberedAddress);
