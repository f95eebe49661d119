/*
 * Keeps target, name and callback entries in one vector and calls the matching ones when a name is
 * posted. Entries are shared, so a post's snapshot keeps a callback valid while it runs, even if
 * it removes itself; the `alive` flag makes the post skip entries removed before their turn.
 */
#include "engine/event/NotificationCenter.h"

#include <algorithm>
#include <iterator>

namespace eng {

NotificationCenter::~NotificationCenter() { removeEverything(); }

void NotificationCenter::addObserver(const void* target, const std::string& name, Observer observer) {
    // An empty callback is refused here because calling it in a post would throw. The target is an
    // identity that is compared but not dereferenced, so its destruction goes unnoticed.
    if (!observer || hasObserver(target, name)) return;
    _entries.push_back(std::make_shared<Entry>(Entry{target, name, std::move(observer)}));
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return e->target == target && e->name == name; });
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const auto& e) { return e->target == target && e->name == name; });
    if (it == _entries.end()) return;
    const std::shared_ptr<Entry> removed = *it;  // destroyed after the list is whole again
    removed->alive = false;
    _entries.erase(it);
}

int NotificationCenter::removeAllObservers(const void* target) {
    std::vector<std::shared_ptr<Entry>> removed;
    // A stable partition keeps the remaining observers in call order. The removed ones are
    // destroyed after the vector is whole again.
    auto end = std::stable_partition(_entries.begin(), _entries.end(), [&](const auto& e) { return e->target != target; });
    std::move(end, _entries.end(), std::back_inserter(removed));
    _entries.erase(end, _entries.end());
    for (auto& entry : removed) entry->alive = false;
    return static_cast<int>(removed.size());
}

void NotificationCenter::removeEverything() {
    std::vector<std::shared_ptr<Entry>> removed = std::move(_entries);
    _entries.clear();
    for (auto& entry : removed) entry->alive = false;
}

void NotificationCenter::postNotification(const std::string& name, Ref* sender) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& entry : _entries) {
        if (entry->name == name) snapshot.push_back(entry);
    }
    for (const auto& entry : snapshot) {
        // Checked right before each call, since an earlier observer may have removed this one.
        if (entry->alive) entry->observer(sender);
    }
}

}  // namespace eng
