#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class PiggyBankController;
class Text;
class TimeTracker;
struct PiggyBankSaveData;

/// The piggy bank's button on the home screen, with the time left in the cycle; a tap opens the bank.
class PiggyBankButton : public Component {
public:
    Handle<Button> _piggyBankButton;
    Handle<Text> _timerText;
    std::shared_ptr<PiggyBankSaveData> _saveData;
    TimeTracker* _timeTracker = nullptr;

    /// Takes the controller's save and tracker, shows the button and starts listening.
    void SetUp(PiggyBankController& controller);

protected:
    void Update() override;

private:
    bool setUp_ = false;
};

}  // namespace nest
