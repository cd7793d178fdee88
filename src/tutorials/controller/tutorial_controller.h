#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"
#include "tutorials/display/tutorial_pointers.h"

namespace nest {

class BoardPiece;
class Canvas;
class GeneratorData;
class Transform;
class TutorialSequence;

/// Arms the scripted tutorials of the main scene from the save and lets one play at a time. Owns the
/// tutorial canvas and the shared pointers, gates board, home and top-bar input for the sequences,
/// and writes the save when a sequence completes.
class TutorialController : public Singleton<TutorialController> {
public:
    using OnBoardOpenedDelgate = Event<>;
    using OnStepCompletedDelegate = Event<>;
    using OnSeqenceBegunDelegate = Event<>;
    using OnSequenceCompletedDelegate = Event<>;
    using OnSetupCompleteDelegate = Event<>;

    /// Raised each time the home set opens.
    OnBoardOpenedDelgate OnBoardOpened;
    /// Raised by sequences as they enter or finish a step.
    OnStepCompletedDelegate OnStepCompleted;
    OnSeqenceBegunDelegate OnSequenceBegun;
    /// The controller's own save handler hears it first.
    OnSequenceCompletedDelegate OnSequenceCompleted;
    /// Raised once, at the end of the start-up, after every incomplete sequence is armed.
    OnSetupCompleteDelegate OnSetupComplete;

    /// The overlay canvas (object "TutorialView"), enabled exactly while a sequence is on screen.
    Handle<Canvas> TutorialView;
    /// The registry of main-game sequences: the order of loading, arming and saving.
    std::vector<Handle<TutorialSequence>> tutorialSequences;
    /// While set, every generator tap spawns from this table instead of the generator's own.
    /// Cleared when any sequence completes; never saved.
    GeneratorData* NextForcedSpawnGeneratorData = nullptr;

    /// The shared pointers, made on first use and kept for the scene.
    TutorialFinger* TutorialFingerTap() const { return fingerTap_.Get(); }
    TutorialFinger* TutorialFingerDrag() const { return fingerDrag_.Get(); }
    TutorialMask* TutorialBlackoutMask() const { return mask_.Get(); }

    void Setup();
    /// Applies the saved records to the registry.
    void LoadAllTutorialData();
    /// Arms every registered sequence that is not complete.
    void ActivateTutorialSequences();
    /// Every registered sequence drops the subscriptions it keeps across scenes.
    void UnRegisterEvents();

    void BeginSequence();
    void CompleteSequence();
    bool IsTutorialPlaying() const { return tutorialIsPlaying; }

    void SaveAllTutorialData();
    void SaveTutorialSequence(TutorialSequence& seq);
    /// Puts the sequence's record in place of the saved record with its id; false when there is none.
    bool OverwriteSaveData(TutorialSequence& seq);

    /// `position` is in canvas units, or a world position seen by the visible set's camera.
    void ShowTutorialFingerTap(Transform& parent, glm::vec2 position, bool isWorldPosition,
                               bool shouldBlackoutFocus);
    void HideTutorialFingerTap(bool hideScrim);
    void ShowTutorialFingerDrag(Transform& parent, glm::vec2 position, glm::vec2 endPosition,
                                bool isWorldPosition, bool shouldBlackoutFocus);
    void HideTutorialFingerDrag(bool hideScrim);
    /// A world position as a point of the tutorial canvas, through the visible set's camera.
    glm::vec2 WorldToCanvas(glm::vec3 world) const;

    // Input gating: each forwards to the screen or board named, on its current instance.
    void DisablePurseUI();
    void EnablePurseUI();
    void EnableEnergyUI();
    void EnablePieceInput(BoardPiece& piece, bool enableClick, bool enableDrag);
    void DisableAllPieces(const std::vector<BoardPiece*>* excludeList);
    void EnableAllPieces(const std::vector<BoardPiece*>* excludeList);
    void DisableBoardUI();
    void EnableBoardUI();
    void EnableTasks();
    void EnableInfoPanel();
    void EnableMetaButton();
    void EnableReward();
    void DisableHomeUI();
    void EnableHomeUI();
    void EnableAgeUpButton();
    void EnableBoardButton();
    void EnableUpgradeTags();
    void EnableQuestPanel(bool enableCloseBtn);

    /// True from a sequence's begin to its completion; no gated sequence triggers meanwhile.
    bool tutorialIsPlaying = false;

protected:
    void Start() override { Setup(); }

private:
    void OnCompleteSequence();
    TutorialMask& Mask(Transform& parent, glm::vec2 canvasPoint);
    glm::vec2 ToCanvas(glm::vec2 position, bool isWorldPosition) const;

    Handle<TutorialFinger> fingerTap_;
    Handle<TutorialFinger> fingerDrag_;
    Handle<TutorialMask> mask_;
};

}  // namespace nest
