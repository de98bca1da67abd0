/*
 * Passes requests to static void methods of the Java activity through one helper, and reads the
 * clock. Where the host has no Java bridge the requests do nothing, so callers need no check of
 * their own.
 */
#include "shell/services/SystemWrapper.h"

#include <initializer_list>

#include "platform/Host.h"
#include "platform/JavaBridge.h"
#include "shell/BuildSettings.h"
#include "shell/LocalizedString.h"

namespace {

constexpr const char* kActivity = "com/zembrik/qv/Tumblestack";

// The signature has to describe the arguments one for one, in the same order, and match the Java
// method; the C++ compiler can't check either.
void callActivity(const char* method, const char* signature, std::initializer_list<engine::JavaArgument> arguments) {
    if (const auto& java = engine::host().java) java->callStaticVoid(kActivity, method, signature, arguments);
}

}  // namespace

void SystemWrapper::notifyLocalNotification(int id, const std::string& /*title*/, const std::string& body,
                                            int delaySeconds) {
    // The order differs from this method's own parameters: body, delay, then id. The last two are
    // both ints, so swapping them would still fit the signature.
    callActivity("showLocalNotification", "(Ljava/lang/String;II)V", {body, delaySeconds, id});
}

void SystemWrapper::removeLocalNotification(int id) {
    callActivity("cancelLocalNotification", "(I)V", {id});
}

void SystemWrapper::showRateAlert(const std::string& message, const std::string& cancelTitle,
                                  const std::string& yesTitle, const std::string& dontAskTitle,
                                  const std::string& address) {
    callActivity("showRateAlert",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {message, cancelTitle, yesTitle, dontAskTitle, address});
}

// The texts are looked up at each call, then handed to the overload with five strings.
void SystemWrapper::showRateAlert() {
    showRateAlert(LocalizedString("RATE_APP_MESSAGE"), LocalizedString("RATE_APP_CANCEL_TITLE"),
                  LocalizedString("RATE_APP_YES"), LocalizedString("RATE_APP_DONT_ASK"), settings::kStorePage);
}

void SystemWrapper::removeAllLocalNotifications() {
    if (const auto& java = engine::host().java) java->hasStaticMethod(kActivity, "removeAllLocalNotifications", "()V");
}

double SystemWrapper::absoluteTime() {
    return static_cast<double>(engine::wallClock());
}
