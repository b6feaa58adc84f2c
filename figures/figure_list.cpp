/*
 * Keeps the owned figures packed from slot 0 with a null after the last, the mark at which passes
 * and iterators stop.
 */
#include "figures/figure_list.h"

#include <cassert>

#include "figures/figure.h"

cOtukset::~cOtukset() { clearFigures(); }

std::int16_t cOtukset::addFigure(cPiirrettava_objekti* figure) {
  if (figure == nullptr || count_ >= FIGURE_LIST_LIMIT) return 1;
  slots_[count_] = figure;
  ++count_;
  // Stays in bounds because count_ is at most 99 here, the index of the last slot.
  slots_[count_] = nullptr;
  return 0;
}

std::int16_t cOtukset::clearFigures() {
  for (int i = 0; i < count_; ++i) {
    delete slots_[i];
    // Nulled so that a pass standing at any slot finds the end mark after clearing.
    slots_[i] = nullptr;
  }
  count_ = 0;
  return 0;
}

cPiirrettava_objekti* cOtukset::lastFigure() const {
  if (count_ == 0) return nullptr;
  return slots_[count_ - 1];
}

cPiirrettava_objekti* cOtukset::Pass::next() {
  assert(slot_ < FIGURE_LIST_SLOTS && "a pass never runs past the empty slot");
  cPiirrettava_objekti* figure = list_->slots_[slot_];
  if (figure != nullptr) ++slot_;
  return figure;
}

cOtukset& figureList() {
  static cOtukset list;
  return list;
}
