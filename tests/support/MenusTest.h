#pragma once

#include <map>

#include "playtest/GameState.h"
#include "shell/LocalizedString.h"
#include "support/GameTest.h"
#include "ui/Label.h"

/// The launched game at its title screen, for a player who has been through the first level's lesson.
class MenusTest : public GameTest {
protected:
    /// Amounts by name; what is not there is 0.
    using Goods = std::map<std::string, int>;

    explicit MenusTest(const playtest::Options& options = {}) : GameTest(options) {
        progress().setSpendEnergyFlagForLevel(true, 0, 1);
        game.launch();
        waitFor("scene", "menu");
        game.wait(1.5f);  // the buttons fly in
    }

    static std::string state(std::string_view key) { return playtest::stateValue(key); }

    void waitFor(std::string_view key, std::string_view value) {
        if (!game.waitUntil([&] { return state(key) == value; }, 5))
            throw playtest::Failure(std::string(key) + " is " + state(key) + " instead of " + std::string(value));
    }

    /// Taps, and gives a window the time to appear and the store the time to answer.
    void press(std::string_view button) {
        game.tap(button);
        game.wait(0.75f);
    }

    void openMap() {
        press("startGame");
        waitFor("scene", "map");
    }

    /// The text of the top-most label that is this layout member.
    static std::string textOf(std::string_view member) {
        const auto* label = dynamic_cast<engine::Label*>(playtest::findNode(member));
        return label ? label->getString() : "(no such label)";
    }

    static Goods everyBonus(int count) {
        return {{"shields", count}, {"earthquakes", count}, {"upgrades", count}, {"super bombs", count}};
    }

    /// What the player owns, less what is given.
    static Goods goodsOf(GameProgress record, const Goods& less = {}) {
        const PlayerParameters& owner = *record.getPlayerParameters();
        const auto count = [&](eBonusTypes bonus) { return std::max(owner.getBonusTypeCount(bonus), 0); };
        Goods goods{{"energy", owner.getEnergy()},
                    {"unlimited energy", record.getUnlimitedEnergy()},
                    {"rubies", owner.getDiamonds()},
                    {"spins", owner.getLotterySpinsCount()},
                    {"shields", count(eBonusTypes::Shield)},
                    {"earthquakes", count(eBonusTypes::Earthquake)},
                    {"upgrades", count(eBonusTypes::BombUpgrade)},
                    {"super bombs", count(eBonusTypes::SuperBomb)}};
        for (int chapter = 0; chapter < kChapterCount; ++chapter)
            goods["chapter " + std::to_string(chapter)] = record.isChapterNumberUnlocked(chapter);
        for (const auto& [name, amount] : less) goods[name] -= amount;
        std::erase_if(goods, [](const auto& entry) { return entry.second == 0; });
        return goods;
    }
    static Goods goods() { return goodsOf(progress()); }
    static Goods gainedSince(const Goods& before) { return goodsOf(progress(), before); }
    static Goods savedGoods() { return goodsOf(savedProgress()); }
};
