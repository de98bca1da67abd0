/*
 * Forwards network events to the one registered delegate, if there is one, and hands scores to the
 * leaderboard service. The handlers are static and share their state through the single wrapper.
 */
#include "shell/services/SocialServices.h"

#include "scene/Sprite.h"
#include "shell/BuildSettings.h"

namespace {

void tellDelegate(void (FacebookWrapperDelegate::*callback)()) {
    if (FacebookWrapperDelegate* delegate = FacebookWrapper::sharedInstance()->delegate) (delegate->*callback)();
}

}  // namespace

// The wrapper outlives every screen, and must not call one that is gone.
FacebookWrapperDelegate::~FacebookWrapperDelegate() {
    // Only the current delegate may clear the pointer; a newer screen may have registered before
    // this one is destroyed.
    if (FacebookWrapper::sharedInstance()->delegate == this) FacebookWrapper::sharedInstance()->delegate = nullptr;
}

FacebookWrapper* FacebookWrapper::sharedInstance() {
    static FacebookWrapper wrapper;
    return &wrapper;
}

engine::Sprite* FacebookWrapper::ownAvatar() {
    return engine::make<engine::Sprite>("default_avatar.png");
}

void FacebookWrapper::handleDidReceiveInAppFriends() {
    tellDelegate(&FacebookWrapperDelegate::facebookDidReceiveInAppFriends);
}

void FacebookWrapper::handleDidLogout() {
    tellDelegate(&FacebookWrapperDelegate::facebookDidLogout);
}

void FacebookWrapper::handlePostCompleted() {
    // Taking the flag down while reading it allows one reward callback for each completed request,
    // and none for a post that postDiamondsMessage did not start.
    if (std::exchange(sharedInstance()->postsForDiamonds_, false))
        tellDelegate(&FacebookWrapperDelegate::facebookDidSharePostForDiamonds);
}

void ScoresManager::postScoresToSocialNet(std::int64_t score) {
    GameSocialService::reportScore(score, settings::kLeaderboardId);
}
