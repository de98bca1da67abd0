/*
 * Walks the parsed statements of a level source and gathers a Draft. Each statement first sheds
 * its style words, then its keyword runs a block, a named piece, a joint, a loose thing, a
 * carpenter's statement or a setting, in that order of preference. Style travels down by value, so
 * shifts, variables and materials set for a block end with it, while parts, bonds, rivets and
 * props pile up in the one shared draft. Bonds refer to parts by index range, so parts may be
 * appended but not reordered while reading.
 */
#include <algorithm>
#include <cmath>

#include "assetbuilder/levels/Carpenter.h"

namespace levels {

namespace {

// Also what ends a piece that calls itself, since each call runs its body one level deeper.
constexpr int kDeepestNesting = 12;
constexpr std::size_t kMostParts = 250;

const std::map<std::string, std::string> kJoints = {{"pin", "joint_revolute_360"},
                                                    {"hinge", "joint_revolute_20"},
                                                    {"bolt", "joint_revolute_00"},
                                                    {"weld", "joint_weld_welding"}};
/// What a piece is joined with unless its line says otherwise.
const std::map<std::string, std::string> kOwnBonds = {{"brace", "pin+"}, {"roof", "bolt+"}};
// The words a source may use, with the numbers or names they stand for in the level.
const std::map<std::string, int> kBonuses = {{"shield", 1}, {"earthquake", 2}, {"upgrade", 3}};
const std::map<std::string, std::string> kInteractives = {
    {"box", "bonus_box"}, {"barrel", "barrel"}, {"crate", "barrelbox"}, {"girl", "girl"}, {"man", "man"}};

struct Location {
    const char* decor;
    const char* manSuffix;
};
// Indexed by the level's location, so the order of the rows matters.
constexpr Location kLocations[] = {{"decor_usa_", ""}, {"decor_greatbritain_", "_hippy"}, {"decor_china_", "_ch"}};

template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& word) {
    // The answer is a reference into the table, so the table has to outlive its use.
    if (!table.contains(word)) throw std::invalid_argument("there is no \"" + word + '"');
    return table.at(word);
}

// Answers the index into kBombKinds, which is how the stock and the aims of a solution refer to a
// bomb.
std::size_t bombKindNamed(const std::string& name) {
    const auto kind = std::ranges::find(kBombKinds, name, &BombKind::name);
    if (kind == kBombKinds.end()) throw std::invalid_argument("there is no bomb \"" + name + '"');
    return kind - kBombKinds.begin();
}

int conditionNamed(const std::string& name) {
    if (name.starts_with("no-")) return kBombKinds[bombKindNamed(name.substr(3))].miserCondition;
    // The table is a temporary, which is fine because the int is copied out before it goes. The
    // type is spelled out because it can't be deduced from braces.
    return lookUp<int>({{"alive", kKeepAlive}, {"kill", kKillAll}}, name);
}

// Without a plus, find answers npos and the whole word is kept.
std::string withoutPlus(const std::string& word) {
    return word.substr(0, word.find('+'));
}

std::string jointName(const std::string& word, const Style& style) {
    return lookUp(kJoints, withoutPlus(word)) + (style.hidden ? "-invis" : "-vis");
}

// Good for one read: the draft is moved out at the end, and the pieces point into the statements,
// which have to stay alive until then.
class DraftReader {
public:
    DraftReader(LevelId id, const Footprints& footprints) : footprints_(footprints) { level_.id = id; }

    Draft read(const std::vector<Statement>& statements) {
        run(statements, {});
        return std::move(draft_);
    }

private:
    // The outermost statements are at depth 1. The style is a copy, so counting here leaves the
    // caller's depth alone.
    void run(const std::vector<Statement>& statements, Style style) {
        ++style.depth;
        for (const Statement& statement : statements) {
            try {
                if (style.depth > kDeepestNesting) throw std::invalid_argument("it is nested too deep");
                run(statement, style);
                // Checked after every statement, nested ones included, so a long repeat that adds
                // bodies stops soon after it passes the limit.
                if (parts_.size() + draft_.props.size() > kMostParts)
                    throw std::invalid_argument("there are too many bodies");
            } catch (const std::invalid_argument& error) {
                throw LineError(statement.line, error.what());
            }
        }
    }

    void run(const Statement& statement, Style style) {
        // Taken before any Arguments are made, because an idea is free text.
        if (statement.words[0] == "idea") return readIdea(statement);
        Arguments arguments(statement, style.variables);
        std::string bond = readStyle(arguments, style);
        const std::string keyword = arguments.empty() ? "" : arguments.word();
        // A joint word on the line replaces the default entirely: a brace gets "pin+", but "weld
        // brace" gets "weld" and loses the plus as well.
        if (bond.empty() && kOwnBonds.contains(keyword)) bond = kOwnBonds.at(keyword);

        const std::size_t first = parts_.size();
        if (!runBlock(keyword, arguments, style)) {
            if (!statement.body.empty()) throw std::invalid_argument("nothing may be indented under it");
            runLine(keyword, arguments, style);
        }
        arguments.finish();
        // Recorded after the statement has run, so the range covers all it added, whole blocks
        // included. Props are kept elsewhere and never fall into it.
        if (!bond.empty()) draft_.bonds.push_back({jointName(bond, style), first, parts_.size(), bond.ends_with('+')});
    }

    /// Answers the joint word, if there is one.
    static std::string readStyle(Arguments& arguments, Style& style) {
        std::string bond;
        while (!arguments.empty()) {
            if (Style::isMaterial(arguments.peek()))
                style.material = arguments.word();
            else if (kJoints.contains(withoutPlus(arguments.peek())))
                bond = arguments.word();
            else if (arguments.take("hidden"))
                style.hidden = true;
            else if (arguments.take("flip"))
                style.flipped = true;
            else if (arguments.take("sturdy"))
                style.sturdy = true;
            else
                break;
        }
        return bond;
    }

    // A line of style words alone has an empty keyword and hands its style to what is indented
    // under it.
    bool runBlock(const std::string& keyword, Arguments& arguments, const Style& style) {
        if (keyword.empty())
            run(arguments.statement().body, style);
        else if (keyword == "repeat")
            repeat(arguments, style);
        else if (keyword == "mirror")
            mirror(arguments, style);
        else if (keyword == "piece")
            define(arguments);
        else
            return false;
        return true;
    }

    // Pieces come first, so a piece named like a built-in statement such as "wall" takes its
    // place. The block keywords can't be replaced that way, as runBlock has already claimed them.
    void runLine(const std::string& keyword, Arguments& arguments, const Style& style) {
        if (pieces_.contains(keyword))
            call(pieces_.at(keyword), arguments, style);
        else if (keyword == "joint")
            readJoints(arguments, style);
        else if (keyword == "decor")
            readDecor(arguments, style);
        else if (kInteractives.contains(keyword))
            readInteractive(keyword, arguments, style);
        else if (!Carpenter(parts_, footprints_, style, arguments).build(keyword))
            readSetting(keyword, arguments);
    }

    void readSetting(const std::string& keyword, Arguments& arguments) {
        if (keyword == "stock") {
            // Kinds that are not mentioned get 0, so a second stock line replaces the first one
            // altogether.
            for (std::size_t kind = 0; kind < kBombKinds.size(); ++kind)
                level_.stock[kind] = static_cast<int>(arguments.option(std::string(kBombKinds[kind].name), 0));
        } else if (keyword == "condition") {
            level_.condition = conditionNamed(arguments.word());
        } else if (keyword == "target") {
            level_.target = arguments.number();
            level_.targetIsFixed = arguments.take("fixed");
        } else if (keyword == "view") {
            level_.view = arguments.number();
            level_.viewOut = arguments.option("out", 0);
        } else if (keyword == "bonus") {
            level_.bonus = lookUp(kBonuses, arguments.word());
        } else if (keyword == "solution") {
            // One round for each solution line. The braces below evaluate from left to right, so
            // the bomb's name is read before its point.
            std::vector<Draft::Aim>& round = draft_.rounds.emplace_back();
            while (!arguments.empty()) round.push_back({bombKindNamed(arguments.word()), arguments.point()});
        } else {
            throw std::invalid_argument("there is no statement \"" + keyword + '"');
        }
    }

    void readIdea(const Statement& statement) {
        for (std::size_t i = 1; i < statement.words.size(); ++i) level_.idea += (i > 1 ? " " : "") + statement.words[i];
    }

    void repeat(Arguments& arguments, Style style) {
        const double count = arguments.number(), step = arguments.option("step", 0);
        // The shift grows in this method's own copy: 3 times with a step of 5 builds at 0, 5 and
        // 10 from the block's origin. Without a step all rounds share one x, and an inner repeat
        // hides the outer "i".
        for (int i = 0; i < count; ++i, style.shift += step) {
            style.variables["i"] = i;
            run(arguments.statement().body, style);
        }
    }

    void mirror(Arguments& arguments, const Style& style) {
        // Parts already hold shifted positions, so the axis is shifted too. Doubled, it mirrors by
        // one subtraction: with the axis at 10, a centre at 3 goes to 17.
        const double twiceAxis = 2 * (style.shift + arguments.number());
        const std::size_t firstPart = parts_.size(), firstBond = draft_.bonds.size(), firstRivet = draft_.rivets.size(),
                          props = draft_.props.size();
        run(arguments.statement().body, style);
        if (draft_.props.size() != props)
            throw std::invalid_argument("loose things are not mirrored: put them after the block");

        // Fixed before the twins are added, because the list grows inside the loop. It is also the
        // distance from a part to its twin, by which the bonds are moved below.
        const std::size_t count = parts_.size() - firstPart;
        for (std::size_t i = firstPart; i < firstPart + count; ++i) {
            Part& twin = parts_.emplace_back(Part(parts_[i]));
            twin.centre.x = twiceAxis - twin.centre.x;
            if (twin.isTilted()) twin.angle = -twin.angle;
            // A ramp leans by its shape and not by its angle, so its twin has to be flipped.
            if (twin.isTilted() && twin.role == Role::Static) twin.flipped = !twin.flipped;
        }
        // Loops over a copy, since push_back may reallocate the very list that is being read.
        for (const Draft::Bond& bond : std::vector(draft_.bonds.begin() + firstBond, draft_.bonds.end()))
            draft_.bonds.push_back({bond.joint, bond.first + count, bond.end + count, bond.alsoToOthers});
        for (const Draft::Rivet& rivet : std::vector(draft_.rivets.begin() + firstRivet, draft_.rivets.end()))
            draft_.rivets.push_back({rivet.joint, {twiceAxis - rivet.point.x, rivet.point.y}, rivet.line});
    }

    struct Piece {
        std::vector<std::string> parameters;
        // Points into the parsed script and owns nothing.
        const std::vector<Statement>* body = nullptr;
    };

    // Nothing is built yet, and the style of this line is not kept: the body runs with the style
    // of each call.
    void define(Arguments& arguments) {
        Piece& piece = pieces_[arguments.word()] = {{}, &arguments.statement().body};
        while (!arguments.empty()) piece.parameters.push_back(arguments.word());
    }

    // The first number moves the piece, the others fill its parameters in order: for a piece
    // "tower" with the parameter h, "tower 12 6" shifts by 12 and sets h to 6. The caller's other
    // variables stay visible in the body.
    void call(const Piece& piece, Arguments& arguments, Style style) {
        style.shift += arguments.number();
        for (const std::string& parameter : piece.parameters) style.variables[parameter] = arguments.number();
        run(*piece.body, style);
    }

    void readJoints(Arguments& arguments, const Style& style) {
        const std::string joint = jointName(arguments.word(), style);
        do {
            const Point point = arguments.point();
            draft_.rivets.push_back({joint, {style.shift + point.x, point.y}, arguments.statement().line});
        } while (!arguments.empty());
    }

    void readDecor(Arguments& arguments, const Style& style) {
        do {
            const std::string word = arguments.word();
            // A decoration made for the location wins over the common one. If neither exists,
            // addProp refuses the name.
            const std::string local = kLocations[level_.id.location()].decor + word;
            addProp(Role::Decor, footprints_.contains(local) ? local : "decor_all_" + word, arguments, style);
        } while (!arguments.empty());
    }

    void readInteractive(const std::string& keyword, Arguments& arguments, const Style& style) {
        std::string name = "interactive_" + kInteractives.at(keyword);
        // The suffix of the location goes before the sturdy one, as in interactive_man_hippy_b.
        if (keyword == "man") name += kLocations[level_.id.location()].manSuffix;
        if (style.sturdy) name += "_b";
        do addProp(Role::Interactive, name, arguments, style);
        while (!arguments.empty());
    }

    void addProp(Role role, const std::string& name, Arguments& arguments, const Style& style) {
        const auto [across, upwards] = lookUp(footprints_, name);
        // Where the body's origin lies as seen from the middle of its box. Flipping mirrors the
        // box, so the horizontal part changes sign: a middle at 0.5 gives -0.5, or 0.5 when
        // flipped.
        const Point origin{style.flipped ? across.middle() : -across.middle(), -upwards.middle()};
        Draft::Prop prop{
            {role, name, {}, across.size(), upwards.size(), 0, style.flipped, arguments.statement().line, origin}, {}};
        do {
            // Noted before the place is read, so that it marks the place's first word and tells
            // the alternatives of one line apart.
            const std::size_t word = arguments.position();
            const Place place = arguments.place();
            prop.placesAndWords.push_back({{style.shift + place.x, place.y}, word});
        } while (role == Role::Interactive && arguments.take("or"));
        // A line inside a block can run several times, and then line and word would no longer name
        // a single spot.
        if (prop.placesAndWords.size() > 1 && style.depth > 1)
            throw std::invalid_argument("\"or\" can't be used in a block");
        draft_.props.push_back(std::move(prop));
    }

    const Footprints& footprints_;
    // Has to be declared before the two references below, which are bound into it.
    Draft draft_;
    Level& level_ = draft_.level;
    std::vector<Part>& parts_ = level_.parts;
    std::map<std::string, Piece> pieces_;
};

}  // namespace

Draft readDraft(LevelId id, const std::string& source, const Footprints& footprints) {
    return DraftReader(id, footprints).read(parseScript(source));
}

}  // namespace levels
