#pragma once

#include <string>

/// The numbers are the ids under which the Java side files them.
enum class eLocalNotificationKeys { EnergyFull = 1, FirstAlarm = 2, WeekAlarm = 3, SecondAlarm = 4, LastAlarm = 5 };

/// The reminders that the game leaves with the system while it is away.
class LocalNotifications {
public:
    static void notifyAllNotifications();
    static void removeAllNotifications_withoutFirstAlarm();
    static void removeNotification(eLocalNotificationKeys key);
    static void notifyAlarmWithKey(eLocalNotificationKeys key);
    static void notifyEnergyAlarmWithDelay(int seconds);
    static int delayFromNotificationKey(eLocalNotificationKeys key);
    static std::string notificationTitle();
};
