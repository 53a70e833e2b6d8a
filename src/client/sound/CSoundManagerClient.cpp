/*
 * Sets the volume of one listed sound on the channel that it plays through.
 */
#include "client/sound/CSoundManagerClient.h"

#include "runtime/sound/SoundChannel.h"

namespace plumwick {

CSoundManagerClient::CSoundManagerClient()
    : CSoundManager("CSoundManagerClient already instanciated. Use CSoundManagerClient.getInstance().")
{}

void CSoundManagerClient::setVolumeFx(double volume, std::string_view id)
{
    const auto found = getSoundFromList(id);
    // An id that is not in the list, or a sound without a channel, changes nothing.
    if (found && found->soundObject->channel) {
        found->soundObject->channel->setVolume(volume);
    }
}

} // namespace plumwick
