#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

namespace plat {

// The document, or nullptr when the text is not well-formed XML or nests deeper than
// kMaxDocumentDepth.
std::unique_ptr<pugi::xml_document> parseXml(const std::string& text);

}  // namespace plat
