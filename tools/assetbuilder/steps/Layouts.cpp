/*
 * Copies each layout's XML byte for byte to a .ccbi file.
 */
#include "assetbuilder/core/Xml.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

void planLayouts(Plan& plan) {
    plan.forEachSource("layouts", ".xml", [&](const Path& source) {
        const std::string name = source.stem();
        plan.add({.name = "layout " + name,
                  .inputs = {source},
                  .recipe = "1",
                  .outputs = {"ccb_menu/" + name + ".ccbi"},
                  .run = [source](const std::vector<Path>& outputs) {
                      // The result is dropped; the call only checks the XML, and before the write,
                      // so nothing is written if it throws.
                      loadXml(source);
                      writeFile(outputs[0], readFile(source));
                  }});
    });
}

}  // namespace assets
