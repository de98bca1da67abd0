/*
 * Turns game events into named analytics events with text parameters. Sessions are started and
 * stopped on two plugins, but the events themselves go to the Flurry one alone. Most event methods
 * need no manager; the shared object exists to hold the dictionary that marks what has already
 * been reported once. That dictionary is read from its file when shared() first succeeds, changed
 * in memory by isFirstTime, and written back only by saveData, so marks made after the last
 * saveData are gone when the process ends.
 */
#include "shell/services/StatisticsManager.h"

#include "core/Text.h"
#include "platform/Plugin.h"
#include "shell/BuildSettings.h"
#include "shell/storage/FileOperation.h"
#include "shell/storage/SavedFields.h"

using engine::AnalyticsPlugin;
using engine::format;

namespace {

constexpr const char* kFile = "statistics.db";

// The plugin is asked for again on each call and may come back null, so callers test the result
// before using it.
AnalyticsPlugin* google() {
    return engine::loadPlugin<AnalyticsPlugin>("AnalyticsGoogle");
}

AnalyticsPlugin* flurry() {
    return engine::loadPlugin<AnalyticsPlugin>("AnalyticsFlurry");
}

// Without the plugin the event is dropped silently; nothing queues it for later.
void logEventToFlurryAnalytics(const std::string& name, const engine::TextMap& parameters = {}) {
    if (AnalyticsPlugin* service = flurry()) service->logEvent(name, parameters);
}

/// A null reason sends no parameter.
void logEventWithReason(const std::string& name, const char* reason) {
    logEventToFlurryAnalytics(name, reason ? engine::TextMap{{"Reason", reason}} : engine::TextMap{});
}

// A null service is skipped, so one missing plugin does not keep the other from starting. Both
// settings are made before the session begins.
void startSession(AnalyticsPlugin* service, const char* key) {
    if (!service) return;
    service->setDebugMode(false);
    service->setCaptureUncaughtExceptions(false);
    service->startSession(key);
}

const char* bonusNameFromType(eBonusTypes bonus) {
    switch (bonus) {
        case eBonusTypes::Shield: return "Shields";
        case eBonusTypes::Earthquake: return "Earthquake";
        case eBonusTypes::BombUpgrade: return "Bombs_Upgrade";
        case eBonusTypes::SuperBomb: return "Super_Bomb";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // callers put the result into a %s, so it must never be null.
    return "BonusNotSpecified";
}

const char* nameOf(StatisticsManager::eFacebookReason reason) {
    using enum StatisticsManager::eFacebookReason;
    switch (reason) {
        case MainMenu: return "Main_Menu";
        case LevelChange: return "Level_Change";
        case WinWindow: return "window_Win";
    }
    return "NotReason";
}

const char* nameOf(StatisticsManager::ePushTheButtonReason reason) {
    using enum StatisticsManager::ePushTheButtonReason;
    switch (reason) {
        case SoundOn: return "SoundON";
        case SoundOff: return "SoundOFF";
        case ExitGame: return "ExitGame";
        case LeaderBoards: return "LeaderBoards";
    }
    return "Reason not specified";
}

// None and InGame both end in null, so a package bought for either reason is reported without a
// Reason.
const char* packageReason(StatisticsManager::eBuyItemReason reason) {
    using enum StatisticsManager::eBuyItemReason;
    switch (reason) {
        case PremiumWindow: return "Premium_Window";
        case LosePromotionLot: return "Lose_Promotion_Lot";
        case SuperSetWindow: return "Super_Set_Window";
        default: return nullptr;
    }
}

// Coarser than packageReason: LosePromotionLot and SuperSetWindow are reported as "In_Game" too,
// and None alone gives no parameter.
const char* bonusReason(StatisticsManager::eBuyItemReason reason) {
    using enum StatisticsManager::eBuyItemReason;
    if (reason == None) return nullptr;
    return reason == PremiumWindow ? "Premium_Window" : "In_Game";
}

// Pads with a zero to at least two digits: 7 gives "07", 12 gives "12" and 123 gives "123".
// tutorialFinish also uses this text as a saved key, so another width would make tutorials already
// finished count as new.
std::string twoDigits(int number) {
    return format("%.2d", number);
}

}  // namespace

// Creation is tried again on each call until both plugins load, and callers have to handle null
// until then. Once made, the manager is kept for the rest of the process.
StatisticsManager* StatisticsManager::shared() {
    static StatisticsManager* manager = nullptr;
    if (!manager && google() && flurry()) {
        manager = new StatisticsManager;
        // With no readable history the manager starts from an empty dictionary, and every one-time
        // event counts as new again.
        manager->statistics_ = FileOperation::readDicFromFileWithProtection(kFile).value_or(engine::Dictionary{});
    }
    return manager;
}

void StatisticsManager::startTracking() {
    startSession(google(), settings::kTrackingId);
    startSession(flurry(), settings::kAnalyticsKey);
}

void StatisticsManager::stopTracking() {
    for (AnalyticsPlugin* service : {google(), flurry()})
        if (service) service->stopSession();
}

// Without a manager there are no marks to write, and the file is left as it is.
void StatisticsManager::saveData() {
    if (const StatisticsManager* manager = shared())
        FileOperation::saveDicToFileWithProtection(manager->statistics_, kFile);
}

bool StatisticsManager::isFirstTime(const char* section, const std::string& key) {
    StatisticsManager* manager = shared();
    if (!manager) return false;
    // This is a reference into the manager's own dictionary, so the mark set below is what
    // saveData later writes. A section that isn't there yet is created.
    engine::Dictionary& sent = savedSection(manager->statistics_, section);
    if (sent.contains(key)) return false;
    sent.set(key, "1");
    return true;
}

void StatisticsManager::fortunePlay() {
    logEventToFlurryAnalytics("Fortune_Play");
}

void StatisticsManager::fortuneBuyClick() {
    logEventToFlurryAnalytics("Fortune_Buy_Click");
}

void StatisticsManager::fortuneBuySuccess() {
    logEventToFlurryAnalytics("Fortune_Buy_Success");
}

void StatisticsManager::energyInfinityClick() {
    logEventToFlurryAnalytics("Energy_Infinity_Click");
}

void StatisticsManager::energyInfinityBuy() {
    logEventToFlurryAnalytics("Energy_Infinity_Buy");
}

void StatisticsManager::buyTNTPackWithDiscount() {
    logEventToFlurryAnalytics("BuyItem_Discound_all_7");
}

// The names are joined in the order of the span: Shield and SuperBomb with a count of 3 give
// "BuyItem_Shields_Super_Bomb_3". The same bonuses in another order make a different event, and an
// empty span gives "BuyItem_3".
void StatisticsManager::buyBonusesPack(std::span<const eBonusTypes> bonuses, int count) {
    std::string name = "BuyItem";
    for (const eBonusTypes bonus : bonuses) name += format("_%s", bonusNameFromType(bonus));
    logEventToFlurryAnalytics(name + format("_%d", count));
}

void StatisticsManager::postPurchase(const std::string& productName, const std::string& /*source*/) {
    logEventToFlurryAnalytics("Purchases", {{"ProductName", productName}});
}

void StatisticsManager::buyTNTPackage(int count, eBuyItemReason reason) {
    logEventWithReason(format("BuyItem_SuperSet_%d", count), packageReason(reason));
}

// Five Earthquakes bought with the reason SuperSetWindow are sent as "BuyItem_Earthquake_5" with
// the Reason "In_Game".
void StatisticsManager::buyBonus(eBonusTypes bonus, int count, eBuyItemReason reason) {
    logEventWithReason(format("BuyItem_%s_%d", bonusNameFromType(bonus), count), bonusReason(reason));
}

void StatisticsManager::facebookLogin(eFacebookReason reason) {
    logEventWithReason("Facebook_Login", nameOf(reason));
}

void StatisticsManager::facebookClick(eFacebookReason reason) {
    logEventWithReason("Facebook_Click", nameOf(reason));
}

// The bonus name is the parameter's key and the level its value: a Shield in chapter 2, level 7
// sends "Bonuse_Use(chapter_2)" with "Shields" set to "07".
void StatisticsManager::bonuseUse(int chapter, int level, eBonusTypes bonus) {
    logEventToFlurryAnalytics(format("Bonuse_Use(chapter_%d)", chapter),
                              {{bonusNameFromType(bonus), twoDigits(level)}});
}

void StatisticsManager::locationBuy(int chapter) {
    logEventToFlurryAnalytics("Location_Buy", {{"Chapter", std::to_string(chapter)}});
}

void StatisticsManager::locationClick(int chapter) {
    logEventToFlurryAnalytics("Location_Click", {{"Chapter", std::to_string(chapter)}});
}

// Chapter and stars share one value, the stars padded to three digits: chapter 2 with 45 stars
// gives "2_045".
void StatisticsManager::locationStars(int chapter, int stars) {
    logEventToFlurryAnalytics("Location_Stars", {{"Location_1D", format("%d_%.3d", chapter, stars)}});
}

void StatisticsManager::levelRestart(int level, int chapter) {
    logEventToFlurryAnalytics(format("Level_Restart(chapter_%d)", chapter), {{"Level", twoDigits(level)}});
}

// Zero stars mean "Lose" whatever firstWin says, yet firstWin still picks the key of the second
// parameter. A first win of level 7 with 3 stars sends "WinUnique" and "StarsUnique" as "07_3"; a
// replay sends "WinReplay" and "StarsAll".
void StatisticsManager::levelEnd(int level, int chapter, int stars, bool firstWin) {
    const char* win = firstWin ? "WinUnique" : "WinReplay";
    logEventToFlurryAnalytics(format("levelEnd(chapter_%d)", chapter),
                              {{"Result", stars > 0 ? win : "Lose"},
                               {firstWin ? "StarsUnique" : "StarsAll", format("%.2d_%d", level, stars)}});
}

// Each finish is sent with "All", and the first one carries "Unique" as well: tutorial 4 sends
// both as "04" once, then "All" alone. Without a manager "Unique" is never added, but the event
// still goes out.
void StatisticsManager::tutorialFinish(int tutorial) {
    const std::string number = twoDigits(tutorial);
    engine::TextMap parameters{{"All", number}};
    if (isFirstTime("TutorialsFinished", number)) parameters["Unique"] = number;
    logEventToFlurryAnalytics("Tutorial_Finish", parameters);
}

// Unlike tutorialFinish, this sends nothing on a repeat or without a manager. Tutorial 3 with 12
// stars is sent as "03_012".
void StatisticsManager::tutorialStart_onlyFirstTime(int tutorial, int stars) {
    // Saved files key this by the character with the tutorial's code, not by its digits.
    if (isFirstTime("TutorialsStart", std::string(1, static_cast<char>(tutorial))))
        logEventToFlurryAnalytics("Tutorial_Start", {{"Stars", format("%.2d_%.3d", tutorial, stars)}});
}

void StatisticsManager::pushTheButton(ePushTheButtonReason reason) {
    logEventWithReason("PushTheButton", nameOf(reason));
}
