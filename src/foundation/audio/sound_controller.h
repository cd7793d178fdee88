#pragma once

#include <string>
#include <string_view>

#include "foundation/audio/sound_type.h"
#include "foundation/framework/singleton.h"

namespace nest {

/// The game's one way to play effects and music, obeying the player's sound and music settings.
/// One per game scene; what it plays is heard through the app's audio.
class SoundController : public Singleton<SoundController> {
public:
    /// How much higher a merge sounds for each level of the merged piece.
    static constexpr float kMergePitchPerLevel = 0.25f;

    /// The main music, put back when the player leaves the event board (a loop in `data/sounds/music/`).
    std::string DefaultMusic = "home";
    /// The loop the music source holds; the scene sets it, the event board swaps it.
    std::string MusicClip = "home";

    /// Once, from the scene's set-up: listens to the game's events, applies the saved settings and
    /// starts the music.
    void Init();

    /// Plays `type` once; a merge (`MergeSuccessful`) sounds higher by its level `itemLvl`. Effects
    /// overlap freely. With effects off it is silent.
    void PlaySound(SoundType type, int itemLvl = 0);
    /// Starts the music when music is on and it is not already playing.
    void PlayMusic();
    /// Gives the music source another loop; it starts at the next `PlayMusic`.
    void SwapMusic(std::string clip);

    bool MusicIsMuted() const;
    bool SFXIsMuted() const;
    /// Mutes or unmutes the music and keeps that as the player's setting (written with the next save).
    void MuteMusic(bool shouldMute);
    /// Mutes or unmutes the effects and keeps that as the player's setting (written with the next save).
    void MuteSFX(bool shouldMute);
    /// Mutes or unmutes the music for a moment (a full-screen ad), leaving the setting alone.
    void ToggleMuteMusic(bool toggle);
    /// Around a scene load: true mutes the music unless music is on and none plays; false unmutes it.
    void ToggleMuteChangeScene(bool toggle);
    /// The music source's volume, 0 to 1.
    void ChangeMusicVolume(float volume);
    /// Losing focus mutes the music; regaining it restores the setting.
    void OnFocus(bool focus) override;

    /// What the sources hold now: the effects pitch, the effect played last (empty before the
    /// first), whether each source is muted, and whether the music plays.
    float SfxPitch() const { return sfxPitch_; }
    const std::string& LastEffect() const { return lastEffect_; }
    bool SfxSourceMuted() const { return sfxMuted_; }
    bool MusicSourceMuted() const { return musicMuted_; }
    float MusicVolume() const { return musicVolume_; }
    bool MusicIsPlaying() const;

private:
    /// Hands the music source's mute and volume to the app's audio.
    void ApplyMusicLevel() const;

    float sfxPitch_ = 1;
    bool sfxMuted_ = false;
    bool musicMuted_ = false;
    float musicVolume_ = 1;
    std::string lastEffect_;
};

}  // namespace nest
