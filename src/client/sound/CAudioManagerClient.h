#pragma once

#include "runtime/core/ClassWide.h"

#include <string>
#include <string_view>

namespace plumwick {

class Movie;

// The game's one entry for music and sound effects. A sound's name is also its id.
//
// Muting works by volume: muted music plays on in silence, and is heard at once when it is switched back on.
//
// The effects are readied when the game starts, and a screen readies its music while it is being readied
// itself, so that the frame in which a sound first plays does not wait for its decoding.
class CAudioManagerClient {
public:
    static constexpr std::string_view MUSIC_GROUP_ID = "music_group_id";
    static constexpr std::string_view SOUND_GROUP_ID = "sound_group_id";
    static constexpr double MUSIC_VOLUME_MAX = 0.8;
    static constexpr double SOUND_VOLUME_MAX = 1;

    CAudioManagerClient() = delete;

    // Sets the two groups' volumes from the player's mute switches.
    static void applySettings();

    // Ready sounds ahead of their first play: the effects of the sound library, or one tune.
    static void prepareEffects(const Movie& library);
    static void prepareMusic(std::string_view name);

    // Does not stop the music that is playing.
    static void playMusic(std::string_view name, double volume = 1, int loops = 100);
    static void playJingle(std::string_view name, int loops = 1, double volume = 1);
    static void playSFX(std::string_view name, int loops = 1, double volume = 1);
    static void playButtonClick();
    static void playButtonRollOver();
    static void playPopupOpen();
    // Popups close in silence.
    static void playPopupClose() {}

    static void stopMusic();
    static void stopMusicWithFade(int frames);
    static void stopJingle();
    static void stopFx(std::string_view id);
    static void stopAll();

    // Each pair is one and the same toggle.
    static void pause();
    static void resume() { pause(); }
    static void pauseFx(std::string_view id);
    static void resumeFx(std::string_view id) { pauseFx(id); }

    // The music group's volume; -1 while there is no such group.
    static double volMusic();
    static void setVolMusic(double volume);

private:
    static inline ClassWide<std::string> m_currentMusic;
    static inline ClassWide<std::string> m_currentJingle;
};

} // namespace plumwick
