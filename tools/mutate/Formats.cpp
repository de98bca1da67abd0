/*
 * Builds the list of file formats, each pairing good samples with a function that feeds a spoiled
 * copy to the game's own reading code. Assets are spoiled by laying a file over them in the
 * overlay folder and reading them by their usual name; saves are written to the writable folder
 * and string tables are parsed from memory. What was read is then used where that makes sense, on
 * stage or in a physics world. A refused file comes back as a Verdict that is not accepted, while
 * a broken expectation is thrown. The feed functions keep a reference to the driver, so it must
 * outlive them.
 */
#include "mutate/Formats.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "core/PropertyList.h"
#include "gameplay/GameDirector.h"
#include "gameplay/interface/PauseLayer.h"
#include "gameplay/level/LevelReport.h"
#include "gameplay/result/WinLoseWindowLayer.h"
#include "gameplay/tutorials/TutorialLayer.h"
#include "gameplay/tutorials/TutorialTables.h"
#include "layout/LayoutReader.h"
#include "metagame/competition/CompetitionLayer.h"
#include "metagame/map/ContractWindowLayer.h"
#include "metagame/map/MapScene.h"
#include "metagame/menu/ChooseChapterWindowLayer.h"
#include "metagame/menu/ChooseTutorialWindowLayer.h"
#include "metagame/menu/CreditsWindowLayer.h"
#include "metagame/menu/QuitWindowLayer.h"
#include "metagame/menu/TutorialAwardWindowLayer.h"
#include "metagame/offers/BuyBonusWindowLayer.h"
#include "metagame/offers/BuyUnlimitedUnergyLayer.h"
#include "metagame/offers/CongratulationsWindowLayer.h"
#include "metagame/offers/ContractNotAviableWindowLayer.h"
#include "metagame/offers/EnergyInfoWindowLayer.h"
#include "metagame/offers/InventoryWindowLayer.h"
#include "metagame/progress/GameProgress.h"
#include "metagame/shops/BundleSalesPackWindowLayer.h"
#include "metagame/shops/EnergyShopWindowLayer.h"
#include "metagame/shops/FortuneWheelWindowLayer.h"
#include "metagame/shops/ItemMallWindowLayer.h"
#include "metagame/shops/QuickPaymentMallWindowLayer.h"
#include "metagame/shops/UnlockLevelsWindowLayer.h"
#include "physics/bodies/ShapeCache.h"
#include "platform/FileCache.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/SceneSearch.h"
#include "render/FrameCache.h"
#include "render/Image.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "shell/CachedFilesDictionary.h"
#include "shell/LocalizedString.h"
#include "shell/PlatformParams.h"
#include "shell/storage/AppUpdateManager.h"
#include "shell/storage/FileOperation.h"
#include "skeleton/Skeleton.h"
#include "toolkit/render/ParticleSystemQuadScale.h"
#include "toolkit/windows/AlertWindowLayer.h"
#include "ui/BitmapFont.h"
#include "ui/Typeface.h"

namespace mutate {
namespace {

namespace fs = std::filesystem;
using engine::Director;

// Reads in binary mode, so that no byte is altered. A file that cannot be opened gives an empty
// string, which saves() uses to leave out files that are not there.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string baseName(const std::string& name) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return name.substr(name.rfind('/') + 1);
}

/// Where a file of that name hides the asset of that name.
std::string overOf(const std::string& name) {
    return (fs::path(engine::host().overlayDirectory) / name).string();
}

// Returns the asset's name and not the overlay path, so that callers go through the game's own
// file search.
std::string layOver(const Sample& sample, const std::string& spoiled) {
    writeFile(overOf(sample.name), spoiled);
    return sample.name;
}

/// Runs a few frames with the node on stage, and draws one.
void perform(playtest::Driver& driver, engine::Node* node, int frames) {
    Director::instance().replaceScene(engine::make<engine::Scene>(node));
    driver.stepFrames(frames);
    Director::instance().draw();
}

/// The built assets of a kind, by their names below the assets' folder, which the game's search always finds.
std::vector<Sample> samplesWhere(const std::function<bool(const std::string& name)>& wanted) {
    std::vector<Sample> samples;
    const fs::path root = engine::host().assetsDirectory;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Names are relative and use forward slashes on all platforms, because the filters compare
        // them with prefixes such as "levels/".
        const std::string name = entry.path().lexically_relative(root).generic_string();
        if (entry.is_regular_file() && wanted(name)) samples.push_back({name, readFile(entry.path())});
    }
    // Directory iteration has no fixed order; sorting keeps the samples in the same order from run
    // to run.
    std::ranges::sort(samples, {}, &Sample::name);
    return samples;
}

// The folder may stand at the start of the name or after any slash: "levels/" matches
// "levels/a.plist" and "x/levels/a.plist", but not "mylevels/a.plist".
bool below(const std::string& name, std::string_view folder, std::string_view extension) {
    return name.ends_with(extension) && (name.starts_with(folder) || name.find("/" + std::string(folder)) != name.npos);
}

Format saves() {
    // A player who has done a little of everything, so that every section of the file is there.
    GameProgress* progress = GameProgress::sharedProgress();
    progress->getPlayerParameters()->increaseDiamondsForValue(7);
    progress->saveProgress();
    AppUpdateManager::sharedManager()->setLastUpdatedVersion({2, 3, 4});
    AppUpdateManager::sharedManager()->saveData();

    std::vector<Sample> samples;
    for (const char* file : {"player_progress.db", "app_update_history.db", "statistics.db"}) {
        std::string bytes = readFile(engine::files::writableDirectory() + file);
        // The sample holds the unscrambled bytes, so that spoiling hits the content itself. The
        // feed function applies the same function again before it writes the file.
        FileOperation::encryptionFunc(bytes);
        if (!bytes.empty()) samples.push_back({file, bytes});
    }
    return {"save", samples, [](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                const std::string path = engine::files::writableDirectory() + sample.name;
                std::string scrambled = spoiled;
                FileOperation::encryptionFunc(scrambled);
                writeFile(path, scrambled);

                // What is read and written again must read back the same.
                const auto saveAgain = [&] {
                    if (sample.name == "player_progress.db") {
                        // Fresh objects are used here instead of the shared ones, so that what is
                        // saved comes from the file and not from the progress built up above.
                        GameProgress progress;
                        progress.loadProgress();
                        progress.saveProgress();
                    } else if (sample.name == "app_update_history.db") {
                        AppUpdateManager manager;
                        manager.loadData();
                        manager.saveData();
                    } else if (auto content = FileOperation::readDicFromFileWithProtection(sample.name)) {
                        FileOperation::saveDicToFileWithProtection(*content, sample.name);
                    }
                    return readFile(path);
                };
                // The first round may drop or repair spoiled values. From then on the file must be
                // stable, so a second round has to give the same bytes.
                const std::string once = saveAgain();
                // A ".damaged" file beside the save is the sign of a refusal. It is looked for
                // before the second round, which reads a file the game has already rewritten.
                const bool accepted = !fs::exists(path + ".damaged");
                if (saveAgain() != once) throw std::runtime_error("a save reads back otherwise than it was written");
                fs::remove(path + ".damaged");
                return Verdict{accepted, sample.name};
            }};
}

Format levels(playtest::Driver& driver) {
    return {"level", samplesWhere([](const std::string& name) { return below(name, "levels/", ".plist"); }),
            [&driver](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                layOver(sample, spoiled);
                // For "levels/chapter_3/level_12.plist" the folder is "chapter_3". The number
                // comes from "12.plist", where stoi stops at the dot and gives 12.
                const std::string folder = baseName(sample.name.substr(0, sample.name.rfind('/')));
                const int number = std::stoi(baseName(sample.name).substr(std::string_view("level_").size()));
                if (folder == "tutorials") {
                    // Lessons are numbered from 1 and the table from 0; at() throws if the number
                    // lies outside the table.
                    GameDirector::sharedDirector()->startTutorialLevel(TutorialTables::kLessons.at(number - 1).key);
                } else {
                    const int chapter = std::stoi(folder.substr(std::string_view("chapter_").size()));
                    auto* map = playtest::findVisible<MapScene>();
                    if (!map) throw std::runtime_error("the map is not on stage");
                    map->pushChapter(chapter);
                    GameDirector::sharedDirector()->startLevelNumberedForEnergy(chapter, number, 0);
                }
                driver.stepFrames(1);
                // If the scene is still the map after one frame, the level was refused. Once the
                // scene has changed, failing to arrive or to return is an error and is thrown.
                const bool started = playtest::stateValue("scene") != "map";
                if (started) {
                    if (!driver.waitUntil([] { return playtest::stateValue("scene") == "level"; }, 2))
                        throw std::runtime_error("the level did not come on stage");
                    driver.wait(1);  // what falls at once, falls
                    // The next level is started from the map scene, so this one has to be left and
                    // the map awaited.
                    GameDirector::sharedDirector()->backToMap();
                    if (!driver.waitUntil([] { return playtest::stateValue("scene") == "map"; }, 2))
                        throw std::runtime_error("the map did not come back");
                }
                return Verdict{started, baseName(sample.name)};
            }};
}

Format shapes() {
    return {"shapes", samplesWhere([](const std::string& name) { return below(name, "physics_models/", ".plist"); }),
            [](const Sample& sample, const std::string& spoiled, std::uint64_t input) {
                const std::string name = layOver(sample, spoiled);
                ShapeCache cache;
                cache.addShapesWithFile(name);
                const auto file = engine::readPropertyList(name);
                // The shape cache has already been given the file by now, so its own reading is
                // tried even on a file that is no property list.
                if (!file) return Verdict{false, baseName(name)};

                // Every body that the spoiled file still names, dropped on the ground together.
                b2World world({0, -10});
                b2BodyDef groundDefinition;
                b2PolygonShape ground;
                ground.SetAsBox(50, 1);
                world.CreateBody(&groundDefinition)->CreateFixture(&ground, 0);
                float x = -20;
                bool allThere = true;
                for (const auto& [body, description] : (*file)["bodies"].asDictionary()) {
                    b2BodyDef definition;
                    definition.type = b2_dynamicBody;
                    // Bodies start 1.5 apart, the first at -18.5, two units above the ground's top
                    // at y = 1. The ground reaches from -50 to 50, so the 46th body, at 49, is the
                    // last to start over it.
                    definition.position = {x += 1.5f, 3};
                    // The &= operator does not short-circuit, so the remaining bodies are still
                    // added after one has failed. The parity of the input sets the last argument,
                    // so odd and even inputs try both of its values.
                    allThere &=
                        cache.addFixturesToBody(world.CreateBody(&definition), body, 1, 0.5f, 0.1f, {}, input % 2 == 1);
                }
                // Sixty steps make one second of simulated time, with 8 velocity and 3 position
                // iterations in each.
                for (int step = 0; step < 60; ++step) world.Step(1.0f / 60, 8, 3);
                return Verdict{allThere, baseName(name)};
            }};
}

bool isPart(const std::string& layout) {
    return layout.starts_with("ccb_menu/part_");
}

/// Opens every window once, so that the reader knows each one's class, as it does once the player has seen them all.
void openEveryWindow() {
    CreditsWindowLayer::createFromCCB();
    ChooseChapterWindowLayer::createFromCCB();
    ChooseTutorialWindowLayer::createFromCCB();
    QuitGameWindowLayer::createFromCCB();
    QuitWindowLayer::createFromCCB();
    TutorialAwardWindowLayer::createFromCCBWithAwardGivenFlag(true);
    EnergyShopWindowLayer::createFromCCB();
    FortuneWheelWindowLayer::createFromCCB();
    QuickPaymentMallWindowLayer::createFromCCB();
    UnlockLevelsWindowLayer::createFromCCBWithChapterNumb(1);
    ItemMallWindowLayer::createFromCCB(true);
    BundleSalesPackWindowLayer::createFromCCB(true);
    ContractWindowLayer::createFromCCB(1, 2);
    ContractRestartWindowLayer::createFromCCB(1, 2);
    BuyBonusWindowLayer::createFromCCBWithBonusType(eBonusTypes::Shield);
    BuyUnlimitedUnergyLayer::createFromCCBWithParams(1, 2);
    CongratulationsWindowLayer::createFromCCB();
    ContractNotAviableWindowLayer::createFromCCB();
    EnergyInfoWindowLayer::createFromCCBWithType(EnergyInfoWindowLayer::InfoType::Free);
    InventoryWindowLayer::createFromCCB();
    PlaceBombTutorialLayer::createFromCCB();
    ExplodeBombTutorialLayer::createFromCCB();
    NewBombTutorialLayer::createFromCCB(eTutorialsKeys::PowerfulBomb);
    ShowHintTutorialLayer::createFromCCB();
    PauseLayer::createFromCCB();
    const LevelReport report{
        true, eAdditionalConditionTypes::HumanKill, true, eAdditionalBonuses::BonusBoxes, true, HumanTypes::ManUsa,
        1000};
    WinLoseWindowLayer::createFromCCBWithLevelReport(report, &kStandardReward);
    AlertWindowLayer::showAlert("", true);
    CompetitionLayer::addCompetitionLayerToWindow(engine::make<engine::Node>(), 1, 2);
}

Format layouts(playtest::Driver& driver) {
    // The windows must be opened before the formats are fed, because the layout reader needs their
    // classes.
    openEveryWindow();
    driver.stepFrames(1);
    auto samples = samplesWhere([](const std::string& name) { return name.ends_with(".ccbi"); });
    // A part is read inside a window that includes it, or includes a part that does.
    const auto includerOf = [&](const std::string& part) {
        // The closing quote makes the match exact at its end, and only the base name is compared,
        // so the folder of the part plays no role.
        const std::string reference = "file=\"" + baseName(part) + "\"";
        const auto includes = [&](const Sample& other) { return other.bytes.find(reference) != std::string::npos; };
        // A real window is preferred. Only if none includes the part is another part taken, from
        // which the search below climbs on. A part that nothing includes stands for itself.
        auto found =
            std::ranges::find_if(samples, [&](const Sample& other) { return !isPart(other.name) && includes(other); });
        if (found == samples.end()) found = std::ranges::find_if(samples, includes);
        return found == samples.end() ? part : found->name;
    };
    std::map<std::string, std::string> readers;
    for (const Sample& sample : samples) {
        std::string reader = sample.name;
        // A part inside a part inside a window takes two steps. The limit of four ends the climb
        // when parts include each other or when a part has no includer.
        for (int depth = 0; depth < 4 && isPart(reader); ++depth) reader = includerOf(reader);
        readers[sample.name] = reader;
    }
    // The map of readers is captured by value, since the function is called after layouts() has
    // returned.
    return {"layout", samples, [&driver, readers](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                layOver(sample, spoiled);
                const std::string& name = readers.at(sample.name);
                // The file read here is the including window, which draws in the spoiled part
                // through the overlay; the verdict still blames the part.
                const engine::Layout<> layout = engine::readLayoutNodes(name, Director::instance().getWinSize());
                if (layout.root) perform(driver, layout.root, 3);
                return Verdict{layout.root != nullptr, baseName(sample.name)};
            }};
}

/// Plays every animation of a skeleton for a while, mixing from each to the next.
void animate(playtest::Driver& driver, engine::Skeleton* skeleton, const std::string& file) {
    const auto* data = engine::readCached<engine::SkeletonData>(file);
    std::string previous;
    for (const auto& animation : data->animations) {
        // The mix needs a predecessor, so the first animation has none. It is set before the
        // change of animation that is to use it.
        if (!previous.empty()) skeleton->setMix(previous, animation.name, 0.2f);
        skeleton->setAnimation(animation.name, true);
        skeleton->update(0.1f);
        skeleton->addAnimation(animation.name, false);
        // Together with the 0.1 above, time runs 0.25 past the animation's length: a one-second
        // animation is taken to 1.25, beyond its first round and into the queued one.
        skeleton->update(animation.duration + 0.15f);
        skeleton->boundingBox();
        previous = animation.name;
    }
    perform(driver, skeleton, 2);
}

/// Each skeleton with the atlas that holds its pictures.
std::map<std::string, std::string> pairSkeletons(const std::vector<Sample>& skeletons,
                                                 const std::vector<Sample>& atlases) {
    // Finds the pairs by trial: each skeleton is tried with the atlases in name order, and the
    // first with which it can be created is kept. A skeleton that fits none gets no entry.
    std::map<std::string, std::string> pairs;
    for (const Sample& skeleton : skeletons)
        for (const Sample& atlas : atlases)
            if (!pairs.contains(skeleton.name) && engine::Skeleton::create(skeleton.name, atlas.name))
                pairs[skeleton.name] = atlas.name;
    return pairs;
}

std::vector<Format> skeletons(playtest::Driver& driver) {
    auto jsons = samplesWhere([](const std::string& name) { return below(name, "spine_animations/", ".json"); });
    // One size of pictures is enough: the other has the same names.
    auto atlases = samplesWhere(
        [](const std::string& name) { return name.starts_with("android-hd/") && name.ends_with(".atlas"); });
    const auto atlasOf = pairSkeletons(jsons, atlases);
    std::map<std::string, std::string> skeletonOf;
    // An atlas may serve several skeletons; emplace keeps the first in name order and ignores the
    // rest.
    for (const auto& [skeleton, atlas] : atlasOf) skeletonOf.emplace(atlas, skeleton);
    // Samples without a partner are dropped, because the feed functions look the partner up with
    // at(), which would throw for them.
    std::erase_if(jsons, [&](const Sample& sample) { return !atlasOf.contains(sample.name); });
    std::erase_if(atlases, [&](const Sample& sample) { return !skeletonOf.contains(sample.name); });

    return {{"skeleton", jsons,
             [&driver, atlasOf](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                 const std::string name = layOver(sample, spoiled);
                 // The atlas here is the good one, so a refusal is due to the spoiled skeleton.
                 // The atlas format below does it the other way round.
                 engine::Skeleton* skeleton = engine::Skeleton::create(name, atlasOf.at(sample.name));
                 if (skeleton) animate(driver, skeleton, name);
                 return Verdict{skeleton != nullptr, baseName(name)};
             }},
            {"atlas", atlases, [&driver, skeletonOf](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                 const std::string name = layOver(sample, spoiled);
                 const std::string& file = skeletonOf.at(sample.name);
                 engine::Skeleton* skeleton = engine::Skeleton::create(file, name);
                 if (skeleton) animate(driver, skeleton, file);
                 return Verdict{skeleton != nullptr, baseName(name)};
             }}};
}

Format strings() {
    return {"strings", samplesWhere([](const std::string& name) { return name.ends_with(".strings"); }),
            [](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                // The table is parsed straight from memory, without the overlay, and the result is
                // not looked at. The verdict is always accepted, so this format exercises the
                // parser without ever reporting a refusal.
                parseStringTable(spoiled);
                return Verdict{true, baseName(sample.name)};
            }};
}

Format sheets() {
    return {"sheet", samplesWhere([](const std::string& name) {
                // Skeleton folders are left out, so that only the remaining property lists below
                // the android folders count as sheets.
                return name.starts_with("android") && name.ends_with(".plist") && !below(name, "spine", ".plist");
            }),
            [](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                const std::string name = layOver(sample, spoiled);
                const bool accepted = engine::frameCache::addSheet(name) != nullptr;
                // The sheet is taken out again, whether or not it was accepted, so that its frames
                // do not linger in the cache.
                engine::frameCache::removeSheet(name);
                return Verdict{accepted, baseName(name)};
            }};
}

Format particles(playtest::Driver& driver) {
    // The good picture is loaded once, when the format is built, and shared by all samples; only
    // the definition of the effect is spoiled.
    engine::Texture* texture = engine::textureCache::load("loading.webp");
    if (!texture) throw std::runtime_error("there is no picture for the particles");
    engine::Retained<engine::SpriteFrame> frame =
        engine::make<engine::SpriteFrame>(texture, engine::Rect{{}, texture->getSize()});
    return {"particle", samplesWhere([](const std::string& name) { return below(name, "particles/", ".plist"); }),
            [&driver, frame](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                // As the game makes its effects: the definition read at launch, on a frame of a sheet.
                const std::string name = layOver(sample, spoiled);
                const auto definition = CachedFilesDictionary::readDefinition(name);
                // Both an unreadable definition and a failed creation end in a null pointer, and
                // so in a refusal.
                auto* particles = definition ? ParticleSystemQuadScale::createWithParams(
                                                   *definition, frame, PlatformParams::PARTICLES_SCALE())
                                             : nullptr;
                // Twenty frames, against two or three for other nodes, give the effect time to
                // emit and move particles.
                if (particles) perform(driver, particles, 20);
                return Verdict{particles != nullptr, baseName(name)};
            }};
}

Format fonts() {
    return {"font", samplesWhere([](const std::string& name) { return name.ends_with(".fnt"); }),
            [](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                const std::string name = layOver(sample, spoiled);
                // Only the reading is tried: the parsed font is dropped once it is known whether
                // there is one.
                return Verdict{engine::BitmapFont::read(name).has_value(), baseName(name)};
            }};
}

Format images() {
    // The small ones: a large picture decodes slowly under the sanitizers, and by the same code.
    return {"image", samplesWhere([](const std::string& name) {
                // The ending is tested first, so the file size is asked only for pictures. The
                // limit is exclusive: 59,999 bytes pass and 60,000 do not.
                return (name.ends_with(".webp") || name.ends_with(".png")) &&
                       fs::file_size(fs::path(engine::host().assetsDirectory) / name) < 60'000;
            }),
            [](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                const std::string name = layOver(sample, spoiled);
                return Verdict{engine::Image::read(name).has_value(), baseName(name)};
            }};
}

Format typefaces() {
    return {"typeface", samplesWhere([](const std::string& name) { return name.ends_with(".ttf"); }),
            [](const Sample& sample, const std::string& spoiled, std::uint64_t) {
                const std::string name = layOver(sample, spoiled);
                auto typeface = engine::Typeface::read(name);
                // A typeface that could not be read leaves the pointer null and skips the
                // measuring. The verdict depends on the reading alone, not on whether a font of
                // this size could be had.
                if (engine::Font* font = typeface ? typeface->atSize(24) : nullptr) {
                    // The text mixes plain letters with a Cyrillic letter and an infinity sign,
                    // which a font may lack. Looping over the literal also includes its closing
                    // zero, so character 0 is asked for as well.
                    for (const char32_t character : U"Tumblestack \u0416\u221e?")
                        font->glyph(character, 0.5f), font->advance(character), font->kerning(character, U'a');
                    font->getLineHeight();
                }
                return Verdict{typeface.has_value(), baseName(name)};
            }};
}

}  // namespace

void writeFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    // An existing file is replaced. The stream is a temporary that closes at the end of this
    // statement, so the bytes are written out before the caller has the game read them.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<Format> allFormats(playtest::Driver& driver) {
    // Elements in braces are evaluated from left to right, so the saves are prepared before
    // layouts() opens the windows.
    std::vector<Format> formats{saves(), levels(driver), shapes(), layouts(driver)};
    for (Format& format : skeletons(driver)) formats.push_back(std::move(format));
    // The elements of a braced list are const and cannot be moved from, so each is copied into the
    // loop variable first and that copy is moved.
    for (Format format : {strings(), sheets(), particles(driver), fonts(), images(), typefaces()})
        formats.push_back(std::move(format));
    return formats;
}

}  // namespace mutate
