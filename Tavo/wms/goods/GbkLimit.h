#pragma once
// Text limits of the goods forms count bytes of the GBK text, as the service stores them.

#include <string>

// The longest head of the GBK text within maxBytes that ends on a whole character.
[[nodiscard]] std::string CutGbkToBytes(const std::string& gbk, size_t maxBytes);
