#include "desktop/services/StandInServices.h"

#include "core/Log.h"
#include "platform/Host.h"
#include "platform/JavaBridge.h"

namespace desktop {
namespace {

class LoggedAds : public engine::AdsPlugin {
public:
    void configure(const engine::TextMap&) override {}
    void showAd(Type, int size, int) override { engine::log("Ads: a full-screen ad for placement %d", size); }
};

class LoggedAnalytics : public engine::AnalyticsPlugin {
public:
    void setDebugMode(bool) override {}
    void setCaptureUncaughtExceptions(bool) override {}
    void startSession(const std::string&) override { engine::log("Analytics: tracking started"); }
    void stopSession() override { engine::log("Analytics: tracking stopped"); }
    void logEvent(const std::string& name, const engine::TextMap& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) line.append(" ").append(key).append("=").append(value);
        engine::log("Analytics: %s", line.c_str());
    }
};

class LoggedActivity : public engine::JavaBridge {
public:
    void callStaticVoid(const char*, const char* method, const char*,
                        std::span<const engine::JavaArgument> arguments) override {
        std::string list;
        for (const engine::JavaArgument& argument : arguments) {
            const int* number = std::get_if<int>(&argument);
            if (!list.empty()) list += ", ";
            list += (number ? std::to_string(*number) : std::get<std::string>(argument));
        }
        engine::log("Activity: %s(%s)", method, list.c_str());
    }
    bool hasStaticMethod(const char*, const char*, const char*) override { return true; }
};

}  // namespace

std::shared_ptr<StandInStore> installStandInServices() {
    auto store = std::make_shared<StandInStore>();
    engine::Host& host = engine::host();
    host.java = std::make_shared<LoggedActivity>();
    host.plugins = {{"IAPPlugin", store},
                    {"AdsMopub", std::make_shared<LoggedAds>()},
                    {"AnalyticsGoogle", std::make_shared<LoggedAnalytics>()},
                    {"AnalyticsFlurry", std::make_shared<LoggedAnalytics>()}};
    return store;
}

}  // namespace desktop
