/*
 * Builds node trees from layout texts and checks the three things a layout can reach: positions
 * and includes, the code of its owner, and timelines. Each text is written to a file of its own
 * and read through the ordinary loader, with the fixture's numbering giving the name that an error
 * line must contain. Dialog stands for an owner: the reader hands it members, selectors and custom
 * properties, and it notes what arrives. A faulty layout must give no root and one error line.
 */
#include "layout/LayoutOwner.h"
#include "layout/LayoutReader.h"
#include "layout/NodeLoader.h"
#include "support/EngineTest.h"
#include "ui/MenuItem.h"

namespace engine {
namespace {

using namespace testing;

struct Dialog : Node, LayoutOwner {
    bool onAssignLayoutMember(const LayoutMember& member) override { return member.bind("ok", ok); }
    // An empty selector means that the name is unknown, which the reader treats as a fault in the
    // layout.
    Selector onResolveLayoutMenuSelector(std::string_view name) override {
        return name == "accept" ? Selector([this](Node*) { notes += "accepted "; }) : Selector();
    }
    // The value is noted even for an unknown name; the result tells the reader whether the
    // property was recognised.
    bool onAssignLayoutCustomProperty(std::string_view name, std::string_view value) override {
        notes += std::string(value) + " ";
        return name == "mood";
    }
    void onNodeLoaded() override { notes += "children:" + std::to_string(getChildren().size()) + " "; }

    Retained<MenuItem> ok;
    std::string notes;
};

class LayoutReaderTest : public EngineTest {
protected:
    LayoutReaderTest() { registerLoader<LayerLoader<Dialog>>("Dialog"); }

    // A new number for each call keeps the files apart. The size passed is what percentages on the
    // outermost node refer to, so "100% 50%" gives 480 by 200.
    Layout<> read(std::string_view text) {
        const std::string file = "layout" + std::to_string(++files) + ".ccbi";
        assets.write(file, text);
        return readLayoutNodes(file, {480, 400});
    }

    int files = 0;
};

TEST_F(LayoutReaderTest, SumsLengthsAndFillsInIncludes) {
    // The attributes of the outer node are defaults for the ${...} names, and an include can
    // replace them. Only the inner node joins the tree: the first include keeps tag 1 and x = 5,
    // and its y is -10% of the width 480, which is -48.
    assets.write("part.ccbi", R"(<Node tag="1" x="5"><Node tag="${tag}" position="${x} -10%w"/></Node>)");
    const Node* root = read(R"(<Node size="100% 50%">
        <include file="part.ccbi"/><include file="part.ccbi" tag="2" x="100%-60u+10%h"/></Node>)")
                           .root;
    ASSERT_TRUE(root);
    EXPECT_LT((root->getChildByTag(1)->getPosition() - Vec2{5, -48}).length(), 1e-3);
    EXPECT_NEAR(root->getChildByTag(2)->getPosition().x, 470, 1e-3);
}

TEST_F(LayoutReaderTest, ReachesTheOwnersCode) {
    auto* dialog =
        dynamic_cast<Dialog*>(read(R"(<Dialog mood="glad"><MenuItem member="ok" selector="accept"/></Dialog>)").root);
    ASSERT_TRUE(dialog);
    dialog->ok->activate();
    // The property arrives first, the loaded call comes once the child is in place, and the
    // selector runs only when the item is activated.
    EXPECT_EQ(dialog->notes, "glad children:1 accepted ");
}

TEST_F(LayoutReaderTest, TimelinesChainAndKeepAScaleSetAfterLoading) {
    const auto [root, timelines] = read(R"(<Node>
        <Node tag="1"><track timeline="In" scale="0: 0, linear; 1: 1"/>
                      <track timeline="Loop" rotation="0: 0, linear; 1: 60"/></Node>
        <timeline name="In" duration="1" next="Loop"/><timeline name="Loop" duration="1" next="Loop"/></Node>)");
    ASSERT_TRUE(root);
    Node* node = root->getChildByTag(1);
    // The track's scale is a factor on the node's own scale, so halfway through "In" the node
    // stands at 0.5 * 4 = 2.
    node->setScale(4);
    timelines->run("In");
    show(root);
    step(29);
    EXPECT_NEAR(node->getScale(), 2, 1e-3);
    // The first 30 frames finish "In", 5 * 60 play "Loop" five times, and the last 30 reach the
    // middle of the next round, where the rotation is 30 of 60.
    step(30 + 5 * 60 + 30);
    EXPECT_EQ(node->getScale(), 4);
    EXPECT_NEAR(node->getRotation(), 30, 1e-2);
}

TEST_F(LayoutReaderTest, ABadLayoutGivesOneErrorLineAndNoRoot) {
    // Including itself twice doubles the work at each level, so the reader has to give up at the
    // first fault instead of trying every branch.
    assets.write("loop.ccbi", R"(<Node><include file="loop.ccbi"/><include file="loop.ccbi"/></Node>)");
    // A timeline of no length that follows itself would never let time pass. A Dialog needs its
    // own "ok", so the inner Dialog in the last text fails even though the outer one has its
    // member.
    for (const char* text :
         {"", "<Node><Node", "<Unknown/>", R"(<Node colour="#ffffff"/>)", R"(<Node position="1 2 3"/>)",
          R"(<Node size="1e30"/>)", R"(<Node tag="${none}"/>)", R"(<Node><include file="loop.ccbi"/></Node>)",
          R"(<Node><include file="none.ccbi"/></Node>)", R"(<Node><include file=" "/></Node>)",
          R"(<Node><timeline name="a" duration="0" next="a"/></Node>)", "<Dialog/>",
          R"(<Dialog><MenuItem member="ok" selector="unknown"/></Dialog>)",
          R"(<Dialog><MenuItem member="ok"/><Dialog/></Dialog>)"}) {
        EXPECT_FALSE(read(text).root) << text;
        // The line names the file that was asked for, even when the fault is in one that it includes.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("layout" + std::to_string(files)))) << text;
    }
}

}  // namespace
}  // namespace engine
