#pragma once

#include "runtime/io/JsonFwd.h"

#include <string_view>

namespace plumwick {

class SocialNetwork;

// What the game may take from a reply of the social network. A picture address that is neither on the web nor
// the service's own becomes null, so that no reply makes the game load a file of its own. So does a text too
// long to be a name or an address, which would be laid out and saved; and a list is cut to a sensible length.
Json vetReply(const Json& reply, const SocialNetwork& service);

// Whether the game may load a picture from that address: one on the web or one of the service's own, and
// never a movie, which the loader would read whole into the game's classes. Without a service, only the web
// serves.
bool isAllowedPicture(std::string_view address, const SocialNetwork* service);

} // namespace plumwick
