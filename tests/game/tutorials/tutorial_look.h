#pragma once

#include <string>
#include <vector>

#include "board_game_test.h"
#include "engine/data/json.h"

namespace nest::testing {

/// The board game with tutorials on, and what `look` says about them.
class TutorialGameTest : public BoardGameTest {
protected:
    void SetUp() override {
        BoardGameTest::SetUp();
        tutorials_ = true;
    }
    /// The save id of the sequence playing, "" when none.
    std::string Tutorial() {
        const JsonValue look = Run("look");
        const JsonValue* playing = look.Find("tutorial");
        return playing->IsNull() ? std::string() : *playing->GetString();
    }
    std::vector<JsonValue> Pointers() { return Run("look").Find("pointers")->Items(); }
    /// The target named `name`, null when there is none.
    JsonValue Target(const std::string& name) {
        const JsonValue look = Run("look");
        for (const JsonValue& target : look.Find("targets")->Items())
            if (*target.Find("name")->GetString() == name) return target;
        return nullptr;
    }
    /// Whether the one pointer shown taps on the target `name`, within `slack` pixels of its centre.
    void ExpectPointerOn(const std::string& name, int slack = 2) {
        const JsonValue target = Target(name);
        ASSERT_FALSE(target.IsNull()) << name << " is not on screen";
        const std::vector<JsonValue> pointers = Pointers();
        ASSERT_EQ(pointers.size(), 1u);
        EXPECT_FALSE(*pointers[0].Find("drag")->GetBool());
        EXPECT_NEAR(*pointers[0].Find("x")->GetInt64(), *target.Find("x")->GetInt64(), slack) << name;
        EXPECT_NEAR(*pointers[0].Find("y")->GetInt64(), *target.Find("y")->GetInt64(), slack) << name;
    }
    bool ScreenOpen(const std::string& screen) {
        const JsonValue look = Run("look");
        for (const JsonValue& open : look.Find("screens")->Items())
            if (*open.GetString() == screen) return true;
        return false;
    }
    std::vector<JsonValue> Errors() { return Run("look").Find("errors")->Items(); }
};

}  // namespace nest::testing
