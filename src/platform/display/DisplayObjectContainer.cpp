/*
 * Keeps an ordered child list that shares ownership of its objects, plus the back pointers each
 * child holds to its container. Newcomers go through addChildAt and leavers through takeOut, so
 * events, back pointers and tree invalidation follow one order: a child is announced after it is
 * attached, and again before it is detached. Listeners run inside these calls and can change the
 * list, so indexes are clamped or looked up again afterwards.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Art.h"
#include "platform/display/Log.h"
#include "platform/display/SimpleButton.h"

namespace platform::display {

DisplayObjectContainer::DisplayObjectContainer() : graphics_(this) {}

// Children can outlive the container through other shared pointers, so their back pointers to it
// are cleared; a child whose owner is already another object is left alone.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) {
        if (child->owner_ == this) {
            child->owner_ = nullptr;
            child->parent_ = nullptr;
        }
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// Climbs owner_ rather than parent_, so an object held by a button inside this container counts
// too; null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->owner_)
        if (o == this) return true;
    return false;
}

bool DisplayObjectContainer::acceptable(const std::shared_ptr<DisplayObject>& child, const char* what) const {
    if (!child) {
        logError(std::string(what) + ": child is null in " + name());
        return false;
    }
    // The child may not be this container or hold it.
    for (const DisplayObject* o = this; o; o = o->owner_) {
        if (o == child.get()) {
            logError(std::string(what) + ": cannot put " + child->name() + " inside itself");
            return false;
        }
    }
    return true;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (!acceptable(child, "addChild")) return nullptr;
    std::size_t index = children_.size();
    // A child already here is counted in the size, so the top slot is one lower: with three
    // children, re-adding one asks for index 2, not 3.
    if (child->parent_ == this) --index;
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  std::size_t index) {
    if (!acceptable(child, "addChildAt")) return nullptr;
    // A child already here only changes position, without events, and index must be below the
    // child count; a newcomer may also use the count itself.
    if (child->parent_ == this) {
        if (!setChildIndex(child.get(), index)) return nullptr;
        return child;
    }
    if (index > children_.size()) {
        logError("addChildAt: index " + std::to_string(index) + " out of range in " + name());
        return nullptr;
    }
    if (child->parent_) {
        child->parent_->removeChild(child.get());
    } else if (auto* button = dynamic_cast<SimpleButton*>(child->owner_)) {
        // A child without a parent_ can still be owned by a button, which has to give it up before
        // it is attached here.
        button->release(child);
    }
    // Leaving the old parent runs listeners that may shrink this list. If index 3 was valid for
    // three children and one has gone, the child goes in at 2.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->attachTo(this, this);
    invalidateTree();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (child->parent_ == this && onStage()) child->dispatchStageEvent(Event::ADDED_TO_STAGE);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::takeOut(std::size_t index, bool notify) {
    std::shared_ptr<DisplayObject> child = children_[index];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->parent_ == this && onStage()) child->dispatchStageEvent(Event::REMOVED_FROM_STAGE);
    // Listeners may have moved it already.
    int now = getChildIndex(child.get());
    if (now < 0) return child;
    // Uses the fresh index: if a listener put a sibling at the bottom, a child that was at 2 is
    // now at 3.
    children_.erase(children_.begin() + now);
    child->detach();
    invalidateTree();
    // replaceChild passes false so that subclasses get childReplaced instead of childRemoved.
    if (notify) childRemoved(child.get());
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return takeOut(static_cast<std::size_t>(index), true);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size()) {
        logError("removeChildAt: index " + std::to_string(index) + " out of range in " + name());
        return nullptr;
    }
    return takeOut(index, true);
}

void DisplayObjectContainer::removeChildren() {
    // Iterates over a copy because removals edit the list; children that listeners add meanwhile
    // stay.
    auto snapshot = children_;
    for (auto& c : snapshot) removeChild(c.get());
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, std::size_t index) {
    int from = getChildIndex(child);
    if (from < 0) {
        logError("setChildIndex: not a child of " + name());
        return false;
    }
    if (index >= children_.size()) {
        logError("setChildIndex: index " + std::to_string(index) + " out of range in " + name());
        return false;
    }
    if (static_cast<std::size_t>(from) == index) return true;
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    // index is the final position, counted after the erase: moving A to 2 in A B C D gives B C A
    // D.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    invalidateTree();
    return true;
}

bool DisplayObjectContainer::moveToTop(const DisplayObject* child) {
    // size() - 1 would wrap around on an empty list; index 0 reaches the logged not-a-child error
    // instead.
    if (children_.empty()) return setChildIndex(child, 0);
    return setChildIndex(child, children_.size() - 1);
}

bool DisplayObjectContainer::replaceChild(const DisplayObject* oldChild,
                                          std::shared_ptr<DisplayObject> replacement) {
    int index = getChildIndex(oldChild);
    if (index < 0) {
        logError("replaceChild: not a child of " + name());
        return false;
    }
    if (!acceptable(replacement, "replaceChild")) return false;
    if (replacement.get() == oldChild) return true;
    if (replacement->parent_ == this) {
        // Taking the replacement out can shift the old child: putting A in place of C in A B C
        // leaves B C, so the index drops from 2 to 1. A listener may also have removed the old
        // child, giving -1.
        removeChild(replacement.get());
        index = getChildIndex(oldChild);
        if (index < 0) return false;
    }
    std::string name = oldChild->name();
    auto old = takeOut(static_cast<std::size_t>(index), false);
    replacement->setName(name);
    if (!addChildAt(replacement, std::min<std::size_t>(index, children_.size()))) return false;
    childReplaced(old.get(), replacement.get());
    return true;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::replaceChildByName(
    std::string_view name, std::shared_ptr<DisplayObject> replacement) {
    auto old = getChildByName(name);
    if (!old) {
        logError("replaceChildByName: no child named " + std::string(name) + " in " + this->name());
        return nullptr;
    }
    if (!replaceChild(old.get(), std::move(replacement))) return nullptr;
    return old;
}

void DisplayObjectContainer::setArt(std::shared_ptr<const Art> art) {
    if (art == art_) return;
    art_ = std::move(art);
    invalidateContent();
}

Rect DisplayObjectContainer::contentBounds() const {
    Rect r = graphics_.bounds();
    if (art_) r = r.united(art_->bounds());
    return r;
}

void DisplayObjectContainer::drawContent(cairo_t* cr, const RenderContext&) const {
    if (art_) art_->draw(cr);
    graphics_.draw(cr);
}

const Art* DisplayObjectContainer::sharedArt() const {
    // The art stands for the whole content only while no paths are drawn over it; otherwise the
    // answer is null.
    return graphics_.empty() ? art_.get() : nullptr;
}

}  // namespace platform::display
