/*
 * Turns one statement of a level source into beams and statics, appended to a part list that the
 * caller owns. A keyword picks a handler, which reads places and numbers, settles a lower left
 * corner and pushes parts with a centre, a size and their source line. A place without a height is
 * looked up among the parts already in the list, so the order of statements, and of places within
 * one, decides what stands on what.
 */
#include "assetbuilder/levels/Carpenter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetbuilder/core/Text.h"

namespace levels {

namespace {

constexpr int kLongestBeam = 18;
// Widest first and ending in 3, so that the greedy cut in slab() uses up any multiple of 3: 45
// becomes 36 and 9.
constexpr int kSlabWidths[] = {36, 30, 24, 18, 15, 12, 9, 6, 3};
// Keeps mere contact at the side from counting as support in corner(), and a hair of extra
// distance from costing a longer beam in slope().
constexpr double kGraze = 0.05;
/// How far a rafter bites into what it stands on, and past the other at the ridge.
constexpr double kBite = 0.2;

}  // namespace

bool Style::isMaterial(std::string_view word) {
    return word == "wood" || word == "stone" || word == "glass" || word == "metal";
}

bool Carpenter::build(std::string_view keyword) {
    static const std::map<std::string_view, void (Carpenter::*)()> kStatements = {
        {"slab", &Carpenter::slab},     {"static", &Carpenter::block}, {"beam", &Carpenter::beam},
        {"post", &Carpenter::post},     {"stack", &Carpenter::stack},  {"wall", &Carpenter::wall},
        {"storey", &Carpenter::storey}, {"slope", &Carpenter::slope},  {"brace", &Carpenter::slope},
        {"roof", &Carpenter::roof}};
    const auto statement = kStatements.find(keyword);
    // On false the reader tries the keyword as a setting, so no argument may be read before this
    // point.
    if (statement == kStatements.end()) return false;
    (this->*statement->second)();
    return true;
}

void Carpenter::slab() {
    const Place place = arguments_.place();
    double width = arguments_.number();
    if (width <= 0 || std::fmod(width, 3) != 0) throw std::invalid_argument("a slab's width is a multiple of 3");
    // Found once for the full width, so that all pieces lie at one height even over uneven parts.
    Point at = corner(place, width);
    const double middle = at.x + width / 2;
    for (const int piece : kSlabWidths)
        for (; width >= piece; width -= piece, at.x += piece) {
            addStatic("static_slab_" + std::to_string(piece) + "x1", at);
            parts_.back().slabMiddle = middle;
        }
}

void Carpenter::block() {
    const std::string name = "static_" + arguments_.word();
    do addStatic(name, corner(arguments_.place(), footprintOf(name).across.size()));
    while (!arguments_.empty());
}

void Carpenter::beam() {
    do {
        const Place place = arguments_.place();
        const double length = arguments_.number();
        addLying(style_.material, corner(place, length), length);
    } while (!arguments_.empty());
}

void Carpenter::post() {
    do {
        // A statement of its own, because the place has to be read before the length that follows
        // it.
        const Point at = corner(arguments_.place(), 1);
        addUpright(style_.material, at, arguments_.number());
    } while (!arguments_.empty());
}

// The height is looked up once and each further beam lies one higher, losing the taper at both
// ends: 10 long with a taper of 1 gives 10, 8, 6. Twice the taper has to be whole, or addBeam
// refuses the second beam.
void Carpenter::stack() {
    const Place place = arguments_.place();
    const double length = arguments_.number(), count = arguments_.number(), taper = arguments_.option("taper", 0);
    const Point at = corner(place, length);
    for (int i = 0; i < count; ++i) addLying(style_.material, {at.x + i * taper, at.y + i}, length - 2 * i * taper);
}

void Carpenter::wall() {
    const Place place = arguments_.place();
    const double height = arguments_.number(), count = arguments_.number(), step = arguments_.option("step", 1);
    // From the left face of the first post to the right face of the last: 4 posts with a step of 3
    // cover 10.
    const Point at = corner(place, (count - 1) * step + 1);
    for (int i = 0; i < count; ++i) addUpright(style_.material, {at.x + i * step, at.y}, height);
}

// The numbers after the height lead from one post's left side to the next one's: 5 and 5 put posts
// at 0, 5 and 10, and the storey is 11 wide.
void Carpenter::storey() {
    const Place place = arguments_.place();
    const double height = arguments_.number(), over = arguments_.option("over", 0);
    const std::string outer = material("posts"), lintel = material("lintel");
    const std::string inner = arguments_.option("inner").value_or(outer);
    std::vector<double> posts = {0, arguments_.number()};
    while (!arguments_.empty() && arguments_.peek() != "whole") posts.push_back(posts.back() + arguments_.number());
    const bool whole = arguments_.take("whole") || posts.size() == 2;

    const Point at = corner(place, posts.back() + 1);
    for (const double x : posts) addUpright(x == 0 || x == posts.back() ? outer : inner, {at.x + x, at.y}, height);
    if (whole) return addLying(lintel, {at.x - over, at.y + height}, posts.back() + 1 + 2 * over);
    // Lintels meet over the middle of a post, so whole lengths make the outer ones jut out by a half.
    for (std::size_t bay = 1; bay < posts.size(); ++bay) {
        // With posts at 0, 5 and 10 and no overhang, the lintels run from -0.5 to 5.5 and from 5.5
        // to 11.5, each 6 long.
        const double left = posts[bay - 1] + (bay == 1 ? -0.5 - over : 0.5);
        const double right = posts[bay] + (bay + 1 == posts.size() ? 1.5 + over : 0.5);
        addLying(lintel, {at.x + left, at.y + height}, right - left);
    }
}

void Carpenter::slope() {
    for (Point from = arguments_.point(); !arguments_.empty();) {
        const Point to = arguments_.point();
        // Rounded up so that the beam reaches both points, with the excess shared by its two ends:
        // 5.2 becomes 6, but 5.03 stays 5.
        const double length = std::ceil(std::hypot(to.x - from.x, to.y - from.y) - kGraze);
        addBeam(style_.material, {style_.shift + (from.x + to.x) / 2, (from.y + to.y) / 2}, length,
                std::atan2(to.y - from.y, to.x - from.x));
        from = to;
    }
}

void Carpenter::roof() {
    const Place place = arguments_.place();
    const double width = arguments_.number(), rise = arguments_.number(), over = arguments_.option("over", 0);
    const Point at = corner(place, width);
    // The pitch gives way, so that the rafters have a whole length.
    const double run = width / 2 - 0.5;
    // The second term keeps the length well beyond the run, so that the quotient given to acos
    // stays below 1. A width of 9 and a rise of 3 make a run of 4 and a length of 5, which lowers
    // the rise to about 2.65.
    const double length = std::max(std::round(std::hypot(run, rise) + kBite), std::ceil(run + 2 * kBite));
    const double pitch = std::acos(run / (length - kBite));
    // An overhang grows the rafter at its foot alone: the centre slides down by half of what the
    // length gains, and the ridge end stays put.
    const double middle = (length - over) / 2;
    const double x = 0.5 + middle * std::cos(pitch), y = at.y + std::cos(pitch) / 2 - kBite + middle * std::sin(pitch);
    addBeam(style_.material, {at.x + x, y}, length + over, pitch);
    addBeam(style_.material, {at.x + width - x, y}, length + over, -pitch);
}

Point Carpenter::corner(Place place, double width) const {
    Point at{style_.shift + place.x, place.y.value_or(0)};
    if (place.y) return at;
    for (const Part& part : parts_) {
        // Narrowed on both sides, so that a neighbour which just touches the span lifts nothing.
        // With nothing underneath the height stays 0.
        const Outline below = part.outline().slice({at.x + kGraze, at.x + width - kGraze});
        if (!below.empty()) at.y = std::max(at.y, below.upwards().high);
    }
    return at;
}

std::string Carpenter::material(const std::string& option) {
    return arguments_.option(option).value_or(style_.material);
}

const Footprint& Carpenter::footprintOf(const std::string& name) const {
    if (!footprints_.contains(name)) throw std::invalid_argument("there is no " + name);
    return footprints_.at(name);
}

void Carpenter::addStatic(const std::string& name, Point corner) {
    // Whole sizes keep statics on the same grid as beams: a measured 11.96 counts as 12.
    const double width = std::round(footprintOf(name).across.size()),
                 height = std::round(footprintOf(name).upwards.size());
    parts_.push_back({Role::Static,
                      name,
                      {corner.x + width / 2, corner.y + height / 2},
                      width,
                      height,
                      0,
                      style_.flipped,
                      arguments_.statement().line});
}

void Carpenter::addBeam(const std::string& material, Point centre, double length, double angle) {
    const std::string size = assets::formatNumber(length);
    if (!Style::isMaterial(material)) throw std::invalid_argument("there is no material \"" + material + '"');
    // Negated so that NaN is refused as well. The length becomes part of the name, as in
    // wood_beam_1x6.
    if (!(length >= 1 && length <= kLongestBeam) || length != std::round(length))
        throw std::invalid_argument("a beam is a whole number from 1 to 18 long, not " + size);
    parts_.push_back(
        {Role::Beam, material + "_beam_1x" + size, centre, length, 1, angle, false, arguments_.statement().line});
}

void Carpenter::addLying(const std::string& material, Point corner, double length) {
    addBeam(material, {corner.x + length / 2, corner.y + 0.5}, length, 0);
}

void Carpenter::addUpright(const std::string& material, Point corner, double length) {
    addBeam(material, {corner.x + 0.5, corner.y + length / 2}, length, std::numbers::pi / 2);
}

}  // namespace levels
