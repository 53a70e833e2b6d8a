#include "runtime/io/PackedFiles.h"

#include "runtime/io/SafePath.h"
#include "runtime/platform/FileSystem.h"

#include <stdexcept>

namespace plumwick {

std::string PackedFiles::read(std::string_view address) const
{
    // Anything from the first `?` is dropped, so `a.json?v=2` reads `a.json`; with no `?`, `find`
    // gives `npos` and the whole address is kept.
    const auto path = pathBelow(m_root, address.substr(0, address.find('?')));
    if (!path) {
        throw std::runtime_error('"' + std::string(address) + "\" is not the address of a packed file");
    }
    auto content = m_fileSystem.read(*path);
    if (!content) {
        throw std::runtime_error("there is no file " + *path);
    }
    return std::move(*content);
}

} // namespace plumwick
