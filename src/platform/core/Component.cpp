/*
 * Ties a component to the world of its owner: routines, delayed messages and activation all go
 * through owner_->world(), and do nothing while there is no owner. The handle taken from
 * HandleTable at construction identifies the component to the scheduler, and handlers_ pairs
 * message names with the functions that onMessage added.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gb {

Component::Component() {
    handle_ = HandleTable::instance().add(this);
}

Component::~Component() {
    HandleTable::instance().remove(handle_);
}

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // The new flag is kept even when the object is inactive or has no owner; the world is told
    // just when the component's effective state changes.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (e) {
        owner_->world().activateComponent(*this);
    } else {
        owner_->world().deactivateComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::onMessage(std::string name, std::function<void(const MessageArg&)> handler) {
    handlers_.emplace_back(std::move(name), std::move(handler));
}

void Component::onMessage(std::string name, std::function<void()> handler) {
    handlers_.emplace_back(std::move(name), [h = std::move(handler)](const MessageArg&) { h(); });
}

bool Component::receiveMessage(std::string_view name, const MessageArg& arg) {
    // The first handler with the name wins, so a second one registered under it is not reached.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].first == name) {
            handlers_[i].second(arg);
            return true;
        }
    }
    return false;
}

RoutineHandle Component::startRoutine(Routine r) {
    // An inactive component cannot run routines.
    if (!isActiveAndEnabled()) return {};
    return owner_->world().scheduler().start(handle_, std::move(r));
}

void Component::stopRoutine(RoutineHandle h) {
    if (owner_) owner_->world().scheduler().stop(h);
}

void Component::stopAllRoutines() {
    if (owner_) owner_->world().scheduler().stopOwnedBy(handle_);
}

void Component::invoke(std::string_view message, float delaySeconds) {
    if (owner_) owner_->world().scheduler().invoke(*this, message, delaySeconds);
}

void Component::cancelInvoke(std::string_view message) {
    if (owner_) owner_->world().scheduler().cancelInvoke(handle_, message);
}

} // namespace gb
