#pragma once

#include <string_view>

/// The notifications that pass between distant parts of the game.
namespace notifications {

inline constexpr std::string_view kHintShouldBeRemoved = "HintShouldBeRemovedNotification";
inline constexpr std::string_view kHintShowingBegin = "HintShowingBeginNotification";
inline constexpr std::string_view kHintShowingEnd = "HintShowingEndNotification";
inline constexpr std::string_view kSuperBombEarthquake = "SuperBombEaethQueakeNotification";
/// Carries "offset", a point, and "delay", in seconds.
inline constexpr std::string_view kEarthquakeBonusScroll = "EarthQuakeBonusWorldScrollNotification";
inline constexpr std::string_view kChooseAnyAvailableBombType = "ChooseAnyAvaiableBombTypeNotification";

}  // namespace notifications
