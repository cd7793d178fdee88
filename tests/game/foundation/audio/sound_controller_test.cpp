// Effects and music through the one controller, obeying the player's switches.
#include <gtest/gtest.h>

#include <set>

#include "app_test.h"
#include "board/generators/generator_piece.h"
#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "engine/audio/audio.h"
#include "engine/audio/pcm.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {
namespace {

// Fixture for a controller inside a real scene. Make() builds it on demand and not in SetUp, so a
// test can change the saved switches or add a board first.
class SoundControllerTest : public testing::AppTest {
protected:
    // The scene must be loaded before Make(), which hangs the controller on an object of the
    // current scene.
    void SetUp() override {
        AppTest::SetUp();
        PersistentData::Load();
        LoadScene(2);
    }
    /// A scene's controller, set up as the scene does it.
    SoundController& Make() {
        SoundController& sound =
            GetApp().GetScenes().Current()->CreateObject("Sound").AddComponent<SoundController>();
        // Init applies the saved sound and music switches; with both on, the music is already
        // running when it returns.
        sound.Init();
        return sound;
    }
    Audio& GetAudio() { return GetApp().GetAudio(); }
    PlayerData& Save() { return PersistentData::Data(); }
};

TEST_F(SoundControllerTest, EverySoundTypePlaysARecipeOfItsOwn) {
    SoundController& sound = Make();
    std::set<std::string> clips;
    // Walks the raw values from 0 to kSoundTypeCount - 1, so the enum must stay without gaps and
    // the count must follow each added type.
    for (int value = 0; value < kSoundTypeCount; ++value) {
        const std::string_view clip = SoundClipName(static_cast<SoundType>(value));
        ASSERT_TRUE(GetAudio().Library().HasEffect(clip)) << value << " plays '" << clip << "'";
        const std::vector<std::int16_t> samples = GetAudio().Render(clip);
        // The cap is a number of samples, twice kSampleRate, so a recipe that runs on for too long
        // fails here.
        EXPECT_LE(samples.size(), 2u * kSampleRate) << clip << " is no short effect";
        clips.emplace(clip);
        sound.PlaySound(static_cast<SoundType>(value));  // an unknown recipe would log an error
        EXPECT_EQ(sound.LastEffect(), clip);
    }
    // A set drops duplicates, so two types sharing one clip would make it smaller than the count.
    EXPECT_EQ(clips.size(), static_cast<std::size_t>(kSoundTypeCount));
    // Both ends of the range are probed: one past the last type and -1 give an empty name and no
    // clip.
    EXPECT_TRUE(SoundClipName(static_cast<SoundType>(kSoundTypeCount)).empty());
    EXPECT_TRUE(SoundClipName(static_cast<SoundType>(-1)).empty());
}

TEST_F(SoundControllerTest, OnlyAMergeIsPitchedByLevel) {
    SoundController& sound = Make();
    struct Case {
        SoundType type;
        int level;
        float pitch;
    };
    // Each level adds a quarter to the base pitch: level 4 gives 1 + 4 * 0.25 = 2.0 and level 1
    // gives 1.25. The generator row passes level 4 too and stays at 1.0, because the level counts
    // for merges alone.
    const Case cases[] = {
        {SoundType::MergeSuccessful, 4, 2.0f},
        {SoundType::MergeSuccessful, 1, 1.25f},
        {SoundType::MergeSuccessful, 0, 1.0f},
        {SoundType::GeneratorSpawn, 4, 1.0f},
    };
    for (const Case& c : cases) {
        sound.PlaySound(c.type, c.level);
        EXPECT_FLOAT_EQ(sound.SfxPitch(), c.pitch) << static_cast<int>(c.type) << " " << c.level;
    }
}

// The test calls the board's own hooks and never PlaySound, so it covers the link between board
// and controller.
TEST_F(SoundControllerTest, TheBoardsSpawnsAndEmptyGeneratorsAreHeard) {
    Scene& scene = *GetApp().GetScenes().Current();
    Board& board = scene.CreateObject("Board").AddComponent<Board>();
    SoundController& sound = Make();
    BoardPiece& piece = scene.CreateObject("Piece").AddComponent<BoardPiece>();
    // Level 3 would give a pitch of 1.75 if spawns were pitched like merges; the expected 1.0
    // shows that the level is ignored.
    piece.Level = 3;
    board.OnSpawnPiece(piece);
    EXPECT_EQ(sound.LastEffect(), SoundClipName(SoundType::GeneratorSpawn));
    EXPECT_FLOAT_EQ(sound.SfxPitch(), 1.0f);
    GeneratorPiece& generator = scene.CreateObject("Generator").AddComponent<GeneratorPiece>();
    board.OnEmptyGeneratorTapped(generator);
    EXPECT_EQ(sound.LastEffect(), SoundClipName(SoundType::GeneratorEmpty));
    board.OnEmptyGeneratorSpedUp(generator);
    EXPECT_EQ(sound.LastEffect(), SoundClipName(SoundType::SpeedupButtonTapped));
}

TEST_F(SoundControllerTest, WithEffectsOffPlayingIsSilentAndTurningThemOnReplaysNothing) {
    SoundController& sound = Make();
    // Leaves "reward" as the last effect, a marker that the muted merge below must not replace.
    sound.PlaySound(SoundType::TaskComplete);
    sound.MuteSFX(true);
    EXPECT_FALSE(Save().Sound);
    EXPECT_TRUE(sound.SFXIsMuted());
    // The merge comes while effects are off: its clip is not started, yet its level still sets the
    // pitch to 1 + 4 * 0.25.
    sound.PlaySound(SoundType::MergeSuccessful, 4);
    EXPECT_EQ(sound.LastEffect(), "reward");
    EXPECT_FLOAT_EQ(sound.SfxPitch(), 2.0f);  // the pitch is still set
    sound.MuteSFX(false);
    EXPECT_TRUE(Save().Sound);
    EXPECT_EQ(sound.LastEffect(), "reward");
    // A fresh request is what proves that effects are back, since switching them on leaves the
    // last effect as it was.
    sound.PlaySound(SoundType::Flip);
    EXPECT_EQ(sound.LastEffect(), "card_flip");
}

TEST_F(SoundControllerTest, TheSavedSwitchesApplyWhenASceneSetsUp) {
    // The switches must be off before Make(), because Init is what reads them.
    Save().Sound = false;
    Save().Music = false;
    SoundController& sound = Make();
    EXPECT_TRUE(sound.SfxSourceMuted());
    EXPECT_TRUE(sound.MusicSourceMuted());
    EXPECT_FALSE(sound.MusicIsPlaying());
    // With the setting off, PlayMusic does not start the clip at all, which differs from switching
    // off music that already runs.
    sound.PlayMusic();
    EXPECT_FALSE(sound.MusicIsPlaying());

    // The setting has to be on before PlayMusic, which was refused just above while it was off.
    sound.MuteMusic(false);
    sound.PlayMusic();
    EXPECT_TRUE(sound.MusicIsPlaying());
    EXPECT_EQ(GetAudio().CurrentMusic(), "home");
    EXPECT_FLOAT_EQ(GetAudio().MusicVolume(), 1.0f);
}

TEST_F(SoundControllerTest, MusicSwitchedOffKeepsRunningMutedAndComesBackWithoutARestart) {
    SoundController& sound = Make();
    EXPECT_TRUE(sound.MusicIsPlaying());
    // Switching off saves the setting and brings the volume to 0 but does not stop the clip, so
    // MusicIsPlaying stays true while nothing is heard.
    sound.MuteMusic(true);
    EXPECT_FALSE(Save().Music);
    EXPECT_TRUE(sound.MusicIsPlaying());
    EXPECT_FLOAT_EQ(GetAudio().MusicVolume(), 0.0f);
    sound.MuteMusic(false);
    // PlayMusic is called on a clip that is still running; the volume returns to 1 and the same
    // clip stays current.
    sound.PlayMusic();
    EXPECT_TRUE(Save().Music);
    EXPECT_FLOAT_EQ(GetAudio().MusicVolume(), 1.0f);
    EXPECT_EQ(GetAudio().CurrentMusic(), "home");
}

TEST_F(SoundControllerTest, FocusAdsAndVolumeMuteTheSourceButLeaveTheSetting) {
    SoundController& sound = Make();
    GetApp().SetFocus(false);
    EXPECT_TRUE(sound.MusicSourceMuted());
    GetApp().SetFocus(true);
    EXPECT_FALSE(sound.MusicSourceMuted());

    // Now the player's own switch is off, so the return of focus has to consult the setting and
    // not simply undo its mute.
    sound.MuteMusic(true);
    GetApp().SetFocus(false);
    GetApp().SetFocus(true);
    EXPECT_TRUE(sound.MusicSourceMuted());  // music is off: regaining focus keeps it muted
    sound.MuteMusic(false);

    sound.ToggleMuteMusic(true);  // a full-screen ad
    EXPECT_TRUE(sound.MusicSourceMuted());
    EXPECT_TRUE(Save().Music);
    // After the ad the mute is set from the player's setting, not to a fixed false. Music is on
    // here, so MusicIsMuted() gives false and the source is heard again.
    sound.ToggleMuteMusic(sound.MusicIsMuted());
    EXPECT_FALSE(sound.MusicSourceMuted());

    // The volume and the mute are kept apart: 0.25 drops to 0 under the mute and comes back as
    // 0.25, not as full volume.
    sound.ChangeMusicVolume(0.25f);  // the age-up
    EXPECT_FLOAT_EQ(GetAudio().MusicVolume(), 0.25f);
    sound.ToggleMuteMusic(true);
    EXPECT_FLOAT_EQ(GetAudio().MusicVolume(), 0.0f);
    sound.ToggleMuteMusic(false);
    EXPECT_FLOAT_EQ(GetAudio().MusicVolume(), 0.25f);
}

TEST_F(SoundControllerTest, ASceneChangeMutesPlayingMusicOnly) {
    SoundController& sound = Make();
    sound.ToggleMuteChangeScene(true);
    EXPECT_TRUE(sound.MusicSourceMuted());
    sound.ToggleMuteChangeScene(false);
    EXPECT_FALSE(sound.MusicSourceMuted());

    // The swap stops the running clip without starting the new one, which leaves the state that
    // the next mute must ignore.
    sound.SwapMusic("board");  // music on, nothing playing: nothing changes
    EXPECT_FALSE(sound.MusicIsPlaying());
    // With nothing playing, the scene-change mute is skipped, so the source is not left muted for
    // the next PlayMusic.
    sound.ToggleMuteChangeScene(true);
    EXPECT_FALSE(sound.MusicSourceMuted());
}

TEST_F(SoundControllerTest, SwappedMusicStartsAtTheNextPlay) {
    SoundController& sound = Make();
    // MusicClip changes at once while the audio keeps off the new clip; PlayMusic is the step that
    // hands it over.
    sound.SwapMusic("board");
    EXPECT_EQ(sound.MusicClip, "board");
    EXPECT_NE(GetAudio().CurrentMusic(), "board");
    sound.PlayMusic();
    EXPECT_EQ(GetAudio().CurrentMusic(), "board");
    // DefaultMusic keeps its value across a swap, so it can be used to return to "home".
    sound.SwapMusic(sound.DefaultMusic);
    sound.PlayMusic();
    EXPECT_EQ(GetAudio().CurrentMusic(), "home");
}

}  // namespace
}  // namespace nest
