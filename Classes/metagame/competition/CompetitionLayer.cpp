/*
 * Shows friends' scores for one level in a strip that folds down to a tab.
 * addCompetitionLayerToWindow loads the layout, sets chapter and level and then fills the view.
 * Logged-in players go straight to the score request; others see the login node, and from there
 * the callbacks lead on: login, then friends received, then the request, then scoresDownloaded,
 * which builds the row. showOnly switches between these stages. For a folded layer initView starts
 * none of this; unfold does.
 */
#include "metagame/competition/CompetitionLayer.h"

#include "actions/Actions.h"
#include "gameplay/result/WinLoseWindowLayer.h"
#include "metagame/progress/GameProgress.h"
#include "shell/LocalizedString.h"
#include "toolkit/animations/Spinner.h"
#include "toolkit/layout/MultiResolutionScaling.h"
#include "ui/Menu.h"

using namespace engine::actions;
using engine::Node;
using engine::Size;

namespace {

constexpr float kHeightOfWindow = 0.24f;
constexpr float kFoldSeconds = 0.3f;
constexpr int kSlots = 6;
constexpr int kInviteReward = 20;

Node* makeSlot(Size size) {
    auto* slot = engine::make<Node>();
    slot->setContentSize(size);
    return slot;
}

/// Its place and its height are fractions of the slot.
Node* addToSlot(Node* slot, Node* part, float x, float y, float height) {
    const Size size = slot->getContentSize();
    // Fitted into the slot's full width and the given share of its height: for a slot of 100 by
    // 150 and a height of 0.54, into 100 by 81.
    scaleToFit(addAt(slot, part, size.at(x, y)), {size.width, height * size.height});
    return part;
}

Node* addToSlot(Node* slot, const char* frameName, float x, float y, float height) {
    return addToSlot(slot, engine::make<engine::Sprite>(frameName), x, y, height);
}

Node* createScoresNodeWithParams(const FriendScore& result, Size size) {
    Node* slot = makeSlot(size);
    addToSlot(slot, FacebookWrapper::avatarForFriendID(result.id), 0.5f, 0.62f, 0.54f);
    addToSlot(slot, "avatar_photo_frame.png", 0.5f, 0.62f, 0.72f);
    // Places count from 0, so place 0 reads as 1.
    addToSlot(slot, makeCaption(std::to_string(result.place + 1)), 0.24f, 0.84f, 0.34f);
    addToSlot(slot, makeCaption(std::to_string(result.score)), 0.5f, 0.14f, 0.28f);
    return slot;
}

Node* createInviteItemWithReward(int reward, Size size) {
    Node* slot = makeSlot(size);
    slot->setCascadeTint(true);
    addToSlot(slot, "invite_facebook_button.png", 0.5f, 0.62f, 0.72f);
    addToSlot(slot, "window_menu_big_energy.png", 0.86f, 0.84f, 0.3f);
    addToSlot(slot, makeCaption(std::to_string(reward)), 0.68f, 0.84f, 0.28f);
    addToSlot(slot, makeCaption(LocalizedString("COMPETITION_LAYER_INVITE_TITLE")), 0.5f, 0.14f, 0.26f)
        ->setColor(kHighlightColor);

    auto* item = engine::make<engine::NodeMenuItem>(slot);
    item->setSelector([](Node*) { FacebookWrapper::inviteFriends(); }, "inviteFriends");
    return item;
}

}  // namespace

CompetitionLayer::CompetitionLayer() {
    FacebookWrapper::sharedInstance()->delegate = this;
}

CompetitionLayer::~CompetitionLayer() {
    ScoreServerWrapper::setDelegate(nullptr);
}

CompetitionLayer* CompetitionLayer::addCompetitionLayerToWindow(Node* window, int chapter, int level) {
    const Size size = window->getContentSize();
    CompetitionLayer* layer = createWithSize({size.width, kHeightOfWindow * size.height});
    if (!layer) return nullptr;
    layer->chapter_ = chapter;
    layer->level_ = level;
    // Needs chapter and level, since it may send the score request at once.
    layer->initView();
    return addAt(window, layer, size.at(0.5f, 0), {0.5f, 0});
}

CompetitionLayer* CompetitionLayer::createWithSize(Size size) {
    return readLayoutOfClass<CompetitionLayer>("CompetitionLayer", "facebook_competition_layer.ccbi", size).root;
}

bool CompetitionLayer::onAssignLayoutMember(const engine::LayoutMember& member) {
    return member.bind("extendedNode", extendedNode_) || member.bind("showNode", showNode_) ||
           member.bind("loginNode", loginNode_) || member.bind("loginLabel", loginLabel_) ||
           member.bind("competitionLabel", competitionLabel_) || member.bind("activitySprite", activitySprite_) ||
           member.bind("competitionNode", competitionNode_);
}

engine::Selector CompetitionLayer::onResolveLayoutMenuSelector(std::string_view name) {
    if (name == "remove") return selectorOf(this, &CompetitionLayer::fold);
    return {};
}

engine::Selector CompetitionLayer::onResolveLayoutControlSelector(std::string_view name) {
    if (name == "loginAction") return selectorOf(this, &CompetitionLayer::loginAction);
    if (name == "showCompetitionNode") return selectorOf(this, &CompetitionLayer::unfold);
    return {};
}

void CompetitionLayer::onNodeLoaded() {
    MultiResolutionScaling::applyWindowScale(this, getContentSize().width);
    fillWithLocalizedStrings();
}

void CompetitionLayer::fillWithLocalizedStrings() {
    setLocalizedText(loginLabel_, "COMPETITION_LAYER_LOGIN_TEXT");
    setLocalizedText(competitionLabel_, "COMPETITION_LAYER_COMPETITION_TEXT");
}

void CompetitionLayer::initView() {
    GameProgress* progress = GameProgress::sharedProgress();
    // Either flag folds the strip. Folding and unfolding here write only the first.
    const bool folded =
        progress->getCompetitionLayerHidden() || progress->getPlayerParameters()->getFacebookCompetitionHidden();
    setFolded(folded);
    if (!folded) showContent();
}

void CompetitionLayer::showContent() {
    if (FacebookWrapper::isLogged())
        loadScoresData();
    else
        showOnly(loginNode_);
}

void CompetitionLayer::showOnly(const Node* part) {
    loginNode_->setVisible(part == loginNode_);
    competitionNode_->setVisible(part == competitionNode_);
    setSpinning(activitySprite_, part == activitySprite_);
}

StatisticsManager::eFacebookReason CompetitionLayer::reason() const {
    using enum StatisticsManager::eFacebookReason;
    // The cast gives null for another kind of window, and also while there is no parent, so both
    // count as LevelChange.
    return dynamic_cast<WinLoseWindowLayer*>(getParent()) ? WinWindow : LevelChange;
}

void CompetitionLayer::loginAction() {
    // Shown before the call, so that the spinner doesn't replace the result of an answer given
    // during it.
    showOnly(activitySprite_);
    FacebookWrapper::login();
    StatisticsManager::facebookClick(reason());
}

void CompetitionLayer::facebookDidLogin() {
    // Stays empty until the friends arrive, as facebookDidReceiveInAppFriends is what asks for the
    // scores.
    showOnly(nullptr);
    StatisticsManager::facebookLogin(reason());
}

void CompetitionLayer::loadScoresData() {
    showOnly(activitySprite_);
    // Set before the request, so that the answer finds this layer.
    ScoreServerWrapper::setDelegate(this);
    ScoreServerWrapper::requestProgressForChapterAndLevel(chapter_, level_);
}

void CompetitionLayer::scoresDownloaded(std::span<const FriendScore> scores) {
    showOnly(competitionNode_);
    showCompetitionWithFriends(scores);
}

void CompetitionLayer::showCompetitionWithFriends(std::span<const FriendScore> scores) {
    // The row is built anew for each download, so a second answer doesn't add to the first.
    competitionNode_->removeAllChildren();
    auto* row = addAt(competitionNode_, engine::make<engine::Menu>(), {}, {});
    const Size slot{competitionNode_->getContentSize().width / kSlots, competitionNode_->getContentSize().height};
    // Two scores fill slots 0 and 1 and leave four invitations; from a seventh on, scores aren't
    // shown. In a node 600 wide each slot is 100, and the third is centred at 250.
    for (int i = 0; i < kSlots; ++i) {
        Node* content = i < std::ssize(scores) ? createScoresNodeWithParams(scores[i], slot)
                                               : createInviteItemWithReward(kInviteReward, slot);
        addAt(row, content, slot.at(static_cast<float>(i) + 0.5f, 0.5f));
    }
}

engine::Vec2 CompetitionLayer::tabPosition(bool shown) const {
    // Hidden means lowered by the tab's own height, below the foot of the strip.
    return {getContentSize().width / 2, shown ? 0 : -showNode_->getContentSize().height};
}

void CompetitionLayer::setFolded(bool folded) {
    // Stops a running fold or unfold together with the call at its end, which would otherwise set
    // the opposite state later.
    extendedNode_->stopAllActions();
    extendedNode_->setVisible(!folded);
    extendedNode_->setScale(folded ? 0 : 1);
    extendedNode_->setPosition(getContentSize().at(0.5f, folded ? 0 : 0.5f));
    showNode_->stopAllActions();
    showNode_->setVisible(folded);
    showNode_->setPosition(tabPosition(folded));
}

void CompetitionLayer::fold() {
    GameProgress::sharedProgress()->setCompetitionLayerHidden(true);
    // Starts from the fully open state, whatever was going on; then the tab is shown below the
    // foot and rises while the content shrinks. The last call fixes the exact folded state.
    setFolded(false);
    showNode_->setVisible(true);
    showNode_->runAction(moveTo(kFoldSeconds, tabPosition(true)));
    const Size size = getContentSize();
    extendedNode_->runAction(
        sequence({spawn({scaleTo(kFoldSeconds, 0), jumpTo(kFoldSeconds, size.at(0.5f, 0), size.height / 2, 1)}),
                  call([this] { setFolded(true); })}));
}

void CompetitionLayer::unfold() {
    GameProgress::sharedProgress()->setCompetitionLayerHidden(false);
    // The mirror of fold: it starts from the folded state, where the content has scale 0 and sits
    // at the foot.
    setFolded(true);
    extendedNode_->setVisible(true);
    showNode_->runAction(moveTo(kFoldSeconds, tabPosition(false)));
    extendedNode_->runAction(
        sequence({spawn({scaleTo(kFoldSeconds, 1), moveTo(kFoldSeconds, getContentSize().center())}),
                  call([this] { setFolded(false); })}));
    // Runs on each unfolding, so a login made in the meantime counts and the scores are asked for
    // again.
    showContent();
}
