#pragma once
// A display object with ordered children (index 0 at the bottom) and its own drawn content beneath
// them: symbol art and/or vector paths made in code.
//
// Adding a child that has another parent moves it; adding an object into itself or into one of its
// own descendants, a missing child or an index out of range is a logged error that changes nothing.
// A look-up of a name or index that does not exist gives none.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    std::size_t numChildren() const { return children_.size(); }
    std::shared_ptr<DisplayObject> getChildAt(std::size_t index) const;
    // The first child (lowest index) with the name.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getChildAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // -1 when the object is not a direct child.
    int getChildIndex(const DisplayObject* child) const;
    // True for this object itself and anything inside it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Puts the child on top; gives it back, or none on error.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    // Gives the removed child, or none when it was not a child.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    void removeChildren();
    bool setChildIndex(const DisplayObject* child, std::size_t index);
    // Above all siblings.
    bool moveToTop(const DisplayObject* child);
    // The replacement takes the old child's index and name; the old child is taken out.
    bool replaceChild(const DisplayObject* oldChild, std::shared_ptr<DisplayObject> replacement);
    // As replaceChild for the child with that name; gives the old child, or none (logged) if absent.
    std::shared_ptr<DisplayObject> replaceChildByName(std::string_view name,
                                                      std::shared_ptr<DisplayObject> replacement);

    // Whether objects inside may be mouse targets; when false, this container receives their events.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // With buttonMode the pointer shows a hand over this container (while useHandCursor).
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // Vector paths drawn in code, above the art and beneath the children.
    Graphics& graphics() { return graphics_; }
    // Drawn symbol art, beneath the children.
    const std::shared_ptr<const Art>& art() const { return art_; }
    void setArt(std::shared_ptr<const Art> art);

    bool isInteractive() const override { return true; }
    bool showsHandCursor() const override { return buttonMode_ && useHandCursor_; }
    std::size_t numDisplayChildren() const override { return children_.size(); }
    DisplayObject* displayChildAt(std::size_t i) const override {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    Rect contentBounds() const override;
    void drawContent(cairo_t* cr, const RenderContext& ctx) const override;
    const Art* sharedArt() const override;

  protected:
    // Called after a child left this container (removal, replacement or a move elsewhere).
    virtual void childRemoved(DisplayObject* child) { (void)child; }
    // Called after a child took another one's place.
    virtual void childReplaced(DisplayObject* oldChild, DisplayObject* replacement) {
        (void)oldChild;
        (void)replacement;
    }

  private:
    friend class Graphics;
    bool acceptable(const std::shared_ptr<DisplayObject>& child, const char* what) const;
    std::shared_ptr<DisplayObject> takeOut(std::size_t index, bool notify);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    Graphics graphics_;
    std::shared_ptr<const Art> art_;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace platform::display
