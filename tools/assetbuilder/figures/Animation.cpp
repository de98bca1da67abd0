/*
 * Reads animations from JSON into tracks of keys, and samples a track at any time. Reading checks
 * that each track has keys in order of time, and sampling relies on both.
 */
#include "assetbuilder/figures/Animation.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

/// How many values follow the time in a key of each property.
using Properties = std::map<std::string, int>;
const Properties kBoneProperties = {{"rotate", 1}, {"move", 2}, {"scale", 2}};
const Properties kSlotProperties = {{"attachment", 1}, {"opacity", 1}};

// Each maps the progress between two keys, from 0 up to but not including 1, to a share of the
// change. "back" overshoots, reaching about 1.09 halfway, and "step" holds the earlier value until
// the next key.
const std::map<std::string, double (*)(double)> kEases = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inOut", [](double t) { return t * t * (3 - 2 * t); }},
    {"back", [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
    {"step", [](double) { return 0.0; }},
};

// A key is an array of time, values and an optional ease. For "move", [0.5, 10, 20, "out"] has two
// values, so its ease is at index 3.
Track::Key readKey(const Json& source, bool isAttachment, int valueCount) {
    Track::Key key;
    key.time = source[0].number();
    if (!isAttachment) {
        for (int i = 0; i < valueCount; ++i) key.values[i] = source[1 + i].number();
    } else if (!source[1].isNull()) {
        // A JSON null leaves the attachment unset, while a missing value throws.
        key.attachment = source[1].string();
    }
    const auto ease = kEases.find(source[1 + valueCount].string("inOut"));
    if (ease == kEases.end()) source.fail("has an unknown ease");
    key.ease = ease->second;
    key.text = source.text();
    return key;
}

Track readTrack(const Json& source, const Properties& properties) {
    const auto property = properties.find(source.key());
    if (property == properties.end()) source.fail("is not a property that can be animated");
    Track track;
    for (const Json& key : source.items()) {
        track.keys.push_back(readKey(key, property->first == "attachment", property->second));
    }
    if (track.keys.empty()) source.fail("has no keys");
    // Equal times are allowed; `keyAt` then returns the last of them.
    if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) source.fail("has keys out of order");
    return track;
}

Animation::Tracks readTracks(const Json& source, const Properties& properties) {
    Animation::Tracks tracks;
    for (const Json& target : source.items()) {
        for (const Json& track : target.items()) tracks[target.key()][track.key()] = readTrack(track, properties);
    }
    return tracks;
}

}  // namespace

const Track::Key* Track::keyAt(double time) const {
    // Finds the first key after `time`, so the one before it is the answer. With keys at 0, 1 and
    // 2, time 1 gives the second.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

std::array<double, 2> Track::valuesAt(double time) const {
    const Key* from = keyAt(time);
    // Before the first key and after the last the values stay constant.
    if (!from) return keys.front().values;
    if (from == &keys.back()) return from->values;
    const Key* to = from + 1;
    // The next key is strictly later than `time`, so the divisor is above zero. From 10 at time 0
    // to 20 at time 2 with "in", time 1 gives 0.5, eased to 0.25, and so 12.5.
    const double t = from->ease((time - from->time) / (to->time - from->time));
    return {std::lerp(from->values[0], to->values[0], t), std::lerp(from->values[1], to->values[1], t)};
}

Animation Animation::read(const Json& source) {
    // The duration is required; absent bones or slots give no tracks.
    return {source["duration"].number(), readTracks(source["bones"], kBoneProperties),
            readTracks(source["slots"], kSlotProperties)};
}

}  // namespace assets
