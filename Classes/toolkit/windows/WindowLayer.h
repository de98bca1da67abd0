#pragma once

#include "layout/LayoutOwner.h"
#include "layout/LayoutReader.h"
#include "layout/NodeLoader.h"
#include "scene/Layer.h"
#include "toolkit/Widgets.h"

class MenuBatchItem;
class WindowLayer;
class WindowsManagerLayer;

/// What the opener of a window wants done, given that window.
using WindowSelector = std::function<void(WindowLayer* sender)>;

/// Registers `T` under its layout class name and reads a layout of that class; no root when it can't be read.
template <class T>
engine::Layout<T> readLayoutOfClass(const char* className, std::string_view file, engine::Size parentSize) {
    engine::registerLoader<engine::LayerLoader<T>>(className);
    return engine::readLayout<T>(file, parentSize);
}

void logLayoutLoaded(const char* className);

/// A dialog that is read from a layout. Its opener says what OK and closing mean; either way it then closes.
class WindowLayer : public engine::Layer, public engine::LayoutOwner {
public:
    WindowLayer();
    ~WindowLayer() override;

    const std::string& getClassName() const { return className_; }
    void setOkSelector(WindowSelector selector) { okSelector_ = std::move(selector); }
    void setCloseSelector(WindowSelector selector) { closeSelector_ = std::move(selector); }
    void setManager(WindowsManagerLayer* manager) { manager_ = manager; }
    void setShadowWindow(engine::Node* shadow) { shadow_ = shadow; }
    /// Set by a window that first opens another one; its `updateWindow` then carries the OK out.
    bool getExecuteOkAfterUpdateFlag() const { return executeOkAfterUpdate_; }
    void setExecuteOkAfterUpdateFlag(bool flag) { executeOkAfterUpdate_ = flag; }

    virtual void okAction();
    virtual void closeWindow();
    /// Once loaded, and whenever the window is on top again.
    virtual void updateWindow() {}
    void animatedApperacne();

    bool keyBackClicked() override;

protected:
    /// Null when the layout can't be read.
    template <class T>
    static T* readWindow(const char* className, std::string_view file, engine::Size parentSize = windowSize()) {
        const engine::Layout<T> layout = readLayoutOfClass<T>(className, file, parentSize);
        if (layout.root) layout.root->wasRead(className, layout.timelines);
        return layout.root;
    }

    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    void onNodeLoaded() override;

    virtual void initSpineAnimation() {}
    /// The name that the line after loading gives the window.
    virtual const char* loadedLogName() const { return className_.c_str(); }
    virtual void fillWithLocalizedString();
    /// Stands a figure in the personage node; null when it can't be made.
    engine::Skeleton* initSpineAnimationWithName(std::string_view skeleton, std::string_view animation);
    /// Shows the title of that key on a ribbon that fits it.
    void setTitle(std::string_view key);
    virtual void close();

    // A layout has those of these that it needs.
    engine::Retained<engine::Node> personageNode_;
    engine::Retained<engine::BitmapLabel> titleValueLabel_;
    engine::Retained<engine::TtfLabel> textBoxLabel_;
    engine::Retained<engine::BitmapLabel> okTitle_;
    engine::Retained<MenuBatchItem> closeButtonItem_;

private:
    static engine::Size windowSize();
    void wasRead(const char* className, engine::Timelines* timelines);
    void adoptTitleBackToTitleString();
    void finish(const WindowSelector& selector);

    engine::Retained<engine::NineSliceSprite> titleBack_;
    engine::Retained<engine::BitmapLabel> titleLabel_;
    engine::Retained<engine::NineSliceSprite> textBoxSprite_;
    engine::Retained<MenuBatchItem> okButtonItem_;
    engine::Retained<engine::BitmapLabel> youHaveLabel_;
    engine::Retained<engine::BitmapLabel> youNeedLabel_;

    std::string className_;
    WindowsManagerLayer* manager_ = nullptr;  // an ancestor, as is the shadow
    engine::Node* shadow_ = nullptr;
    WindowSelector okSelector_;
    WindowSelector closeSelector_;
    bool executeOkAfterUpdate_ = false;
    bool closed_ = false;
};
