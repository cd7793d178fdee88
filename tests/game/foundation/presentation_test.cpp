// Pools, the fixed animations and the camera fits.
#include <gtest/gtest.h>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "foundation/presentation/anim_mgr.h"
#include "foundation/presentation/camera_scaler.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/presentation/perfect_fov.h"

namespace nest {
namespace {

class PresentationTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        scene_ = &LoadScene(2);
    }
    // Borrowed from the app and null until SetUp has run; it must not be used after another scene
    // has been loaded.
    Scene* scene_ = nullptr;
};

TEST_F(PresentationTest, PoolRingTakesTheOldestCopyAgain) {
    Object& o = scene_->CreateObject("pool");
    {
        // The pool is described inside the construction scope, so its entry is in place when the
        // scope closes and the three copies are counted.
        ConstructionScope scope(GetApp());
        o.AddComponent<ObjectPooler>().pools.push_back(
            {"Spark", Template("Spark", [](Object&) {}), 3, nullptr});
    }
    auto& pooler = *o.GetComponent<ObjectPooler>();
    ASSERT_EQ(o.Children().size(), 3u);
    std::vector<Handle<Object>> spawned;
    for (int i = 0; i < 4; ++i) spawned.push_back(pooler.SpawnFromPool("Spark", {float(i), 0, 0}));
    // With three copies, spawns 0 to 2 use each one once and spawn 3 comes round to the first
    // child. The object is the same, yet the handle from spawn 0 reads as empty: a handle stands
    // for one use, not for the object.
    EXPECT_EQ(spawned[3].Get(), &o.Children()[0]->GetTransform().GetObject());
    EXPECT_FALSE(spawned[0]);  // its first use is over
    EXPECT_FLOAT_EQ(spawned[3]->GetTransform().Position().x, 3.0f);
    EXPECT_TRUE(spawned[3]->ActiveSelf());
    // An unknown pool name gives an empty handle.
    EXPECT_FALSE(pooler.SpawnFromPool("Missing", {0, 0, 0}));
}

TEST_F(PresentationTest, AnimationsLandOnTheirRestingScale) {
    Object& piece = scene_->CreateObject("piece");
    for (auto anim :
         {AnimMgr::Anim::BoardPieceSelect, AnimMgr::Anim::SpawnPiece, AnimMgr::Anim::SpawnFromUpgrade,
          AnimMgr::Anim::UICollect, AnimMgr::Anim::ButtonSelect}) {
        // The same piece goes through the animations in turn, so a scale left slightly off by one
        // would carry into the next.
        AnimMgr::Animate(Handle<Object>(piece), anim);
        Frames(90);
        EXPECT_NEAR(piece.GetTransform().localScale.x, 1.0f, 1e-5) << static_cast<int>(anim);
        EXPECT_NEAR(piece.GetTransform().localScale.y, 1.0f, 1e-5) << static_cast<int>(anim);
    }
    // This one also moves and turns the piece, so position and rotation have to return to zero.
    AnimMgr::Animate(Handle<Object>(piece), AnimMgr::Anim::GeneratorSpawn);
    Frames(60);
    EXPECT_NEAR(piece.GetTransform().localPosition.y, 0.0f, 1e-5);
    EXPECT_NEAR(piece.GetTransform().EulerZ(), 0.0f, 1e-3);
}

TEST_F(PresentationTest, CameraFits) {
    // The size is half the visible height, and the larger need wins. A width of 10 needs 10 * 2340
    // / 1080 / 2 = 10.83, more than half of 12; in the next line half of 30 is 15 and the height
    // decides.
    EXPECT_NEAR(CameraScaler::FitSize(10, 12, 1080, 2340), 10.8333f, 1e-3);
    EXPECT_NEAR(CameraScaler::FitSize(10, 30, 1080, 2340), 15.0f, 1e-4);

    Object& o = scene_->CreateObject("camera");
    auto& camera = o.AddComponent<Camera>();
    camera.projection = Camera::Projection::Perspective;
    auto& fov = o.AddComponent<PerfectFOV>();
    fov.targetAspectRatio = 9.0f / 16.0f;
    fov.targetVerticalFieldOfView = 40;
    // 540 / 900 is 0.6, above the target of 0.5625; 540 / 1170 further down is about 0.46, below
    // it.
    GetApp().SetScreenSize({540, 900});  // wider than the target: unchanged
    fov.UpdateFOV();
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40);
    GetApp().SetScreenSize({540, 1170});  // narrower: the horizontal view is kept
    fov.UpdateFOV();
    EXPECT_GT(camera.fieldOfView, 40);
    EXPECT_NEAR(PerfectFOV::VerticalFOVtoHorizontalFOV(camera.fieldOfView, 540.0f / 1170.0f),
                fov.targetHorizontalFieldOfView, 1e-3);
}

}  // namespace
}  // namespace nest
