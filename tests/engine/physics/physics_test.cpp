// Colliders and the queries over them: overlap order, nearest ray hits, flat cards, turned and
// scaled shapes, layers, and what the queries skip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

namespace nest {
namespace {

class PhysicsTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        LoadScene(1);
    }
    Physics& GetPhysics() { return GetApp().GetPhysics(); }
    BoxCollider& Box(const std::string& name, glm::vec3 at, glm::vec3 size = {1, 1, 1}) {
        Object& o = GetApp().GetScenes().Current()->CreateObject(name);
        o.GetTransform().localPosition = at;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    SphereCollider& Ball(const std::string& name, glm::vec3 at, float radius) {
        Object& o = GetApp().GetScenes().Current()->CreateObject(name);
        o.GetTransform().localPosition = at;
        auto& ball = o.AddComponent<SphereCollider>();
        ball.radius = radius;
        return ball;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* c : colliders) names.push_back(c->GetObject().Name());
        return names;
    }
    std::string HitName(const Ray& ray, std::uint32_t mask = Physics::kAllLayers) {
        const auto hit = GetPhysics().Raycast(ray, mask);
        return hit ? hit->collider->GetObject().Name() : "";
    }
};

TEST_F(PhysicsTest, OverlapsComeInCreationOrderAndSkipWhatIsOff) {
    Box("far", {0.9f, 0, 0});
    Ball("near", {0, 0, 0}, 0.1f);
    Box("away", {5, 0, 0});
    SphereCollider& off = Ball("off", {0.2f, 0, 0}, 0.1f);
    BoxCollider& inactive = Box("inactive", {0.3f, 0, 0});
    BoxCollider& gone = Box("gone", {0.4f, 0, 0});
    off.SetEnabled(false);
    inactive.GetObject().SetActive(false);
    Destroy(gone.GetObject());
    EXPECT_THAT(Names(GetPhysics().OverlapSphere({0, 0, 0}, 0.5f)), ::testing::ElementsAre("far", "near"));

    // The box is reached at its face (0.4), not only near its centre.
    EXPECT_THAT(Names(GetPhysics().OverlapSphere({0.39f, 0, 0}, 0.02f)), ::testing::ElementsAre("far"));
    EXPECT_TRUE(GetPhysics().OverlapSphere({0.37f, 0, 0}, 0.02f).empty());
    // Destroyed colliders leave at once; disabled and inactive ones stay known.
    EXPECT_EQ(GetPhysics().Colliders().size(), 5u);
}

TEST_F(PhysicsTest, LayersFilterByName) {
    EXPECT_EQ(GetPhysics().NameToLayer("Default"), 0);
    const int merge = GetPhysics().NameToLayer("Merge");
    EXPECT_EQ(GetPhysics().NameToLayer("Merge"), merge);
    EXPECT_EQ(GetPhysics().LayerName(merge), "Merge");
    Box("plain", {0, 0, 0});
    Box("piece", {0, 0, 0}).GetObject().layer = merge;
    EXPECT_THAT(Names(GetPhysics().OverlapSphere({0, 0, 0}, 1, GetPhysics().Mask({"Merge"}))),
                ::testing::ElementsAre("piece"));
    EXPECT_THAT(Names(GetPhysics().OverlapSphere({0, 0, 0}, 1, GetPhysics().Mask({"Default", "Merge"}))),
                ::testing::ElementsAre("plain", "piece"));
    EXPECT_EQ(HitName({{0, 0, 5}, {0, 0, -1}}, GetPhysics().Mask({"Merge"})), "piece");
}

TEST_F(PhysicsTest, RaysFindTheNearestShape) {
    Box("back", {0, 0, -2});
    BoxCollider& card = Box("card", {0, 0, 1}, {2, 2, 0});  // flat: no depth at all
    Ball("ball", {3, 0, 0}, 0.5f).GetObject().GetTransform().localScale = {1, 4, 1};
    const auto hit = GetPhysics().Raycast({{0.5f, 0.5f, 10}, {0, 0, -1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &card);
    EXPECT_NEAR(hit->distance, 9, 1e-4f);
    EXPECT_NEAR(hit->point.z, 1, 1e-4f);
    EXPECT_EQ(HitName({{0.5f, 0.5f, 10}, {0, 0, -1}}), "card");
    EXPECT_EQ(HitName({{-1.2f, 0, 10}, {0, 0, -1}}), "");  // beside the card and the back box
    EXPECT_FALSE(GetPhysics().Raycast({{0, 0, 10}, {0, 0, -1}}, Physics::kAllLayers, 8.5f));

    // A turned card is hit where it now lies; a ray beside its edge misses it.
    card.GetTransform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_EQ(HitName({{-10, 0.5f, 1.5f}, {1, 0, 0}}), "card");
    EXPECT_EQ(HitName({{0.1f, 0.3f, 10}, {0, 0, -1}}), "back");
    // Scaled flat along its thin axis, it is still a card.
    card.GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    card.GetTransform().localScale = {1, 1, 0};
    EXPECT_EQ(HitName({{0.5f, 0.5f, 10}, {0, 0, -1}}), "card");

    // The sphere grows with its largest scale; a ray that starts inside hits at once.
    EXPECT_EQ(HitName({{3, 1.9f, -10}, {0, 0, 1}}), "ball");
    const auto inside = GetPhysics().Raycast({{3, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0);
    EXPECT_EQ(HitName({{3, 0, 3}, {0, 0, 1}}), "");  // behind the start
}

}  // namespace
}  // namespace nest
