/*
 * Schedules and cancels reminders through SystemWrapper. The enum's number serves as the system's
 * id and also selects the text and the delay. The first alarm is scheduled once per installation's
 * stored settings, while the others can be cancelled and scheduled again as a group.
 */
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
};

/// In the order of the ids.
constexpr Notification kNotifications[] = {
    {"LOCAL_NOTIFICATION_ENERGY_RECOVER", 9}, {"LOCAL_NOTIFICATION_ALARM", 1},
    {"LOCAL_NOTIFICATION_ALARM2_TYPE", 3},    {"LOCAL_NOTIFICATION_ALARM3_TYPE", 3},
    {"LOCAL_NOTIFICATION_ALARM4_TYPE", 3},
};

/// The re-engagement alarms', from the first of them on; every other one waits two days.
constexpr int kAlarmDelays[] = {7 * kDay, 17 * kDay, 27 * kDay};
constexpr int kOtherDelay = 2 * kDay;

std::string bodyFromNotificationKey(eLocalNotificationKeys key) {
    // Ids start at 1 and rows at 0: LastAlarm, 5, takes the fifth row, whose three texts have keys
    // ending in 1 to 3.
    const Notification& notification = kNotifications[toInt(key) - 1];
    return LocalizedString(notification.stem + std::to_string(1 + engine::randomBelow(notification.texts)));
}

void notify(eLocalNotificationKeys key, int delay) {
    SystemWrapper::notifyLocalNotification(toInt(key), LocalNotifications::notificationTitle(),
                                           bodyFromNotificationKey(key), delay);
}

}  // namespace

void LocalNotifications::notifyAllNotifications() {
    if (!engine::userDefaults::getBool(kFirstAlarmFlag)) {
        notifyAlarmWithKey(FirstAlarm);
        engine::userDefaults::setBool(kFirstAlarmFlag, true);
        // Written out at once, so that the flag is not lost if the process ends soon afterwards,
        // which would schedule the first alarm again.
        engine::userDefaults::flush();
    }
    for (const auto key : {WeekAlarm, SecondAlarm, LastAlarm}) notifyAlarmWithKey(key);

    GameProgress* progress = GameProgress::sharedProgress();
    if (progress->getUnlimitedEnergy()) return;
    // A delay of zero means that the energy is already full and there is nothing to announce.
    if (const int delay = progress->getPlayerParameters()->timeForFullEnergyRecover(); delay > 0)
        notifyEnergyAlarmWithDelay(delay);
}

void LocalNotifications::removeAllNotifications_withoutFirstAlarm() {
    // FirstAlarm is spared because its stored flag keeps notifyAllNotifications from scheduling it
    // a second time; once cancelled, it would not come back.
    for (const auto key : {WeekAlarm, SecondAlarm, LastAlarm, EnergyFull}) removeNotification(key);
}

void LocalNotifications::removeNotification(eLocalNotificationKeys key) {
    SystemWrapper::removeLocalNotification(toInt(key));
}

void LocalNotifications::notifyAlarmWithKey(eLocalNotificationKeys key) {
    notify(key, delayFromNotificationKey(key));
}

void LocalNotifications::notifyEnergyAlarmWithDelay(int seconds) {
    notify(EnergyFull, seconds);
}

int LocalNotifications::delayFromNotificationKey(eLocalNotificationKeys key) {
    // Counted from WeekAlarm: LastAlarm gives 5 - 3 = 2 and waits 27 days, while FirstAlarm gives
    // -1, falls outside the table and waits two days.
    const int alarm = toInt(key) - toInt(WeekAlarm);
    return alarm >= 0 && alarm < std::ssize(kAlarmDelays) ? kAlarmDelays[alarm] : kOtherDelay;
}

std::string LocalNotifications::notificationTitle() {
    return LocalizedString("LOCAL_NOTIFICATION_TITLE");
}
