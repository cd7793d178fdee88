#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "app_test.h"
#include "engine/core/object.h"

namespace nest {
namespace {

class ParticleSystemTest : public testing::AppTest {
protected:
    ParticleSystem& Add(std::function<void(ParticleSystem&)> setUp) {
        ParticleSystem* system = nullptr;
        LoadScene(1, [&](Scene& scene) {
            system = &scene.CreateObject("Effect").AddComponent<ParticleSystem>();
            setUp(*system);
        });
        return *system;
    }
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitOnTimeAndParticlesDieOfAge) {
    ParticleSystem& system = Add([](ParticleSystem& p) {
        p.duration = 1.0f;
        p.bursts = {{0.0f, 10}, {0.4f, 5}};
        p.rate = 30.0f;  // one every other frame
        p.lifetime = {0.75f, 0.75f};
    });
    // The loading frame ran the first sixtieth of a second: the first burst, half a particle of rate.
    EXPECT_EQ(system.ParticleCount(), 10u);
    Frames(20);  // to 0.35 s
    EXPECT_EQ(system.ParticleCount(), 10u + 10u);
    Frames(6);  // to 0.45 s: past the second burst
    EXPECT_EQ(system.ParticleCount(), 10u + 13u + 5u);
    Frames(24);  // to 0.83 s: the first burst and the first two of the rate have died
    EXPECT_EQ(system.ParticleCount(), 5u + 25u - 2u);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, FinishingAppliesTheStopActionOnce) {
    struct Case {
        ParticleSystem::StopAction action;
        bool loop;
        bool activeAfter;
        bool destroyedAfter;
    };
    for (const Case& c : {Case{ParticleSystem::StopAction::Deactivate, false, false, false},
                          Case{ParticleSystem::StopAction::Destroy, false, false, true},
                          Case{ParticleSystem::StopAction::None, false, true, false},
                          Case{ParticleSystem::StopAction::Deactivate, true, true, false}}) {
        ParticleSystem& system = Add([&c](ParticleSystem& p) {
            p.duration = 0.2f;
            p.loop = c.loop;
            p.bursts = {{0.0f, 3}};
            p.lifetime = {0.3f, 0.3f};
            p.stopAction = c.action;
        });
        Handle<Object> object(system.GetObject());
        Frames(40);
        EXPECT_EQ(!object, c.destroyedAfter) << static_cast<int>(c.action);
        if (object) {
            EXPECT_EQ(object->ActiveSelf(), c.activeAfter) << static_cast<int>(c.action);
            EXPECT_EQ(system.IsAlive(), c.loop);
        }
    }
}

TEST_F(ParticleSystemTest, LoopsStopsAndRespectsTheCap) {
    ParticleSystem& system = Add([](ParticleSystem& p) {
        p.duration = 0.25f;
        p.loop = true;
        p.bursts = {{0.0f, 4}};
        p.lifetime = {10, 10};
        p.maxParticles = 14;
    });
    Frames(30);  // half a second more: two more cycles began
    EXPECT_EQ(system.ParticleCount(), 12u);
    Frames(15);
    EXPECT_EQ(system.ParticleCount(), 14u);  // the fourth burst is cut to the cap
    system.Stop();
    EXPECT_TRUE(system.IsAlive());
    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, StandsStillWhileGameTimeDoes) {
    ParticleSystem& system = Add([](ParticleSystem& p) {
        p.rate = 60.0f;
        p.lifetime = {10, 10};
    });
    const std::size_t before = system.ParticleCount();
    GetApp().SetFocus(false);
    Frames(30);
    EXPECT_EQ(system.ParticleCount(), before);
}

}  // namespace
}  // namespace nest
