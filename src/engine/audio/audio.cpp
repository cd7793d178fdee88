/*
 * Plays effects and looping music through OpenAL, from samples that the recipe library renders on
 * demand and that are then kept as buffers. PlayOneShot starts an effect on a slot from the voice
 * pool. PlayMusic only sets fade targets on two channels and may launch a background render;
 * Update later uploads the finished loop, starts its source and moves the fades. Without a device
 * the same state changes run but no OpenAL call is made, so CurrentMusic still answers.
 */
#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/pcm.h"
#include "engine/data/log.h"

namespace nest {

namespace {
constexpr float kMinPitch = 0.5f;
constexpr float kMaxPitch = 2;
constexpr std::string_view kMusicPrefix = "music/";

struct Buffer {
    ALuint id = 0;
    float seconds = 0;
};

/// Keeps the sound libraries' own complaints about a missing device off standard error, where the
/// game's line saying that it plays silently is enough. Setting ALSOFT_LOGLEVEL lets them through.
class QuietStderr {
public:
    QuietStderr() {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) Restore();
        if (null >= 0) close(null);
    }
    ~QuietStderr() { Restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    // A saved_ of -1 means there is nothing to put back, so the constructor can call this after a
    // failed step and the destructor can call it again.
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    int saved_ = -1;
};

// alBufferData takes its size in bytes, hence two per sample, and copies the data, so the vector
// may be a temporary.
Buffer Upload(const std::vector<std::int16_t>& samples) {
    Buffer buffer;
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * 2),
                 kSampleRate);
    buffer.seconds = static_cast<float>(samples.size()) / kSampleRate;
    return buffer;
}
}  // namespace

/// The OpenAL objects: one context, a source per voice and per music channel, and the rendered buffers.
struct Audio::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<ALuint> voices;
    ALuint music[2] = {};
    std::map<std::string, Buffer, std::less<>> effects;
    std::map<std::string, Buffer, std::less<>> loops;
    LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice = nullptr;

    /// Nothing when there is no device to open.
    static std::unique_ptr<Device> Open();
    ~Device();

    // The source is stopped first because OpenAL refuses a new buffer on a playing one. It starts
    // at gain 0, and UpdateMusic raises it with the fade.
    void StartLoop(int channel, const Buffer& buffer) const {
        alSourceStop(music[channel]);
        alSourcei(music[channel], AL_BUFFER, static_cast<ALint>(buffer.id));
        alSourcei(music[channel], AL_LOOPING, AL_TRUE);
        alSourcef(music[channel], AL_GAIN, 0);
        alSourcePlay(music[channel]);
    }
};

std::unique_ptr<Audio::Device> Audio::Device::Open() {
    auto device = std::make_unique<Device>();
    {
        QuietStderr quiet;
        device->device = alcOpenDevice(nullptr);
    }
    if (!device->device) return nullptr;
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    // Clears any earlier error, so the checks below see only failures of alGenSources.
    alGetError();
    for (int i = 0; i < kVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Fewer sources than kVoices will do: the constructor sizes the voice pool by how many
        // were made.
        if (alGetError() != AL_NO_ERROR) break;
        device->voices.push_back(source);
    }
    alGenSources(2, device->music);
    if (alGetError() != AL_NO_ERROR || device->voices.empty()) return nullptr;
    if (alcIsExtensionPresent(device->device, "ALC_SOFT_pause_device")) {
        device->pauseDevice =
            reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device->device, "alcDevicePauseSOFT"));
        device->resumeDevice =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device->device, "alcDeviceResumeSOFT"));
    }
    return device;
}

// The order matters: OpenAL will not delete a buffer that is attached to a source, so the sources
// go first. The context is released before it is destroyed, and the device closes last.
Audio::Device::~Device() {
    if (context) {
        for (ALuint source : voices) alSourceStop(source);
        alSourceStopv(2, music);
        alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
        alDeleteSources(2, music);
        for (auto* buffers : {&effects, &loops})
            for (const auto& [name, buffer] : *buffers) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

Audio::Audio(bool openDevice, std::filesystem::path soundsDir)
    : soundsDir_(std::move(soundsDir)),
      library_(soundsDir_),
      device_(openDevice ? Device::Open() : nullptr),
      pool_(device_ ? static_cast<int>(device_->voices.size()) : kVoices),
      voiceVolumes_(static_cast<std::size_t>(pool_.Size()), 0) {
    const auto sounds = library_.EffectNames().size() + library_.MusicNames().size();
    if (device_)
        LogInfo("Audio on '{}', {} sounds", alcGetString(device_->device, ALC_DEVICE_SPECIFIER), sounds);
    else
        LogInfo("Audio silent ({}), {} sounds", openDevice ? "no device" : "not asked for", sounds);
}

// Defined here because unique_ptr needs the complete Device. Members are destroyed in reverse
// order, so rendering_ goes first, and its std::async futures wait for tasks that still read
// library_.
Audio::~Audio() = default;

void Audio::ReportUnknown(std::string_view kind, std::string_view name) {
    if (reported_.emplace(name).second) LogError("No {} named '{}' in {}", kind, name, soundsDir_.string());
}

// The name is checked before the silent cases, so an unknown effect is reported even when muted or
// without a device. The first audible play renders on the calling thread; later ones reuse the
// buffer.
void Audio::PlayOneShot(std::string_view name, float volume, float pitch) {
    if (!library_.HasEffect(name)) return ReportUnknown("sound effect", name);
    if (!device_ || muted_ || paused_) return;
    auto found = device_->effects.find(name);
    if (found == device_->effects.end())
        found = device_->effects.emplace(std::string(name), Upload(library_.RenderEffect(name))).first;
    const Buffer& buffer = found->second;
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    // Pitch changes the speed, so a 1 s effect at pitch 2 keeps its slot busy for 0.5 s.
    const int slot = pool_.Start(buffer.seconds / pitch);
    voiceVolumes_[static_cast<std::size_t>(slot)] = std::clamp(volume, 0.0f, 1.0f);
    const ALuint source = device_->voices[static_cast<std::size_t>(slot)];
    // The slot may come from an effect that is still sounding, whose buffer cannot be replaced
    // until it stops.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.id));
    alSourcef(source, AL_PITCH, pitch);
    alSourcef(source, AL_GAIN, voiceVolumes_[static_cast<std::size_t>(slot)] * effectsVolume_);
    alSourcePlay(source);
}

void Audio::PlayMusic(std::string_view name) {
    if (!library_.HasMusic(name)) return ReportUnknown("music", name);
    MusicChannel& current = channels_[currentChannel_];
    if (current.name == name) {
        // It plays already, or comes back from where its fade-out had reached.
        current.target = 1;
        current.fadeRate = 1 / kMusicFadeSeconds;
        return;
    }
    FadeOut(current, kMusicFadeSeconds);

    // The other channel may still hold a track that is fading out. If it is the requested one, it
    // keeps its level and rises again; otherwise it is cut off and the channel starts afresh.
    // Asking for three different tracks within one fade thus drops the first at once.
    currentChannel_ = 1 - currentChannel_;
    MusicChannel& next = channels_[currentChannel_];
    if (next.name != name) {
        if (device_ && next.started) alSourceStop(device_->music[currentChannel_]);
        next = MusicChannel{std::string(name)};
    }
    next.target = 1;
    next.fadeRate = 1 / kMusicFadeSeconds;
    // The task takes its own copy of the name, since the view may not outlive this call.
    if (device_ && !device_->loops.contains(name) && !rendering_.contains(name))
        rendering_.emplace(std::string(name),
                           std::async(std::launch::async, [this, track = std::string(name)] {
                               return library_.RenderMusic(track);
                           }));
}

void Audio::StopMusic(float fadeSeconds) {
    FadeOut(channels_[currentChannel_], fadeSeconds);
}

// Sets only the goal; UpdateMusic lowers the level. A fade of 0.8 s gives a rate of 1.25 per
// second, and one of 0 s a rate so high that the next frame reaches silence.
void Audio::FadeOut(MusicChannel& channel, float seconds) {
    if (channel.name.empty()) return;
    channel.target = 0;
    channel.fadeRate = seconds > 0 ? 1 / seconds : 1e9f;
}

std::string Audio::CurrentMusic() const {
    const MusicChannel& current = channels_[currentChannel_];
    return current.target > 0 ? current.name : std::string();
}

void Audio::Update(float unscaledDt) {
    if (paused_) return;
    pool_.Advance(unscaledDt);
    UpdateMusic(unscaledDt);
}

void Audio::UpdateMusic(float dt) {
    if (device_) {
        for (auto it = rendering_.begin(); it != rendering_.end();) {
            // A zero wait only polls, so a frame never stalls on a render.
            if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++it;
                continue;
            }
            device_->loops.emplace(it->first, Upload(it->second.get()));
            it = rendering_.erase(it);
        }
    }
    for (int i = 0; i < 2; ++i) {
        MusicChannel& channel = channels_[i];
        if (channel.name.empty()) continue;
        // A track dropped before its source started has nothing to fade, so its channel is freed
        // at once.
        if (device_ && !channel.started) {
            const auto loop = device_->loops.find(channel.name);
            if (channel.target > 0 && loop != device_->loops.end()) {
                device_->StartLoop(i, loop->second);
                channel.started = true;
            } else if (channel.target == 0) {
                channel = {};
                continue;
            } else {
                continue;  // still rendering: the fade waits for the sound
            }
        }
        // Stopping at the target makes the level land on it exactly, which the comparison with 0
        // below relies on. At 1.25 per second and a dt of 0.016 the step is 0.02, about 50 updates
        // for a full fade.
        const float step = channel.fadeRate * dt;
        channel.level = channel.level < channel.target ? std::min(channel.level + step, channel.target)
                                                       : std::max(channel.level - step, channel.target);
        if (channel.level == 0 && channel.target == 0) {
            if (device_) alSourceStop(device_->music[i]);
            channel = {};
            continue;
        }
        if (device_) alSourcef(device_->music[i], AL_GAIN, channel.level * musicVolume_);
    }
}

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

// Sounding voices are rescaled from the volume they were asked for: one asked for at 0.5 plays at
// 0.2 under an effects volume of 0.4, and at 0.5 once this is set to 1.
void Audio::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!device_) return;
    for (int slot = 0; slot < pool_.Size(); ++slot)
        if (pool_.IsPlaying(slot))
            alSourcef(device_->voices[static_cast<std::size_t>(slot)], AL_GAIN,
                      voiceVolumes_[static_cast<std::size_t>(slot)] * effectsVolume_);
}

// Only the listener gain changes, so music and effects already started run on unheard.
void Audio::SetMuted(bool muted) {
    muted_ = muted;
    ApplyListenerGain();
}

void Audio::Pause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (!device_) return;
    if (device_->pauseDevice && device_->resumeDevice)
        (paused ? device_->pauseDevice : device_->resumeDevice)(device_->device);
    else
        ApplyListenerGain();
}

void Audio::ApplyListenerGain() {
    if (!device_) return;
    // Without a device-wide pause the sources keep running in the background, unheard.
    const bool silent = muted_ || (paused_ && !device_->pauseDevice);
    alListenerf(AL_GAIN, silent ? 0.0f : 1.0f);
}

// Renders afresh on each call and needs no device: "music/calm" asks for the loop "calm", a name
// without the prefix for an effect.
std::vector<std::int16_t> Audio::Render(std::string_view name) const {
    if (name.starts_with(kMusicPrefix)) return library_.RenderMusic(name.substr(kMusicPrefix.size()));
    return library_.RenderEffect(name);
}

}  // namespace nest
