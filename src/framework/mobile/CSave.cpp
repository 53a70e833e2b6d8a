/*
 * Hands whole texts to the application's file store, which does the disk work.
 */
#include "framework/mobile/CSave.h"

#include "runtime/Application.h"
#include "runtime/io/FileStore.h"

namespace plumwick {

void CSave::saveFile(std::string_view path, std::string text)
{
    app().fileStore().write(path, std::move(text));
}

void CSave::saveCopy(std::string_view path, std::string text, std::string_view source)
{
    app().fileStore().writeBefore(path, std::move(text), source);
}

std::string CSave::loadFile(std::string_view path)
{
    // An empty file and a missing one give the caller the same result.
    return app().fileStore().read(path).value_or("");
}

} // namespace plumwick
