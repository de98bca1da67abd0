#pragma once

#include <box2d/b2_math.h>

#include <optional>
#include <span>
#include <string>

#include "core/Ref.h"
#include "core/Value.h"
#include "gameplay/level/LevelParameters.h"

class LevelObject;

/// A body of a level file. Positions are in world units, rotations in degrees clockwise.
struct sBodyParameters {
    std::string name;
    b2Vec2 position{0, 0};
    float rotation = 0;
    bool flipped = false;
    unsigned id = 0;
};

struct sJointParameters {
    std::string name;
    b2Vec2 position{0, 0};
    unsigned idObjectA = 0;
    unsigned idObjectB = 0;
};

/// Makes the objects that a level file lists.
class LevelFileParserDelegate {
public:
    virtual void createBeamWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                          unsigned id) = 0;
    virtual void createDecorWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                           bool flipped, unsigned id) = 0;
    virtual void createInteractiveWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                                 bool flipped, unsigned id) = 0;
    virtual void createStaticWithParameters(const std::string& name, const b2Vec2& position, float rotation,
                                            bool flipped, unsigned id) = 0;
    virtual void createJointWithParameters(const std::string& name, const b2Vec2& position, unsigned idObjectA,
                                           unsigned idObjectB, unsigned id) = 0;

protected:
    ~LevelFileParserDelegate() = default;
};

/// One level file.
class LevelFileParser : public engine::Ref {
public:
    explicit LevelFileParser(engine::Dictionary level = {}) : level_(std::move(level)) {}

    /// Null when the file can't be read.
    static LevelFileParser* createWithFilePath(const std::string& path);
    static LevelFileParser* createWithDictionary(engine::Dictionary level);

    /// Nothing when the file has none.
    std::optional<LevelParameters> getLevelParameters() const;
    /// Width and height in world units.
    b2Vec2 getLevelSize() const;
    unsigned getLastObjectID() const;
    const engine::Dictionary& getLevelDictionary() const { return level_; }

    /// Statics, beams, decor and interactives, then the joints, which name those bodies by id.
    void loadLevelObjectsToDelegate(LevelFileParserDelegate* delegate) const;
    // Each hands one list of the file to the delegate, in the list's order.
    static void parseStaticArray(const engine::Array& entries, LevelFileParserDelegate* delegate);
    /// A beam's mirroring is read and not passed on: a beam looks the same either way.
    static void parseBeamsArray(const engine::Array& entries, LevelFileParserDelegate* delegate);
    static void parseDecorsArray(const engine::Array& entries, LevelFileParserDelegate* delegate);
    static void parseInteractivesArray(const engine::Array& entries, LevelFileParserDelegate* delegate);
    /// A joint has no id of its own, so the delegate gets 0.
    static void parseJointsArray(const engine::Array& entries, LevelFileParserDelegate* delegate);

    static sBodyParameters bodyParametersFromDescriptionDictionary(const engine::Dictionary& entry);
    static sJointParameters jointParametersFromDescriptionDictionary(const engine::Dictionary& entry);

    // For an editor. What is set here becomes the level with `createSummaryDictionary`.

    using Objects = std::span<const engine::Retained<LevelObject>>;

    void setBeamsArray(engine::Array descriptions) { draft_.set("beams", std::move(descriptions)); }
    void setDecorsArray(engine::Array descriptions) { draft_.set("decors", std::move(descriptions)); }
    void setInteractivesArray(engine::Array descriptions) { draft_.set("interactives", std::move(descriptions)); }
    void setStaticsArray(engine::Array descriptions) { draft_.set("static", std::move(descriptions)); }
    void setJointsArray(engine::Array descriptions) { draft_.set("joints", std::move(descriptions)); }
    void setLevelParameters(const LevelParameters& parameters);
    void setLevelSize(b2Vec2 size);
    void setLastObjectID(unsigned id);
    /// What was not set stays as it was read.
    void createSummaryDictionary();

    // Both take a folder below the writable directory, and log why they fail.
    [[nodiscard]] bool saveToFile(const std::string& name, const std::string& subPath);
    static LevelFileParser* createWithFileNamedFromDocuments(const std::string& name, const std::string& subPath);

    /// Removed objects are left out.
    static engine::Array descriptionsArrayFromLevelObjectsArray(Objects objects);
    static engine::Dictionary descriptionDictionaryFromBodyParameters(const sBodyParameters& body);
    static engine::Dictionary descriptionDictionaryFromJointParameters(const sJointParameters& joint);
    static std::string filePathWithExtensionIfNeeded(const std::string& path, const std::string& extension);
    static std::string filePathFromSubPathAndFileName(const std::string& subPath, const std::string& name,
                                                      const std::string& extension = {});

private:
    engine::Dictionary level_;
    engine::Dictionary draft_;
};
