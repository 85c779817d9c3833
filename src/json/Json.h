#pragma once
// JSON text of the parameter tree, in the server's dialect: the writer escapes ' and /, the
// reader accepts bare tokens. Both work on bytes; no code page is converted.

#include <string>

class CAPPParamItem;

// Deepest nesting of objects and arrays that the readers accept.
inline constexpr int kMaxJsonDepth = 256;

// The JSON text of the tree into out: an object or an array that ParseJsonText reads back to the
// same tree (names, nesting and leaf values). A tree that cannot be written so (a named child
// inside an array, a node with both a value and children, a lone value at the top, nesting
// deeper than the readers accept) is refused: false and out empty. ToJson and ToJsonPlain give
// the empty text then, which no reader accepts.
[[nodiscard]] bool WriteJsonText(const CAPPParamItem& node, std::string& out);
// The text of a node's value as a JSON scalar (numbers unquoted only when they are numbers).
[[nodiscard]] std::string JsonScalarText(const CAPPParamItem& node);
// The escaped form of a byte string (without the surrounding quotes).
[[nodiscard]] std::string JsonEscape(const char* bytes, int length);
// Appends the escaped form of bytes to out.
void AppendJsonEscaped(std::string& out, const char* bytes, size_t length);

// Reads one JSON object or array from the zero-terminated text into node. Returns the
// position after it, or null when the text is rejected; a rejected text leaves node as it
// was. The length is not used.
[[nodiscard]] const char* ParseJsonText(CAPPParamItem* node, const char* text, int length);
// The second, typed reader: objects get type "object", strings "string", numbers "float",
// true/false "1"/"0" of type "bool"; members with an empty key are dropped. Returns the
// position after the document, or null (node left as it was).
[[nodiscard]] const char* ReadJsonDocument(CAPPParamItem* node, const char* text);
// Reads a JSON file into node: 0 on success, 1 when the file cannot be opened, 2 when the
// text is rejected. Lines may carry "//" comments.
[[nodiscard]] int ReadJsonFile(CAPPParamItem* node, const char* path);
