#pragma once

#include "runtime/io/Xml.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plumwick {

// Attributes of data files. An absent one gives the fallback, and one that should be a number but is none
// gives 0.

std::string textAttribute(XmlNode element, const char* name, std::string_view fallback = "");
double realAttribute(XmlNode element, const char* name);
int intAttribute(XmlNode element, const char* name, int fallback = 0);

// For what a file cannot do without: throws std::runtime_error unless it is a whole number in the range.
int requiredIntAttribute(XmlNode element, const char* name, int min, int max);

// Every child element of that name, in order, each turned into a record by `read`.
template <class Reader>
auto readChildren(XmlNode parent, const char* name, Reader read)
{
    std::vector<std::invoke_result_t<Reader, XmlNode>> records;
    for (const XmlNode child : parent.children(name)) {
        records.push_back(read(child));
    }
    return records;
}

} // namespace plumwick
