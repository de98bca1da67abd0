#include "shell/services/LocalNotifications.h"

#include "core/Random.h"
#include "metagame/progress/GameProgress.h"
#include "platform/UserDefaults.h"
#include "shell/LocalizedString.h"
#include "shell/services/SystemWrapper.h"

namespace {

using enum eLocalNotificationKeys;

constexpr int kDay = 24 * 60 * 60;
constexpr const char* kFirstAlarmFlag = "firstAlarmNotifiedFlag";

/// A notification's text key is its stem and a random number from 1 to `texts`.
struct Notification {
    const char* stem;
    unsigned texts;
    int delay;
};

/// In the order of the ids.
constexpr Notification kNotifications[] = {
    {"LOCAL_NOTIFICATION_ENERGY_RECOVER", 9, 2 * kDay}, {"LOCAL_NOTIFICATION_ALARM", 1, 2 * kDay},
    {"LOCAL_NOTIFICATION_ALARM2_TYPE", 3, 7 * kDay},    {"LOCAL_NOTIFICATION_ALARM3_TYPE", 3, 17 * kDay},
    {"LOCAL_NOTIFICATION_ALARM4_TYPE", 3, 27 * kDay},
};

const Notification& notificationOf(eLocalNotificationKeys key) {
    return kNotifications[toInt(key) - 1];
}

std::string bodyFromNotificationKey(eLocalNotificationKeys key) {
    const Notification& notification = notificationOf(key);
    return LocalizedString(notification.stem + std::to_string(1 + engine::randomBelow(notification.texts)));
}

void notify(eLocalNotificationKeys key, int delay) {
    SystemWrapper::notifyLocalNotification(toInt(key), LocalizedString("LOCAL_NOTIFICATION_TITLE"),
                                           bodyFromNotificationKey(key), delay);
}

}  // namespace

void LocalNotifications::notifyAllNotifications() {
    if (!engine::userDefaults::getBool(kFirstAlarmFlag)) {
        notifyAlarmWithKey(FirstAlarm);
        engine::userDefaults::setBool(kFirstAlarmFlag, true);
        engine::userDefaults::flush();
    }
    for (const auto key : {WeekAlarm, SecondAlarm, LastAlarm}) notifyAlarmWithKey(key);

    GameProgress* progress = GameProgress::sharedProgress();
    if (progress->getUnlimitedEnergy()) return;
    if (const int delay = progress->getPlayerParameters()->timeForFullEnergyRecover(); delay > 0)
        notifyEnergyAlarmWithDelay(delay);
}

void LocalNotifications::removeAllNotifications_withoutFirstAlarm() {
    for (const auto key : {WeekAlarm, SecondAlarm, LastAlarm, EnergyFull})
        SystemWrapper::removeLocalNotification(toInt(key));
}

void LocalNotifications::notifyAlarmWithKey(eLocalNotificationKeys key) {
    notify(key, notificationOf(key).delay);
}

void LocalNotifications::notifyEnergyAlarmWithDelay(int seconds) {
    notify(EnergyFull, seconds);
}
