/*
 * Answers the game's Java calls from a table instead of a virtual machine. The constructor feeds
 * the table through setAnswer, which stores each answer and registers a handler for it; a call
 * then comes back from the registry into handle, which updates the notification bookings, logs the
 * call and returns the stored answer. Methods are told apart by class, name and signature
 * together, and _answers must hold an entry for each method registered here.
 */
#include "hosts/DesktopActivity.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

constexpr char kAppActivity[] = "org/gameshell/cpp/AppActivity";
constexpr char kCobalto[] = "jp/foxden/Cobalto/Cobalto";
constexpr char kLogTag[] = "java";

constexpr char kShowNotification[] = "showLocalNotification";
constexpr char kShowNotificationSignature[] = "(Ljava/lang/String;II)V";
constexpr char kCancelNotification[] = "cancelLocalNotification";
constexpr char kCancelNotificationSignature[] = "(I)V";

// The type held in `answer` has to fit the return type in `signature`: bool for Z, int32_t for I,
// a string for String, and the empty monostate for V.
struct StandInMethod {
    const char* className;
    const char* name;
    const char* signature;
    eng::JavaResult answer;
};

// Every static method the game's bridge calls, with what a desktop answers.
std::vector<StandInMethod> standInMethods() {
    const char* const voidNoArgs = "()V";
    std::vector<StandInMethod> methods;
    for (const char* name : {"loadIntersAd", "showIntersAd", "loadBannerAd", "showBannerAd", "hideBannerAd",
                             "loadIconAd", "showIconAd", "hideIconAd", "showWall", "showVideo", "presentRanking",
                             "ReviewGoogleReview"}) {
        methods.push_back({kAppActivity, name, voidNoArgs, {}});
    }
    methods.push_back({kAppActivity, "canShowVideo", "()Z", false});
    methods.push_back({kAppActivity, "getApiLevel", "()I", int32_t{0}});
    methods.push_back({kAppActivity, "showShareDialogJava", "(Ljava/lang/String;Ljava/lang/String;)V", {}});
    methods.push_back({kAppActivity, "trackView", "(Ljava/lang/String;)V", {}});
    methods.push_back({kAppActivity, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {}});
    methods.push_back({kAppActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V", {}});
    methods.push_back({kAppActivity, "sendReincarnationRanking", "(Ljava/lang/String;J)V", {}});
    methods.push_back({kAppActivity, kShowNotification, kShowNotificationSignature, {}});
    methods.push_back({kAppActivity, kCancelNotification, kCancelNotificationSignature, {}});
    methods.push_back({kAppActivity, "showOpenUrl", "(Ljava/lang/String;)V", {}});
    methods.push_back({kCobalto, "getVersionNo", "()Ljava/lang/String;", std::string(DesktopActivity::kVersionNo)});
    methods.push_back({kCobalto, "getUniqueId", "()Ljava/lang/String;", std::string(DesktopActivity::kUniqueId)});
    return methods;
}

// Gives the tail of the log line: nothing for a void method, otherwise the value as JSON, so false
// becomes " -> false" and strings appear in quotes with control characters escaped.
std::string describeAnswer(const eng::JavaResult& answer) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else {
                // Bytes that are not valid UTF-8 are replaced; by default dump would throw on
                // them, and a log line would break the call.
                return " -> " + nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            }
        },
        answer);
}

// Only methods of the activity class match, so a method of the same name added for another class
// is answered but never touches the bookings.
bool is(const eng::JavaMethod& method, const char* name, const char* signature) {
    return method.className == kAppActivity && method.methodName == name && method.signature == signature;
}

}  // namespace

DesktopActivity::DesktopActivity(eng::JavaRegistry& registry, const eng::WallClock& clock)
    : _registry(registry), _clock(clock) {
    for (StandInMethod& method : standInMethods()) {
        setAnswer({method.className, method.name, method.signature}, std::move(method.answer));
    }
}

// Works for new and known methods alike, as an earlier answer is overwritten. Changing the answer
// of a notification method leaves its booking work in place, because handle does that before it
// looks the answer up.
void DesktopActivity::setAnswer(const eng::JavaMethod& method, eng::JavaResult answer) {
    _answers[method] = std::move(answer);
    install(method);
}

// Answer and registration go together, to keep the two in step; bookings already made stay.
void DesktopActivity::removeMethod(const eng::JavaMethod& method) {
    _answers.erase(method);
    _registry.unregisterStatic(method.className, method.methodName, method.signature);
}

void DesktopActivity::install(const eng::JavaMethod& method) {
    // The handler holds its own copy of `method`, since the caller's may be a temporary, and a
    // pointer to this object, which is one reason the class cannot be copied.
    _registry.registerStatic(method.className, method.methodName, method.signature,
                             [this, method](const eng::JavaArgs& args) { return handle(method, args); });
}

eng::JavaResult DesktopActivity::handle(const eng::JavaMethod& method, const eng::JavaArgs& args) {
    // The registry has checked the arguments against the signature.
    if (is(method, kShowNotification, kShowNotificationSignature)) {
        // The arguments are text, delay in seconds and tag. Booking a tag again replaces the
        // earlier text, delay and time.
        _booked[std::get<int32_t>(args[2])] =
            BookedNotification{std::get<std::string>(args[0]), std::get<int32_t>(args[1]), _clock.now()};
    } else if (is(method, kCancelNotification, kCancelNotificationSignature)) {
        // Cancelling a tag that is not booked does nothing.
        _booked.erase(std::get<int32_t>(args[0]));
    }
    // at() finds an entry because setAnswer stores the answer before registering the method, and
    // removeMethod drops both.
    const eng::JavaResult& answer = _answers.at(method);
    eng::logWithPriority(eng::LogPriority::Info, kLogTag, "%s%s", eng::JavaCall{method, args}.describe().c_str(),
                         describeAnswer(answer).c_str());
    return answer;
}

void DesktopActivity::logBookedNotifications() const {
    if (_booked.empty()) {
        eng::logWithPriority(eng::LogPriority::Info, kLogTag, "no local notification booked");
        return;
    }
    for (const auto& [tag, booking] : _booked) {
        // The delay printed is the one booked, not the time left: booked at 1000 with 3600 s, it
        // reads "due at 4600 (in 3600 s)" whenever it is logged.
        eng::logWithPriority(eng::LogPriority::Info, kLogTag, "local notification %d due at %lld (in %d s): %s", tag,
                             static_cast<long long>(booking.bookedAt + booking.delaySeconds), booking.delaySeconds,
                             booking.text.c_str());
    }
}
