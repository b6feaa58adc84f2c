/*
 * Checks the figure list: it takes up to 99 figures, deletes them when cleared and returns them in
 * insertion order. Reading goes through passes, each with its own position, so several can run at
 * once and the list may grow or be cleared between their steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "figures/figure.h"
#include "figures/figure_list.h"

namespace {

// Counts its deletions, so the list's ownership shows.
struct Counted : cPiirrettava_objekti {
  // The counter is only pointed to, so it must outlive the figure, whose destructor writes to it.
  explicit Counted(int* deaths) : cPiirrettava_objekti(Vector(), 0, Matrix::identity()), deaths(deaths) {}
  ~Counted() override { ++*deaths; }
  int* deaths;
};

class FigureList : public testing::Test {
 protected:
  cPiirrettava_objekti* add() {
    auto* f = new Counted(&deaths);
    EXPECT_EQ(list.addFigure(f), 0);
    return f;
  }
  // Declared before list and therefore outlives it, so a figure deleted together with the list
  // could still count its deletion.
  int deaths = 0;
  cOtukset list;
};

TEST_F(FigureList, HoldsNinetyNineInOrderAndRefusesTheHundredth) {
  std::vector<cPiirrettava_objekti*> added;
  for (int i = 0; i < 99; ++i) added.push_back(add());
  EXPECT_EQ(list.count(), 99);
  // Lives on the stack, because a refused figure stays with the caller; a list that kept it would
  // later delete memory it does not own.
  Counted extra(&deaths);
  EXPECT_EQ(list.addFigure(&extra), 1);
  EXPECT_EQ(list.addFigure(nullptr), 1) << "a missing figure would end every pass early";
  EXPECT_EQ(list.count(), 99);
  EXPECT_EQ(list.lastFigure(), added.back());
  std::vector<cPiirrettava_objekti*> seen;
  for (cPiirrettava_objekti* f : list) seen.push_back(f);
  EXPECT_EQ(seen, added);
  EXPECT_EQ(deaths, 0);
}

TEST_F(FigureList, ClearingDeletesEveryFigureAndAnEmptyListStaysEmpty) {
  EXPECT_EQ(list.clearFigures(), 0);
  EXPECT_EQ(list.lastFigure(), nullptr);
  add();
  add();
  EXPECT_EQ(list.clearFigures(), 0);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.lastFigure(), nullptr);
  EXPECT_EQ(list.pass().next(), nullptr);
  cPiirrettava_objekti* f = add();
  EXPECT_EQ(list.lastFigure(), f) << "the list fills again from its first slot";
}

TEST_F(FigureList, PassesAreIndependentAndSeeChangesMadeBetweenSteps) {
  cPiirrettava_objekti* a = add();
  cPiirrettava_objekti* b = add();
  cOtukset::Pass stopped = list.pass();
  EXPECT_EQ(stopped.next(), a);
  cOtukset::Pass full = list.pass();
  EXPECT_EQ(full.next(), a);
  EXPECT_EQ(full.next(), b);
  EXPECT_EQ(full.next(), nullptr);
  EXPECT_EQ(full.next(), nullptr) << "a finished pass stays at the end";

  cPiirrettava_objekti* c = add();
  // The finished pass stands at the third slot, which c has just filled.
  EXPECT_EQ(full.next(), c) << "a figure added during a pass is reached in its turn";
  EXPECT_EQ(stopped.next(), b);

  list.clearFigures();
  EXPECT_EQ(stopped.next(), nullptr) << "after clearing, a pass ends without touching a deleted figure";
  add();
  // The new figure fills the first slot, but this pass has already taken three figures and does
  // not start over.
  EXPECT_EQ(full.next(), nullptr);
}

}  // namespace
