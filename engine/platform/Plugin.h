#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using TextMap = std::map<std::string, std::string>;

/// An outside service that the host may offer under a name.
class Plugin {
public:
    virtual ~Plugin() = default;
};

/// Null when the host offers none of that name.
Plugin* findPlugin(std::string_view name);

/// Null too when the plug-in speaks another protocol.
template <class Protocol>
Protocol* loadPlugin(std::string_view name) {
    return dynamic_cast<Protocol*>(findPlugin(name));
}

enum class PayResult { Purchased = 0, Failed = 1, Cancelled = 2, TimedOut = 3 };

/// Hears the store's answers, between frames.
class PurchaseListener {
public:
    virtual void onPayResult(PayResult result, const std::string& message, const TextMap& product) = 0;
    virtual void onProductsReceived(bool success) = 0;
    /// Negative when restoring failed.
    virtual void onProductRestored(int product) = 0;

protected:
    ~PurchaseListener() = default;
};

class PurchasePlugin : public Plugin {
public:
    virtual void configure(const TextMap& developerInfo) = 0;
    virtual void setListener(PurchaseListener* listener) = 0;
    virtual void pay(const TextMap& product) = 0;
    virtual void restore() = 0;
    /// The store's own questions and commands, by name.
    virtual bool callBool(std::string_view name) = 0;
    virtual std::string callString(std::string_view name, int parameter) = 0;
};

class AdsListener {
public:
    virtual void onAdsResult(int code, const std::string& message) = 0;

protected:
    ~AdsListener() = default;
};

class AdsPlugin : public Plugin {
public:
    enum class Type { FullScreen = 1 };

    virtual void configure(const TextMap& developerInfo) = 0;
    virtual void showAd(Type type, int size, int position) = 0;
    // Only video services have these.
    virtual void setListener(AdsListener*) {}
    virtual void setDebugMode(bool) {}
    virtual bool callBool(std::string_view /*name*/, bool /*parameter*/ = false) { return false; }
};

class AnalyticsPlugin : public Plugin {
public:
    virtual void setDebugMode(bool on) = 0;
    virtual void setCaptureUncaughtExceptions(bool on) = 0;
    virtual void startSession(const std::string& key) = 0;
    virtual void stopSession() = 0;
    virtual void logEvent(const std::string& name, const TextMap& parameters) = 0;
};

}  // namespace engine
