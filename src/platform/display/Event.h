#pragma once
// Events and the dispatcher every display object carries.
//
// Listeners run in the order they were added; the token returned by addEventListener removes one,
// also while an event is being dispatched (a removed listener is not called again, one added during
// a dispatch waits for the next event). Events that bubble (the mouse and key events) visit the
// target and then each parent container up to the root; there is no capture phase. A listener that
// throws is logged as an error and the remaining listeners still run.
//
// Frame events (Event::ENTER_FRAME) are broadcast once per frame to every dispatcher that listens
// for them, on the stage or not, in the order in which they first started listening.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

class DisplayObject;
class EventDispatcher;

using ListenerId = std::uint64_t;

class Event {
  public:
    static constexpr const char* ADDED = "added";      // bubbles; the target was put into a container
    static constexpr const char* REMOVED = "removed";  // bubbles; sent before the removal
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";          // to each object of the subtree
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";  // before the removal
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* FULLSCREEN = "fullScreen";

    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The object the event was sent to, and the one whose listeners are running now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // Stops the event after the listeners of the current object.
    void stopPropagation() { stopped_ = true; }
    // Stops the event at once, even for the current object's remaining listeners.
    void stopImmediatePropagation() {
        stopped_ = true;
        stoppedNow_ = true;
    }

    template <class E>
    E* as() {
        return dynamic_cast<E*>(this);
    }

  private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
};

class MouseEvent : public Event {
  public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";  // bubbles
    static constexpr const char* MOUSE_OUT = "mouseOut";    // bubbles
    static constexpr const char* ROLL_OVER = "rollOver";    // does not bubble
    static constexpr const char* ROLL_OUT = "rollOut";      // does not bubble
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(std::string type, bool bubbles = true) : Event(std::move(type), bubbles) {}

    double stageX = 0;  // layout coordinates of the pointer
    double stageY = 0;
    double localX = 0;  // the pointer in the target's own coordinates
    double localY = 0;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    bool buttonDown = false;                 // the primary button is held
    int delta = 0;                           // wheel steps, positive away from the player
    DisplayObject* relatedObject = nullptr;  // over/out: the object the pointer came from or went to
};

// Key codes of the keys the game reads (letters and digits are their upper-case ASCII codes).
namespace Keyboard {
inline constexpr unsigned BACKSPACE = 8;
inline constexpr unsigned TAB = 9;
inline constexpr unsigned ENTER = 13;
inline constexpr unsigned SHIFT = 16;
inline constexpr unsigned CONTROL = 17;
inline constexpr unsigned ALTERNATE = 18;
inline constexpr unsigned ESCAPE = 27;
inline constexpr unsigned SPACE = 32;
inline constexpr unsigned PAGE_UP = 33;
inline constexpr unsigned PAGE_DOWN = 34;
inline constexpr unsigned END = 35;
inline constexpr unsigned HOME = 36;
inline constexpr unsigned LEFT = 37;
inline constexpr unsigned UP = 38;
inline constexpr unsigned RIGHT = 39;
inline constexpr unsigned DOWN = 40;
inline constexpr unsigned DELETE_KEY = 46;
inline constexpr unsigned F1 = 112;
inline constexpr unsigned F11 = 122;
}  // namespace Keyboard

class KeyboardEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string type, bool bubbles = true) : Event(std::move(type), bubbles) {}

    unsigned keyCode = 0;   // Keyboard:: codes
    unsigned charCode = 0;  // the Unicode character typed, 0 for none
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
};

class TextEvent : public Event {
  public:
    static constexpr const char* LINK = "link";             // text: the link's text after "event:"
    static constexpr const char* TEXT_INPUT = "textInput";  // text: what the player typed (UTF-8)

    explicit TextEvent(std::string type, std::string text = {}, bool bubbles = true)
        : Event(std::move(type), bubbles), text(std::move(text)) {}

    std::string text;
};

class EventDispatcher {
  public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener listener);
    // A listener for one event class: obj->addEventListener<MouseEvent>(MouseEvent::CLICK, fn).
    // Events of another class sent under that type are passed over.
    template <class E>
    ListenerId addEventListener(const std::string& type, std::function<void(E&)> listener) {
        return addEventListener(type, Listener([fn = std::move(listener)](Event& e) {
                                    if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
                                }));
    }
    // False when the token is unknown (already removed, or another object's).
    bool removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    bool hasEventListener(const std::string& type) const;

    // Sends the event to this object (and, when it bubbles, up through the parents).
    void dispatchEvent(Event& event);

    // Sends one frame event to every dispatcher listening for frame events.
    static void broadcastEnterFrame();

  protected:
    // Where a bubbling event goes next; display objects answer their parent container.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Keeps the object alive while its listeners run (display objects hand out a shared pointer).
    virtual std::shared_ptr<const void> lifeline() const { return nullptr; }
    // Runs before the listeners when this object is the event's target (buttons switch looks here).
    virtual void handleOwnEvent(Event&) {}

  private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener fn;
        bool removed = false;
    };
    void invoke(Event& event);
    void updateFrameRegistration();

    std::vector<std::shared_ptr<Entry>> listeners_;
    bool inFrameList_ = false;
};

}  // namespace platform::display
