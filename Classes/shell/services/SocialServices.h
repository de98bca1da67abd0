#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class Sprite;
}

// The social network, the leaderboards and the score server take no action on this platform: the game behaves as for
// a player who never logs in anywhere.

/// It stops being the wrapper's delegate when it is destroyed.
class FacebookWrapperDelegate {
public:
    virtual void facebookDidLogin() {}
    virtual void facebookFailedToLogin() {}
    virtual void facebookDidLogout() {}
    virtual void facebookDidReceiveInAppFriends() {}
    virtual void facebookDidSharePostForDiamonds() {}

protected:
    ~FacebookWrapperDelegate();
};

/// The social network: login, friends, their avatars, and a post that earns rubies.
class FacebookWrapper {
public:
    static FacebookWrapper* sharedInstance();

    static bool isLogged() { return false; }
    static void login() {}
    static void logout() {}
    static void inviteFriends() {}
    static engine::Sprite* ownAvatar();
    static engine::Sprite* avatarForFriendID(const std::string& /*id*/) { return ownAvatar(); }
    static void postDiamondsMessage() { sharedInstance()->postsForDiamonds_ = true; }

    // What the network would report.
    static void handleDidReceiveInAppFriends();
    static void handleDidLogout();
    static void handlePostCompleted();

    FacebookWrapperDelegate* delegate = nullptr;

private:
    bool postsForDiamonds_ = false;
};

/// The leaderboards.
class GameSocialService {
public:
    static void login() {}
    static void reportScore(std::int64_t /*score*/, const char* /*leaderboard*/) {}
    static void showLeaderboard(const char* /*leaderboard*/) {}
};

/// Posts the player's score to the game's leaderboard.
class ScoresManager {
public:
    static void postScoresToSocialNet(std::int64_t score);
};

/// A friend's result in one level.
struct FriendScore {
    std::string id;
    int place = 0;  // from 0
    int score = 0;
};

class ScoreServerWrapperDelegate {
public:
    virtual void scoresDownloaded(std::span<const FriendScore> scores) = 0;

protected:
    ~ScoreServerWrapperDelegate() = default;
};

/// The server of friends' results, which never answers.
class ScoreServerWrapper {
public:
    static void setDelegate(ScoreServerWrapperDelegate* /*delegate*/) {}
    static void requestProgressForChapterAndLevel(int /*chapter*/, int /*level*/) {}
};
