/*
 * Draws the room off screen, reads the pixels back and encodes them as JPEG once. The same bytes
 * go to the background PhotoWriter and, decoded again, to the picture on screen, so showing the
 * photo never waits for the disk. TakePicture ends by opening the photo screen. LoadImage is the
 * way back, from a stored file to a texture.
 */
#include "home/photo/take_photo.h"

#include <string>
#include <utility>

#include "engine/core/app.h"
#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "home/photo/age_up_camera_position.h"
#include "home/photo/photo_writer.h"
#include "home/photo/ui_view_take_photo.h"

namespace nest {

namespace {

/// A decoded photo as a texture that can be drawn as a sprite.
std::shared_ptr<Texture> ToTexture(const Bitmap& picture) {
    // An empty bitmap becomes null, which callers treat as no photo.
    if (picture.Empty()) return nullptr;
    return picture.ToTexture();
}

Sprite PhotoSprite(std::shared_ptr<Texture> texture) {
    Sprite sprite;
    sprite.name = "photo";
    // The size is read before the texture is moved into the sprite on the next line.
    sprite.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite.texture = std::move(texture);
    return sprite;
}

}  // namespace

std::filesystem::path TakePhoto::PhotoPath(int index, const char* extension) {
    return App::Current().GetDataFolder().Path(std::string(kFileStem) + std::to_string(index) + extension);
}

void TakePhoto::TakePicture() {
    App& app = App::Current();
    const glm::ivec2 size{captureWidth, captureHeight};
    // The target and texture are made on the first capture and again after a capture that released
    // them.
    if (!renderTexture) {
        rect = {0, 0, captureWidth, captureHeight};
        renderTexture = std::make_shared<RenderTarget>(size);
        screenShot = std::make_shared<Texture>(captureWidth, captureHeight);
    }

    Bitmap picture;
    if (Renderer* renderer = app.GetRenderer(); renderer && cam) {
        if (auto* pose = cam->GetComponent<AgeUpCameraPosition>()) pose->MatchHomeCamera();
        // The camera's own target is put back after the render, so it is borrowed for a single
        // draw.
        std::shared_ptr<RenderTarget> previous = cam->target;
        cam->target = renderTexture;
        renderer->RenderCamera(app, *cam);
        picture = renderer->ReadPixels(*renderTexture);
        cam->target = std::move(previous);
    }
    // Catches both a skipped render, where the bitmap was not filled, and a read-back of another
    // size; the plain colour then fills the whole picture, and the steps below run the same way.
    if (picture.width != captureWidth || picture.height != captureHeight) {
        picture = Bitmap(captureWidth, captureHeight);
        for (int y = 0; y < captureHeight; ++y)
            for (int x = 0; x < captureWidth; ++x) picture.Set(x, y, kBlankColor);
    }
    screenShot->Pixels() = picture.pixels;
    screenShot->MarkDirty();

    const int index = PersistentData::Data().CurrentTaskListId;
    // Shared ownership keeps the bytes alive for the writer thread after this method returns,
    // while the decoding below reads them too; being const, they need no lock.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(picture.EncodeJpeg(kJpegQuality));
    app.Static<PhotoWriter>().Start({PhotoPath(index), nullptr, bytes});

    if (!optimizeForManyScreenshots) {
        renderTexture.reset();
        screenShot.reset();
    }

    if (PhotoPicture)
        if (std::shared_ptr<Texture> shown = ToTexture(Bitmap::Decode(bytes->data(), bytes->size())))
            PhotoPicture->SetSprite(PhotoSprite(std::move(shown)));
    PhotoTaken();
}

std::shared_ptr<Texture> TakePhoto::LoadImage(int index) {
    DataFolder& folder = App::Current().GetDataFolder();
    std::optional<std::string> bytes = folder.Read(PhotoPath(index, ".png"));
    // Tried only when the ".png" cannot be read; a ".png" that reads but does not decode gives
    // null without trying the ".jpg".
    if (!bytes) bytes = folder.Read(PhotoPath(index, ".jpg"));
    std::shared_ptr<Texture> texture;
    if (bytes)
        texture =
            ToTexture(Bitmap::Decode(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!texture) LogWarning("Age photo not loaded");
    return texture;
}

void TakePhoto::PhotoTaken() {
    UIViewTakePhoto::Open();
}

}  // namespace nest
