// The source picture: every figure the user has placed, in the order they
// were placed, which is also the order they are drawn in. Figures are never
// taken out one by one; the list grows, or is emptied as a whole.
#pragma once

#include <cstdint>

class cPiirrettava_objekti;

inline constexpr int FIGURE_LIST_SLOTS = 100;
// The slot after the last figure always stays empty.
inline constexpr int FIGURE_LIST_LIMIT = FIGURE_LIST_SLOTS - 1;

class cOtukset {
 public:
  cOtukset() = default;
  ~cOtukset();
  cOtukset(const cOtukset&) = delete;
  cOtukset& operator=(const cOtukset&) = delete;

  // 0: the list owns the figure now. 1: refused (the list is full, or there
  // is no figure); the caller keeps it.
  std::int16_t addFigure(cPiirrettava_objekti* figure);
  // Deletes every figure; returns 0.
  std::int16_t clearFigures();
  // The newest figure, or null when the list is empty.
  cPiirrettava_objekti* lastFigure() const;
  std::int16_t count() const { return count_; }

  // One walk over the list that keeps nothing but the number of its next
  // slot and reads that slot afresh at every step. A drawing that lets
  // other handlers run between two figures therefore reaches a figure
  // added meanwhile in its turn, and stops at the empty slot when the list
  // was emptied meanwhile, never touching a deleted figure.
  class Pass {
   public:
    explicit Pass(const cOtukset& list) : list_(&list) {}
    // The next figure, or null at the end of the list.
    cPiirrettava_objekti* next();

   private:
    const cOtukset* list_;
    int slot_ = 0;
  };
  Pass pass() const { return Pass(*this); }

  // For range-for over a list that nothing changes during the walk.
  class Iterator {
   public:
    Iterator(const cOtukset* list, int slot) : list_(list), slot_(slot) {}
    cPiirrettava_objekti* operator*() const { return list_->slots_[slot_]; }
    Iterator& operator++() {
      ++slot_;
      return *this;
    }
    bool operator!=(const Iterator&) const { return list_->slots_[slot_] != nullptr; }

   private:
    const cOtukset* list_;
    int slot_;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, 0); }

 private:
  cPiirrettava_objekti* slots_[FIGURE_LIST_SLOTS] = {};
  std::int16_t count_ = 0;
};

// The program's figure list; emptied in the static clean-up at exit.
cOtukset& figureList();
