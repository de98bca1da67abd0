#pragma once

#include <string>

/// The game's door to the Java activity and to the clock.
class SystemWrapper {
public:
    /// The activity supplies the title itself.
    static void notifyLocalNotification(int id, const std::string& title, const std::string& body, int delaySeconds);
    static void removeLocalNotification(int id);
    static void showRateAlert(const std::string& message, const std::string& cancelTitle, const std::string& yesTitle,
                              const std::string& dontAskTitle, const std::string& address);
    /// With the game's own question and answers, and its store page.
    static void showRateAlert();

    /// Whole seconds since the epoch.
    static double absoluteTime();

    // The activity always delivers every finger, and opens no addresses.
    static void turnMultiTouchON() {}
    static void turnMultiTouchOFF() {}
    static void openURL(const std::string& /*address*/) {}
    /// Only asks whether the activity has such a method, and calls nothing: the game cancels its alarms one by one.
    static void removeAllLocalNotifications();
};
