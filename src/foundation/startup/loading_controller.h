#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class ConnectingText;
class Image;
class NetworkErrorView;
class Object;
class SceneLoad;
class UpdateView;

/// The loading scene: logs in, synchronises the clock, reads the remote configuration and the
/// cloud save, then loads the main scene behind the progress bar, held while an update prompt is open.
class LoadingController : public Component {
public:
    static constexpr int kUpdateGems = 5;
    /// The bar shows this share of the load's progress until the scene is released.
    static constexpr float kProgressShare = 0.9f;

    Handle<ConnectingText> Connecting;
    /// The progress bar's object, shown once the server steps have succeeded.
    Handle<Object> Loading;
    Handle<Image> loadingBar;
    Handle<nest::NetworkErrorView> NetworkErrorView;
    Handle<nest::UpdateView> UpdateView;
    /// The scene load, once started; it starts at most once per loading scene.
    RoutineHandle LoadingRoutine;

    /// The server steps; a failure of the login or the clock opens the network-error screen.
    Routine<> ConnectToServer();
    /// Loads the next scene in the background and activates it.
    Routine<> StartLoadingScene();
    /// Whether the update prompt must be shown; without a newer version it pays a pending update
    /// reward instead.
    bool UpdateAvailable();
    /// Whether the clock is synchronised.
    bool ContinueLoad() const;

protected:
    void Start() override;

private:
    std::shared_ptr<SceneLoad> asyncOperation;
    /// A login has succeeded in this loading scene, so a retry skips it.
    bool _connected = false;
};

}  // namespace nest
