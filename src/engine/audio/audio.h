#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_library.h"
#include "engine/audio/voice_pool.h"

namespace nest {

/// The game's sound: overlapping one-shot effects with pitch, and looping music that fades from one
/// track to the next. Without an audio device every call still succeeds and nothing is heard.
class Audio {
public:
    /// Effects that can sound at once; a further one cuts off the oldest.
    static constexpr int kVoices = 16;
    static constexpr float kMusicFadeSeconds = 0.8f;

    /// Reads every recipe in `soundsDir` and throws `SoundRecipeError` for a bad one. Nothing is
    /// rendered yet: each sound is made on its first play and kept.
    Audio(bool openDevice, std::filesystem::path soundsDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Once a frame, in unscaled time: moves fades on and starts music whose rendering has finished.
    void Update(float unscaledDt);

    /// Plays effect `name` at `volume` (0 to 1) and `pitch` (a speed factor, 0.5 to 2). An unknown
    /// name is logged as an error once.
    void PlayOneShot(std::string_view name, float volume = 1, float pitch = 1);
    /// Loops `music/<name>` and fades out whatever played before; nothing when it already plays. The
    /// first play of a track renders it in the background, and it fades in once it is ready.
    void PlayMusic(std::string_view name);
    void StopMusic(float fadeSeconds = kMusicFadeSeconds);
    /// The track that plays or is fading in; empty when none.
    std::string CurrentMusic() const;
    /// Whether a track asked for is still being rendered (never without a device).
    bool IsRenderingMusic() const { return !rendering_.empty(); }

    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }
    /// Silences everything at once, music included; effects played meanwhile are dropped.
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }
    /// For the game going to the background: everything holds where it is until resumed.
    void Pause(bool paused);
    bool IsPaused() const { return paused_; }

    bool HasDevice() const { return device_ != nullptr; }
    /// Effects sounding now (always 0 without a device).
    int PlayingOneShots() const { return pool_.PlayingCount(); }
    const SoundLibrary& Library() const { return library_; }
    /// A sound's 16-bit mono samples at `kSampleRate`: an effect by its name, a loop as
    /// `music/<name>`. Throws `std::invalid_argument` for an unknown one.
    std::vector<std::int16_t> Render(std::string_view name) const;

private:
    struct Device;
    /// One of the two music players, so that one track can fade out while the next fades in.
    struct MusicChannel {
        std::string name;  // empty: free
        float level = 0;   // of its fade, 0 to 1
        float target = 0;
        float fadeRate = 0;    // level per second
        bool started = false;  // its source is playing
    };

    void ReportUnknown(std::string_view kind, std::string_view name);
    void FadeOut(MusicChannel& channel, float seconds);
    void UpdateMusic(float dt);
    void ApplyListenerGain();

    std::filesystem::path soundsDir_;
    SoundLibrary library_;
    std::unique_ptr<Device> device_;
    VoicePool pool_;
    std::vector<float> voiceVolumes_;  // as asked for, by slot, before the effects volume
    MusicChannel channels_[2];
    int currentChannel_ = 0;
    // Music loops being rendered in the background, by name; they read `library_`, which outlives them.
    std::map<std::string, std::future<std::vector<std::int16_t>>, std::less<>> rendering_;
    std::set<std::string, std::less<>> reported_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool muted_ = false;
    bool paused_ = false;
};

}  // namespace nest
