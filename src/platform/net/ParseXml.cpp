#include "platform/net/ParseXml.h"

namespace plat {

std::unique_ptr<pugi::xml_document> parseXml(const std::string& text) {
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size());
    if (!result || !doc->document_element()) return nullptr;
    // pugixml accepts several top-level elements; a well-formed document has exactly one.
    int roots = 0;
    for (pugi::xml_node node : doc->children())
        if (node.type() == pugi::node_element) ++roots;
    return roots == 1 ? std::move(doc) : nullptr;
}

}  // namespace plat
