#include "runtime/io/FileStore.h"

#include "runtime/core/Report.h"
#include "runtime/io/SafePath.h"
#include "runtime/platform/FileSystem.h"

#include <algorithm>
#include <stdexcept>

namespace plumwick {

std::string FileStore::locate(std::string_view path) const
{
    auto located = pathBelow(m_root, path);
    if (!located) {
        throw std::runtime_error('"' + std::string(path) + "\" is not a path in the documents directory");
    }
    return std::move(*located);
}

std::optional<std::string> FileStore::read(std::string_view path) const
{
    const std::string located = locate(path);
    const auto pending = m_pending.find(located);
    return pending != m_pending.end() ? pending->second.content : m_fileSystem.read(located);
}

void FileStore::write(std::string_view path, std::string content)
{
    const auto entry = m_pending.try_emplace(locate(path), Pending{.order = ++m_writes}).first;
    entry->second.content = std::move(content);
}

bool FileStore::commit()
{
    while (!m_pending.empty()) {
        const auto oldest =
            std::ranges::min_element(m_pending, {}, [](const auto& each) { return each.second.order; });
        try {
            commitFile(oldest->first, oldest->second.content);
        } catch (const std::runtime_error& error) {
            reportProblem("cannot save " + oldest->first + ": " + error.what());
            return false;
        }
        m_pending.erase(oldest);
    }
    return true;
}

void FileStore::commitFile(const std::string& path, const std::string& content)
{
    const std::string directory = path.substr(0, path.rfind('/'));
    const std::string temporary = path + ".tmp";
    m_fileSystem.createDirectories(directory);
    m_fileSystem.write(temporary, content);
    m_fileSystem.flush(temporary);
    m_fileSystem.rename(temporary, path);
    m_fileSystem.flush(directory);
}

} // namespace plumwick
