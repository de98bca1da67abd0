#include "layout/LayoutReader.h"

#include <algorithm>

#include "layout/LayoutElement.h"
#include "layout/LayoutOwner.h"
#include "layout/NodeLoader.h"
#include "platform/FileCache.h"
#include "ui/ControlButton.h"

namespace engine {
namespace {

constexpr Size kDesignSize{960, 640};

constexpr std::pair<std::string_view, Timelines::Property> kTrackProperties[] = {
    {"move", Timelines::Property::Move},         {"scale", Timelines::Property::Scale},
    {"rotation", Timelines::Property::Rotation}, {"opacity", Timelines::Property::Opacity},
    {"visible", Timelines::Property::Visible},
};

auto& translator() {
    static auto* translate = new std::function<std::string(std::string_view)>;
    return *translate;
}

/// Takes the text before the next separator, or all of it, without the blanks round it.
std::string_view takeUntil(std::string_view& text, char separator) {
    std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    piece.remove_prefix(std::min(piece.find_first_not_of(' '), piece.size()));
    return piece.substr(0, piece.find_last_not_of(' ') + 1);
}

/// Builds one layout.
class Builder {
public:
    explicit Builder(Size parentSize)
        : unit_(std::min(parentSize.width / kDesignSize.width, parentSize.height / kDesignSize.height)) {}

    Node* build(const LayoutElement& element, Size parentSize) {
        const NodeLoader* loader = findLoader(element.name);
        if (!loader) throw LayoutError("there is no class \"" + element.name + "\"");
        Node* node = loader->createNode();
        if (!layout.root) layout = {node, make<Timelines>(*node)};

        for (const auto& [name, value] : element.attributes)
            setAttribute(*loader, *node, {name, value, parentSize, unit_});
        for (const LayoutElement& child : element.children) {
            if (child.name == "timeline")
                addTimeline(child);
            else if (child.name == "track")
                addTrack(child, *node, parentSize);
            else
                node->addChild(build(child, node->getContentSize()));
        }

        if (auto* hooks = dynamic_cast<LayoutOwner*>(node)) {
            // Members go to the root, so an owner further in has none, and must need none.
            checkMembers(*hooks);
            hooks->onNodeLoaded();
        }
        return node;
    }

    Layout<> layout;

private:
    LayoutOwner* owner() const { return dynamic_cast<LayoutOwner*>(layout.root); }

    void setAttribute(const NodeLoader& loader, Node& node, LayoutProperty property) {
        if (property.name == "member") return bindMember(node, property.value);
        if (property.name == "selector") return wireSelector(node, property);

        std::string text;
        if (property.name == "textKey") {
            text = translator() ? translator()(property.value) : std::string(property.value);
            property = {"text", text, {}};
        }
        if (loader.setProperty(node, property)) return;
        auto* hooks = dynamic_cast<LayoutOwner*>(&node);
        if (!hooks || !hooks->onAssignLayoutCustomProperty(property.name, property.value)) property.refuse();
    }

    void bindMember(Node& node, std::string_view name) {
        node.setName(std::string(name));
        // A root that held itself would never go away.
        if (owner() && &node != layout.root) owner()->onAssignLayoutMember({name, &node});
    }

    static void checkMembers(LayoutOwner& hooks) {
        std::string missing;
        hooks.onAssignLayoutMember(LayoutMember(missing));
        if (!missing.empty()) throw LayoutError("it lacks the member \"" + missing + "\"");
    }

    void wireSelector(Node& node, const LayoutProperty& property) {
        auto* button = dynamic_cast<Pressable*>(&node);
        if (!button || !owner()) property.refuse();
        Selector selector = dynamic_cast<ControlButton*>(&node)
                                ? owner()->onResolveLayoutControlSelector(property.value)
                                : owner()->onResolveLayoutMenuSelector(property.value);
        if (!selector) property.refuse();
        button->setSelector(std::move(selector), std::string(property.value));
    }

    void addTimeline(const LayoutElement& element) {
        const LayoutProperty duration{"duration", element["duration"], {}};
        if (duration.asNumber() <= 0) duration.refuse();
        layout.timelines->addTimeline(
            {std::string(element["name"]), duration.asNumber(), std::string(element["next"])});
    }

    void addTrack(const LayoutElement& element, Node& node, Size parentSize) {
        if (&node == layout.root) throw LayoutError("the root can't have a track");
        for (const auto& [name, property] : kTrackProperties) {
            if (const std::string_view keys = element[name]; !keys.empty())
                layout.timelines->addTrack(std::string(element["timeline"]), node, property,
                                           readKeys({name, keys, parentSize, unit_}));
        }
    }

    /// Keys such as "0: 1; 0.5: 1.2, out".
    static KeyedTrack readKeys(const LayoutProperty& property) {
        KeyedTrack track;
        for (std::string_view rest = property.value; !rest.empty();) {
            std::string_view key = takeUntil(rest, ';');
            const LayoutProperty time{property.name, takeUntil(key, ':'), {}};
            const LayoutProperty value{property.name, takeUntil(key, ','), property.parentSize, property.unit};
            const Ease usual = property.name == "visible" ? Ease::Step : Ease::InOut;
            const auto ease = key.empty() ? usual : findEase(takeUntil(key, ','));
            if (!ease || !track.add({time.asNumber(), value.asPair(), *ease})) property.refuse();
        }
        return track;
    }

    float unit_;
};

}  // namespace

void setLayoutTranslator(std::function<std::string(std::string_view key)> translate) {
    translator() = std::move(translate);
}

Layout<> readLayoutNodes(std::string_view file, Size parentSize) {
    const auto* root = readCached<LayoutElement>(file);
    if (!root) return {};
    try {
        Builder builder(parentSize);
        builder.build(*root, parentSize);
        return builder.layout;
    } catch (const LayoutError& error) {
        rejectFile(file, error.what());
        return {};
    }
}

void reportWrongRoot(std::string_view file) {
    rejectFile(file, "its root is of another class");
}

void LayoutMember::reportWrongKind(Where where) {
    const std::string_view path = where.file_name();
    logError("jni/../../Classes/%s function:%s line:%d", path.substr(path.rfind('/') + 1).data(),
             "onAssignLayoutMember", static_cast<int>(where.line()));
}

}  // namespace engine
