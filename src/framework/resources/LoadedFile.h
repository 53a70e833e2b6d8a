#pragma once

#include <memory>
#include <string>

namespace plumwick {

class Movie;
class Picture;

// A file that the resource loader holds. It is held from the start of its request, and is empty until the
// answer has come.
struct LoadedFile {
    // The security settings under which it was asked for. Only a host page would enforce them.
    struct Context {
        bool checkPolicyFile = false;
        // "" without a host page.
        std::string securityDomain;
    };

    // As it was requested.
    std::string url;
    std::string ID;
    std::string packID;
    std::string domainName;
    Context loaderContext;

    // The content of a text or binary file.
    std::string data;
    // Display content is one of these two.
    std::shared_ptr<const Movie> movie;
    std::shared_ptr<const Picture> picture;
};

} // namespace plumwick
