/*
 * Copies a reply and puts null in place of what the game may not take. vetReply passes arrays to
 * vetList and objects to vetObject, and both call it for their entries, so the limits hold at
 * every depth.
 */
#include "client/services/VetReply.h"

#include "runtime/io/Json.h"
#include "runtime/io/Request.h"
#include "runtime/services/SocialNetwork.h"

#include <algorithm>

namespace plumwick {

namespace {

constexpr std::size_t MAX_TEXT_BYTES = 2048;
constexpr std::size_t MAX_LIST_ENTRIES = 2000;

constexpr std::string_view MOVIE_EXTENSION = ".movie";

bool isMovie(std::string_view address)
{
    // Cuts off query and fragment first: "a.movie?x=1" counts as a movie, "a.png?f=b.movie" does
    // not.
    const std::string_view path = address.substr(0, address.find_first_of("?#"));
    return path.ends_with(MOVIE_EXTENSION);
}

bool isAllowedPictureText(const Json& address, const SocialNetwork& service)
{
    const auto* url = address.get_ptr<const std::string*>();
    // Anything but a string gives a null pointer, so a "url" holding a number or an object becomes
    // null.
    return url != nullptr && isAllowedPicture(*url, &service);
}

Json vetList(const Json& list, const SocialNetwork& service)
{
    Json kept = Json::array();
    for (std::size_t index = 0; index < std::min(list.size(), MAX_LIST_ENTRIES); ++index) {
        kept.push_back(vetReply(list[index], service));
    }
    return kept;
}

Json vetObject(const Json& object, const SocialNetwork& service)
{
    Json kept = Json::object();
    for (const auto& [key, value] : object.items()) {
        // An accepted "url" still goes through vetReply, so the text limit applies to it too.
        kept[key] = key != "url" || isAllowedPictureText(value, service) ? vetReply(value, service) : Json();
    }
    return kept;
}

} // namespace

bool isAllowedPicture(std::string_view address, const SocialNetwork* service)
{
    if (isMovie(address)) {
        return false;
    }
    return isWebAddress(address) || (service != nullptr && service->isOwnPicture(address));
}

Json vetReply(const Json& reply, const SocialNetwork& service)
{
    if (reply.is_array()) {
        return vetList(reply, service);
    }
    if (reply.is_object()) {
        return vetObject(reply, service);
    }
    const auto* text = reply.get_ptr<const std::string*>();
    // A text of 2048 bytes is kept, one of 2049 becomes null; numbers, booleans and null pass
    // unchanged.
    return text != nullptr && text->size() > MAX_TEXT_BYTES ? Json() : reply;
}

} // namespace plumwick
