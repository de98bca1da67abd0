#pragma once

#include "layout/LayoutOwner.h"
#include "scene/Layer.h"
#include "shell/services/SocialServices.h"
#include "shell/services/StatisticsManager.h"
#include "ui/TtfLabel.h"

/// A strip at the foot of a window, with the friends' scores in a level and buttons that invite more friends.
class CompetitionLayer : public engine::Layer,
                         public engine::LayoutOwner,
                         public FacebookWrapperDelegate,
                         public ScoreServerWrapperDelegate {
public:
    CompetitionLayer();
    ~CompetitionLayer() override;

    /// Null when the layout can't be read.
    static CompetitionLayer* addCompetitionLayerToWindow(engine::Node* window, int chapter, int level);
    static CompetitionLayer* createWithSize(engine::Size size);

    void facebookDidLogin() override;
    void facebookFailedToLogin() override { showOnly(loginNode_); }
    void facebookDidReceiveInAppFriends() override { loadScoresData(); }
    void scoresDownloaded(std::span<const FriendScore> scores) override;

private:
    bool onAssignLayoutMember(const engine::LayoutMember& member) override;
    engine::Selector onResolveLayoutMenuSelector(std::string_view name) override;
    engine::Selector onResolveLayoutControlSelector(std::string_view name) override;
    void onNodeLoaded() override;
    void fillWithLocalizedStrings();

    void initView();
    void showContent();
    /// One of the login node, the activity sprite and the competition node, or none.
    void showOnly(const Node* part);
    void loginAction();
    void loadScoresData();
    /// A slot for each friend, up to six, and invitations in the rest.
    void showCompetitionWithFriends(std::span<const FriendScore> scores);
    StatisticsManager::eFacebookReason reason() const;

    void setFolded(bool folded);
    void fold();
    void unfold();
    engine::Vec2 tabPosition(bool shown) const;

    int chapter_ = 0;
    int level_ = 0;
    engine::Retained<Node> extendedNode_;
    engine::Retained<Node> showNode_;
    engine::Retained<Node> loginNode_;
    engine::Retained<engine::TtfLabel> loginLabel_;
    engine::Retained<engine::TtfLabel> competitionLabel_;
    engine::Retained<Node> activitySprite_;
    engine::Retained<Node> competitionNode_;
};
