#pragma once

#include <filesystem>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Camera;
class Image;
class RenderTarget;
class Texture;

/// Photographs the finished room for the album: renders the capture camera into a square picture,
/// keeps it as `CameraScreenshot<index>.jpg` in the data folder (written on a background thread),
/// shows it in `PhotoPicture` and opens the photo screen.
///
/// Without a renderer (a run that draws nothing) the room cannot be drawn: the photo is then a plain
/// picture of the same size, and everything else happens as usual.
class TakePhoto : public Component {
public:
    static constexpr const char* kFileStem = "CameraScreenshot";
    /// The JPEG encoder's usual quality.
    static constexpr int kJpegQuality = 75;
    /// What a photo shows where there is no renderer to draw the room.
    static constexpr glm::u8vec4 kBlankColor{236, 226, 208, 255};

    /// The capture camera; it carries an `AgeUpCameraPosition` used by the age-up.
    Handle<Camera> cam;
    int captureWidth = 512;
    int captureHeight = 512;
    /// Keep the render target and the texture for the next capture.
    bool optimizeForManyScreenshots = true;
    /// (0, 0, width, height), set with the render target.
    glm::ivec4 rect{0};
    std::shared_ptr<RenderTarget> renderTexture;
    std::shared_ptr<Texture> screenShot;
    /// Shows the newest photo.
    Handle<Image> PhotoPicture;

    /// Captures the room of `PlayerData.CurrentTaskListId`, writes its file, shows it and opens the
    /// photo screen.
    void TakePicture();
    /// The photo of room `index` (its ".png" preferred to its ".jpg"); null, with the warning
    /// "Age photo not loaded", when neither can be read.
    static std::shared_ptr<Texture> LoadImage(int index);
    /// Opens the photo screen.
    void PhotoTaken();

    /// The photo file of room `index` with the given extension (".jpg" or ".png").
    static std::filesystem::path PhotoPath(int index, const char* extension = ".jpg");
};

}  // namespace nest
