/*
 * Stores listeners, sends events along a path of dispatchers and broadcasts the frame event.
 * dispatchEvent fixes the path first, lets the target handle the event itself, then calls invoke
 * on one dispatcher after another until propagation stops. A shared list holds raw pointers to the
 * dispatchers with frame listeners; updateFrameRegistration and the destructor keep it in step
 * with inFrameList_.
 */
#include "platform/display/Event.h"

#include <algorithm>
#include <exception>

#include "platform/display/Log.h"

namespace platform::display {
namespace {

// Starts at 1 because addEventListener returns 0 for an empty listener; the counter is shared, so
// a token also tells dispatchers apart.
ListenerId nextListenerId = 1;

// Dispatchers listening for frame events, in the order they started listening.
std::vector<EventDispatcher*>& frameListeners() {
    static std::vector<EventDispatcher*> list;
    return list;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    if (inFrameList_) {
        auto& list = frameListeners();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    if (!listener) {
        logError("addEventListener: empty listener for " + type);
        return 0;
    }
    ListenerId id = nextListenerId++;
    listeners_.push_back(std::make_shared<Entry>(Entry{id, type, std::move(listener)}));
    if (type == Event::ENTER_FRAME) updateFrameRegistration();
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            // Read before the erase, which may destroy the entry. The removed flag set above
            // reaches a running invoke, which holds its own pointers to the entries.
            bool frame = (*it)->type == Event::ENTER_FRAME;
            listeners_.erase(it);
            if (frame) updateFrameRegistration();
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    for (auto& e : listeners_)
        if (e->type == type) e->removed = true;
    std::erase_if(listeners_, [](const auto& e) { return e->removed; });
    if (type == Event::ENTER_FRAME) updateFrameRegistration();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e->type == type; });
}

void EventDispatcher::updateFrameRegistration() {
    bool wants = hasEventListener(Event::ENTER_FRAME);
    // Acts only on a change, so a second frame listener keeps the dispatcher's place; removing the
    // last one and adding another later moves it to the end.
    if (wants == inFrameList_) return;
    auto& list = frameListeners();
    if (wants)
        list.push_back(this);
    else
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    inFrameList_ = wants;
}

void EventDispatcher::invoke(Event& event) {
    // A copy, so listeners may add and remove listeners while they run.
    std::vector<std::shared_ptr<Entry>> matching;
    for (const auto& e : listeners_)
        if (e->type == event.type()) matching.push_back(e);
    event.currentTarget_ = this;
    for (const auto& e : matching) {
        if (e->removed) continue;
        try {
            e->fn(event);
        } catch (const std::exception& ex) {
            logError("Error in " + event.type() + " listener: " + ex.what());
        } catch (...) {
            logError("Error in " + event.type() + " listener");
        }
        if (event.stoppedNow_) break;
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    event.stopped_ = false;
    event.stoppedNow_ = false;
    // Every object on the path stays alive until the event is done with it.
    std::vector<std::shared_ptr<const void>> alive;
    // The route is settled before any listener runs, so moving the target during the event does
    // not change who receives it.
    std::vector<EventDispatcher*> path{this};
    alive.push_back(lifeline());
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) {
            path.push_back(p);
            alive.push_back(p->lifeline());
        }
    }
    handleOwnEvent(event);
    for (EventDispatcher* d : path) {
        d->invoke(event);
        // Tested after invoke, so plain stopPropagation still lets this dispatcher's remaining
        // listeners run.
        if (event.stopped_) break;
    }
    event.currentTarget_ = nullptr;
}

void EventDispatcher::broadcastEnterFrame() {
    std::vector<EventDispatcher*> snapshot = frameListeners();
    for (EventDispatcher* d : snapshot) {
        // Skip dispatchers that stopped listening (or were destroyed) during this broadcast.
        auto& now = frameListeners();
        // The snapshot's pointer is only compared, not dereferenced, until it is found in the live
        // list. Dispatchers that start listening meanwhile wait for the next broadcast.
        if (std::find(now.begin(), now.end(), d) == now.end()) continue;
        Event e(Event::ENTER_FRAME);
        d->dispatchEvent(e);
    }
}

}  // namespace platform::display
