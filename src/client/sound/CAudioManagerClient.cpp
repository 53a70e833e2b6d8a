/*
 * Plays, stops and fades the game's sounds through CSoundManagerClient, split into a music and an
 * effects group whose volumes carry the mute switches. The play calls end in play, which takes a
 * sound from the library or from an mp3 file. The latest tune and jingle are remembered by name,
 * so that stopMusic and stopJingle need no argument. applySettings registers the groups, and so
 * belongs before the first sound.
 */
#include "client/sound/CAudioManagerClient.h"

#include "client/config/Constants.h"
#include "client/sound/CSoundManagerClient.h"
#include "framework/alias/DrelSettings.h"
#include "framework/display/fx/CTweenerAnimator.h"
#include "framework/resources/CConfigResources.h"
#include "framework/tools/CTools.h"

namespace plumwick {

namespace {

// The music group's volume as something that can be animated.
class MusicFader : public Animatable, public Owner {
public:
    static constexpr std::string_view VOLUME = "volMusic";

    std::optional<double> property(std::string_view name) const override
    {
        // Any other name has no value here, while setProperty ignores the name because VOLUME is
        // the one property animated.
        return name == VOLUME ? std::optional(CAudioManagerClient::volMusic()) : std::nullopt;
    }
    void setProperty(std::string_view /*name*/, double value) override
    {
        CAudioManagerClient::setVolMusic(value);
    }
    Lease animationLease() const override { return lease(); }
};

CSoundManagerClient& sounds()
{
    return CSoundManagerClient::getInstance();
}

double restingMusicVolume()
{
    // The volume between fades, 0 or 0.8, from which a fade starts and to which stopMusic returns.
    return DrelSettings::current().MUSIC_MUTE == 1 ? 0 : CAudioManagerClient::MUSIC_VOLUME_MAX;
}

void play(std::string_view name, int loops, double volume, std::string_view group, bool fromLibrary)
{
    if (fromLibrary) {
        // The name is passed a second time as the sound's id, here and below, which lets stopFx
        // find it by name from either source.
        sounds().playFromLibrary(name, loops, volume, group, name);
    } else {
        const std::string url = CConfigResources::getInstance().getUrl(std::string(name) + ".mp3");
        sounds().playFromURL(url, loops, volume, group, name);
    }
}

} // namespace

void CAudioManagerClient::applySettings()
{
    // Both groups are registered before their volumes are set.
    sounds().registerGroup(SOUND_GROUP_ID);
    sounds().registerGroup(MUSIC_GROUP_ID);
    setVolMusic(restingMusicVolume());
    sounds().setVolume(DrelSettings::current().SOUND_MUTE == 1 ? 0 : SOUND_VOLUME_MAX, SOUND_GROUP_ID);
}

void CAudioManagerClient::prepareEffects(const Movie& library)
{
    // Without the library, effects play from their files and there is nothing to ready here.
    if (Constants::LIBRARY_SFX) {
        sounds().prepareEffects(library);
    }
}

void CAudioManagerClient::prepareMusic(std::string_view name)
{
    if (Constants::LIBRARY_MUSIC) {
        sounds().prepareFromLibrary(name);
    }
}

void CAudioManagerClient::playMusic(std::string_view name, double volume, int loops)
{
    // Replaces the previous name, so stopMusic no longer reaches a tune that is still playing;
    // stop that one first.
    m_currentMusic = std::string(name);
    play(name, loops, volume, MUSIC_GROUP_ID, Constants::LIBRARY_MUSIC);
}

void CAudioManagerClient::playJingle(std::string_view name, int loops, double volume)
{
    m_currentJingle = std::string(name);
    // A jingle belongs to the effects group, so SOUND_MUTE silences it and MUSIC_MUTE does not.
    playSFX(name, loops, volume);
}

void CAudioManagerClient::playSFX(std::string_view name, int loops, double volume)
{
    play(name, loops, volume, SOUND_GROUP_ID, Constants::LIBRARY_SFX);
}

void CAudioManagerClient::playButtonClick()
{
    playSFX("gui_click_1");
}

void CAudioManagerClient::playButtonRollOver()
{
    playSFX("gui_rollover_" + std::to_string(CTools::randomInt(1, 4)));
}

void CAudioManagerClient::playPopupOpen()
{
    playSFX("sfx_ig_popup_open");
}

void CAudioManagerClient::stopMusic()
{
    // A fade leaves the group at 0, and without this reset the next tune would play unheard.
    setVolMusic(restingMusicVolume());
    stopFx(*m_currentMusic);
    m_currentMusic->clear();
}

void CAudioManagerClient::stopMusicWithFade(int frames)
{
    // A single shared instance, so the animated object still exists after this call returns.
    auto& fader = single<MusicFader>();
    CTweenerAnimator animator(fader);
    // With music on and 30 frames, the volume goes from 0.8 at frame 0 to 0 at frame 30;
    // stopMusic, given as the callback, then ends the tune and restores 0.8.
    animator.addKeys(MusicFader::VOLUME, {{0, restingMusicVolume()}, {frames, 0}});
    animator.process({&fader, stopMusic});
}

void CAudioManagerClient::stopJingle()
{
    stopFx(*m_currentJingle);
    m_currentJingle->clear();
}

void CAudioManagerClient::stopFx(std::string_view id)
{
    // To the sound manager an empty id means every sound.
    if (!id.empty()) {
        sounds().stop(id);
    }
}

void CAudioManagerClient::stopAll()
{
    sounds().stop();
    // Forgets both names, so that a later stopMusic or stopJingle finds an empty id and stops
    // nothing.
    m_currentMusic->clear();
    m_currentJingle->clear();
}

void CAudioManagerClient::pause()
{
    sounds().togglePause();
}

void CAudioManagerClient::pauseFx(std::string_view id)
{
    // The same guard as in stopFx: an empty id must not reach the sound manager.
    if (!id.empty()) {
        sounds().togglePause(id);
    }
}

double CAudioManagerClient::volMusic()
{
    return sounds().getGroupVolume(MUSIC_GROUP_ID);
}

void CAudioManagerClient::setVolMusic(double volume)
{
    sounds().setVolume(volume, MUSIC_GROUP_ID);
}

} // namespace plumwick
