/*
 * Checks the reading of particle definitions and the cache in front of them. The first test writes
 * property lists and hands them straight to readDefinition(); the second goes through the shared
 * cache, overwrites an entry and purges it.
 */
#include "shell/CachedFilesDictionary.h"

#include "core/PropertyList.h"
#include "platform/Files.h"
#include "support/GameTest.h"

namespace {

using namespace testing;
using ParticleDefinitions = GameTest;

TEST_F(ParticleDefinitions, OneThatMakesNoEffectIsOneErrorLineAndNothing) {
    const std::string file = engine::files::writableDirectory() + "glow.plist";
    const auto read = [&](const engine::Dictionary& definition) {
        EXPECT_TRUE(engine::files::writeAtomically(file, engine::printPropertyList(definition)));
        return CachedFilesDictionary::readDefinition(file);
    };
    EXPECT_TRUE(read({{"maxParticles", 10}, {"emitterType", 1}}));
    EXPECT_THAT(log.errors, IsEmpty());
    for (const engine::Dictionary& unusable :
         {engine::Dictionary{{"maxParticles", 1e9}}, engine::Dictionary{{"maxParticles", -1}},
          engine::Dictionary{{"maxParticles", 10}, {"emitterType", 2}}}) {
        EXPECT_FALSE(read(unusable));
        // The exchange empties the log, so the next definition is judged by its own line alone.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("glow.plist")));
    }
}

TEST_F(ParticleDefinitions, APurgedCacheReadsTheFilesAgain) {
    using enum eCachedFilesDictionariesKeys;
    // A copy, not a pointer: the comparison after purge() needs the file's content to outlive the
    // cached entry.
    const engine::Dictionary fromFile = *CachedFilesDictionary::shared()->getDictionaryForKey(Flinders);
    CachedFilesDictionary::shared()->setDictionaryForKey({{"maxParticles", 1}}, Flinders);

    CachedFilesDictionary::purge();
    ASSERT_TRUE(CachedFilesDictionary::shared()->getDictionaryForKey(Flinders));
    EXPECT_EQ(*CachedFilesDictionary::shared()->getDictionaryForKey(Flinders), fromFile);
    EXPECT_TRUE(CachedFilesDictionary::shared()->getDictionaryForKey(WinStars));
}

}  // namespace
