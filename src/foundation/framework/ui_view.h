#pragma once

#include <string>

#include "engine/core/app.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "engine/data/log.h"
#include "engine/ui/canvas.h"

namespace nest {

class UIController;

/// What the root UI controller knows of every screen.
class IUIView {
public:
    virtual ~IUIView() = default;
    virtual void Init(UIController& uiController) = 0;
    virtual void OpenView() = 0;
    virtual void CloseView() = 0;
    /// The screen's class name, as the driver lists open screens.
    virtual std::string ViewName() const = 0;
    virtual bool ViewIsOpen() const = 0;
};

using OnViewOpenedDelegate = Event<>;
using OnViewClosedDelegate = Event<>;

/// Base of every screen: one instance and one canvas per screen type, shown by enabling that canvas.
/// There is no screen stack: any number may be open, each opened and closed by its type.
template <class T>
class UIView : public Component, public IUIView {
public:
    OnViewOpenedDelegate OnViewOpened;
    OnViewClosedDelegate OnViewClosed;

    /// The screen's instance; found among the loaded scenes when none is registered, never made.
    static T* Instance() {
        Handle<T>& instance = Statics().instance;
        if (!instance)
            if (T* found = App::Current().GetScenes().template FindObjectOfType<T>())
                instance = Handle<T>(found);
        return instance.Get();
    }
    static void Open() {
        if (T* view = Instance())
            view->OpenView();
        else
            LogError("{} is not in the scene; it cannot open", ShortTypeName<T>());
    }
    static void Close() {
        if (T* view = Instance()) view->CloseView();
    }
    static bool IsOpen() {
        const ::nest::Canvas* canvas = Statics().canvas.Get();
        return canvas && canvas->Enabled();
    }
    /// The canvas that shows the screen, one per screen type.
    static ::nest::Canvas* Canvas() { return Statics().canvas.Get(); }

    void OpenView() final {
        Handle<::nest::Canvas>& canvas = Statics().canvas;
        if (!canvas) canvas = Handle<::nest::Canvas>(GetComponent<::nest::Canvas>());
        if (canvas) canvas->SetEnabled(true);
        OnOpen();
    }
    void CloseView() final {
        OnClose();
        if (::nest::Canvas* canvas = Statics().canvas.Get()) canvas->SetEnabled(false);
    }
    void Init(UIController& uiController) override {
        Statics().instance = Handle<T>(static_cast<T*>(this));
        _UIController = &uiController;
        _Canvas = Handle<::nest::Canvas>(GetComponent<::nest::Canvas>());
        Statics().canvas = _Canvas;
    }
    std::string ViewName() const override { return ShortTypeName<T>(); }
    bool ViewIsOpen() const override { return IsOpen(); }

protected:
    /// Overrides refresh their content, then call this, which raises `OnViewOpened`.
    virtual void OnOpen() {
        if (OnViewOpened.HasListeners()) OnViewOpened();
    }
    /// Overrides call this, which raises `OnViewClosed`.
    virtual void OnClose() {
        if (OnViewClosed.HasListeners()) OnViewClosed();
    }

    UIController* _UIController = nullptr;
    Handle<::nest::Canvas> _Canvas;

private:
    struct ViewStatics {
        Handle<T> instance;
        Handle<::nest::Canvas> canvas;
    };
    static ViewStatics& Statics() { return App::Current().Static<ViewStatics>(); }
};

}  // namespace nest
