#pragma once

/// Rates a level by the child's mistakes, and shows on the interface's ring how many more it allows.
class MistakeRating {
public:
    /// No mistakes give 3 stars, one gives 2, fewer than the limit 1, and any more none.
    static int starsFor(int mistakes, int limit);

    /// How many more mistakes the current level allows a child who keeps failing it.
    static int extraAfterFails();

    /// Begins at no mistakes with a full ring. Call it in `Game::Init`.
    void start(int mistakeLimit);
    void addMistake();

    int mistakes() const { return made; }
    /// How many more reach the limit.
    int left() const { return limit - made; }
    int stars() const { return starsFor(made, limit); }

private:
    int limit = 0;
    int made = 0;
};
