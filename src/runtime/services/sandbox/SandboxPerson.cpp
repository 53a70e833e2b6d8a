/*
 * Finds a person's packed picture by id: "103" gives "sandbox/103.png".
 */
#include "runtime/services/sandbox/SandboxPerson.h"

#include "runtime/Application.h"
#include "runtime/graphics/Picture.h"
#include "runtime/io/PackedFiles.h"

namespace plumwick {

std::string SandboxPerson::pictureAddress() const
{
    return "sandbox/" + std::string(id) + ".png";
}

std::shared_ptr<const Picture> SandboxPerson::picture() const
{
    // Read and decoded on request, with nothing kept in the person.
    return Picture::decode(app().packedFiles().read(pictureAddress()));
}

} // namespace plumwick
