/*
 * Queues whole-file writes in memory under their located paths and puts them on the disk in
 * `commit`. `read` looks in the queue first, so it sees content that has not landed yet. An entry
 * leaves the queue only once `commitFile` has finished without throwing; until then it keeps its
 * place in the order, the files it holds back and the last failure reported.
 */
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
    // A second write to a waiting file replaces only its content: `try_emplace` leaves the
    // existing order, `aheadOf` and `reported` alone.
    const auto entry = m_pending.try_emplace(locate(path), Pending{.order = ++m_writes}).first;
    entry->second.content = std::move(content);
}

void FileStore::writeBefore(std::string_view path, std::string content, std::string_view later)
{
    // Both paths are located before anything is queued, so a bad `later` throws without leaving a
    // write behind.
    const std::string located = locate(path);
    const std::string follower = locate(later);
    write(path, std::move(content));
    m_pending.at(located).aheadOf.insert(follower);
}

std::vector<std::string> FileStore::pendingFiles() const
{
    return inOrderOfWriting();
}

bool FileStore::commit()
{
    // Files that failed in this commit, which are not tried again until the next one; without this
    // the passes would repeat them.
    std::map<std::string, std::error_code> failures;
    // A file may wait for one that lands later in the same commit.
    for (bool landed = true; landed;) {
        // Passes go on until one lands nothing. If `a` was written first and `b` must go before
        // it, the first pass skips `a` and lands `b`, the second lands `a`, and the third finds
        // nothing to do.
        landed = false;
        for (const std::string& path : inOrderOfWriting()) {
            if (failures.contains(path) || mustWait(path)) {
                continue;
            }
            if (const auto failure = tryToCommit(path, m_pending.at(path))) {
                failures.emplace(path, *failure);
            } else {
                m_pending.erase(path);
                landed = true;
            }
        }
    }
    // Watchers are called after the passes, so a write they queue does not disturb the loop but
    // does make the result false. A file that was merely held back is not among the failures, and
    // its watcher hears nothing.
    for (const auto& [path, failure] : failures) {
        if (const auto watcher = m_watchers.find(path); watcher != m_watchers.end()) {
            watcher->second(failure);
        }
    }
    return m_pending.empty();
}

void FileStore::watch(std::string_view path, Callback<std::error_code> failed)
{
    m_watchers[locate(path)] = std::move(failed);
}

std::vector<std::string> FileStore::inOrderOfWriting() const
{
    std::vector<std::string> paths;
    for (const auto& [path, pending] : m_pending) {
        paths.push_back(path);
    }
    std::ranges::sort(paths, {}, [this](const std::string& path) { return m_pending.at(path).order; });
    return paths;
}

bool FileStore::mustWait(const std::string& path) const
{
    return std::ranges::any_of(m_pending,
                               [&](const auto& each) { return each.second.aheadOf.contains(path); });
}

std::optional<std::error_code> FileStore::tryToCommit(const std::string& path, Pending& pending)
{
    std::error_code reason;
    std::string message;
    try {
        commitFile(path, pending.content);
        return std::nullopt;
    } catch (const std::system_error& error) {
        // `std::system_error` is itself a `std::runtime_error`, so it has to be caught first for
        // its code to be kept; other errors leave `reason` as an empty code.
        reason = error.code();
        message = error.what();
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    // Every retry would say the same again.
    if (std::exchange(pending.reported, message) != message) {
        reportProblem("cannot save " + path + ": " + message);
    }
    return reason;
}

void FileStore::commitFile(const std::string& path, const std::string& content)
{
    const std::string directory = path.substr(0, path.rfind('/'));
    const std::string temporary = path + ".tmp";
    try {
        m_fileSystem.createDirectories(directory);
        // The content is flushed before the rename, so that the final name does not come to stand
        // for data that is not yet on the disk.
        m_fileSystem.write(temporary, content);
        m_fileSystem.flush(temporary);
        m_fileSystem.rename(temporary, path);
    } catch (const std::runtime_error&) {
        // A part written on a full disk would keep the space that the next try needs.
        try {
            m_fileSystem.remove(temporary);
        } catch (const std::runtime_error& error) {
            reportProblem(error.what());
        }
        throw;
    }
    // Makes the rename itself last. It stands outside the `try` because no temporary file is left
    // to remove by now.
    m_fileSystem.flush(directory);
}

} // namespace plumwick
