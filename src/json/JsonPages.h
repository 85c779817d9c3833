#pragma once
// A large reply read straight from the pages its body was received in: the pages the reader has
// passed become the reply tree's memory, so that a reply's tree takes about as many fresh pages
// fewer as its body took.

#include <cstddef>

class CAPPParamItem;

// Reads one JSON object or array into node as ParseJsonText does, from the zero-terminated text
// of size bytes at the start of a span of spanBytes mapped by platform::MapPageSpan (a body
// taken with CHTTPMsg::TakeBodyPages). The call takes the span over, whatever the outcome: the
// text is not to be read after it. False when the text is rejected; node is then as it was.
[[nodiscard]] bool ParseJsonBodyPages(CAPPParamItem* node, char* text, std::size_t size,
                                      std::size_t spanBytes);
