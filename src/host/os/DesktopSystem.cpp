/*
 * Answers for a desktop machine: the network state comes from its list of interfaces, links are
 * opened through SDL, and free memory goes back through the heap functions.
 */
#include "host/os/DesktopSystem.h"

#include "host/os/Heap.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace plumwick {
namespace {

bool reachesOutside(const ifaddrs& link)
{
    // An interface may be listed without an address.
    const bool isInternet = link.ifa_addr != nullptr &&
                            (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return isInternet && (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
}

} // namespace

NetworkType DesktopSystem::networkType() const
{
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) {
        // A list that cannot be had counts as no network.
        return NetworkType::NONE;
    }
    bool connected = false;
    for (const ifaddrs* link = links; link != nullptr; link = link->ifa_next) {
        connected = connected || reachesOutside(*link);
    }
    freeifaddrs(links);
    // A cable is as unmetered as wireless.
    return connected ? NetworkType::WIFI : NetworkType::NONE;
}

bool DesktopSystem::openUrl(const std::string& url)
{
    // Success means that the link was handed over, not that a page appeared.
    return SDL_OpenURL(url.c_str()) == 0;
}

void DesktopSystem::returnFreeMemory()
{
    returnFreeHeap();
}

} // namespace plumwick
