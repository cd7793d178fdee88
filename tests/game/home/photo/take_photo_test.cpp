/*
 * Takes photos in the main scene and checks the files they leave, which image is loaded back, and
 * how the photo camera is posed. Pictures are written by a PhotoWriter outside the test's own
 * flow, so WaitForWrites has to come between TakePicture and any read of the file. The photo's
 * number follows the current task list, 0 unless a test changes it.
 */
#include <gtest/gtest.h>

#include "../home_room_test.h"
#include "engine/data/data_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "foundation/persistence/persistent_data.h"
#include "home/photo/age_up_camera_position.h"
#include "home/photo/photo_writer.h"
#include "home/photo/take_photo.h"
#include "home/photo/ui_view_take_photo.h"

namespace nest::testing {
namespace {

class TakePhotoTest : public HomeRoomTest {
protected:
    TakePhoto& Photo() { return *GetApp().GetScenes().FindObjectOfType<TakePhoto>(true); }
    // Blocks until pending writes are done; reading earlier could find no file or half of one.
    void WaitForWrites() { GetApp().Static<PhotoWriter>().JoinAll(); }
};

TEST_F(TakePhotoTest, TheFirstPhotoIsWrittenForRoomZeroAndReadBack) {
    Photo().TakePicture();
    EXPECT_TRUE(UIViewTakePhoto::IsOpen());
    WaitForWrites();
    const Bitmap written = Bitmap::Load(TakePhoto::PhotoPath(0));
    EXPECT_EQ(written.width, 512);
    EXPECT_EQ(written.height, 512);
    std::shared_ptr<Texture> loaded = TakePhoto::LoadImage(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 512);

    // The screen plays out and closes by itself.
    Run(3.5);
    EXPECT_FALSE(UIViewTakePhoto::IsOpen());
}

TEST_F(TakePhotoTest, APngBesideTheJpegIsPreferredAndAMissingPhotoIsOnlyAWarning) {
    PersistentData::Data().CurrentTaskListId = 1;
    Photo().TakePicture();
    WaitForWrites();
    // The 2-pixel width marks the PNG, so the loaded width shows which of the two files was
    // picked.
    Bitmap small(2, 2);
    ASSERT_TRUE(small.SavePng(TakePhoto::PhotoPath(1, ".png")));
    std::shared_ptr<Texture> loaded = TakePhoto::LoadImage(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 2);

    // No photo was taken for room 2, so the result is null.
    EXPECT_EQ(TakePhoto::LoadImage(2), nullptr);
}

TEST_F(TakePhotoTest, APoseIsReadForEveryRoomAndAMissingOneLeavesTheCamera) {
    AgeUpCameraPosition& poses = *Photo().GetObject().GetComponent<AgeUpCameraPosition>();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(poses.GetPose(i).has_value()) << i;
    poses.SetCamPosition(2);
    const glm::vec3 placed = poses.GetTransform().Position();
    EXPECT_EQ(placed, poses.GetPose(2)->position);
    // Has to be announced before the call that logs it.
    ExpectError("More age camera poses are needed");
    poses.SetCamPosition(40);
    // Index 40 has no pose, so the camera keeps the one set for room 2.
    EXPECT_EQ(poses.GetTransform().Position(), placed);
}

}  // namespace
}  // namespace nest::testing
