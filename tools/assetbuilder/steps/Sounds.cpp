/*
 * Plans an MP3 for each sound and tune statement in the sound sources.
 */
#include "assetbuilder/sound/Effect.h"
#include "assetbuilder/sound/Mp3.h"
#include "assetbuilder/sound/Statement.h"
#include "assetbuilder/sound/Tune.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

void planSounds(Plan& plan) {
    plan.forEachSource("sounds", ".sound", [&](const Path& source) {
        const std::vector<sound::Statement> statements = sound::parseSource(readFile(source));
        for (const sound::Statement& statement : statements) {
            // Other statements yield no file of their own, but reach the renderer through the full
            // list.
            if (statement.keyword() != "sound" && statement.keyword() != "tune") continue;
            // Both renderers share a signature, so one pointer serves for either. The job copies
            // it along with the statement and the list, which are locals here.
            const auto render = statement.keyword() == "tune" ? sound::renderTune : sound::renderEffect;
            plan.add({.name = "sound " + statement.name(),
                      .inputs = {source, SOUND_FONT_FILE},
                      .recipe = "3",
                      .outputs = {"sounds/" + statement.name() + ".mp3"},
                      .run = [=](const std::vector<Path>& outputs) {
                          writeFile(outputs[0], sound::encodeMp3(render(statement, statements)));
                      }});
        }
    });
}

}  // namespace assets
