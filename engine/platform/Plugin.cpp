/*
 * Looks up a plug-in in the host's map; the pointer is borrowed, not owned.
 */
#include "platform/Plugin.h"

#include "platform/Host.h"

namespace engine {

Plugin* findPlugin(std::string_view name) {
    const auto found = host().plugins.find(name);
    return found == host().plugins.end() ? nullptr : found->second.get();
}

}  // namespace engine
