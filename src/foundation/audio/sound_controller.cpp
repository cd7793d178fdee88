/*
 * Plays sound effects for board and upgrade events and controls the looping music. The saved
 * switches hold the player's choice, while the runtime mute flags decide what is heard now, so
 * music can be silenced for a while without changing the save. Changes to the music flag or volume
 * take effect through one method that sets the audio level.
 */
#include "foundation/audio/sound_controller.h"

#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/data/log.h"
#include "foundation/persistence/persistent_data.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {

namespace {
// The player's switches live in the main save; until it is loaded they are at their defaults.
PlayerData* Settings() {
    return PersistentData::IsLoaded() ? &PersistentData::Data() : nullptr;
}
}  // namespace

// Without a registered board, only the upgrade sound is hooked up. The mute calls copy the saved
// switches into the runtime flags, and they come before the music starts so that it begins at the
// right level.
void SoundController::Init() {
    if (Board* board = Board::Registered()) {
        board->OnEmptyGeneratorTapped.Add(*this,
                                          [this](GeneratorPiece&) { PlaySound(SoundType::GeneratorEmpty); });
        board->OnSpawnPiece.Add(
            *this, [this](BoardPiece& piece) { PlaySound(SoundType::GeneratorSpawn, piece.Level); });
        board->OnEmptyGeneratorSpedUp.Add(
            *this, [this](GeneratorPiece&) { PlaySound(SoundType::SpeedupButtonTapped); });
    }
    UpgradeController::Instance().OnUpgradePurchased.Add(
        *this, [this](UpgradeData&) { PlaySound(SoundType::UpgradePurchased); });
    MuteMusic(MusicIsMuted());
    MuteSFX(SFXIsMuted());
    PlayMusic();
}

void SoundController::PlaySound(SoundType type, int itemLvl) {
    // Only merges shift the pitch, rising linearly from 1 at level 0; a spawn's level is passed in
    // but leaves it at 1.
    sfxPitch_ =
        type == SoundType::MergeSuccessful ? 1 + kMergePitchPerLevel * static_cast<float>(itemLvl) : 1.0f;
    const std::string_view clip = SoundClipName(type);
    if (clip.empty()) {
        LogWarning("No sound for sound type {}", static_cast<int>(type));
        return;
    }
    if (sfxMuted_) return;
    lastEffect_ = clip;
    GetApp().GetAudio().PlayOneShot(clip, 1, sfxPitch_);
}

void SoundController::PlayMusic() {
    if (MusicIsMuted() || MusicIsPlaying()) return;
    GetApp().GetAudio().PlayMusic(MusicClip);
}

void SoundController::SwapMusic(std::string clip) {
    // The comparison needs the old clip name, so it must come before the assignment below.
    // Swapping to the same clip leaves the music running.
    Audio& audio = GetApp().GetAudio();
    // A source given another loop stops; the next `PlayMusic` starts the new one.
    if (clip != MusicClip && audio.CurrentMusic() == MusicClip) audio.StopMusic();
    MusicClip = std::move(clip);
}

bool SoundController::MusicIsMuted() const {
    const PlayerData* settings = Settings();
    return settings && !settings->Music;
}

bool SoundController::SFXIsMuted() const {
    const PlayerData* settings = Settings();
    return settings && !settings->Sound;
}

// Changes both the runtime flag and the saved switch, which has the opposite sense: muted is
// stored as false. Before the save is loaded, only the flag changes.
void SoundController::MuteMusic(bool shouldMute) {
    musicMuted_ = shouldMute;
    if (PlayerData* settings = Settings()) settings->Music = !shouldMute;
    ApplyMusicLevel();
}

void SoundController::MuteSFX(bool shouldMute) {
    sfxMuted_ = shouldMute;
    if (PlayerData* settings = Settings()) settings->Sound = !shouldMute;
}

// Unlike `MuteMusic`, leaves the player's saved choice alone.
void SoundController::ToggleMuteMusic(bool toggle) {
    musicMuted_ = toggle;
    ApplyMusicLevel();
}

void SoundController::ToggleMuteChangeScene(bool toggle) {
    // Muting is skipped when the player allows music but the current clip is not playing; unmuting
    // never stops here.
    if (toggle && !MusicIsMuted() && !MusicIsPlaying()) return;
    musicMuted_ = toggle;
    ApplyMusicLevel();
}

void SoundController::ChangeMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyMusicLevel();
}

void SoundController::OnFocus(bool focus) {
    // Regaining focus goes back to the saved switch, so a player who turned music off still hears
    // none.
    musicMuted_ = focus ? MusicIsMuted() : true;
    ApplyMusicLevel();
}

bool SoundController::MusicIsPlaying() const {
    return GetApp().GetAudio().CurrentMusic() == MusicClip;
}

// Muting sets the level to zero and keeps `musicVolume_`, so a volume of 0.5 returns as 0.5 on
// unmuting.
void SoundController::ApplyMusicLevel() const {
    GetApp().GetAudio().SetMusicVolume(musicMuted_ ? 0 : musicVolume_);
}

}  // namespace nest
