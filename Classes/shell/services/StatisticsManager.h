#pragma once

#include <span>
#include <string>

#include "core/Value.h"
#include "shell/GameTypes.h"

/// Reports what the player does to the analytics services, and remembers the events that are sent only once.
class StatisticsManager {
public:
    enum class eFacebookReason { MainMenu = 0, LevelChange = 1, WinWindow = 2 };
    enum class eBuyItemReason { None = 0, PremiumWindow = 1, InGame = 2, LosePromotionLot = 3, SuperSetWindow = 4 };
    enum class ePushTheButtonReason { SoundOn = 0, SoundOff = 1, ExitGame = 2, LeaderBoards = 3 };

    /// Null unless both services are there.
    static StatisticsManager* shared();

    static void startTracking();
    static void stopTracking();
    static void saveData();

    static void fortunePlay();
    static void fortuneBuyClick();
    static void fortuneBuySuccess();
    static void energyInfinityClick();
    static void energyInfinityBuy();
    static void buyTNTPackWithDiscount();
    static void buyBonusesPack(std::span<const eBonusTypes> bonuses, int count);
    /// The source is not sent.
    static void postPurchase(const std::string& productName, const std::string& source = {});
    static void buyTNTPackage(int count, eBuyItemReason reason);
    static void buyBonus(eBonusTypes bonus, int count, eBuyItemReason reason);
    static void facebookLogin(eFacebookReason reason);
    static void facebookClick(eFacebookReason reason);
    static void bonuseUse(int chapter, int level, eBonusTypes bonus);
    static void locationBuy(int chapter);
    static void locationClick(int chapter);
    static void locationStars(int chapter, int stars);
    static void levelRestart(int level, int chapter);
    static void levelEnd(int level, int chapter, int stars, bool firstWin);
    /// Tutorials are numbered from 1.
    static void tutorialFinish(int tutorial);
    static void tutorialStart_onlyFirstTime(int tutorial, int stars);
    static void pushTheButton(ePushTheButtonReason reason);

private:
    /// Notes the key; true when it is new and there is a manager to remember it.
    static bool isFirstTime(const char* section, const std::string& key);

    engine::Dictionary statistics_;
};
