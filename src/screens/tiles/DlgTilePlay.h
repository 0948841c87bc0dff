#pragma once

#include "screens/tiles/TileGame.h"
#include "screens/tiles/TileScreen.h"

namespace mg {

/// Where a level stands: the score before a pop, and the number of tiles popped, which is 0 at a level's start.
struct TileStanding {
    int level = 1;
    int score = 0;
    int num = 0;
};

/// "Game", the side game's play window. It owns the game, carries its board scaled to the screen, and shows the
/// score, the skills and a line of advice beside it.
class DlgTilePlay final : public TileScreen {
public:
    static constexpr int kTipCount = 3;

    explicit DlgTilePlay(ScreenContext& context);

    void show() override;
    void onhide(Callback callback) override;
    void onQuit() override;

    void startGame();
    void resumeGame();
    TileGame& tileGame() { return tiles_; }

    // What the game tells its window. Points are those of the grid layer.

    /// Shows the first tip that the player has not seen.
    void showTips();
    void updataShow(const TileStanding& standing);
    /// Lets a tile's points rise from it, after the delay.
    void showScoreEff(int points, double delay, Vec2 point);
    void showArmedSkill();
    /// Offers the paint's colours for the tile at a point.
    void UingSkillTpye2(Vec2 point);
    /// Announces the end of a level with that many tiles left.
    void Reward(int count);
    /// Announces a level, and then starts it through the call-back.
    void ready_go1(int level, Callback callback);

    int levelscore = 0;  ///< The score that passes the level being played.

private:
    void onBack() override;
    void chooseSkill(TileSkill skill);
    void showLevel(int level);
    void showScore(int score);
    void countScore(int from, int to);
    void advise(const std::string& key, int number = 0) const;
    void showBanner(double seconds, Callback done = {});
    /// Starts the announced level, if there is one, so that no save falls between two levels.
    void finishIntro();

    TileGame tiles_;
    Node& board_;
    Callback afterIntro_;
    int score_ = 0;  ///< What the running count is heading for.
};

}  // namespace mg
