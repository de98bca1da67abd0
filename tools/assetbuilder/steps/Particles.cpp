/*
 * Turns each JSON particle definition into a property list, whose text is made while planning.
 */
#include "assetbuilder/core/Json.h"
#include "assetbuilder/core/Plist.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

void planParticles(Plan& plan) {
    plan.forEachSource("particles", ".json", [&](const Path& source) {
        Plist::Dictionary definition;
        for (const Json& value : Json::load(source).items()) {
            // A value that isn't a string is read as a number.
            definition.emplace_back(value.key(), value.isString() ? Plist(value.string()) : Plist(value.number()));
        }
        plan.addFile("particles/" + source.stem().string() + ".plist", Plist(definition).document());
    });
}

}  // namespace assets
