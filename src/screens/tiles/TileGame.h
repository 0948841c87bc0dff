#pragma once

#include <memory>
#include <optional>

#include "core/Timer.h"
#include "engine/scene/Node.h"
#include "screens/tiles/TileGrid.h"

namespace mg {

class DlgTilePlay;
class Star;
struct UiContext;

enum class TileSkill { None, Bomb, Paint, Rainbow };

/// The course of the side game: levels, taps, skills, the hint and the save. TileGrid decides what happens to the
/// board; this class gives it its timing, has the tiles follow, and tells the play window.
class TileGame final {
public:
    /// The choice that puts the paint away.
    static constexpr int kCancelPaint = 6;

    TileGame(UiContext& ui, DlgTilePlay& window);

    /// Starts the current level on a new board, which `carrier` shows.
    void gamestart(Node& carrier);
    /// Resumes the saved game, of which there must be one.
    void lastGamestart(Node& carrier);
    /// Saves, and leaves for the main menu.
    void gameOut();
    /// Stores the game as it will stand once the tiles have come to rest.
    void save() const;

    /// Arms the bomb or the paint, applies the rainbow, or disarms. Arming needs the diamonds and input on.
    void setSkillType(TileSkill skill);
    TileSkill armedSkill() const { return UsingSkillType; }
    /// The paint's choice: a colour for the chosen cell, or kCancelPaint.
    void changeStarType(int colour);

    const TileGrid& grid() const { return gridlist; }
    bool takesInput() const { return TouchEnabled; }

private:
    /// Lays the board out and slides it in; input is off until it has arrived.
    void beginLevel(Node& carrier, TileGrid board, std::function<void()> onArrival);
    void clearBoard();
    std::shared_ptr<Star>& starAt(Cell cell) { return starlist.at(TileGrid::indexOf(cell)); }

    void touch_began(Vec2 point);
    /// A tap without a skill.
    void finderSameStar(Cell cell);
    void pop(const TileGrid::Group& group);
    /// The fall.
    void updataStarDown();
    /// The closing of empty columns.
    void updataStarLeft();
    void follow(const std::vector<TileGrid::Move>& moves);
    void offerTips();
    /// A tick of the hint timer.
    void findAnswer();

    void arm(TileSkill skill);
    bool canUseSkill() const;
    void paySkill(const std::string& sound);
    /// A tap with a skill armed.
    void UsingSkill(Cell cell);
    void bomb(Cell cell);
    /// The rainbow.
    void changeAllStarType();

    /// Ends the level if no two tiles can pop, and turns input on otherwise.
    void playOn();
    /// The end of a level.
    void gameOver();
    void judgeLevel();
    void retryLevel();

    UiContext& ui_;
    DlgTilePlay& window_;
    const NodePtr layer;  ///< Carries the tiles, and the delays of the game.
    Node* root = nullptr;
    timer hintTimer_;

    TileGrid gridlist;
    List<std::shared_ptr<Star>> starlist;  ///< By cell, as the grid's colours are.
    bool TouchEnabled = false;
    TileSkill UsingSkillType = TileSkill::None;
    std::optional<Cell> change_i_j;  ///< The paint's target.
    int tipstime = 0;                ///< Seconds since the last touch.
    TileGrid::Group tipsStarlist;    ///< The hint that has been given since then.

    int level = 1;
    int score = 0;
    int levelscore = 0;  ///< The score when the level began.
    int bonus_ = 0;      ///< The part of the score that the end of this level added.
};

}  // namespace mg
