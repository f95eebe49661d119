#pragma once
// The app's Java side as it stands in on a desktop: every static method the game's
// bridge may call exists, each call is logged in one readable line on the platform log
// (tag "java"), and it answers like a phone without ad, video or ranking services:
// canShowVideo false, getApiLevel 0, a fixed version number and device id, nothing for
// the void methods.
//
// It keeps the local notifications the game books (showLocalNotification) until they
// are cancelled (cancelLocalNotification), and logs the ones still booked when asked:
// the host does that when the app goes to the background, which is when the game books
// them.
//
// What a method answers can be changed, a method can be taken away (the game then sees
// it as missing) and methods of other classes can be added; the calls are recorded by
// the registry it sits on.

#include "engine/java/JavaRegistry.h"
#include "engine/platform/WallClock.h"

#include <map>
#include <string>

class DesktopActivity {
public:
    static constexpr const char* kVersionNo = "1.0.0-desktop";
    static constexpr const char* kUniqueId = "desktop-0000";

    struct BookedNotification {
        std::string text;
        int delaySeconds = 0;
        int64_t bookedAt = 0;  // wall-clock epoch seconds

        bool operator==(const BookedNotification&) const = default;
    };

    // Registers the activity's methods on `registry`; `clock` dates the bookings. Both
    // must outlive it.
    DesktopActivity(eng::JavaRegistry& registry, const eng::WallClock& clock);
    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    // From now on `method` exists and answers `answer` (monostate for a void method).
    void setAnswer(const eng::JavaMethod& method, eng::JavaResult answer);
    // From now on `method` does not exist.
    void removeMethod(const eng::JavaMethod& method);

    // The bookings not cancelled, by tag.
    const std::map<int, BookedNotification>& bookedNotifications() const { return _booked; }
    // One platform-log line per booking, in tag order, or one saying there is none.
    void logBookedNotifications() const;

private:
    eng::JavaResult handle(const eng::JavaMethod& method, const eng::JavaArgs& args);
    void install(const eng::JavaMethod& method);

    eng::JavaRegistry& _registry;
    const eng::WallClock& _clock;
    std::map<eng::JavaMethod, eng::JavaResult> _answers;
    std::map<int, BookedNotification> _booked;
};
