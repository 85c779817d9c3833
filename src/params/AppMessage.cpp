/*
 * Reads a message envelope from JSON or XML into the object's fields and writes it back in either
 * format. Both readers parse into a local tree, check the envelope and its method, and only then
 * reset the object and fill it, so a rejected text leaves the earlier content in place. The
 * parameters are kept as children of one node, which the JSON writer borrows while it works and
 * the XML writer only reads.
 */
#include "src/params/AppMessage.h"

#include "src/json/Json.h"
#include "src/text/StrUtil.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"

#include <utility>

namespace
{

constexpr const char* kEnvelopeName = "mdapp";
constexpr const char* kParamsName = "params";

// Moves every child of from to the end of to, in order.
void MoveChildren(CAPPParamItem& from, CAPPParamItem& to)
{
    for (auto& child : from.children)
        to.children.push_back(std::move(child));
    from.children.clear();
}

} // namespace

CAppMessage::CAppMessage()
{
    // The XML writer passes this node itself to ParamItemToXml, so it must carry the element's
    // name from the start.
    params.name = kParamsName;
}

void CAppMessage::Reset()
{
    root.clear();
    method.clear();
    reason.clear();
    useragent.clear();
    app.clear();
    seq = 0;
    status = -1;
    // The name is set again after clearing, so a reset message matches a newly constructed one.
    params.Clear();
    params.name = kParamsName;
}

int CAppMessage::FromJson(const char* text, int length)
{
    if (text == nullptr)
        return -1;
    CAPPParamItem tree;
    if (ParseJsonText(&tree, text, length) == nullptr)
        return -1;
    CAPPParamItem* envelope = tree.FindChild(kEnvelopeName);
    if (envelope == nullptr)
        return -2;
    const CAPPParamItem* methodNode = envelope->FindChild("method");
    if (methodNode == nullptr)
        return -3;
    // Fields missing from the envelope keep the values set here: seq 0, status -1 and empty texts.
    Reset();
    method = methodNode->value;
    root = envelope->name;
    if (const CAPPParamItem* node = envelope->FindChild("seq"))
        seq = static_cast<std::uint32_t>(AtoiClamp(node->value.c_str()));
    if (const CAPPParamItem* node = envelope->FindChild("status"))
        status = AtoiClamp(node->value.c_str());
    if (const CAPPParamItem* node = envelope->FindChild("reason"))
        reason = node->value;
    if (const CAPPParamItem* node = envelope->FindChild("app"))
        app = node->value;
    if (const CAPPParamItem* node = envelope->FindChild("useragent"))
        useragent = node->value;
    // The parameters are moved out of the local tree, which is destroyed on return. Without this
    // node the message simply has none.
    if (CAPPParamItem* node = envelope->FindChild(kParamsName))
        MoveChildren(*node, params);
    return 0;
}

int CAppMessage::FromXml(const char* bytes, int length)
{
    if (bytes == nullptr)
        return -1;
    CXMLDocument document;
    if (document.Parse(bytes, length) < 0 || !document.root)
        return -1;
    const CXMLElement& top = *document.root;
    if (top.tag != kEnvelopeName)
        return -2;
    const CXMLElement* methodElement = top.FindChild("method");
    if (methodElement == nullptr)
        return -3;
    // Stricter than the JSON reader, which accepts a method with an empty value.
    if (methodElement->text.empty())
        return -4;
    Reset();
    method = methodElement->text;
    root = top.tag;
    // Treats an absent element and an empty one alike, so both leave the reset value. The pointer
    // refers into the document, which lives until the function returns.
    auto textOf = [&top](const char* name) -> const std::string* {
        const CXMLElement* element = top.FindChild(name);
        return element != nullptr && !element->text.empty() ? &element->text : nullptr;
    };
    if (const std::string* text = textOf("seq"))
        seq = static_cast<std::uint32_t>(AtoiClamp(text->c_str()));
    if (const std::string* text = textOf("status"))
        status = AtoiClamp(text->c_str());
    if (const std::string* text = textOf("reason"))
        reason = *text;
    if (const std::string* text = textOf("app"))
        app = *text;
    if (const std::string* text = textOf("useragent"))
        useragent = *text;
    const CXMLElement* list = top.FindChild(kParamsName);
    if (list == nullptr)
        return 0;
    for (const auto& element : list->children) {
        if (element->tag.empty())
            continue;
        auto node = std::make_unique<CAPPParamItem>();
        node->name = element->tag;
        node->value = element->text;
        for (const auto& attribute : element->attributes) {
            // The "type" attribute fills the node's own field; other named attributes go to its
            // attribute list.
            if (attribute->name == "type")
                node->type = attribute->value;
            else if (!attribute->name.empty())
                node->AddAttribute(attribute->name, attribute->value);
        }
        if (!element->children.empty())
            XmlToParamItem(element.get(), node.get());
        // Until release() the unique_ptr owns the node and frees it if a step above throws.
        params.AppendChild(node.release());
    }
    return 0;
}

// Not const, because the parameters leave the object for the duration of the writing.
std::string CAppMessage::ToJson(bool isResponse)
{
    CAPPParamItem tree;
    CAPPParamItem* envelope = tree.AddChild(kEnvelopeName, "");
    // A response to "login" is sent as "loginresponse".
    envelope->AddChild("method", isResponse ? method + "response" : method);
    if (isResponse)
        envelope->AddChild("status", std::to_string(status));
    envelope->AddChild("seq", std::to_string(seq));
    // This pointer is used again after two more children are added, so nodes must keep their
    // address while siblings are appended.
    CAPPParamItem* list = envelope->AddChild(kParamsName, "");
    envelope->AddChild("app", app);
    envelope->AddChild("useragent", useragent);
    // The parameters are lent to the tree for writing and given back in order.
    MoveChildren(params, *list);
    std::string text = tree.ToJson();
    // Without this step the message would have no parameters left after being written once.
    MoveChildren(*list, params);
    return text;
}

std::string CAppMessage::ToXml(bool isResponse) const
{
    // The envelope's own fields are escaped like every other text of the document.
    std::string out = "<mdapp>\n<method>" + XmlEscape(method.c_str());
    if (isResponse)
        out += "response";
    out += "</method>\n";
    if (isResponse)
        out += "<status>" + std::to_string(status) + "</status>\n";
    out += "<seq>" + std::to_string(seq) + "</seq>\n";
    out += ParamItemToXml(&params);
    // Empty texts are left out here, whereas the JSON form always writes both fields.
    if (!app.empty())
        out += "<app>" + XmlEscape(app.c_str()) + "</app>\n";
    if (!useragent.empty())
        out += "<useragent>" + XmlEscape(useragent.c_str()) + "</useragent>\n";
    out += "</mdapp>";
    return out;
}
