/*
 * Renders one camera into an off-screen target of the screen's size and saves the result as a PNG.
 * ShareScreen switches the camera to the capture size, draws, reads the pixels back and restores
 * the size before it touches the disk, so a failed write cannot leave the camera changed.
 * WritePicture then prepares the folder and moves a finished temporary into place.
 */
#include "platform/device/QXScreenShareComponent.h"

#include "app/debug/QXDebug.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

#include <memory>
#include <string>
#include <system_error>

namespace {

// The picture goes through a temporary beside it, so a reader never finds half a file.
bool WritePicture(const eng::Image& picture, const std::filesystem::path& file, std::string& error) {
    std::error_code code;
    const std::filesystem::path folder = file.parent_path();
    std::filesystem::create_directories(folder, code);
    // Only this program's files live in its cache folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, code);
    // One check serves both calls above: if the folder is still missing, setting its permissions
    // fails too and leaves code set.
    if (code) {
        error = code.message();
        return false;
    }
    const std::filesystem::path temp = eng::Files::TempPathFor(file);
    if (!picture.SavePng(temp, error)) {
        // SavePng has already filled error; the outcome of this clean-up is ignored.
        std::filesystem::remove(temp, code);
        return false;
    }
    std::filesystem::rename(temp, file, code);
    if (code) {
        // The message is taken before the removal below, which overwrites code.
        error = code.message();
        std::filesystem::remove(temp, code);
        return false;
    }
    return true;
}

} // namespace

void QXScreenShareComponent::Describe(eng::Fields& fields) {
    fields("SaveOrthoSize", SaveOrthoSize);
    fields("OriginOrthoSize", OriginOrthoSize);
    fields("m_ScreenCamera", m_ScreenCamera);
    // The lambda holds this, so it may be called only while the component lives.
    fields.Method("ShareScreen", [this] { ShareScreen(); });
}

bool QXScreenShareComponent::ShareScreen() {
    eng::Camera* camera = m_ScreenCamera.Get();
    if (camera == nullptr) {
        return false;
    }
    const std::filesystem::path file = SharedPicturePath();
    eng::Renderer* renderer = eng::Renderer::Current();
    std::unique_ptr<eng::RenderTarget> target =
        renderer != nullptr ? eng::RenderTarget::Create(eng::Screen::Width(), eng::Screen::Height())
                            : nullptr;
    // Without a renderer no target is created, so this test covers both and renderer can be
    // dereferenced below.
    if (target == nullptr) {
        QXDebug::LogWarning("ShareScreen: nothing to draw the picture with");
        return false;
    }
    camera->SetOrthographicSize(SaveOrthoSize);
    renderer->RenderCamera(*camera, *target, static_cast<float>(eng::Time::TimeSinceStart()));
    // ReadFramebuffer takes no target, so the one just drawn must be bound while it runs.
    target->Bind();
    eng::Image picture = eng::Image::ReadFramebuffer();
    target->Unbind();
    // The size put back is the OriginOrthoSize field, not the one the camera had on entry; the two
    // must agree for the view to stay as it was.
    camera->SetOrthographicSize(OriginOrthoSize);
    // A screen has no transparency: what the camera left clear is its colour, opaque.
    for (size_t i = 3; i < picture.m_Pixels.size(); i += 4) {
        // Four bytes make a pixel and the last is its alpha: indexes 3, 7, 11 and so on.
        picture.m_Pixels[i] = 255;
    }
    std::string error;
    if (!WritePicture(picture, file, error)) {
        QXDebug::LogWarning("ShareScreen: " + file.string() + ": " + error);
        return false;
    }
    QXDebug::Log("ShareScreen: the picture is at " + file.string());
    return true;
}
