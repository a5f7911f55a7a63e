#include "platform/net/ParseXml.h"

#include "platform/OutsideText.h"

namespace plat {

namespace {

// Walks the tree without recursion, so the check itself is safe at any depth.
bool nestingWithin(const pugi::xml_node& root, int maxDepth) {
    pugi::xml_node node = root.first_child();
    int depth = 1;
    while (node) {
        if (depth > maxDepth) return false;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == root) return true;
        }
        if (node) node = node.next_sibling();
    }
    return true;
}

}  // namespace

std::unique_ptr<pugi::xml_document> parseXml(const std::string& text) {
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size());
    if (!result || !doc->document_element()) return nullptr;
    // pugixml accepts several top-level elements; a well-formed document has exactly one.
    int roots = 0;
    for (pugi::xml_node node : doc->children())
        if (node.type() == pugi::node_element) ++roots;
    if (roots != 1 || !nestingWithin(*doc, kMaxDocumentDepth)) return nullptr;
    return doc;
}

}  // namespace plat
