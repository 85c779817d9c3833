#pragma once
// A small XML reader and document model for the print, note and import templates. It reads the
// subset the templates use (nested elements, quoted attributes, text, CDATA, the five predefined
// entities, a declaration, comment and DOCTYPE before the root) on GBK bytes, converting no code
// page. Texts are bytes; an empty text stands for an absent one.

#include <memory>
#include <string>
#include <vector>

// Elements nested deeper than this are refused, so hostile input cannot exhaust the stack.
constexpr int XML_MAX_DEPTH = 256;

class CXMLAttribute
{
  public:
    CXMLAttribute() = default;
    CXMLAttribute(const char* attributeName, const char* attributeValue);
    virtual ~CXMLAttribute() = default;

    std::string name;
    std::string value;
};

class CXMLElement
{
  public:
    CXMLElement() = default;
    CXMLElement(const char* elementTag, const char* elementText);
    virtual ~CXMLElement() = default;
    CXMLElement(const CXMLElement&) = delete;
    CXMLElement& operator=(const CXMLElement&) = delete;

    // Reads one element and everything inside it; the bytes read, or -1.
    [[nodiscard]] int Parse(CXMLElement* parentElement, const char* bytes, int length);
    // The first child with this tag, or null.
    [[nodiscard]] CXMLElement* FindChild(const char* name) const;
    // Depth first in document order, or null.
    [[nodiscard]] CXMLElement* FindDescendant(const char* name) const;
    // Writes the element to standard output.
    void Dump() const;

    std::string tag;
    std::string text; // the last non-empty text run, entities decoded
    std::vector<std::unique_ptr<CXMLAttribute>> attributes;
    CXMLElement* parent = nullptr;
    std::vector<std::unique_ptr<CXMLElement>> children;

  private:
    int ParseAt(CXMLElement* parentElement, const char* bytes, int length, int depth);
};

class CXMLDocument
{
  public:
    CXMLDocument() = default;
    virtual ~CXMLDocument() = default;
    CXMLDocument(const CXMLDocument&) = delete;
    CXMLDocument& operator=(const CXMLDocument&) = delete;

    // Replaces the root by the document read from the text; the bytes read up to the end of the
    // root element, or -1 (and no root).
    [[nodiscard]] int Parse(const char* bytes, int length);
    // Reads and parses a whole file (GBK path); the result of Parse, or -1 when it cannot be read.
    [[nodiscard]] int LoadFile(const char* path);
    void Dump() const;

    std::unique_ptr<CXMLElement> root;
};

std::string XmlEscape(const char* text);
std::string XmlDecodeEntities(const char* text);
std::string XmlDecodeEntities(const std::string& text);
// Appends text to out with each CDATA section replaced by its content; false when a section is
// not closed.
[[nodiscard]] bool XmlExtractCData(const std::string& text, std::string& out);
int XmlPrefixLength(const char* bytes, int length, const char* pattern);
int XmlCommentLength(const char* bytes, int length);
int XmlCDataLength(const char* bytes, int length);
