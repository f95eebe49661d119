#pragma once
// Named notifications without payload, delivered synchronously.
//
// `postNotification` calls every observer of the name in registration order before it
// returns. It works on a snapshot: an observer added during a post is called from the
// next post on, and one removed during a post is not called. A target (usually a
// scene) registers each name once; a second registration of the same pair changes
// nothing. Game thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Ref;

class NotificationCenter {
public:
    using Observer = std::function<void(Ref* sender)>;

    // The running engine's notification centre.
    static NotificationCenter* getInstance();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;
    ~NotificationCenter();

    void addObserver(const void* target, const std::string& name, Observer observer);
    void removeObserver(const void* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(const void* target);
    void removeEverything();

    void postNotification(const std::string& name, Ref* sender = nullptr);
    bool hasObserver(const void* target, const std::string& name) const;

private:
    struct Entry {
        const void* target;
        std::string name;
        Observer observer;
        bool alive = true;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace eng
